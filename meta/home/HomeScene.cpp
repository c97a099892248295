// The home scene's screen: the restaurant's front, the coin and gem bars at
// the top, the feature buttons in two side columns, the play button with the
// day at the bottom, the developer panel, the hint panel and the input blocker.
#include <string>

#include "core/pooling/ObjectPooler.h"
#include "core/screen/SafeArea.h"
#include "core/ui/CommonResourceBar.h"
#include "core/ui/UiStyle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "meta/MetaTemplates.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "meta/popups/MetaWidgets.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;
using namespace engine::ui;

// The position is read before the anchors change and written back after, so the caller's offset
// ends up measured from the new anchor whatever SetAnchors does to it. For the coin bar, {-260,
// -80} with anchor {0.5, 1} means 260 left of the top edge's middle and 80 below it.
void Anchor(GameObject* go, Vector2 anchor) {
  RectTransform* rt = RectTransform::Of(go);
  const Vector2 pos = rt->anchoredPosition();
  rt->SetAnchors(anchor, anchor);
  rt->SetAnchoredPosition(pos);
}

// The text is created without a string. The LocalizedLabel on the same object gets the key and a
// reference to the text, so both must be set for the caption to appear.
Text* KeyLabel(const std::string& name, GameObject* parent, Vector2 pos, Vector2 size, float fontSize,
               const std::string& key, engine::Color color) {
  Text* t = UiStyle::MakeText(name, parent, pos, size, fontSize, color);
  auto* l = t->gameObject()->AddComponent<LocalizedLabel>();
  l->key = key;
  l->text = Ref<Text>(t);
  return t;
}

// Returns the icon's object, not the bar's: UiHome keeps it as the target of flying coins and
// gems, so they land on the icon.
GameObject* ResourceBar(GameObject* parent, ECommonResource type, Vector2 pos) {
  Image* bg = UiStyle::MakePanel(type == ECommonResource::Coin ? "CoinBar" : "GemBar", parent, pos, {320, 96},
                                 UiStyle::kBarBg);
  Anchor(bg->gameObject(), {0.5f, 1});
  Image* icon = UiStyle::MakeImage("Icon", bg->gameObject(), {-130, 4}, {104, 104},
                                   type == ECommonResource::Coin ? "ui/icon_coin" : "ui/icon_gem");
  icon->SetPreserveAspect(true);
  Text* value = UiStyle::MakeText("Value", bg->gameObject(), {30, 2}, {210, 76}, 46);
  auto* bar = bg->gameObject()->AddComponent<CommonResourceBar>();
  bar->resourceType = type;
  bar->iconResource = Ref<Image>(icon);
  bar->txtValue = Ref<Text>(value);
  // The lambda holds a plain pointer to the bar, which works because the bar and the Button that
  // stores the lambda are components of one object.
  bg->gameObject()->AddComponent<Button>()->onClick.AddListener([bar] { bar->OnClick(); });
  return icon->gameObject();
}

// A round feature button with its icon, name and notice dot.
template <typename B>
B* FeatureButton(const std::string& name, GameObject* parent, Vector2 pos, const std::string& icon,
                 const std::string& nameKey) {
  // B can be any component with the fields button, txtVisual and notiObj. It is added last, once
  // the children it refers to exist, and gets its references right after.
  Image* base = UiStyle::MakeImage(name, parent, pos, {180, 180}, "home/feature_button");
  GameObject* go = base->gameObject();
  auto* button = go->AddComponent<Button>();
  button->SetTargetGraphic(base);
  Image* iconImg = UiStyle::MakeImage("Icon", go, {0, 12}, {120, 120}, icon);
  iconImg->SetPreserveAspect(true);
  // The icon, name tag and notice dot lie over the base image. They take no raycasts, so a tap on
  // them still reaches the button beneath.
  iconImg->SetRaycastTarget(false);
  Image* nameBg = UiStyle::MakePanel("NameBg", go, {0, -78}, {200, 54}, "home/name_tag");
  nameBg->SetSliceBorder(20);
  nameBg->SetRaycastTarget(false);
  // The tag's inside: text drawn at small sizes runs a little wider than measured.
  Text* label = KeyLabel("TxtName", nameBg->gameObject(), {0, 1}, {170, 50}, 30, nameKey, UiStyle::White());
  label->GetComponent<LocalizedLabel>()->fitFontSize = 30;
  Image* noti = UiStyle::MakeImage("Noti", go, {64, 64}, {54, 54}, UiStyle::kNoti);
  noti->SetRaycastTarget(false);
  B* b = go->AddComponent<B>();
  b->button = Ref<Button>(button);
  b->txtVisual = Ref<Text>(label);
  b->notiObj = Ref<GameObject>(noti->gameObject());
  return b;
}

// The listener keeps a Ref to the home screen and tests it at each tap, so a tap after the screen
// is gone does nothing. The caption is also part of the object's name, as in "HackCoin".
Button* HackButton(GameObject* parent, Vector2 pos, const std::string& caption, std::function<void(UiHome&)> action,
                   UiHome* home) {
  Button* b = UiStyle::MakeButton("Hack" + caption, parent, pos, {180, 96}, "ui/button_yellow", caption, 34);
  Ref<UiHome> self(home);
  b->onClick.AddListener([self, action] {
    if (self) action(*self);
  });
  return b;
}

// Builds the hint overlay and leaves it inactive. UiHome::SetTutPanel switches it on and supplies
// the focus, the target button and the text.
TutorialPanel* BuildTutorialPanel(GameObject* parent) {
  GameObject* root = UiStyle::MakeStretched("Tutorial Panel", parent)->gameObject();
  auto* panel = root->AddComponent<TutorialPanel>();
  panel->topY = 620;
  panel->bottomY = -380;
  // The shades start with zero size and are not laid out here, so their place has to come from the
  // panel. The count of four must fit the panel's shades array.
  for (size_t i = 0; i < 4; ++i) {
    Image* shade = UiStyle::MakeImage("Shade" + std::to_string(i), root, {0, 0}, {0, 0}, "");
    shade->SetColor({0.1f, 0.06f, 0.03f, 0.72f});
    panel->shades[i] = Ref<Image>(shade);
  }
  RectTransform* focus = UiStyle::MakeRect("BtnFocus", root, {0, 0}, {1, 1});
  // Alpha 0 keeps the focus area unseen, while the Image still gives the Button a surface to
  // receive taps.
  focus->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0});
  Ref<TutorialPanel> self(panel);
  focus->gameObject()->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->OnClick();
  });
  panel->btnFocus = Ref<RectTransform>(focus);
  // The panel is given the small outer rect, and the picture hangs from it at a fixed offset of
  // {50, -80}. Moving the outer rect moves the hand without disturbing that offset.
  RectTransform* hand = UiStyle::MakeRect("TutHand", root, {0, 0}, {10, 10});
  Image* handImg = UiStyle::MakeImage("Hand", hand->gameObject(), {50, -80}, {120, 150}, "tutorial/hand");
  handImg->SetRaycastTarget(false);
  panel->tutHand = Ref<RectTransform>(hand);
  // Reads bottomY back from the panel, so that field must be assigned before the box is made. The
  // box takes no raycasts and so does not swallow taps meant for what lies under it.
  Image* box = UiStyle::MakePanel("TxtBg", root, {0, panel->bottomY}, {900, 200});
  box->SetRaycastTarget(false);
  panel->txtBg = Ref<RectTransform>(RectTransform::Of(box->gameObject()));
  Text* text = UiStyle::MakeText("TxtTut", box->gameObject(), {0, 0}, {840, 180}, 44);
  text->SetRichText(true);
  panel->txtTut = Ref<Text>(text);
  root->SetActive(false);
  return panel;
}

}  // namespace

// Builds the whole tree and returns the UiHome on the canvas root, with its references filled in
// along the way. The order of creation is the sibling order: background, main panel, hint panel,
// input blocker, each later one lying over the earlier ones.
UiHome* MetaTemplates::BuildHomeScreen() {
  // Sounds and flying icons are pooled.
  GameObject::Create("Home Managers")->AddComponent<ObjectPooler>();
  GameObject* root = CreateUiObject("Main UI Canvas");
  root->AddComponent<Canvas>();
  // Halfway between scaling by the width (0) and by the height (1).
  root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  root->AddComponent<SafeArea>();

  UiStyle::MakeStretched("Background", root)->gameObject()->AddComponent<Image>()->SetSprite("home/restaurant_front");
  GameObject* main = UiStyle::MakeStretched("Main Panel", root)->gameObject();
  auto* mainPanel = main->AddComponent<HomeMainPanel>();
  mainPanel->canvas = Ref<GameObject>(main);
  // Added before the buttons are built, because the lines below store references in it and the
  // developer buttons need it for their listeners.
  auto* home = root->AddComponent<UiHome>();

  home->coinBar = Ref<GameObject>(ResourceBar(main, ECommonResource::Coin, {-260, -80}));
  home->gemBar = Ref<GameObject>(ResourceBar(main, ECommonResource::Gem, {120, -80}));
  auto* setting = FeatureButton<HomeSettingButton>("BtnSetting", main, {440, 860}, "hud/gear", "txt_setting");
  // The whole button shrinks with its children: 180 units become 126.
  setting->gameObject()->transform().SetLocalScale({0.7f, 0.7f, 1});
  // Drawn smaller still, its name runs wider than measured: more room to spare.
  if (Text* name = setting->txtVisual.Get()) RectTransform::Of(name->gameObject())->SetSizeDelta({140, 50});

  // Both columns share y, so each pair of buttons stands on one row. Six rows, 235 apart, run from
  // 560 through 325, 90, -145 and -380 to -615. A button reaches from 91 above its centre (the
  // notice dot) to 105 below it (the name tag), which leaves 39 units between rows.
  const float left = -425, right = 425;
  float y = 560;
  // Kept on UiHome because the first hint, in CheckTutUnlockUpgrade, points at this button. The
  // other column buttons are reached through their own components only.
  home->homeShopUpgradeButton =
      Ref<HomeShopUpgradeButton>(FeatureButton<HomeShopUpgradeButton>("BtnShop", main, {left, y}, "home/icon_shop_book", "txt_home_shop"));
  FeatureButton<HomeLuckyWheelButton>("BtnLuckyWheel", main, {right, y}, "home/icon_lucky_wheel", "txt_home_lucky_wheel");
  y -= 235;
  FeatureButton<HomeShopDecorButton>("BtnDecor", main, {left, y}, "home/icon_decor", "txt_home_decor");
  FeatureButton<HomePromotionButton>("BtnPromotion", main, {right, y}, "home/icon_promotion", "txt_home_promotion");
  y -= 235;
  FeatureButton<HomeShopIAPButton>("BtnStore", main, {left, y}, "home/icon_store", "txt_home_store");
  FeatureButton<HomeMailBoxButton>("BtnMail", main, {right, y}, "home/icon_mail", "txt_home_mail");
  y -= 235;
  FeatureButton<HomeQuestButton>("BtnQuest", main, {left, y}, "home/icon_quest", "txt_home_quest");
  FeatureButton<HomeLeaderboardButton>("BtnLeaderboard", main, {right, y}, "home/icon_leaderboard", "txt_home_leaderboard");
  y -= 235;
  FeatureButton<HomeAchievementButton>("BtnAchievement", main, {left, y}, "home/icon_achievement", "txt_home_achievement");
  FeatureButton<HomeFriendButton>("BtnFriend", main, {right, y}, "home/icon_friend", "txt_home_friend");
  y -= 235;
  FeatureButton<HomeButtonDailyLogin>("BtnDailyLogin", main, {left, y}, "home/icon_daily_login", "txt_home_daily_login");
  FeatureButton<HomePartnerButton>("BtnPartner", main, {right, y}, "home/icon_partner", "txt_home_partner");

  // The play button: large, at the bottom centre, with the day.
  Image* playImg = UiStyle::MakePanel("BtnPlay", main, {0, -650}, {560, 210}, "ui/button_green");
  playImg->SetSliceBorder(40);
  auto* playButton = playImg->gameObject()->AddComponent<Button>();
  playButton->SetTargetGraphic(playImg);
  UiStyle::MakeImage("Icon", playImg->gameObject(), {-190, 6}, {110, 110}, "home/icon_play")->SetRaycastTarget(false);
  // Made without a string; HomePlayButton receives the reference below and is the one to fill in
  // the day.
  Text* day = UiStyle::MakeText("TxtDay", playImg->gameObject(), {40, 6}, {380, 150}, 84, UiStyle::White());
  auto* play = playImg->gameObject()->AddComponent<HomePlayButton>();
  play->button = Ref<Button>(playButton);
  play->txtDay = Ref<Text>(day);
  home->homePlayButton = Ref<HomePlayButton>(play);
  // The pizza kitchen beside it.
  home->homePizzaButton = Ref<HomePizzaButton>(
      FeatureButton<HomePizzaButton>("BtnPizza", main, {0, -430}, "pizza/kitchen/pizza_base_3", "txt_home_pizza"));

  auto* hack = FeatureButton<HomeHackButton>("BtnHack", main, {-250, -800}, "home/icon_hack", "txt_home_hack");
  hack->gameObject()->transform().SetLocalScale({0.75f, 0.75f, 1});

  // The developer panel (developer mode only).
  Image* hackPanel = UiStyle::MakePanel("Hack Panel", main, {0, -440}, {980, 150}, UiStyle::kPanelDark);
  GameObject* hp = hackPanel->gameObject();
  // Five buttons, 180 wide and 194 apart, leave gaps of 14 and span 956 of the panel's 980 units.
  // A sixth would need a wider panel or a closer step.
  HackButton(hp, {-388, 0}, "Coin", [](UiHome& h) { h.HackCoin(); }, home);
  HackButton(hp, {-194, 0}, "Gem", [](UiHome& h) { h.HackGem(); }, home);
  HackButton(hp, {0, 0}, "Fame", [](UiHome& h) { h.HackFame(); }, home);
  HackButton(hp, {194, 0}, "Day+", [](UiHome& h) { h.HackCompleteDay(); }, home);
  HackButton(hp, {388, 0}, "Day-", [](UiHome& h) { h.HackPreviousDay(); }, home);
  // Stays hidden until UiHome::ShowHackObject finds that cheats are allowed.
  hp->SetActive(false);
  home->hackObj = Ref<GameObject>(hp);

  // A child of the root rather than of the main panel, so it can cover the main panel and
  // everything in it.
  home->tutPanel = Ref<TutorialPanel>(BuildTutorialPanel(root));
  GameObject* block = UiStyle::MakeStretched("Block Panel", root)->gameObject();
  // An invisible full-screen image: while active it catches taps before they reach the buttons
  // below.
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  block->SetActive(false);
  home->blockPanel = Ref<GameObject>(block);
  return home;
}
