/*
 * Builds the live features' popups and list rows entirely in code and registers one builder per
 * template path. A builder makes the objects under the given parent, wires them into the
 * component's public references and returns the root; texts and states that depend on data are
 * left blank for the component to fill. The popup builders start from PopupShell, the row builders
 * from RowRoot, and the small helpers above them supply labels, buttons, reward cells and
 * scrolling lists. Nothing is built until the runtime instantiates a path, and some builders
 * instantiate other templates themselves, so those paths have to be registered by then.
 */
#include "meta/live/LiveTemplates.h"

#include <string>

#include "app/services/AdsButton.h"
#include "core/Helper.h"
#include "core/ui/CommonButton.h"
#include "core/ui/ToggleButton.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiResourceItem.h"
#include "core/ui/UiStyle.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "meta/live/LivePopups.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace engine::ui;

// Shared by the daily login, invite and partner rows, so a changed path alters the claimed mark in
// all three.
constexpr const char* kCheck = "meta/check";
constexpr const char* kLock = "meta/lock";

RectTransform* Rect(GameObject* go) { return RectTransform::Of(go); }

// Every label made here has rich text on, so markup in a translation or in a text set later is
// interpreted rather than shown literally. Labels that a component fills are created with a blank
// text and kept through a Ref.
Text* Label(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
            const std::string& text, engine::Color color = UiStyle::TextBrown(),
            engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  Text* t = UiStyle::MakeText(name, parent, pos, size, fontSize, color, align);
  t->SetRichText(true);
  t->SetText(text);
  return t;
}

// A skinned button with a translated caption whose click runs `click`.
Button* KeyButton(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, const std::string& sprite,
                  const std::string& key, std::function<void()> click, float fontSize = 46) {
  // The key is translated once, while the button is built; nothing here translates it again if the
  // language changes while the popup exists.
  Button* b = UiStyle::MakeButton(name, parent, pos, size, sprite, Helper::GetI2Translation(key), fontSize);
  auto* common = b->gameObject()->AddComponent<CommonButton>();
  common->button = Ref<Button>(b);
  // The caption is looked up by the child name "Text". If the button has no such child, txtVisual
  // simply stays unset.
  if (GameObject* t = b->gameObject()->Find("Text")) common->txtVisual = Ref<Text>(t->GetComponent<Text>());
  // An empty std::function is not subscribed, because calling one would throw
  // std::bad_function_call on the click.
  if (click) b->onClick.AddListener(std::move(click));
  return b;
}

// A reward cell from the core's template, placed and scaled.
UiResourceItem* Cell(GameObject* parent, Vector2 pos, float scale) {
  GameObject* go = engine::Runtime::Current().Instantiate(UiResourceItem::kTemplatePath, parent);
  // Callers wrap the result in a Ref, so a cell that could not be made becomes a null reference in
  // the row or slot instead of a failure here.
  if (!go) return nullptr;
  Rect(go)->SetAnchoredPosition(pos);
  go->transform().SetLocalScale({scale, scale, 1});
  // Without this a layout group on the parent would take over the cell and override the position
  // set above. Cells that should be arranged by a group go through CellStrip instead.
  if (auto* le = go->GetComponent<LayoutElement>()) le->SetIgnoreLayout(true);
  return go->GetComponent<UiResourceItem>();
}

// A row root of a fixed size that a layout group places.
GameObject* RowRoot(const std::string& name, GameObject* parent, Vector2 size, const std::string& sprite = UiStyle::kPanelDark) {
  // The size is given twice, as the rectangle's own size and as the preferred size, so the row
  // measures the same whether a group reads the rectangle or the LayoutElement. Under a parent
  // without a layout group, as with the leaderboard's pinned rows, the root can be placed by hand.
  Image* bg = UiStyle::MakePanel(name, parent, {0, 0}, size, sprite);
  auto* layout = bg->gameObject()->AddComponent<LayoutElement>();
  layout->SetPreferredWidth(size.x);
  layout->SetPreferredHeight(size.y);
  return bg->gameObject();
}

// A popup over the whole safe area: a dimmed back, a panel with a title and a
// close button, and the input blocker.
template <typename T>
T* PopupShell(const std::string& name, GameObject* parent, const std::string& titleKey, Vector2 panelSize,
              GameObject** panelOut) {
  // Children are added back to front: the dim, then the panel, then the blocker. T must offer
  // allowBackKey, buttonClose and blockPanel, which the popups here get from UIBase.
  GameObject* root = UiStyle::MakeStretched(name, parent)->gameObject();
  T* popup = root->AddComponent<T>();
  popup->allowBackKey = true;
  UiStyle::MakeStretched("Dim", root)->gameObject()->AddComponent<Image>()->SetColor(UiStyle::Dim());
  Image* panel = UiStyle::MakePanel("Panel", root, {0, 0}, panelSize);
  // Positions count from the panel's centre. For a 960 by 1320 panel the title sits at y 660 - 85
  // = 575 and is 960 - 220 = 740 wide, which leaves 110 on each side for the close button.
  Label("Title", panel->gameObject(), {0, panelSize.y / 2 - 85}, {panelSize.x - 220, 100}, 62,
        Helper::GetI2Translation(titleKey));
  // On a 960 wide panel the centre is at x 435 and the button reaches 435 + 55 = 490, so it
  // overhangs the panel's edge at 480 by 10.
  Button* close = UiStyle::MakeButton("BtnClose", panel->gameObject(), {panelSize.x / 2 - 45, panelSize.y / 2 - 45},
                                      {110, 110}, UiStyle::kButtonClose, "");
  popup->buttonClose = Ref<Button>(close);
  GameObject* block = UiStyle::MakeStretched("Block", root)->gameObject();
  // Fully transparent, yet it covers the whole popup, panel included, so it can take input without
  // being seen.
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  // Starts inactive, since an active blocker would cover the buttons from the first show.
  block->SetActive(false);
  popup->blockPanel = Ref<GameObject>(block);
  *panelOut = panel->gameObject();
  return popup;
}

// A vertical list that scrolls inside its view; returns the content.
GameObject* ScrollList(GameObject* parent, Vector2 pos, Vector2 size, float spacing = 18) {
  RectTransform* view = UiStyle::MakeRect("Scroll View", parent, pos, size);
  // The invisible image gives the view a surface of its own, so a drag can also start in the gaps
  // between rows.
  view->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  // Rows outside the view are cut off here; the content itself grows past the view as rows are
  // added.
  view->gameObject()->AddComponent<RectMask2D>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  scroll->movementType = ScrollRect::MovementType::Clamped;
  RectTransform* content = RectTransform::Of(CreateUiObject("Content", view->gameObject()));
  // Anchored along the view's top edge with the pivot at the top, so the content takes the view's
  // width and grows downwards, and the first row stays at the top whatever the row count.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 0});
  content->SetAnchoredPosition({0, 0});
  auto* layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  layout->SetSpacing(spacing);
  layout->SetChildAlignment(engine::TextAlign::UpperCenter);
  // Rows keep the size RowRoot gave them; the group only stacks them, so 860 wide rows stay 860 in
  // a 900 wide view.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  // The height follows the stacked rows and the spacing. It is what gives the ScrollRect its
  // scrolling range, since the size set above is zero.
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(view);
  scroll->SetContent(content);
  return content->gameObject();
}

// A row of reward cells (the core's cells, 170 across) laid out left to right.
GameObject* CellStrip(GameObject* parent, Vector2 pos, Vector2 size) {
  RectTransform* strip = UiStyle::MakeRect("Rewards", parent, pos, size);
  auto* grid = strip->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({170, 170});
  grid->SetSpacing({14, 14});
  // Cells gather at the right end, so a single reward stands there and further ones push the line
  // to the left.
  grid->SetChildAlignment(engine::TextAlign::MiddleRight);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
  // One fixed row: too many cells run out of the strip sideways instead of wrapping. The width
  // taken is 170n + 14(n - 1), which is 538 for three cells.
  grid->SetConstraintCount(1);
  return strip->gameObject();
}

// ---------------------------------------------------------------- daily login

GameObject* BuildDailyLoginItem(GameObject* parent) {
  // Has to match the grid's cell size in BuildDailyLogin, because the children are placed for 200
  // by 260.
  GameObject* root = RowRoot("DailyLoginItem", parent, {200, 260});
  auto* item = root->AddComponent<DailyLoginItem>();
  item->txtDay = Ref<Text>(Label("TxtDay", root, {0, 98}, {190, 56}, 36, "", UiStyle::White()));
  item->uiResourceItem = Ref<UiResourceItem>(Cell(root, {0, -18}, 0.95f));
  // 22 larger than the item both ways, so the frame shows 11 beyond each edge and still fits in
  // the 20 and 36 gaps of the grid.
  Image* selected = UiStyle::MakeImage("Selected", root, {0, 0}, {222, 282}, "meta/wheel_frame");
  item->selectedObj = Ref<GameObject>(selected->gameObject());
  // The tick is a child of the shade, so switching checkObj alone shows or hides both. It is added
  // after the day and the reward, which it covers.
  GameObject* check = UiStyle::MakeStretched("Claimed", root)->gameObject();
  check->AddComponent<Image>()->SetColor({0.1f, 0.06f, 0.03f, 0.45f});
  UiStyle::MakeImage("Check", check, {0, -18}, {110, 110}, kCheck);
  item->checkObj = Ref<GameObject>(check);
  return root;
}

// Leaves the day list empty: the popup adds items under itemParent from its itemPrefab. The label
// and the two buttons at the bottom are wired here for the popup to switch.
GameObject* BuildDailyLogin(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupDailyLogin>(PopupDailyLogin::kTemplateName, parent, "txt_daily_login_title", {960, 1320},
                                        &panel);
  RectTransform* items = UiStyle::MakeRect("Days", panel, {0, 90}, {900, 600});
  auto* grid = items->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({200, 260});
  grid->SetSpacing({20, 36});
  grid->SetChildAlignment(engine::TextAlign::MiddleCenter);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  // Four columns take 4 * 200 + 3 * 20 = 860 of the 900 width, and two rows take 2 * 260 + 36 =
  // 556 of the 600 height. A ninth day would start a third row and need 852.
  grid->SetConstraintCount(4);
  p->itemParent = Ref<GameObject>(items->gameObject());
  // The click handlers hold a Ref and test it before each call, so a click does nothing once the
  // reference is empty. The same pattern is used by the other builders.
  Ref<PopupDailyLogin> self(p);
  p->btnClaim = Ref<Button>(KeyButton("BtnClaim", panel, {-215, -470}, {380, 140}, "ui/button_green", "txt_claim_reward",
                                      [self] {
                                        if (self) self->OnClickClaim();
                                      }));
  Button* ads = KeyButton("BtnAds", panel, {215, -470}, {380, 140}, "ui/button_blue", "", [self] {
    if (self) self->OnClickAds();
  });
  // KeyButton can only translate a single key, so a caption joined from the ads sprite text and a
  // translation is put in afterwards.
  if (GameObject* t = ads->gameObject()->Find("Text"))
    t->GetComponent<Text>()->SetText(Helper::GetSpriteAssetText(std::string("Ads")) + " " +
                                     Helper::GetI2Translation("txt_claim_double"));
  p->btnAds = Ref<Button>(ads);
  // Lies at the same height as the two buttons and across both, so the popup has to show either
  // the time or the buttons.
  p->txtTime = Ref<Text>(Label("TxtTime", panel, {0, -470}, {860, 100}, 44, ""));
  return p->gameObject();
}

// ---------------------------------------------------------------- lucky wheel

// Slot positions round the wheel, clockwise from the top left.
constexpr Vector2 kWheelSlots[] = {{-255, 255}, {0, 255},   {255, 255},  {255, 0},
                                   {255, -255}, {0, -255}, {-255, -255}, {-255, 0}};

// The free and the ads button both run OnClickSpin, so the popup itself has to tell which kind of
// spin is due. Rewards are not set here; the slots get bare cells.
GameObject* BuildLuckyWheel(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupLuckyWheel>(PopupLuckyWheel::kTemplateName, parent, "txt_lucky_wheel_title", {960, 1400},
                                        &panel);
  RectTransform* wheel = UiStyle::MakeRect("Wheel", panel, {0, 110}, {780, 780});
  UiStyle::MakeImage("Center", wheel->gameObject(), {0, 0}, {220, 220}, "meta/wheel_center");
  int i = 0;
  for (Vector2 pos : kWheelSlots) {
    Image* slot = UiStyle::MakeImage("Slot" + std::to_string(i++), wheel->gameObject(), pos, {232, 232}, "meta/wheel_slot");
    // Added even when Cell returns null, which keeps the index in lstResourceItems equal to the
    // slot number that dicRate and currentIndex count by.
    p->lstResourceItems.emplace_back(Cell(slot->gameObject(), {0, 4}, 1.0f));
  }
  // Starts on slot 0, in line with currentIndex = 0. It is a child of the wheel, not of a slot, so
  // the slots' coordinates apply to it directly; at 258 against 232 it shows 13 round the slot.
  Image* frame = UiStyle::MakeImage("Selected", wheel->gameObject(), kWheelSlots[0], {258, 258}, "meta/wheel_frame");
  p->selectedObj = Ref<GameObject>(frame->gameObject());
  Ref<PopupLuckyWheel> self(p);
  auto spin = [self] {
    if (self) self->OnClickSpin();
  };
  p->btnFree = Ref<Button>(KeyButton("BtnFree", panel, {0, -480}, {460, 150}, "ui/button_green", "txt_spin_free", spin, 52));
  // Placed exactly over BtnFree, so only one of the two may be active at a time.
  Button* ads = KeyButton("BtnAds", panel, {0, -480}, {460, 150}, "ui/button_blue", "", spin, 48);
  auto* adsButton = ads->gameObject()->AddComponent<AdsButton>();
  adsButton->adsPlacement = EAdsRewardPlacement::FreeSpin;
  adsButton->btnOn = "ui/button_blue";
  adsButton->btnOff = "ui/button_grey";
  // Called last because the placement and both sprites must be set before the look is worked out
  // from them.
  adsButton->UpdateVisual();
  p->btnAds = Ref<Button>(ads);
  p->txtCountDown = Ref<Text>(Label("TxtCountDown", panel, {0, -370}, {860, 70}, 38, ""));
  // Quick at first, slowing into the last slots.
  p->rollCurve = engine::AnimationCurve({{0, 0, 0, 2.6f}, {0.55f, 0.86f, 0.7f, 0.7f}, {1, 1, 0, 0}});
  // These two repeat the defaults in PopupLuckyWheel and win over them, so a new default in the
  // class has no effect on popups built here.
  p->rollOffset = 5;
  // With the curve above, 86% of the run is done at 55% of the time: about 2.2 of the 4.0, leaving
  // 1.8 for the last 14%.
  p->timeRoll = 4.0f;
  return p->gameObject();
}

// ---------------------------------------------------------------- mailbox

GameObject* BuildMailRow(GameObject* parent) {
  GameObject* root = RowRoot("MailBoxUIItem", parent, {860, 230});
  auto* row = root->AddComponent<MailBoxUIItem>();
  UiStyle::MakeImage("Icon", root, {-350, 20}, {100, 80}, "meta/mail");
  row->txtName = Ref<Text>(Label("TxtName", root, {-30, 60}, {520, 64}, 40, "", UiStyle::White(),
                                 engine::TextAlign::MiddleLeft));
  row->txtTime = Ref<Text>(Label("TxtTime", root, {-30, 4}, {520, 44}, 28, "", UiStyle::Cream(),
                                 engine::TextAlign::MiddleLeft));
  row->notiObj = Ref<GameObject>(UiStyle::MakeImage("Noti", root, {-395, 80}, {44, 44}, UiStyle::kNoti)->gameObject());
  // The row makes its reward cells itself from this template under itemParent, since their number
  // depends on the mail.
  row->itemPrefabs = UiResourceItem::kTemplatePath;
  GameObject* strip = CellStrip(root, {170, -48}, {500, 120});
  strip->transform().SetLocalScale({0.7f, 0.7f, 1});
  // The size is divided by the scale so that the strip still covers 500 by 120 in the row: 500 /
  // 0.7 is about 714 before scaling. A 170 cell then appears 119 high and just fits; three cells
  // fit across, and a fourth needs 722.
  Rect(strip)->SetSizeDelta({500 / 0.7f, 120 / 0.7f});
  row->itemParent = Ref<GameObject>(strip);
  return root;
}

GameObject* BuildMailBox(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupMailBox>(PopupMailBox::kTemplateName, parent, "txt_mail_box_title", {960, 1500}, &panel);
  p->itemParent = Ref<GameObject>(ScrollList(panel, {0, -60}, {900, 1220}));
  // A child of the panel and not of the list's content, so the layout group does not treat it as a
  // row.
  p->emptyObj = Ref<GameObject>(Label("TxtEmpty", panel, {0, 0}, {800, 100}, 44,
                                      Helper::GetI2Translation("txt_mail_empty"))->gameObject());
  return p->gameObject();
}

// ---------------------------------------------------------------- leaderboard

GameObject* BuildUserRow(GameObject* parent) {
  GameObject* root = RowRoot("LeaderboardUserUIItem", parent, {860, 130});
  auto* row = root->AddComponent<LeaderboardUserUIItem>();
  row->txtRank = Ref<Text>(Label("TxtRank", root, {-350, 0}, {130, 80}, 42, "", UiStyle::White()));
  Image* avatar = UiStyle::MakeImage("Avatar", root, {-225, 0}, {100, 100}, "meta/avatar");
  // A picture that is not square is fitted into the 100 by 100 box instead of being stretched.
  avatar->SetPreserveAspect(true);
  row->avatar = Ref<Image>(avatar);
  row->txtName = Ref<Text>(Label("TxtName", root, {20, 0}, {360, 80}, 38, "", UiStyle::White(),
                                 engine::TextAlign::MiddleLeft));
  row->txtScore = Ref<Text>(Label("TxtScore", root, {270, 0}, {260, 80}, 34, "", UiStyle::Cream(),
                                  engine::TextAlign::MiddleRight));
  return root;
}

GameObject* BuildRewardRow(GameObject* parent) {
  GameObject* root = RowRoot("LeaderboardRewardUIItem", parent, {860, 160});
  auto* row = root->AddComponent<LeaderboardRewardUIItem>();
  row->txtRank = Ref<Text>(Label("TxtRank", root, {-320, 0}, {180, 90}, 46, "", UiStyle::White()));
  row->itemPrefab = UiResourceItem::kTemplatePath;
  GameObject* strip = CellStrip(root, {110, 0}, {560, 140});
  // Same scaling as in the mail row: 560 / 0.72 is about 778 before scaling, room for four cells
  // (722) but not five (906). Scale and divisor have to be changed together.
  strip->transform().SetLocalScale({0.72f, 0.72f, 1});
  Rect(strip)->SetSizeDelta({560 / 0.72f, 140 / 0.72f});
  row->itemParent = Ref<GameObject>(strip);
  return root;
}

// Uses a ToggleButton instead of the CommonButton that KeyButton adds. The button's own image
// serves as bgBtn, so the on and off sprites replace its background. The click only reports to the
// popup, which decides what the tabs show.
ToggleButton* Tab(const std::string& name, GameObject* parent, Vector2 pos, const std::string& key,
                  std::function<void()> click) {
  Button* b = UiStyle::MakeButton(name, parent, pos, {400, 120}, "ui/button_yellow", Helper::GetI2Translation(key), 44);
  auto* t = b->gameObject()->AddComponent<ToggleButton>();
  t->button = Ref<Button>(b);
  t->bgBtn = Ref<Image>(b->gameObject()->GetComponent<Image>());
  t->sprOn = "ui/button_yellow";
  t->sprOff = "ui/button_grey";
  t->deactivateButton = true;
  b->onClick.AddListener(std::move(click));
  return t;
}

GameObject* BuildLeaderboard(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupLeaderboard>(PopupLeaderboard::kTemplateName, parent, "txt_leaderboard_title", {960, 1560},
                                         &panel);
  Ref<PopupLeaderboard> self(p);
  p->btnRank = Ref<ToggleButton>(Tab("BtnRank", panel, {-210, 560}, "txt_leaderboard_rank", [self] {
    if (self) self->OnClickRank();
  }));
  p->btnReward = Ref<ToggleButton>(Tab("BtnReward", panel, {210, 560}, "txt_leaderboard_reward", [self] {
    if (self) self->OnClickReward();
  }));
  p->txtSeason = Ref<Text>(Label("TxtSeason", panel, {0, 460}, {860, 70}, 46, ""));
  p->txtCountDown = Ref<Text>(Label("TxtCountDown", panel, {0, 400}, {860, 56}, 34, ""));

  RectTransform* rank = UiStyle::MakeRect("RankPanel", panel, {0, -160}, {900, 1060});
  auto* rankPanel = rank->gameObject()->AddComponent<LeaderboardRankPanel>();
  // Centred at 80 and 880 high, the list ends at y -360, which keeps the bottom of the 1060 high
  // panel free for the player's own row.
  rankPanel->itemParent = Ref<GameObject>(ScrollList(rank->gameObject(), {0, 80}, {880, 880}, 12));
  // Built from the same template as the list rows but outside the scrolling content, so it stays
  // in view while the list moves. The row template must already be registered, as the result is
  // used straight away.
  GameObject* me = engine::Runtime::Current().Instantiate(LeaderboardRankPanel::kItemTemplate, rank->gameObject());
  // The row is 130 high, so it spans -520 to -390: 30 below the list and 10 above the panel's
  // lower edge at -530.
  Rect(me)->SetAnchoredPosition({0, -455});
  if (auto* bg = me->GetComponent<Image>()) bg->SetColor(engine::Color::FromHex("#C9803F"));
  rankPanel->currentUser = Ref<LeaderboardUserUIItem>(me->GetComponent<LeaderboardUserUIItem>());
  p->rankPanel = Ref<LeaderboardRankPanel>(rankPanel);

  RectTransform* reward = UiStyle::MakeRect("RewardPanel", panel, {0, -160}, {900, 1060});
  auto* rewardPanel = reward->gameObject()->AddComponent<LeaderboardRewardPanel>();
  rewardPanel->itemParent = Ref<GameObject>(ScrollList(reward->gameObject(), {0, 80}, {880, 880}, 12));
  GameObject* mine = engine::Runtime::Current().Instantiate(LeaderboardRewardPanel::kItemTemplate, reward->gameObject());
  // Ten higher than the pinned rank row because this one is 160 high: it spans -525 to -365, 5
  // below the list.
  Rect(mine)->SetAnchoredPosition({0, -445});
  if (auto* bg = mine->GetComponent<Image>()) bg->SetColor(engine::Color::FromHex("#C9803F"));
  rewardPanel->currentItem = Ref<LeaderboardRewardUIItem>(mine->GetComponent<LeaderboardRewardUIItem>());
  p->rewardPanel = Ref<LeaderboardRewardPanel>(rewardPanel);
  // Only one content shows at a time, and this matches the popup's initial currentContent,
  // RankPanel. It comes last, after the panel's references are set.
  reward->gameObject()->SetActive(false);
  return p->gameObject();
}

// ---------------------------------------------------------------- friend invites

GameObject* BuildInviteRow(GameObject* parent) {
  GameObject* root = RowRoot("FriendInviteUIItem", parent, {860, 170});
  auto* row = root->AddComponent<FriendInviteUIItem>();
  // Centred on the row's top edge (170 / 2 = 85) to link this badge with the one above. With the
  // list's spacing of 14, rows are 184 apart: the upper badge ends at 184 - 55 = 129 and this one
  // starts at 55, and the bar runs from 30 to 140. A new row height or spacing needs new numbers
  // here.
  row->fillBG = Ref<GameObject>(UiStyle::MakeImage("FillBG", root, {-350, 85}, {26, 110}, UiStyle::kFillBg)->gameObject());
  row->fillObj = Ref<GameObject>(UiStyle::MakeImage("Fill", root, {-350, 85}, {18, 110}, UiStyle::kFill)->gameObject());
  // Added after the bars so that it covers the end that reaches into it.
  Image* badge = UiStyle::MakeImage("Badge", root, {-350, 0}, {110, 110}, "meta/badge");
  row->txtId = Ref<Text>(Label("TxtId", badge->gameObject(), {0, 0}, {100, 80}, 46, "", UiStyle::White()));
  row->uiResourceItem = Ref<UiResourceItem>(Cell(root, {-150, 0}, 0.78f));
  Ref<FriendInviteUIItem> self(row);
  row->btnClaim = Ref<Button>(KeyButton("BtnClaim", root, {250, 0}, {260, 110}, "ui/button_green", "txt_claim_reward",
                                        [self] {
                                          if (self) self->OnCickClaim();
                                        }, 40));
  // The tick, the lock and the claim button share one place, so InitItem has to leave just the one
  // that fits the tier's state.
  row->checkObj = Ref<GameObject>(UiStyle::MakeImage("Check", root, {250, 0}, {100, 100}, kCheck)->gameObject());
  row->lockObj = Ref<GameObject>(UiStyle::MakeImage("Lock", root, {250, 0}, {80, 92}, kLock)->gameObject());
  return root;
}

GameObject* BuildInviteFriend(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupInviteFriend>(PopupInviteFriend::kTemplateName, parent, "txt_invite_friend_title",
                                          {960, 1560}, &panel);
  Label("TxtDesc", panel, {0, 580}, {840, 90}, 34, Helper::GetI2Translation("txt_invite_desc"));
  p->txtInvited = Ref<Text>(Label("TxtInvited", panel, {0, 500}, {860, 64}, 46, ""));
  p->txtCountDown = Ref<Text>(Label("TxtCountDown", panel, {0, 444}, {860, 50}, 34, ""));
  // The spacing of 14 is part of the progress line: the bars in BuildInviteRow are sized for it.
  p->itemParent = Ref<GameObject>(ScrollList(panel, {0, -60}, {900, 900}, 14));
  Ref<PopupInviteFriend> self(p);
  // Neither button is kept in a field of the popup; the click handlers are their only link to it.
  KeyButton("BtnCopy", panel, {-215, -620}, {380, 140}, "ui/button_blue", "txt_invite_copy", [self] {
    if (self) self->OnClickCoppy();
  });
  KeyButton("BtnInvite", panel, {215, -620}, {380, 140}, "ui/button_green", "txt_invite_share", [self] {
    if (self) self->OnClickInvite();
  });
  return p->gameObject();
}

// ---------------------------------------------------------------- partner referrals

GameObject* BuildPartnerRow(GameObject* parent) {
  GameObject* root = RowRoot("PartnerReferalUIItem", parent, {860, 180});
  auto* row = root->AddComponent<PartnerReferalUIItem>();
  // The row starts with the placeholder, so there is a picture before the partner's own icon is
  // available.
  Image* icon = UiStyle::MakeImage("Icon", root, {-340, 0}, {130, 130}, PopupPartnerReferal::kPlaceholderIcon);
  icon->SetPreserveAspect(true);
  row->icon = Ref<Image>(icon);
  row->txtTitle = Ref<Text>(Label("TxtTitle", root, {-125, 0}, {270, 110}, 34, "", UiStyle::White(),
                                  engine::TextAlign::MiddleLeft));
  row->gemItem = Ref<UiResourceItem>(Cell(root, {110, 0}, 0.72f));
  Ref<PartnerReferalUIItem> self(row);
  row->btn = Ref<Button>(KeyButton("Btn", root, {310, 0}, {210, 110}, "ui/button_green", "txt_partner_go", [self] {
    if (self) self->OnClick();
  }, 40));
  // Stretched over the row and added last, so it shades everything including the button. Its tick
  // has the button's centre, x 310, and must move along with it.
  GameObject* lock = UiStyle::MakeStretched("LockPanel", root)->gameObject();
  lock->AddComponent<Image>()->SetColor({0.1f, 0.06f, 0.03f, 0.5f});
  UiStyle::MakeImage("Check", lock, {310, 0}, {100, 100}, kCheck);
  row->lockPanel = Ref<GameObject>(lock);
  return root;
}

GameObject* BuildPartnerReferal(GameObject* parent) {
  GameObject* panel = nullptr;
  auto* p = PopupShell<PopupPartnerReferal>(PopupPartnerReferal::kTemplateName, parent, "txt_partner_title",
                                            {960, 1300}, &panel);
  Label("TxtDesc", panel, {0, 460}, {840, 80}, 36, Helper::GetI2Translation("txt_partner_desc"));
  p->itemParent = Ref<GameObject>(ScrollList(panel, {0, -80}, {900, 980}, 16));
  return p->gameObject();
}

}  // namespace

// Rows are registered under their plain item path, the one their list's itemPrefab holds, and
// popups under UIManager::TemplatePath of their name. The builders are local to this source, so a
// new one can be reached only through a line here. Reward cells also need
// UiResourceItem::kTemplatePath, which this method does not register.
void LiveTemplates::Register(engine::Runtime& rt) {
  rt.RegisterTemplate(PopupDailyLogin::kItemTemplate, BuildDailyLoginItem);
  rt.RegisterTemplate(PopupMailBox::kItemTemplate, BuildMailRow);
  rt.RegisterTemplate(LeaderboardRankPanel::kItemTemplate, BuildUserRow);
  rt.RegisterTemplate(LeaderboardRewardPanel::kItemTemplate, BuildRewardRow);
  rt.RegisterTemplate(PopupInviteFriend::kItemTemplate, BuildInviteRow);
  rt.RegisterTemplate(PopupPartnerReferal::kItemTemplate, BuildPartnerRow);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupDailyLogin::kTemplateName), BuildDailyLogin);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupLuckyWheel::kTemplateName), BuildLuckyWheel);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupMailBox::kTemplateName), BuildMailBox);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupLeaderboard::kTemplateName), BuildLeaderboard);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupInviteFriend::kTemplateName), BuildInviteFriend);
  rt.RegisterTemplate(UIManager::TemplatePath(PopupPartnerReferal::kTemplateName), BuildPartnerReferal);
}
