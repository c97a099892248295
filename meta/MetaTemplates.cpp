/*
 * Builds the widget trees of the meta popups and list rows in code and registers each builder with
 * the runtime under a template path. A builder receives the parent, creates the objects, adds the
 * component that drives them and fills that component's references, then returns the root object.
 * Most popups start from PopupShell, which also hands back the panel that their content goes
 * under. Clicks run from a button's listener to a method of the component, usually through a Ref
 * that is tested first. Popups that fill lists get the path of a row template and a parent object
 * instead of ready rows.
 */
#include "meta/MetaTemplates.h"

#include <memory>
#include <string>

#include "app/services/AdsButton.h"
#include "core/ui/CommonButton.h"
#include "core/ui/CommonFill.h"
#include "core/ui/DataSprites.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiResourceItem.h"
#include "core/ui/UiStyle.h"
#include "engine/Enum.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "gameplay/GameplayTemplates.h"
#include "gameplay/hud/GameplayPopups.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/popups/SharedPopups.h"
#include "meta/quests/QuestScreens.h"
#include "meta/MetaTemplateKit.h"
#include "meta/shop/ShopTemplates.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace engine::ui;
using namespace meta_ui;

constexpr const char* kPromotion = "Popup Promotion";
constexpr const char* kFeedback = "Popup Feedback";

// ---- rows

GameObject* BuildQuestRow(GameObject* parent) {
  constexpr Vector2 size{860, 190};
  Image* bg = UiStyle::MakePanel("UIQuestItem", parent, {0, 0}, size, UiStyle::kPanel);
  bg->SetColor(UiStyle::Cream());
  GameObject* root = bg->gameObject();
  // The preferred size repeats the panel's own 860 by 190, so a layout group that asks this
  // element for its size gets the size the children were placed for.
  auto* layout = root->AddComponent<LayoutElement>();
  layout->SetPreferredWidth(size.x);
  layout->SetPreferredHeight(size.y);
  auto* row = root->AddComponent<UIQuestItem>();
  // The reward cell comes from another template, looked up by path at the moment a row is built.
  // If nothing comes back, the row is still built, and uiResourceItem stays unset.
  GameObject* cellGo = engine::Runtime::Current().Instantiate(UiResourceItem::kTemplatePath, root);
  if (cellGo) {
    Rect(cellGo)->SetAnchoredPosition({-335, 0});
    cellGo->transform().SetLocalScale({0.85f, 0.85f, 1});
    // The cell carries its own LayoutElement. Opting out of layout keeps the hand-set position and
    // the 0.85 scale from being overruled by a layout group.
    if (auto* le = cellGo->GetComponent<LayoutElement>()) le->SetIgnoreLayout(true);
    row->uiResourceItem = Ref<UiResourceItem>(cellGo->GetComponent<UiResourceItem>());
  }
  row->txtDesc = Ref<Text>(Label("TxtDesc", root, {-10, 40}, {440, 90}, 34, "", UiStyle::TextBrown(),
                                 engine::TextAlign::MiddleLeft));
  RectTransform* barBg = UiStyle::MakePanel("Fill", root, {-10, -45}, {440, 46}, UiStyle::kFillBg)->rectTransform();
  // The bar is made with zero size because the anchors set below stretch it. With anchors from {0,
  // 0} to {1, 1} and a zero size delta it covers its whole parent, 440 by 46.
  Image* fillImg = UiStyle::MakePanel("FillBar", barBg->gameObject(), {0, 0}, {0, 0}, UiStyle::kFill);
  fillImg->SetSliceBorder(18);
  Rect(fillImg->gameObject())->SetAnchors({0, 0}, {1, 1});
  Rect(fillImg->gameObject())->SetSizeDelta({0, 0});
  auto* fill = barBg->gameObject()->AddComponent<CommonFill>();
  // CommonFill needs both rectangles: the track it measures against and the bar inside it. The
  // track object also carries the component and the progress text.
  fill->parent = Ref<RectTransform>(barBg);
  fill->fill = Ref<RectTransform>(Rect(fillImg->gameObject()));
  row->questFill = Ref<CommonFill>(fill);
  row->txtProgress = Ref<Text>(UiStyle::MakeText("TxtProgress", barBg->gameObject(), {0, 2}, {420, 44}, 30));
  // The handlers capture this Ref by value and test it, so a click does nothing once the row no
  // longer resolves.
  Ref<UIQuestItem> self(row);
  // The claim button, the go button and the check mark all sit at {320, 0}. They are handed to the
  // row as separate objects, and showing more than one at a time would draw them over each other.
  Button* claim = KeyButton("BtnClaim", root, {320, 0}, {190, 100}, "ui/button_green", "txt_claim", 40);
  claim->onClick.AddListener([self] {
    if (self) self->OnClickClaim();
  });
  Common(claim);
  row->btnClaim = Ref<GameObject>(claim->gameObject());
  Button* go = KeyButton("BtnGo", root, {320, 0}, {190, 100}, "ui/button_blue", "txt_go", 40);
  go->onClick.AddListener([self] {
    if (self) self->OnClickGo();
  });
  Common(go);
  row->btnGo = Ref<GameObject>(go->gameObject());
  row->checkObj = Ref<GameObject>(UiStyle::MakeImage("Check", root, {320, 0}, {110, 110}, "home/check")->gameObject());
  return root;
}

GameObject* BuildUnlockRow(GameObject* parent) {
  // The root is a bare rectangle without an image. The 240 by 300 given here is repeated in the
  // LayoutElement, so both must change together if the row is resized.
  RectTransform* rt = UiStyle::MakeRect("UnlockUIItem", parent, {0, 0}, {240, 300});
  GameObject* root = rt->gameObject();
  auto* layout = root->AddComponent<LayoutElement>();
  layout->SetPreferredWidth(240);
  layout->SetPreferredHeight(300);
  auto* row = root->AddComponent<UnlockUIItem>();
  UiStyle::MakeImage("Bg", root, {0, 40}, {210, 210}, "ui/item_bg_rare");
  Image* icon = UiStyle::MakeImage("Icon", root, {0, 40}, {170, 170}, "");
  icon->SetPreserveAspect(true);
  row->icon = Ref<Image>(icon);
  row->txtName = Ref<Text>(UiStyle::MakeText("TxtName", root, {0, -110}, {240, 80}, 34));
  return root;
}

// ---- the shared popups

GameObject* BuildReward(GameObject* parent) {
  // PopupShell fills this pointer through its last argument. Content is parented to the panel,
  // while the popup component sits on the object that is returned.
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupShowReward>(IPopupShowReward::kTemplateName, parent, "txt_reward_title", {880, 760}, &panel);
  // Only the path of the cell template is stored, so the cells themselves are not made here.
  p->itemPefabs = UiResourceItem::kTemplatePath;
  RectTransform* items = UiStyle::MakeRect("Items", panel, {0, 30}, {800, 380});
  auto* grid = items->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({170, 170});
  grid->SetSpacing({24, 24});
  grid->SetChildAlignment(engine::TextAlign::MiddleCenter);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Four columns take 4 * 170 + 3 * 24 = 752 of the 800 available. Two rows take 2 * 170 + 24 =
  // 364 of 380, so from the ninth item on the grid runs past its rectangle.
  grid->SetConstraintCount(4);
  p->itemParent = Ref<GameObject>(items->gameObject());
  Ref<PopupShowReward> self(p);
  Common(KeyButton("BtnClaim", panel, {0, -270}, {420, 130}, "ui/button_green", "txt_ok", 52))
      ->button->onClick.AddListener([self] {
        // Hide is called only while the popup reports itself open, so a further click once it is
        // closed has no effect.
        if (self && self->IsOpen()) self->Hide();
      });
  return p->gameObject();
}

GameObject* BuildConfirm(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupConfirmAction>(IPopupConfirmAction::kTemplateName, parent, "", {840, 700}, &panel, false);
  // The shell gets an empty title key, and the title is a separate label kept in txtTitle, which
  // gives the popup a handle for writing its own text. Both labels start empty.
  p->txtTitle = Ref<Text>(Label("TxtTitle", panel, {0, 250}, {740, 100}, 60, ""));
  p->txtDesc = Ref<Text>(Label("TxtDesc", panel, {0, 60}, {740, 240}, 42, ""));
  RectTransform* row = UiStyle::MakeRect("Buttons", panel, {0, -220}, {760, 140});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(40);
  layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
  // With size control and forced expansion off, the group only places the buttons and leaves their
  // size alone. Two of them need 320 + 40 + 320 = 680 of the 760 width.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  // Creates one button in the row and returns what Common makes of it, which is what btnNo and
  // btnOk store. The order of the two calls below decides the order in the row, with BtnNo first.
  auto button = [&](const std::string& name) {
    Button* b = UiStyle::MakeButton(name, row->gameObject(), {0, 0}, {320, 130}, "ui/button_green", "", 48);
    auto* le = b->gameObject()->AddComponent<LayoutElement>();
    le->SetPreferredWidth(320);
    le->SetPreferredHeight(130);
    return Common(b);
  };
  p->btnNo = Ref<CommonButton>(button("BtnNo"));
  p->btnOk = Ref<CommonButton>(button("BtnOk"));
  return p->gameObject();
}

GameObject* BuildBaner(GameObject* parent) {
  // The banner does without PopupShell: the root is stretched over its parent and gets its
  // component, canvas group and background here by hand.
  GameObject* root = UiStyle::MakeStretched(IPopupBaner::kTemplateName, parent)->gameObject();
  auto* p = root->AddComponent<PopupBaner>();
  p->activeOnNormalTimeScale = true;
  p->canvasGroup = Ref<CanvasGroup>(root->AddComponent<CanvasGroup>());
  Image* bg = UiStyle::MakeStretched("BgBase", root)->gameObject()->AddComponent<Image>();
  bg->SetColor({0, 0, 0, 0.25f});
  Ref<PopupBaner> self(p);
  // The background fills the whole root and carries a Button, so a tap anywhere on it reaches
  // OnClickBackground.
  bg->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->OnClickBackground();
  });
  p->bgBase = Ref<Image>(bg);
  // The height comes from the component's own bottomY, so the component has to be added before the
  // box is made.
  Image* box = UiStyle::MakePanel("BoxBaner", root, {0, p->bottomY}, {940, 220});
  // The box does not take raycasts itself, so its image does not block taps meant for the
  // background behind it.
  box->SetRaycastTarget(false);
  p->boxBaner = Ref<Image>(box);
  p->txtBaner = Ref<Text>(Label("TxtBaner", box->gameObject(), {0, 0}, {860, 190}, 44, ""));
  return root;
}

GameObject* BuildRating(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupRating>(PopupRating::kTemplateName, parent, "txt_rating_title", {860, 820}, &panel);
  RectTransform* stars = UiStyle::MakeRect("Stars", panel, {0, 170}, {700, 130});
  // Five stars stand 140 apart and centred: x runs -280, -140, 0, 140, 280. They are plain images
  // without listeners.
  for (int i = 0; i < 5; ++i)
    UiStyle::MakeImage("Star" + std::to_string(i), stars->gameObject(), {-280.0f + 140.0f * i, 0}, {120, 120}, "home/star");
  Label("TxtDesc", panel, {0, -10}, {740, 180}, 42, "desc_rating");
  Ref<PopupRating> self(p);
  Common(KeyButton("BtnRate", panel, {0, -190}, {460, 130}, "ui/button_green", "txt_rate", 52))
      ->button->onClick.AddListener([self] {
        if (self) self->OnClickRate();
      });
  Common(KeyButton("BtnNot", panel, {0, -330}, {460, 110}, "ui/button_grey", "txt_not_now", 44))
      ->button->onClick.AddListener([self] {
        if (self) self->OnClickNot();
      });
  return p->gameObject();
}

GameObject* BuildFeedback(GameObject* parent) {
  GameObject* panel = nullptr;
  // This popup has no component class of its own. Plain UIBase is enough because the single button
  // only hides it.
  auto* p = PopupShell<UIBase>(kFeedback, parent, "txt_feedback_title", {860, 700}, &panel);
  Label("TxtDesc", panel, {0, 40}, {740, 300}, 42, "desc_feedback");
  Ref<UIBase> self(p);
  Common(KeyButton("BtnOk", panel, {0, -230}, {420, 130}, "ui/button_green", "txt_ok", 52))
      ->button->onClick.AddListener([self] {
        if (self && self->IsOpen()) self->Hide();
      });
  return p->gameObject();
}

GameObject* BuildLanguage(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<UIBase>(Popups::kLanguage, parent, "txt_language", {920, 1360}, &panel);
  RectTransform* grid = UiStyle::MakeRect("Languages", panel, {0, -60}, {840, 1100});
  auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
  // Two columns take 2 * 400 + 30 = 830 of the 840 width. Seven rows take 7 * 120 + 6 * 22 = 972
  // of the 1100 height, while eight need 1114, so more than 14 languages overflow the rectangle.
  layout->SetCellSize({400, 120});
  layout->SetSpacing({30, 22});
  layout->SetChildAlignment(engine::TextAlign::UpperCenter);
  layout->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  layout->SetConstraintCount(2);
  // Every value that EnumValues yields gets a button, so a language added to the enum appears here
  // without further work.
  for (ELanguage language : engine::EnumValues<ELanguage>()) {
    Button* b = UiStyle::MakeButton("Btn" + engine::EnumToString(language), grid->gameObject(), {0, 0}, {400, 120},
                                    "ui/button_blue", "", 42);
    auto* bl = b->gameObject()->AddComponent<ButtonLanguage>();
    bl->language = language;
    bl->btnImage = Ref<Image>(b->gameObject()->GetComponent<Image>());
    bl->spriteSelected = "ui/button_green";
    bl->spriteUnselected = "ui/button_blue";
    // The caption is found by the child name "Text". If there is no such child, txtTitle stays
    // unset and the button still works.
    if (GameObject* t = b->gameObject()->Find("Text")) bl->txtTitle = Ref<Text>(t->GetComponent<Text>());
    // The raw pointer is captured because ButtonLanguage sits on the same object as the button
    // that holds the listener.
    b->onClick.AddListener([bl] { bl->OnClick(); });
    Common(b);
  }
  return p->gameObject();
}

GameObject* BuildUnlockItems(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupUnlockItems>(IPopupUnlockItems::kTemplateName, parent, "", {900, 760}, &panel);
  p->txtTitle = Ref<Text>(Label("TxtTitle", panel, {0, 300}, {700, 100}, 58, ""));
  p->itemPrefab = MetaTemplates::kUnlockRow;
  RectTransform* items = UiStyle::MakeRect("Items", panel, {0, 40}, {820, 320});
  auto* layout = items->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(20);
  layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
  // Size control is off, so the rows keep their own 240 by 300. Three rows take 3 * 240 + 2 * 20 =
  // 760 of the 820 width, and a fourth would need 1020.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  p->itemParent = Ref<GameObject>(items->gameObject());
  Ref<PopupUnlockItems> self(p);
  Common(KeyButton("BtnOk", panel, {0, -270}, {420, 130}, "ui/button_green", "txt_ok", 52))
      ->button->onClick.AddListener([self] {
        if (self && self->IsOpen()) self->Hide();
      });
  return p->gameObject();
}

GameObject* BuildQuest(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupQuest>(PopupQuest::kTemplateName, parent, "txt_daily_quest", {960, 1560}, &panel);
  Image* clock = UiStyle::MakePanel("Countdown", panel, {0, 580}, {520, 80}, UiStyle::kBarBg);
  p->txtDailyCountdown = Ref<Text>(UiStyle::MakeText("TxtCountdown", clock->gameObject(), {0, 0}, {500, 70}, 38));
  p->itemPrefab = MetaTemplates::kQuestRow;
  // The last argument is null because this popup keeps no reference to the scroll component. Only
  // the content object is needed as the parent of the rows.
  RectTransform* content = ScrollList(panel, {0, -110}, {900, 1260}, nullptr);
  p->itemParent = Ref<GameObject>(content->gameObject());
  return p->gameObject();
}

GameObject* BuildAchievement(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupAchievement>(PopupAchievement::kTemplateName, parent, "txt_achievement", {960, 1560}, &panel);
  Ref<PopupAchievement> self(p);
  // Makes one face of a tab. Each tab is a pair of buttons at the same position, a green one for
  // the selected state and a grey one for the other, and the popup gets both objects.
  auto tab = [&](const std::string& name, float x, const std::string& key, bool on) {
    Button* b = KeyButton(name, panel, {x, 580}, {400, 110}, on ? "ui/button_green" : "ui/button_grey", key, 44);
    // Only the grey face gets a selecting listener, so a tap on the tab already selected does not
    // select it again.
    if (!on) {
      // The target is chosen by searching the object name, so the names passed below must keep
      // this exact spelling. "BtnProgessOff" contains it and leads to SelectProgress, while
      // "BtnCookingOff" does not and leads to SelectCooking.
      const bool progress = name.find("Progess") != std::string::npos;
      b->onClick.AddListener([self, progress] {
        if (!self) return;
        if (progress) self->SelectProgress();
        else self->SelectCooking();
      });
    }
    Common(b);
    return b->gameObject();
  };
  p->btnProgessOn = Ref<GameObject>(tab("BtnProgessOn", -210, "txt_tab_progress", true));
  p->btnProgessOff = Ref<GameObject>(tab("BtnProgessOff", -210, "txt_tab_progress", false));
  p->btnCookingOn = Ref<GameObject>(tab("BtnCookingOn", 210, "txt_tab_cooking", true));
  p->btnCookingOff = Ref<GameObject>(tab("BtnCookingOff", 210, "txt_tab_cooking", false));
  // The dots sit on the upper right corners of the tabs. The left tab spans x from -410 to -10
  // with its top at 635, so {-30, 620} is 20 in and 15 down; the right tab's dot has the same
  // offset.
  p->notiProgress = Ref<GameObject>(UiStyle::MakeImage("NotiProgress", panel, {-30, 620}, {50, 50}, UiStyle::kNoti)->gameObject());
  p->notiCooking = Ref<GameObject>(UiStyle::MakeImage("NotiCooking", panel, {390, 620}, {50, 50}, UiStyle::kNoti)->gameObject());
  p->itemPrefab = MetaTemplates::kQuestRow;
  ScrollRect* scroll = nullptr;
  // Here the scroll component is asked for as well, since the popup keeps it in scrollRect next to
  // the content object.
  RectTransform* content = ScrollList(panel, {0, -110}, {900, 1260}, &scroll);
  p->itemParent = Ref<GameObject>(content->gameObject());
  p->scrollRect = Ref<ScrollRect>(scroll);
  return p->gameObject();
}

GameObject* BuildPromotion(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<UIBase>(kPromotion, parent, "txt_promotion", {940, 900}, &panel);
  const EAdsRewardPlacement cells[] = {EAdsRewardPlacement::FreeCoin, EAdsRewardPlacement::FreeGem,
                                       EAdsRewardPlacement::FreeSpin};
  // The icons are matched to the placements by index. A new cell needs an entry in both arrays and
  // a higher loop bound.
  const char* icons[] = {"ui/icon_coin", "ui/icon_gem", "home/icon_lucky_wheel"};
  // The cells are centred at -290, 0 and 290. Each is 270 wide, which leaves gaps of 20.
  float x = -290;
  for (size_t i = 0; i < 3; ++i) {
    Image* cellBg = UiStyle::MakePanel("Free" + engine::EnumToString(cells[i]), panel, {x, 0}, {270, 520},
                                       UiStyle::kPanel);
    cellBg->SetColor(UiStyle::Cream());
    GameObject* cell = cellBg->gameObject();
    auto* item = cell->AddComponent<ShopFreeItem>();
    // The cell and its ad button each hold the placement. Both must name the same one, or the
    // button would show the state of a different reward than the one claimed.
    item->adsPlacement = cells[i];
    UiStyle::MakeImage("ItemIcon", cell, {0, 110}, {170, 170}, icons[i])->SetPreserveAspect(true);
    Image* adIcon = UiStyle::MakeImage("Icon", cell, {95, 200}, {70, 70}, "");
    item->icon = Ref<Image>(adIcon);
    Text* value = UiStyle::MakeText("TxtValue", cell, {0, -20}, {250, 70}, 40);
    value->SetRichText(true);
    item->txtValue = Ref<Text>(value);
    Button* claim = UiStyle::MakeButton("BtnClaim", cell, {0, -170}, {230, 110}, "ui/button_green", "", 36);
    auto* ads = claim->gameObject()->AddComponent<AdsButton>();
    ads->adsPlacement = cells[i];
    ads->btnOn = "ui/button_green";
    ads->btnOff = "ui/button_grey";
    ads->button = Ref<Button>(claim);
    ads->image = Ref<Image>(claim->gameObject()->GetComponent<Image>());
    // The caption is optional, as in the language buttons. Rich text is turned on so that markup
    // in the string is rendered instead of shown as characters.
    if (GameObject* t = claim->gameObject()->Find("Text")) {
      ads->txtVisual = Ref<Text>(t->GetComponent<Text>());
      t->GetComponent<Text>()->SetRichText(true);
    }
    ads->noti = Ref<GameObject>(UiStyle::MakeImage("Noti", claim->gameObject(), {100, 40}, {46, 46}, UiStyle::kNoti)->gameObject());
    // The raw pointer refers to the component on the cell, which is the parent of this button.
    claim->onClick.AddListener([item] { item->OnClickClaim(); });
    x += 290;
  }
  return p->gameObject();
}

// "Popup Setting" with the language bar on its language button.
GameObject* BuildSetting(GameObject* parent) {
  // Extends a popup built elsewhere instead of building its own. A null root is passed on as null,
  // and a popup without "Panel/BtnLanguage" is returned as it came.
  GameObject* root = BuildPopupSetting(parent);
  GameObject* button = root ? root->Find("Panel/BtnLanguage") : nullptr;
  if (!button) return root;
  auto* bar = button->AddComponent<LanguageBar>();
  if (GameObject* t = button->Find("Text")) bar->txtTitle = Ref<Text>(t->GetComponent<Text>());
  if (auto* b = button->GetComponent<Button>()) {
    // Listeners added by the base builder are dropped first, so one tap runs only the language
    // bar's handler. The order matters, because clearing after adding would remove the new handler
    // too.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([bar] { bar->OnClick(); });
  }
  return root;
}

}  // namespace

// Passes the builders on without calling them. The two rows use the plain path constants that the
// popups above store as itemPrefab, while popups are keyed by UIManager::TemplatePath of their
// name. A popup's name must therefore be the same here and in its builder. The shop's templates
// are registered through the same runtime at the end.
void MetaTemplates::Register(engine::Runtime& rt) {
  rt.RegisterTemplate(kQuestRow, BuildQuestRow);
  rt.RegisterTemplate(kUnlockRow, BuildUnlockRow);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupShowReward::kTemplateName), BuildReward);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupConfirmAction::kTemplateName), BuildConfirm);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupBaner::kTemplateName), BuildBaner);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupRating::kTemplateName), BuildRating);
  rt.RegisterTemplate(UIManager::TemplatePath(kFeedback), BuildFeedback);
  rt.RegisterTemplate(UIManager::TemplatePath(Popups::kLanguage), BuildLanguage);
  rt.RegisterTemplate(UIManager::TemplatePath(IPopupUnlockItems::kTemplateName), BuildUnlockItems);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupQuest::kTemplateName), BuildQuest);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupAchievement::kTemplateName), BuildAchievement);
  rt.RegisterTemplate(UIManager::TemplatePath(kPromotion), BuildPromotion);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupSetting::kTemplateName), BuildSetting);
  ShopTemplates::Register(rt);
}
