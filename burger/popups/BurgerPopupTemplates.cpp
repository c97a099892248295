// The templates of the burger popups and of the order preview, built in code
// with the shared UI look.
#include <string>

#include "app/services/AdsButton.h"
#include "burger/popups/BurgerPopupClasses.h"
#include "burger/popups/PopupPreviewOrder.h"
#include "core/Helper.h"
#include "core/ui/CommonFill.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiStyle.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace engine::ui;

// These two keys tie the rows to their popups. Each is used once to register the builder and once
// as the string stored in a popup, which instantiates its rows by it, so both uses must go through
// the same constant.
constexpr const char* kUnlockRow = "01 Prefabs/UI/Burger/IngredientUnlockRow";
constexpr const char* kPreviewRow = "01 Prefabs/UI/Burger/IngredientPreviewRow";

// A label whose text is the translation of `key` at building time (popups
// are built on first use in a scene, so after the language is chosen).
Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
            const std::string& key = "", Color color = UiStyle::TextBrown(),
            engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  // With an empty key the text stays as MakeText left it. That is how labels are made whose
  // content the popup writes at run time.
  Text* t = UiStyle::MakeText(name, parent, pos, size, fontSize, color, align);
  t->SetRichText(true);
  if (!key.empty()) t->SetText(Helper::GetI2Translation(key));
  return t;
}

// An empty key gives a button with an empty caption, for captions that are filled in later. The
// caption is reached through the child named "Text"; if there is none, rich text is simply not
// switched on.
Button* KeyButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& sprite,
                  const std::string& key, float fontSize = 46) {
  Button* b = UiStyle::MakeButton(name, parent, pos, size, sprite, key.empty() ? "" : Helper::GetI2Translation(key),
                                  fontSize);
  if (GameObject* t = b->gameObject()->Find("Text")) t->GetComponent<Text>()->SetRichText(true);
  return b;
}

// Builds what the popups share: a full-size root carrying T, a dimming layer, the centred panel
// and an inactive Block layer. T must have allowBackKey, buttonClose and blockPanel. The panel is
// handed back through panelOut, which must not be null, and callers put their own parts under it,
// so Block remains the last child of the root.
template <typename T>
T* PopupShell(const std::string& name, GameObject* parent, const std::string& titleKey, Vector2 panelSize,
              GameObject** panelOut, bool closeButton = true) {
  GameObject* root = UiStyle::MakeStretched(name, parent)->gameObject();
  T* popup = root->AddComponent<T>();
  // One flag rules both ways out, so a popup without a close button can't be left with the back
  // key either.
  popup->allowBackKey = closeButton;
  UiStyle::MakeStretched("Dim", root)->gameObject()->AddComponent<Image>()->SetColor(UiStyle::Dim());
  Image* panel = UiStyle::MakePanel("Panel", root, {0, 0}, panelSize);
  // The title hangs 80 below the panel's top edge and leaves 100 free on each side. A panel of 860
  // x 960 gets it at y = 480 - 80 = 400 with a width of 660. Popups that pass an empty key make
  // their own title.
  if (!titleKey.empty())
    Label("Title", panel->gameObject(), {0, panelSize.y / 2 - 80}, {panelSize.x - 200, 100}, 60, titleKey);
  if (closeButton) {
    // Placed on the corner so that it sticks out a little: on a panel 860 wide its centre is at
    // 390 and its right edge at 390 + 55 = 445, 15 beyond the panel's 430.
    Button* close = UiStyle::MakeButton("BtnClose", panel->gameObject(), {panelSize.x / 2 - 40, panelSize.y / 2 - 40},
                                        {110, 110}, UiStyle::kButtonClose, "");
    popup->buttonClose = Ref<Button>(close);
  }
  // A full-size image with zero alpha, so it shows nothing even when active. It starts switched
  // off, and the popup gets it as blockPanel to switch it on.
  GameObject* block = UiStyle::MakeStretched("Block", root)->gameObject();
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  block->SetActive(false);
  popup->blockPanel = Ref<GameObject>(block);
  *panelOut = panel->gameObject();
  return popup;
}

// Connects a button to a popup action. The listener keeps a Ref instead of the raw pointer and
// asks it at each click, so a click that finds no popup any more does nothing.
template <typename T, typename F>
void OnClick(Button* b, T* popup, F f) {
  Ref<T> self(popup);
  b->onClick.AddListener([self, f] {
    if (T* p = self.Get()) f(*p);
  });
}

// Adds the ad behaviour to a button that already exists. The component gets the button, its image,
// the two sprite names for the on and off look and, if the button has one, its caption.
AdsButton* MakeAdsButton(Button* b) {
  auto* ads = b->gameObject()->AddComponent<AdsButton>();
  ads->btnOn = "ui/button_green";
  ads->btnOff = "ui/button_grey";
  ads->button = Ref<Button>(b);
  ads->image = Ref<Image>(b->gameObject()->GetComponent<Image>());
  if (GameObject* t = b->gameObject()->Find("Text")) ads->txtVisual = Ref<Text>(t->GetComponent<Text>());
  return ads;
}

// ---- booster offer

GameObject* BuildAdsBooster(GameObject* parent) {
  GameObject* panel = nullptr;
  // No title key is passed because the heading depends on the booster: TxtTitle below takes the
  // title's place and is reached through txtTile.
  auto* p = PopupShell<PopupAdsBoosterBurger>(IPopupAdsBooster::kTemplateName, parent, "", {860, 980}, &panel);
  p->txtTile = Ref<Text>(Label("TxtTitle", panel, {0, 400}, {660, 100}, 60));
  p->icon = Ref<Image>(UiStyle::MakeImage("Icon", panel, {0, 200}, {240, 240}, ""));
  p->icon->SetPreserveAspect(true);
  p->txtCount = Ref<Text>(Label("TxtCount", panel, {150, 110}, {160, 70}, 46));
  p->txtDesc = Ref<Text>(Label("TxtDesc", panel, {0, -20}, {720, 170}, 40));
  p->txtDesc->SetWrap(true);
  // Use spans x -210 to 210, while Buy spans -380 to -20 and Ads 20 to 380. Use would therefore
  // cover parts of both, and the popup gets a reference to each of the three so that it can show
  // either Use or the pair.
  Button* use = KeyButton("BtnUse", panel, {0, -300}, {420, 130}, "ui/button_green", "txt_use");
  OnClick(use, p, [](PopupAdsBoosterBurger& x) { x.OnClickUse(); });
  p->btnUse = Ref<GameObject>(use->gameObject());
  Button* buy = KeyButton("BtnBuy", panel, {-200, -300}, {360, 130}, "ui/button_blue", "");
  OnClick(buy, p, [](PopupAdsBoosterBurger& x) { x.OnClickBuy(); });
  p->btnBuy = Ref<GameObject>(buy->gameObject());
  // The price is written into the Buy button's own caption, which is why that button was made with
  // an empty key.
  if (GameObject* t = buy->gameObject()->Find("Text")) p->txtPrice = Ref<Text>(t->GetComponent<Text>());
  Button* ads = KeyButton("BtnAds", panel, {200, -300}, {360, 130}, "ui/button_green", "");
  OnClick(ads, p, [](PopupAdsBoosterBurger& x) { x.OnClickAds(); });
  p->btnAds = Ref<AdsButton>(MakeAdsButton(ads));
  return p->gameObject();
}

// ---- ingredient offers

template <typename T>
void IngredientFace(T* p, GameObject* panel) {
  // The upper part shared by both ingredient offers. T has to offer icon, txName and txtDesc under
  // exactly these names, as the template assigns them directly. The sprite and both texts start
  // empty and are set by the popup.
  p->icon = Ref<Image>(UiStyle::MakeImage("Icon", panel, {0, 170}, {260, 260}, ""));
  p->icon->SetPreserveAspect(true);
  p->txName = Ref<Text>(Label("TxtName", panel, {0, -10}, {700, 90}, 52));
  p->txtDesc = Ref<Text>(Label("TxtDesc", panel, {0, -120}, {720, 130}, 38));
  p->txtDesc->SetWrap(true);
}

// The two buttons stand side by side, 340 wide at x -190 and 190, which leaves a gap of 40 in the
// middle. No reference to them is stored in the popup, unlike in the promote offer.
GameObject* BuildExtendIngredient(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupExtendIngredient>(IPopupExtendIngredient::kTemplateName, parent, "txt_extend_ingredient",
                                              {860, 960}, &panel);
  IngredientFace(p, panel);
  Button* ads = KeyButton("BtnAds", panel, {190, -330}, {340, 130}, "ui/button_green", "txt_watch_ads");
  OnClick(ads, p, [](PopupExtendIngredient& x) { x.OnClickAds(); });
  Button* buy = KeyButton("BtnBuy", panel, {-190, -330}, {340, 130}, "ui/button_blue", "txt_go_shop");
  OnClick(buy, p, [](PopupExtendIngredient& x) { x.OnClickBuy(); });
  return p->gameObject();
}

// The free and the ad button share one place and one size, so only one of them should be active at
// a time; btnFree and btnAds let the popup choose. Both call OnClickClaim, which gets no hint
// about the button pressed and has to tell the two cases apart itself.
GameObject* BuildPromoteIngredient(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupPremiumIngredientPromote>(IPopupPromoteIngredient::kTemplateName, parent,
                                                      "txt_promote_ingredient", {860, 960}, &panel);
  IngredientFace(p, panel);
  Button* free = KeyButton("BtnFree", panel, {0, -330}, {420, 130}, "ui/button_green", "txt_free");
  OnClick(free, p, [](PopupPremiumIngredientPromote& x) { x.OnClickClaim(); });
  p->btnFree = Ref<GameObject>(free->gameObject());
  Button* ads = KeyButton("BtnAds", panel, {0, -330}, {420, 130}, "ui/button_green", "txt_watch_ads");
  OnClick(ads, p, [](PopupPremiumIngredientPromote& x) { x.OnClickClaim(); });
  p->btnAds = Ref<GameObject>(ads->gameObject());
  return p->gameObject();
}

GameObject* BuildUnlockRow(GameObject* parent) {
  // The row is 170 high but its background only 160, which adds a visible gap of 10 between rows
  // on top of the layout's spacing.
  RectTransform* rt = UiStyle::MakeRect("IngredientUnlockRow", parent, {0, 0}, {760, 170});
  auto* item = rt->gameObject()->AddComponent<Quelt::BurgerMode::IngredientUnlockUIItem>();
  UiStyle::MakePanel("Bg", rt->gameObject(), {0, 0}, {760, 160})->SetColor(UiStyle::Cream());
  item->icon = Ref<Image>(UiStyle::MakeImage("Icon", rt->gameObject(), {-290, 0}, {140, 140}, ""));
  item->icon->SetPreserveAspect(true);
  // The colour is given only because the alignment follows it in Label's parameters. The text box
  // runs from x -200 to 360, 20 to the right of the icon's edge at -220.
  item->txtIngredientName = Ref<Text>(Label("TxtName", rt->gameObject(), {80, 35}, {560, 60}, 42, "",
                                            UiStyle::TextBrown(), engine::TextAlign::MiddleLeft));
  item->txtIngredientDesc = Ref<Text>(Label("TxtDesc", rt->gameObject(), {80, -30}, {560, 70}, 30, "",
                                            UiStyle::TextBrown(), engine::TextAlign::MiddleLeft));
  return rt->gameObject();
}

GameObject* BuildUnlockIngredient(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<Quelt::BurgerMode::PopupBurgerIngredientUnlock>(IPopupUnlockIngredient::kTemplateName, parent,
                                                                       "txt_unlock_ingredient", {860, 700}, &panel);
  // The popup gets the panel's own rect, so it can fit the panel's size to the number of rows. The
  // 700 passed above is just the starting height.
  p->bgRect = Ref<RectTransform>(RectTransform::Of(panel));
  p->itemVisual = kUnlockRow;
  RectTransform* items = UiStyle::MakeRect("Items", panel, {0, -30}, {780, 100});
  // Child control and forced expansion are off, so the rows keep the size their template gives
  // them. Two rows take 170 + 10 + 170 = 350, centred on the container whatever its own height of
  // 100.
  auto* layout = items->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(10);
  layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  p->itemParent = Ref<GameObject>(items->gameObject());
  return p->gameObject();
}

// ---- order result and day summary

TextProfit* ProfitLine(GameObject* panel, const std::string& name, const std::string& key, float y) {
  // One caption and value pair. The caption box ends at x 90 and the value box starts at 110,
  // right-aligned so that the amounts line up from row to row. The returned component sits on the
  // row object, so callers can reach the row through it.
  RectTransform* row = UiStyle::MakeRect(name, panel, {0, y}, {700, 70});
  Label("Caption", row->gameObject(), {-130, 0}, {440, 70}, 40, key, UiStyle::TextBrown(), engine::TextAlign::MiddleLeft);
  auto* line = row->gameObject()->AddComponent<TextProfit>();
  line->txtValue = Ref<Text>(Label("TxtValue", row->gameObject(), {230, 0}, {240, 70}, 44, "", UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleRight));
  return line;
}

// The common body of the order result and the day summary, which differ in T, title and buttons. T
// must have all the fields assigned below. Click handlers are left to the callers because the
// method to call depends on T.
template <typename T>
T* BuildProfit(GameObject* parent, const std::string& name, const std::string& titleKey, GameObject** panelOut) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<T>(name, parent, titleKey, {880, 1240}, &panel);
  // The lines step down by 80, from 380 to 60. The separator at 5 then sets the profit line at -50
  // apart from the parts above it.
  p->txtSuppliesUsed = Ref<TextProfit>(ProfitLine(panel, "SuppliesUsed", "txt_supplies_used", 380));
  p->txtPrice = Ref<TextProfit>(ProfitLine(panel, "Price", "txt_price", 300));
  p->txtRefund = Ref<TextProfit>(ProfitLine(panel, "Refund", "txt_refund", 220));
  p->txtTips = Ref<TextProfit>(ProfitLine(panel, "Tips", "txt_tips", 140));
  p->txtPatient = Ref<TextProfit>(ProfitLine(panel, "Patient", "txt_patient", 60));
  // Put into the Patient row itself, so it is hidden together with that row. It covers x 28 to 92,
  // just left of the value box.
  p->imgPatient = Ref<Image>(UiStyle::MakeImage("ImgPatient", p->txtPatient->gameObject(), {60, 0}, {64, 64}, ""));
  UiStyle::MakeImage("Line", panel, {0, 5}, {700, 6}, "")->SetColor(UiStyle::TextBrown());
  p->txtProfit = Ref<TextProfit>(ProfitLine(panel, "Profit", "txt_profit", -50));
  // The mood marks, one per emotion.
  const char* moods[] = {"happy", "average", "angry", "disapoint"};
  // Runs parallel to moods: entry i of both must mean the same emotion. The strings also form the
  // sprite path, for example "emoji/happy", so their spelling has to match the sprite names.
  engine::Ref<GameObject>* checks[] = {&p->happyCheck, &p->averageCheck, &p->angryCheck, &p->disapointCheck};
  // Four faces at a step of 160 give x = -240, -80, 80 and 240, evenly placed around the middle.
  float x = -240;
  for (int i = 0; i < 4; ++i) {
    Image* face = UiStyle::MakeImage(std::string("Mood_") + moods[i], panel, {x, -170}, {110, 110},
                                     std::string("emoji/") + moods[i]);
    // The faces are drawn at 45 percent alpha, while the check mark is a separate child object.
    // All four marks are left active here; the popup switches them through the references stored
    // below.
    face->SetColor({1, 1, 1, 0.45f});
    Image* check = UiStyle::MakeImage("Check", face->gameObject(), {0, 0}, {130, 130}, "hud/check");
    *checks[i] = Ref<GameObject>(check->gameObject());
    x += 160;
  }
  Button* extra = KeyButton("BtnExtraCoin", panel, {-190, -400}, {360, 150}, "ui/button_green", "");
  p->btnExtraCoin = Ref<GameObject>(extra->gameObject());
  // The button shows two amounts with icons, coins above fame, instead of one caption. The
  // standard text child is therefore switched off and the labels are added as further children.
  if (GameObject* t = extra->gameObject()->Find("Text")) t->SetActive(false);
  UiStyle::MakeImage("AdIcon", extra->gameObject(), {-125, 0}, {70, 70}, "ui/icon_ads");
  p->txtCoin = Ref<Text>(Label("TxtCoin", extra->gameObject(), {-20, 25}, {160, 60}, 38, "", UiStyle::White()));
  UiStyle::MakeImage("CoinIcon", extra->gameObject(), {95, 25}, {54, 54}, "ui/icon_coin");
  p->txtFame = Ref<Text>(Label("TxtFame", extra->gameObject(), {-20, -30}, {160, 60}, 38, "", UiStyle::White()));
  UiStyle::MakeImage("FameIcon", extra->gameObject(), {95, -30}, {54, 54}, "ui/icon_fame");
  *panelOut = panel;
  return p;
}

GameObject* BuildOrderProfit(GameObject* parent) {
  GameObject* panel = nullptr;
  // BuildProfit has stored the extra coin button in the popup, so it is read back from there to
  // connect it to this class's own ad handler.
  auto* p = BuildProfit<Quelt::PopupOrderProfit>(parent, IPopupOrderProfit::kTemplateName, "txt_order_profit", &panel);
  if (GameObject* extra = p->btnExtraCoin.Get())
    OnClick(extra->GetComponent<Button>(), p, [](Quelt::PopupOrderProfit& x) { x.OnClickAds(); });
  Button* next = KeyButton("BtnNext", panel, {190, -400}, {360, 150}, "ui/button_blue", "txt_continue");
  OnClick(next, p, [](Quelt::PopupOrderProfit& x) { x.Hide(); });
  return p->gameObject();
}

GameObject* BuildEndDaySummary(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = BuildProfit<PopupEndDaySumary>(parent, IPopupOrderProfit::kEndDaySummary, "txt_day_summary", &panel);
  // Fits between the title, at 1240 / 2 - 80 = 540, and the first profit line at 380.
  p->txtDay = Ref<Text>(Label("TxtDay", panel, {0, 470}, {500, 70}, 44));
  // The day has no single patience: its line is hidden; the fame line stays on the ad button.
  if (GameObject* extra = p->btnExtraCoin.Get())
    OnClick(extra->GetComponent<Button>(), p, [](PopupEndDaySumary& x) { x.OnClickExtraCoin(); });
  // Stands where the order result has its continue button, so both popups keep the same layout.
  Button* home = KeyButton("BtnHome", panel, {190, -400}, {360, 150}, "ui/button_blue", "txt_home");
  OnClick(home, p, [](PopupEndDaySumary& x) { x.OnClickHome(); });
  // The day ends at home: no close button, no back key.
  if (p->buttonClose) p->buttonClose->gameObject()->SetActive(false);
  // BuildProfit uses the shell's default, which comes with a close button and the back key, so
  // both are taken back here. Hiding the button is not enough: the reference is cleared too, so
  // that code working through buttonClose finds none.
  p->buttonClose = {};
  p->allowBackKey = false;
  return p->gameObject();
}

// ---- order preview

GameObject* BuildPreviewRow(GameObject* parent) {
  // The height of 100 plus the layout's spacing of 10 makes 110 per row, which equals
  // PopupPreviewOrder::itemSize. The popup computes its height and the arrow's length from
  // itemSize, so a change to one of the three needs the others adjusted.
  RectTransform* rt = UiStyle::MakeRect("IngredientPreviewRow", parent, {0, 0}, {640, 100});
  auto* item = rt->gameObject()->AddComponent<IngredientPreviewItem>();
  item->icon = Ref<Image>(UiStyle::MakeImage("Icon", rt->gameObject(), {-250, 0}, {96, 96}, ""));
  item->icon->SetPreserveAspect(true);
  item->txtName = Ref<Text>(Label("TxtName", rt->gameObject(), {60, 0}, {500, 90}, 42, "", UiStyle::TextBrown(),
                                  engine::TextAlign::MiddleLeft));
  return rt->gameObject();
}

GameObject* BuildPreviewOrder(GameObject* parent) {
  // Built without PopupShell because the tabs, the close button and the body must move as one.
  // They hang under Bg, which is what flies and scales, while Dim and Block are children of the
  // root and stay in place. The canvas group is on the root, so a fade covers the whole popup.
  GameObject* root = UiStyle::MakeStretched(PopupPreviewOrder::kTemplateName, parent)->gameObject();
  auto* p = root->AddComponent<PopupPreviewOrder>();
  p->allowBackKey = true;
  p->canvasGroup = Ref<CanvasGroup>(root->AddComponent<CanvasGroup>());
  Image* dim = UiStyle::MakeStretched("Dim", root)->gameObject()->AddComponent<Image>();
  dim->SetColor(UiStyle::Dim());
  RectTransform* bg = UiStyle::MakeRect("Bg", root, {0, 60}, {820, 1200});
  p->bgRectTransform = Ref<RectTransform>(bg);
  // Has to repeat the position given to Bg above, since the opening animation ends at this point.
  p->bgAnchorPos = {0, 60};
  Image* body = UiStyle::MakePanel("Body", bg->gameObject(), {0, 0}, {820, 900});
  // This is the rect whose height Show sets from the largest dish. The width of 820 is kept, and
  // the 900 lasts only until the first Show.
  p->popupRect = Ref<RectTransform>(RectTransform::Of(body->gameObject()));
  GameObject* bodyGo = body->gameObject();
  // Tabs along the top edge.
  float x = -250;
  // Tab i stands for dish i of the order, so the number of tabs limits how many dishes can be
  // shown. With a step of 125 they lie at x -250 to 250, and being 140 wide, neighbours overlap by
  // 15.
  for (int i = 0; i < 5; ++i) {
    Button* b = UiStyle::MakeButton("Tab" + std::to_string(i), bg->gameObject(), {x, 520}, {140, 140}, "hud/button_round", "");
    auto* tab = b->gameObject()->AddComponent<ButtonTogglePreviewOrder>();
    tab->interactionButton = Ref<Button>(b);
    Image* on = UiStyle::MakeImage("IconOn", b->gameObject(), {0, 0}, {150, 150}, "ui/glow");
    tab->iconOn = Ref<GameObject>(on->gameObject());
    Image* off = UiStyle::MakeImage("IconOff", b->gameObject(), {0, 0}, {140, 140}, "");
    off->SetColor({0, 0, 0, 0.25f});
    tab->iconOff = Ref<GameObject>(off->gameObject());
    // A list, because a tab may carry several images of the same dish; InitDish sets the sprite on
    // each entry. Here there is one.
    tab->lstIcons.emplace_back(UiStyle::MakeImage("Icon", b->gameObject(), {0, 0}, {96, 96}, ""));
    tab->lstIcons.back()->SetPreserveAspect(true);
    tab->iconNoti = Ref<GameObject>(UiStyle::MakeImage("Noti", b->gameObject(), {50, 50}, {44, 44}, UiStyle::kNoti)->gameObject());
    // The tab is held through a Ref, as in OnClick above. The listener is added once here, and the
    // dish it acts on is whatever InitDish stored last.
    Ref<ButtonTogglePreviewOrder> tabRef(tab);
    b->onClick.AddListener([tabRef] {
      if (tabRef) tabRef->OnClick();
    });
    p->lstToggleButtons.emplace_back(tab);
    x += 125;
  }
  Button* close = UiStyle::MakeButton("BtnClose", bg->gameObject(), {370, 520}, {110, 110}, UiStyle::kButtonClose, "");
  p->buttonClose = Ref<Button>(close);
  p->txtName = Ref<Text>(Label("TxtName", bodyGo, {-120, 0}, {480, 80}, 50));
  p->txtPrice = Ref<Text>(Label("TxtPrice", bodyGo, {250, 0}, {260, 80}, 46));
  // Name and price sit at the body's top.
  RectTransform::Of(p->txtName->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
  // Set after the anchors, as the offset is measured from them. Anchored to the top edge, name and
  // price stay 80 below it when the body's height changes.
  RectTransform::Of(p->txtName->gameObject())->SetAnchoredPosition({-120, -80});
  RectTransform::Of(p->txtPrice->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Of(p->txtPrice->gameObject())->SetAnchoredPosition({250, -80});
  RectTransform* arrow = UiStyle::MakeRect("DirectionArrow", bodyGo, {-360, -150}, {20, 200});
  arrow->SetAnchors({0.5f, 1}, {0.5f, 1});
  // With the pivot at the top, a new height makes the arrow grow downwards only, so its start
  // stays at 150 below the body's top.
  arrow->SetPivot({0.5f, 1});
  arrow->gameObject()->AddComponent<Image>()->SetColor(Color::FromHex("#E8A94F"));
  p->directionArrow = Ref<RectTransform>(arrow);
  // Starts at the same height as the arrow and also fills from the top, so that arrow and rows run
  // down side by side.
  RectTransform* items = UiStyle::MakeRect("Items", bodyGo, {20, -150}, {700, 100});
  items->SetAnchors({0.5f, 1}, {0.5f, 1});
  items->SetPivot({0.5f, 1});
  auto* layout = items->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(10);
  layout->SetChildAlignment(engine::TextAlign::UpperCenter);
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  p->itemParent = Ref<GameObject>(items->gameObject());
  p->itemPrefab = kPreviewRow;
  GameObject* block = UiStyle::MakeStretched("Block", root)->gameObject();
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  block->SetActive(false);
  p->blockPanel = Ref<GameObject>(block);
  return root;
}

}  // namespace

// Only stores the builders under their keys; an object is built when its key is instantiated, so
// this has to run before the first of these popups is opened. Popup names go through
// UIManager::TemplatePath, whereas the two row keys are registered as they are, because the popups
// instantiate rows by the plain key.
void RegisterBurgerPopupTemplates(engine::Runtime& rt) {
  rt.RegisterTemplate(kUnlockRow, BuildUnlockRow);
  rt.RegisterTemplate(kPreviewRow, BuildPreviewRow);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupAdsBooster::kTemplateName), BuildAdsBooster);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupExtendIngredient::kTemplateName), BuildExtendIngredient);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupPromoteIngredient::kTemplateName), BuildPromoteIngredient);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupUnlockIngredient::kTemplateName), BuildUnlockIngredient);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupOrderProfit::kTemplateName), BuildOrderProfit);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupOrderProfit::kEndDaySummary), BuildEndDaySummary);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupPreviewOrder::kTemplateName), BuildPreviewOrder);
}
