/*
 * Assembles the burger display in code: a tree of UI objects whose components get their references
 * as plain fields, ending in one UIGameplayBurger that holds the pieces it has to reach. Small
 * helpers make a rect, then add a picture, label or button to it, and larger ones compose a
 * booster item or a dish panel from them. The root stays inactive during the work and is switched
 * on as the last step, so fields must be filled before that point. Taps reach their components
 * through guarded references, so a listener may outlive its target.
 */
#include "burger/hud/BurgerHudBuilder.h"

#include <string>

#include "burger/hud/BurgerHud.h"
#include "core/ui/CommonFill.h"
#include "core/ui/CommonResourceBar.h"
#include "core/ui/UiStyle.h"
#include "engine/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/scroller/SceneSelectButton.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;

// Creates a UI object of fixed size. The position is the pivot's offset from the anchor point, so
// giving both the same corner places that corner: CoinBar uses {0, 1} for both with {30, -40},
// which puts its top left corner 30 right of and 40 below the parent's.
RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size,
                    Vector2 anchor = {0.5f, 0.5f}, Vector2 pivot = {0.5f, 0.5f}) {
  RectTransform* rt = RectTransform::Of(engine::ui::CreateUiObject(name, parent));
  // Both anchors share one point, which makes the size delta below the full size and not a
  // difference from the parent's size.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return rt;
}

// Adds the picture to a rect that already exists and returns it, so callers can go on to set its
// aspect, slicing or raycasts.
Image* Img(RectTransform* rt, const std::string& sprite, Color color = UiStyle::White()) {
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetSprite(sprite);
  img->SetColor(color);
  return img;
}

Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
            Color color = UiStyle::TextBrown()) {
  Text* t = UiStyle::MakeText(name, parent, pos, size, fontSize, color);
  // Labels made here parse markup in their text, so a literal tag in a string would be taken as
  // formatting.
  t->SetRichText(true);
  return t;
}

// Adds a new Button component, so call it once for a rect. Callers whose handler needs a component
// pass an empty function here and attach the real one with Bind.
template <typename F>
Button* Clickable(RectTransform* rt, F f) {
  auto* b = rt->gameObject()->AddComponent<Button>();
  b->onClick.AddListener(f);
  return b;
}

// Adds a click handler that looks its target up at the moment of the click. If the target has been
// destroyed by then the click does nothing, where a captured raw pointer would dangle.
template <typename T, typename F>
void Bind(Button* b, T* target, F f) {
  Ref<T> self(target);
  b->onClick.AddListener([self, f] {
    if (T* t = self.Get()) f(*t);
  });
}

// Builds one booster entry, hung from the parent's top left corner; y is the offset from the top,
// so entries further down take more negative values.
Quelt::BoosterStatusUiItem* StatusItem(GameObject* parent, EBooster booster, float y) {
  RectTransform* rt = Rect(engine::EnumToString(booster), parent, {10, y}, {180, 150}, {0, 1}, {0, 1});
  Img(rt, "hud/button_round");
  auto* item = rt->gameObject()->AddComponent<Quelt::BoosterStatusUiItem>();
  item->boosterType = static_cast<int>(booster);
  item->icon = Ref<Image>(Img(Rect("Icon", rt->gameObject(), {0, 14}, {96, 96}), ""));
  item->icon->SetPreserveAspect(true);
  Image* glow = Img(Rect("Running", rt->gameObject(), {0, 0}, {190, 160}), "ui/glow");
  // The glow is larger than the button it covers (190 by 160 over 180 by 150), so it must let taps
  // through to the button.
  glow->SetRaycastTarget(false);
  item->lstActivedIcon.emplace_back(glow->gameObject());
  item->txtCount = Ref<Text>(Label("TxtCount", rt->gameObject(), {0, -52}, {170, 50}, 34, UiStyle::TextBrown()));
  Bind(Clickable(rt, [] {}), item, [](Quelt::BoosterStatusUiItem& i) { i.OnClick(); });
  return item;
}

// Builds the picture of one dish, centred at height y in its parent. Both image lists are filled
// in the same loop, so one index means the same slot in each.
OrderPreviewPanel* DishPanel(const std::string& name, GameObject* parent, float y) {
  RectTransform* rt = Rect(name, parent, {0, y}, {220, 240});
  auto* panel = rt->gameObject()->AddComponent<OrderPreviewPanel>();
  // Up to eight layers, stacked bottom to top: the finished look and the small icon.
  constexpr int kSlots = 8;
  for (int i = 0; i < kSlots; ++i) {
    // Layers rise by 20 while being 60 tall, so neighbours overlap: slot 0 sits at -80 and slot 7
    // at 60. The icons to the right climb by 26, from -90 to 92.
    const float ly = -80.0f + 20.0f * static_cast<float>(i);
    Image* overview = Img(Rect("Layer" + std::to_string(i), rt->gameObject(), {-20, ly}, {150, 60}), "");
    overview->SetPreserveAspect(true);
    overview->SetRaycastTarget(false);
    panel->lstOverviewImgs.emplace_back(overview);
    Image* small = Img(Rect("Icon" + std::to_string(i), rt->gameObject(), {85, -90.0f + 26.0f * i}, {32, 32}), "");
    small->SetPreserveAspect(true);
    small->SetRaycastTarget(false);
    panel->lstIngredientImgs.emplace_back(small);
  }
  Image* check = Img(Rect("Check", rt->gameObject(), {70, 80}, {70, 70}), "hud/check");
  check->SetRaycastTarget(false);
  panel->checkObj = Ref<GameObject>(check->gameObject());
  // The tick starts hidden; checkObj is the handle for showing it.
  check->gameObject()->SetActive(false);
  return panel;
}

}  // namespace

// Builds the display under canvasRoot and returns its main component. A null scene is allowed and
// leaves out the two table buttons. Parts are created from the top of the screen down, and those
// that start hidden are switched off one by one, so they stay off when the root is enabled.
UIGameplayBurger* BuildBurgerHud(GameObject* canvasRoot, Quelt::CookingScene* scene) {
  RectTransform* rootRt = UiStyle::MakeStretched("UI Gameplay Burger", canvasRoot);
  GameObject* root = rootRt->gameObject();
  // Built inactive: every widget sets itself up when first enabled, after its fields are set.
  root->SetActive(false);
  auto* hud = root->AddComponent<UIGameplayBurger>();
  hud->canvasGroup = Ref<engine::ui::CanvasGroup>(root->AddComponent<engine::ui::CanvasGroup>());

  // Top bar: the kitchen's coins, fame, settings.
  RectTransform* coins = Rect("CoinBar", root, {30, -40}, {300, 92}, {0, 1}, {0, 1});
  Img(coins, "hud/pill");
  auto* coinBar = coins->gameObject()->AddComponent<Quelt::BurgerMode::BurgerCoinBar>();
  coinBar->icon = Ref<Image>(Img(Rect("Icon", coins->gameObject(), {-112, 2}, {96, 96}), "hud/coin"));
  coinBar->txtCoin = Ref<Text>(Label("Amount", coins->gameObject(), {30, 2}, {200, 80}, 46));
  // Gives the label a number to show before the first real amount is written to it.
  coinBar->txtCoin->SetText("0");
  hud->coinBar = Ref<GameObject>(coins->gameObject());
  RectTransform* fame = Rect("FameBar", root, {350, -40}, {300, 92}, {0, 1}, {0, 1});
  Img(fame, "hud/pill");
  // The player's fame: the wallet's balance, counting up as it grows.
  auto* fameBar = fame->gameObject()->AddComponent<CommonResourceBar>();
  fameBar->resourceType = ECommonResource::Fame;
  fameBar->iconResource = Ref<Image>(Img(Rect("Icon", fame->gameObject(), {-112, 2}, {96, 96}), "hud/fame"));
  fameBar->txtValue = Ref<Text>(Label("Amount", fame->gameObject(), {30, 2}, {200, 80}, 46));
  hud->fameBar = Ref<GameObject>(fame->gameObject());
  // Anchor and pivot are the top right corner, so negative offsets move the button inwards: 30
  // from the right edge and 28 from the top.
  RectTransform* setting = Rect("BtnSetting", root, {-30, -28}, {120, 120}, {1, 1}, {1, 1});
  Img(setting, "hud/button_round");
  Img(Rect("Gear", setting->gameObject(), {0, 0}, {84, 84}), "hud/gear");
  Bind(Clickable(setting, [] {}), hud, [](UIGameplayBurger& h) { h.OnClickSetting(); });

  // The patience bar while the kitchen is in front; a tap offers ChillCustomer.
  RectTransform* patience = Rect("EmojiBar", root, {0, -190}, {560, 90}, {0.5f, 1}, {0.5f, 1});
  RectTransform* barBg = Rect("Bg", patience->gameObject(), {30, 0}, {480, 56});
  Img(barBg, "hud/bar_bg");
  RectTransform* barFill = Rect("Fill", barBg->gameObject(), {0, 0}, {480, 56});
  // Replaces the centre anchor from Rect with a full stretch over Bg. The size delta then has to
  // be zeroed as well: left at 480 by 56 it would be added to the parent's size and give 960 by
  // 112.
  barFill->SetAnchors({0, 0}, {1, 1});
  barFill->SetSizeDelta({0, 0});
  Img(barFill, "hud/bar_fill_green");
  auto* fill = barBg->gameObject()->AddComponent<CommonFill>();
  fill->parent = Ref<RectTransform>(barBg);
  fill->fill = Ref<RectTransform>(barFill);
  auto* emoji = patience->gameObject()->AddComponent<Quelt::EmojiBar>();
  emoji->icon = Ref<Image>(Img(Rect("Emoji", patience->gameObject(), {-250, 0}, {90, 90}), "emoji/happy"));
  emoji->fill = Ref<CommonFill>(fill);
  Bind(Clickable(patience, [] {}), emoji, [](Quelt::EmojiBar& e) { e.OnClick(); });
  hud->emojiBar = Ref<GameObject>(patience->gameObject());

  // The day bar at the counter.
  RectTransform* day = Rect("TimeBar", root, {0, -160}, {620, 80}, {0.5f, 1}, {0.5f, 1});
  Img(Rect("Bg", day->gameObject(), {20, 0}, {560, 52}), "hud/bar_bg");
  // The pivot is the left edge, so a change of width grows or shrinks the bar at its right end.
  // The -260 lines it up with Bg, which is centred at 20 and 560 wide: 20 - 280 = -260.
  RectTransform* dayFill = Rect("Fill", day->gameObject(), {-260, 0}, {560, 52}, {0.5f, 0.5f}, {0, 0.5f});
  Img(dayFill, "hud/bar_fill_yellow");
  auto* timeBar = day->gameObject()->AddComponent<TimeBar>();
  timeBar->imageFill = Ref<RectTransform>(dayFill);
  // The same number as the widths of Bg and Fill above; change the three together.
  timeBar->fillSizeX = 560;
  // The first picture comes from the component's own sprDay, so the TimeBar has to be added before
  // its icon is made.
  timeBar->iconCurrentTime = Ref<Image>(Img(Rect("Icon", day->gameObject(), {-290, 0}, {86, 86}), timeBar->sprDay));
  timeBar->txtDay = Ref<Text>(Label("Label", day->gameObject(), {20, 2}, {560, 52}, 34, UiStyle::White()));
  hud->timeBar = Ref<HudTimeBar>(timeBar);

  // The booster panel on the left edge.
  RectTransform* boosterPanel = Rect("BurgerBoosterUI", root, {0, -300}, {220, 520}, {0, 1}, {0, 1});
  auto* boosterUi = boosterPanel->gameObject()->AddComponent<Quelt::BurgerMode::BurgerBoosterUI>();
  RectTransform* collapse = Rect("Collapse", boosterPanel->gameObject(), {0, 0}, {200, 520}, {0, 1}, {0, 1});
  // Clips the booster items to this rect, so narrowing it hides them without touching the items
  // themselves.
  collapse->gameObject()->AddComponent<engine::ui::RectMask2D>();
  boosterUi->collapseRect = Ref<RectTransform>(collapse);
  float y = 0;
  // The order here is both the order on screen and the order in lstBoosterStatus. A step of 165 is
  // the item height of 150 plus a gap of 15; the last item starts at -330 and ends at -480, inside
  // the 520 tall rect.
  for (EBooster b : {EBooster::FastCooking, EBooster::ChillCustomer, EBooster::ExtraTips}) {
    hud->lstBoosterStatus.emplace_back(StatusItem(collapse->gameObject(), b, y));
    y -= 165;
  }
  // A child of the panel and not of the Collapse rect, so the mask does not cut it off. It sits at
  // x 200, the right edge of the open rect, while BtnExpand sits at the left edge.
  RectTransform* btnCollapse = Rect("BtnCollapse", boosterPanel->gameObject(), {200, -230}, {60, 90}, {0, 1}, {0, 0.5f});
  Img(btnCollapse, "hud/arrow_left");
  Bind(Clickable(btnCollapse, [] {}), boosterUi, [](Quelt::BurgerMode::BurgerBoosterUI& u) { u.OnClickCollapse(); });
  boosterUi->btnCollapse = Ref<GameObject>(btnCollapse->gameObject());
  RectTransform* btnExpand = Rect("BtnExpand", boosterPanel->gameObject(), {0, -230}, {60, 90}, {0, 1}, {0, 0.5f});
  Img(btnExpand, "hud/arrow_right");
  Bind(Clickable(btnExpand, [] {}), boosterUi, [](Quelt::BurgerMode::BurgerBoosterUI& u) { u.OnClickExpand(); });
  boosterUi->btnExpand = Ref<GameObject>(btnExpand->gameObject());
  // The panel starts open, so just the collapse arrow shows.
  btnExpand->gameObject()->SetActive(false);

  // The order strip on the right edge while the kitchen is in front.
  RectTransform* strip = Rect("BurgerOrderPreview", root, {-20, -300}, {260, 420}, {1, 1}, {1, 1});
  Img(strip, "ui/panel")->SetColor({1, 1, 1, 0.92f});
  auto* preview = strip->gameObject()->AddComponent<BurgerOrderPreview>();
  preview->txtOrder = Ref<Text>(Label("TxtOrder", strip->gameObject(), {0, 175}, {240, 56}, 36));
  // The strip shows one dish at a time: Window is a mask, and Scroll is the content inside it that
  // carries both dish panels.
  RectTransform* window = Rect("Window", strip->gameObject(), {0, -20}, {240, 260});
  window->gameObject()->AddComponent<engine::ui::RectMask2D>();
  RectTransform* scroll = Rect("Scroll", window->gameObject(), {0, 0}, {240, 260});
  preview->scroll = Ref<RectTransform>(scroll);
  // The distance between the two panels, which is also the window's height. Next sits at -260,
  // just below the visible area, and moving Scroll up by 260 puts it exactly where Current was.
  preview->scrollNext = 260;
  preview->currentPanel = Ref<OrderPreviewPanel>(DishPanel("Current", scroll->gameObject(), 0));
  preview->nextPanel = Ref<OrderPreviewPanel>(DishPanel("Next", scroll->gameObject(), -260));
  RectTransform* next = Rect("BtnNext", strip->gameObject(), {0, -178}, {200, 64});
  Img(next, "ui/button_yellow");
  Button* nextButton = Clickable(next, [] {});
  Bind(nextButton, preview, [](BurgerOrderPreview& p) { p.OnClickNextOrder(); });
  preview->btnInteract = Ref<Button>(nextButton);
  Image* arrow = Img(Rect("Arrow", next->gameObject(), {0, 0}, {52, 52}), "hud/arrow_down");
  // The arrow and the dot below lie on top of the button, so neither may swallow its taps.
  arrow->SetRaycastTarget(false);
  preview->nextArrow = Ref<GameObject>(arrow->gameObject());
  Image* noti = Img(Rect("Noti", next->gameObject(), {90, 24}, {40, 40}), "hud/noti");
  noti->SetRaycastTarget(false);
  preview->notiObj = Ref<GameObject>(noti->gameObject());
  hud->burgerOrderPreview = Ref<BurgerOrderPreview>(preview);
  // Switched off by itself, so enabling the root does not bring the strip up.
  strip->gameObject()->SetActive(false);

  // The tutorial's text over the kitchen, and over the popups a step opens
  // (below the tutorial hand's canvas).
  RectTransform* banner = Rect("TutorialBanner", root, {0, 330}, {900, 150}, {0.5f, 0}, {0.5f, 0});
  auto* bannerCanvas = banner->gameObject()->AddComponent<engine::ui::Canvas>();
  // Without the override the banner would be sorted along with its parent canvas, and the order
  // set next would have no effect.
  bannerCanvas->SetOverrideSorting(true);
  bannerCanvas->SetSortingOrder(150);
  auto* tutBanner = banner->gameObject()->AddComponent<Quelt::BurgerMode::BurgerTutorialBanner>();
  RectTransform* box = Rect("Box", banner->gameObject(), {0, 0}, {900, 150});
  Image* boxImg = Img(box, "ui/panel");
  // Slicing keeps the 40 wide border undistorted while the middle stretches to the box's size.
  boxImg->SetType(Image::Type::Sliced);
  boxImg->SetSliceBorder(40);
  // The text must not block touches on the kitchen beneath it.
  boxImg->SetRaycastTarget(false);
  Text* tutText = Label("TxtTut", box->gameObject(), {0, 0}, {840, 130}, 40);
  tutText->SetWrap(true);
  tutBanner->txtTut = Ref<Text>(tutText);
  tutBanner->box = Ref<GameObject>(box->gameObject());
  // Just the box is hidden. The banner object with its component stays active and can switch the
  // box on when there is text to show.
  box->gameObject()->SetActive(false);

  // The bottom zone: order preview and developer buttons.
  RectTransform* bottom = Rect("BottomZone", root, {0, 30}, {1000, 200}, {0.5f, 0}, {0.5f, 0});
  hud->bottomZone = Ref<RectTransform>(bottom);
  RectTransform* btnPreview = Rect("BtnPreview", bottom->gameObject(), {380, 0}, {170, 170});
  Img(btnPreview, "hud/button_round");
  Img(Rect("Icon", btnPreview->gameObject(), {0, 0}, {110, 110}), "hud/receipt");
  Button* previewButton = Clickable(btnPreview, [] {});
  Bind(previewButton, hud, [](UIGameplayBurger& h) { h.OnClickPreview(); });
  hud->btnPreview = Ref<Button>(previewButton);
  Button* hack = UiStyle::MakeButton("BtnHack", bottom->gameObject(), {-380, 0}, {220, 100}, "ui/button_grey", "DEV", 40);
  hud->btnHack = Ref<Button>(hack);
  // Both developer buttons are built in any case but start hidden; the display keeps references
  // through which they can be shown.
  hack->gameObject()->SetActive(false);
  Button* clock = UiStyle::MakeButton("BtnToggleClock", bottom->gameObject(), {-130, 0}, {220, 100}, "ui/button_grey",
                                      "CLOCK", 40);
  Bind(clock, hud, [](UIGameplayBurger& h) { h.ToggleHideClock(); });
  hud->btnToggleClock = Ref<GameObject>(clock->gameObject());
  clock->gameObject()->SetActive(false);
  // An invisible sheet that catches taps while active. It is created after the bottom zone, so it
  // lies over it, and it is large enough to cover it: the zone reaches from 30 to 230 in height
  // and is 1000 wide, the sheet 280 and 1080.
  RectTransform* block = Rect("BottomZoneBlock", root, {0, 0}, {1080, 280}, {0.5f, 0}, {0.5f, 0});
  Img(block, "", Color{1, 1, 1, 0});
  block->gameObject()->SetActive(false);
  hud->bottomZoneBlock = Ref<GameObject>(block->gameObject());

  // Previous and next table.
  if (scene) {
    // The buttons belong to the display and the scroller does not, so they hold a reference that
    // can be tested and not a raw pointer.
    Ref<Quelt::CookingScene> sceneRef(scene);
    // Makes one table button at the left (anchorX 0) or right (anchorX 1) edge. With x at 100 and
    // a width of 150 it starts 25 from the edge. Capturing by reference is fine because the helper
    // is called within this function alone.
    auto tableButton = [&](const std::string& name, float x, float anchorX, const std::string& arrowSprite, bool toNext) {
      RectTransform* rt = Rect(name, root, {x, -120}, {150, 150}, {anchorX, 0.5f}, {0.5f, 0.5f});
      Img(rt, "hud/button_round");
      auto* ssb = rt->gameObject()->AddComponent<SceneSelectButton>();
      ssb->icon = Ref<Image>(Img(Rect("Icon", rt->gameObject(), {0, 8}, {90, 90}), ""));
      // The arrow sits on the side facing the screen edge: right for the next table, left for the
      // previous one.
      Img(Rect("Arrow", rt->gameObject(), {toNext ? 56.0f : -56.0f, -44}, {56, 56}), arrowSprite);
      RectTransform* dot = Rect("Noti", rt->gameObject(), {52, 52}, {40, 40});
      Img(dot, "hud/noti");
      ssb->notiObj = Ref<GameObject>(dot->gameObject());
      // This listener runs long after the helper has returned, so it copies what it needs and does
      // not refer to locals.
      Clickable(rt, [sceneRef, toNext] {
        if (!sceneRef) return;
        if (toNext)
          sceneRef->NextTable();
        else
          sceneRef->PreviousTable();
      });
      // Starts hidden; the scroller receives the button below and holds the handle for showing it.
      rt->gameObject()->SetActive(false);
      return ssb;
    };
    scene->previousSelectedButton = Ref<SceneSelectButton>(tableButton("BtnPrevTable", 100, 0, "hud/arrow_left", false));
    scene->nextSelectedButton = Ref<SceneSelectButton>(tableButton("BtnNextTable", -100, 1, "hud/arrow_right", true));
  }
  // References are complete by now, so components that set themselves up on being enabled find
  // their fields filled.
  root->SetActive(true);
  return hud;
}
