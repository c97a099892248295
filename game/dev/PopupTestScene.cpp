/*
 * Builds a screen for trying out the popup framework with made-up data: resource bars, a fill, a
 * buy button, setting toggles and a reward panel. The scene builder installs a demo wallet and
 * registers the panel as a template, then lays out the canvas and connects it to the UIManager.
 * After that a driver component plays a short timed sequence: it opens the panel, sends icons
 * flying to the bars, and shows a tooltip and a notice. The sequence finds the panel's reward
 * cells by object name and child index, so layout and driver have to be changed together.
 */
#include "game/dev/PopupTestScene.h"

#include <memory>

#include "core/pooling/ObjectPooler.h"
#include "core/screen/SafeArea.h"
#include "core/ui/CommonFill.h"
#include "core/ui/CommonResourceBar.h"
#include "core/ui/DataSprites.h"
#include "core/ui/PurchaseButton.h"
#include "core/ui/ToggleButton.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiAnimator.h"
#include "core/ui/UiHooks.h"
#include "core/ui/UiResourceItem.h"
#include "core/ui/UiStyle.h"
#include "core/ui/UiTemplates.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::GameObject;
using engine::Ref;
using namespace engine::ui;

// Used for the template path, the root object's name and the GetUI call; the first and last must
// agree or the panel is not found.
constexpr const char* kDemoPanel = "Dev Popup Panel";

// A developer wallet so the bars and buttons have something to show.
class DemoWallet : public IWalletBalance {
 public:
  // Balances are constants, so nothing bought or claimed in this scene changes them. A resource
  // type without a case counts as 0.
  int64_t GetCommonResource(ECommonResource type) const override {
    switch (type) {
      case ECommonResource::Coin: return 1250;
      case ECommonResource::Gem: return 40;
      case ECommonResource::Fame: return 12;
    }
    return 0;
  }
};

// Describes one reward for the panel cells and the tooltip. Sprite names are looked up on every
// call and only the type and the amount text are stored. The amount is display text, never a
// number to add to the wallet.
class DemoReward : public IResourceVisual {
 public:
  DemoReward(ECommonResource type, std::string amount) : type_(type), amount_(std::move(amount)) {}
  bool VisualReward() const override { return true; }
  std::string GetIcon(EUIResourceResolution r) const override { return UiData::Sprites().CommonSprite(r, type_); }
  std::string GetBG(EUIResourceResolution r) const override {
    return UiData::Sprites().ItemBg(r, type_ == ECommonResource::Gem ? ERarity::Epic : ERarity::Common);
  }
  std::string GetBorder(EUIResourceResolution r) const override { return UiData::Sprites().ItemBorder(r, ERarity::Common); }
  std::string GetName() const override { return type_ == ECommonResource::Gem ? "Gem" : "Coin"; }
  std::string GetDesc() const override {
    return type_ == ECommonResource::Gem ? "Rare stones for boosters and packs" : "Earned from every happy customer";
  }
  std::string GetTextValue() const override { return amount_; }

 private:
  ECommonResource type_;
  std::string amount_;
};

// Tells the UIManager where flying coins and gems should land. The targets are weak in effect: Get
// is asked each time, so a target that is gone is not held as a raw pointer.
class DemoHome : public engine::Component, public IHomeScreen {
 public:
  Ref<GameObject> coinBar, gemBar;
  GameObject* CoinBarTarget() const override { return coinBar.Get(); }
  GameObject* GemBarTarget() const override { return gemBar.Get(); }
  void InitHome() override {}
};

// Drives the demonstration: panel, tooltip, notice and flying icons.
class DemoDriver : public engine::Component {
 public:
  Ref<GameObject> tooltipTarget;

 protected:
  void Start() override { StartRoutine(IEDemo()); }

 private:
  // Waits use real seconds, so the sequence runs at the same pace even if game time is slowed or
  // paused. It ends quietly when there is no UIManager or the panel cannot be made.
  engine::Routine IEDemo() {
    UIManager* ui = UIManager::Instance();
    if (!ui) co_return;
    // Marks the manager as ready by hand, before the first GetUI, as this scene has no start-up of
    // its own to do it.
    ui->SetInitialized(true);
    co_await engine::WaitRealSeconds(0.1f);
    UIBase* panel = ui->GetUI(kDemoPanel);
    if (!panel) co_return;
    panel->Show();
    // Gives the panel a moment to open, so about 0.3 seconds pass in total before the icons fly.
    co_await engine::WaitRealSeconds(0.2f);
    // The icons fly from the coin and gem cells of the panel to the bars.
    GameObject* rewards = panel->gameObject()->Find("Panel/Rewards");
    // Child 0 is the coin cell and child 1 the gem cell, following the order of the rewards array
    // in BuildDemoPanel. Reordering that array would make icons start from the wrong cell. If the
    // row is not found, null is passed as the starting object.
    ui->ShowCommonObjectFly(ECommonResource::Coin, 50, rewards ? rewards->GetChild(0) : nullptr);
    ui->ShowCommonObjectFly(ECommonResource::Gem, 15, rewards ? rewards->GetChild(1) : nullptr);
    // Only the tooltip depends on the target; the notice below is shown either way.
    if (GameObject* target = tooltipTarget.Get())
      ui->ShowPopupTooltipResource(target->transform().position(),
                                   std::make_shared<DemoReward>(ECommonResource::Gem, "25"));
    ui->ShowDialog("Not Enough Resources");
  }
};

// Returns the icon's object, not the bar's, because the icon is where flying resources should
// land.
GameObject* MakeBar(GameObject* parent, ECommonResource type, engine::Vector2 pos) {
  Image* bg = UiStyle::MakePanel(type == ECommonResource::Coin ? "CoinBar" : "GemBar", parent, pos, {300, 90},
                                 "ui/bar_bg");
  // Pins the bar to the top centre of its parent. The position is set again because it now counts
  // from the new anchor: a y of -70 means 70 units below the top edge. The bars are 300 wide at x
  // = -200 and x = 200, leaving 100 between them.
  RectTransform::Of(bg->gameObject())->SetAnchors({0.5f, 1}, {0.5f, 1});
  RectTransform::Of(bg->gameObject())->SetAnchoredPosition(pos);
  Image* icon = UiStyle::MakeImage("Icon", bg->gameObject(), {-110, 4}, {96, 96}, "");
  icon->SetPreserveAspect(true);
  Text* value = UiStyle::MakeText("Value", bg->gameObject(), {30, 0}, {200, 70}, 44);
  auto* bar = bg->gameObject()->AddComponent<CommonResourceBar>();
  bar->resourceType = type;
  bar->iconResource = Ref<Image>(icon);
  bar->txtValue = Ref<Text>(value);
  // The captured bar pointer stays valid as long as the button can be clicked, as both components
  // are on the same object.
  bg->gameObject()->AddComponent<Button>()->onClick.AddListener([bar] { bar->OnClick(); });
  return icon->gameObject();
}

// Template builder for the demo panel. Children are added from back to front: the dimmed backdrop,
// the panel with its contents, then the full-size block over everything. The popup component is
// created early so the buttons can refer to it, and gets its references as the parts come into
// being.
GameObject* BuildDemoPanel(GameObject* parent) {
  GameObject* root = UiStyle::MakeStretched(kDemoPanel, parent)->gameObject();
  root->AddComponent<CanvasGroup>();
  auto* popup = root->AddComponent<UIBase>();
  popup->allowBackKey = true;
  Image* dim = UiStyle::MakeStretched("Dim", root)->gameObject()->AddComponent<Image>();
  dim->SetColor(UiStyle::Dim());
  Image* panel = UiStyle::MakePanel("Panel", root, {0, -80}, {860, 900});
  UiStyle::MakeText("Title", panel->gameObject(), {0, 360}, {760, 90}, 64)->SetText("Daily reward");
  UiStyle::MakeText("Desc", panel->gameObject(), {0, 250}, {760, 120}, 38)
      ->SetText("Come back tomorrow for more. Tap a reward to see what it is.");
  RectTransform* row = UiStyle::MakeRect("Rewards", panel->gameObject(), {0, 20}, {700, 190});
  auto* layout = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->SetSpacing(30);
  layout->SetChildAlignment(engine::TextAlign::MiddleCenter);
  // The row neither resizes nor stretches its children, so cells keep their own size and are
  // centred as a group. Three cells with two gaps of 30 leave (700 - 60) / 3, about 213 units, for
  // each; a fourth cell would leave about 152.
  layout->SetChildControlSize(false, false);
  layout->SetChildForceExpand(false, false);
  const std::pair<ECommonResource, const char*> rewards[] = {
      {ECommonResource::Coin, "500"}, {ECommonResource::Gem, "25"}, {ECommonResource::Fame, "3"}};
  for (const auto& [type, amount] : rewards) {
    // A cell is filled only if the template could be made and carries a UiResourceItem. The
    // template therefore has to be registered before this panel is built, which BuildScene does.
    GameObject* cellGo = engine::Runtime::Current().Instantiate(UiResourceItem::kTemplatePath, row->gameObject());
    if (auto* cell = cellGo ? cellGo->GetComponent<UiResourceItem>() : nullptr)
      cell->InitResouce(std::make_shared<DemoReward>(type, amount));
  }
  Button* claim = UiStyle::MakeButton("BtnClaim", panel->gameObject(), {0, -300}, {420, 140},
                                      UiData::Sprites().ButtonColor(EButtonColor::Green), "Claim", 56);
  Button* close = UiStyle::MakeButton("BtnClose", panel->gameObject(), {380, 400}, {110, 110}, UiStyle::kButtonClose, "");
  popup->buttonClose = Ref<Button>(close);
  // Claiming only hides the panel; no reward is booked. The close button instead goes through the
  // popup's own buttonClose reference.
  claim->onClick.AddListener([popup] { popup->Hide(); });
  GameObject* block = UiStyle::MakeStretched("Block", root)->gameObject();
  // Fully transparent, so it covers the panel without changing how it looks. Being the last child
  // of the root, it lies above the buttons while it is active.
  block->AddComponent<Image>()->SetColor({0, 0, 0, 0});
  popup->blockPanel = Ref<GameObject>(block);
  popup->animatorUI = Ref<UiAnimator>(root->AddComponent<UiAnimator>());
  return root;
}

void BuildScene(engine::Scene&) {
  engine::Runtime& rt = engine::Runtime::Current();
  // Installed before the bars and the buy button are created, so they have balances to show from
  // the start.
  UiHooks::SetWallet(std::make_shared<DemoWallet>());
  UiTemplates::Register(rt);
  // GetUI is asked for the bare name, while the template is stored under the path that
  // TemplatePath makes from it.
  rt.RegisterTemplate(UIManager::TemplatePath(kDemoPanel), BuildDemoPanel);

  GameObject* managers = GameObject::Create("Managers");
  managers->AddComponent<ObjectPooler>();
  GameObject::Create("EventSystem", managers)->AddComponent<EventSystem>();
  // A manager may already exist from an earlier scene; it is reused, as the demo needs just one.
  if (!UIManager::Instance()) UIManager::Build(managers);

  GameObject* canvasGo = CreateUiObject("Popup Test Canvas");
  canvasGo->AddComponent<Canvas>();
  canvasGo->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  Image* bg = UiStyle::MakeStretched("Background", canvasGo)->gameObject()->AddComponent<Image>();
  bg->SetColor(UiStyle::Cream());
  UiStyle::MakeText("Title", canvasGo, {0, 700}, {900, 100}, 60)->SetText("Popup framework");

  auto* home = canvasGo->AddComponent<DemoHome>();
  home->coinBar = Ref<GameObject>(MakeBar(canvasGo, ECommonResource::Coin, {-200, -70}));
  home->gemBar = Ref<GameObject>(MakeBar(canvasGo, ECommonResource::Gem, {200, -70}));

  RectTransform* fillBg = UiStyle::MakePanel("Fill", canvasGo, {0, 560}, {600, 48}, UiStyle::kFillBg)->rectTransform();
  Image* fillImg = UiStyle::MakePanel("FillBar", fillBg->gameObject(), {0, 0}, {0, 0}, UiStyle::kFill);
  fillImg->SetSliceBorder(18);
  // Anchors from corner to corner with a size delta of zero make the fill as large as its
  // background, 600 by 48. The zero size passed to MakePanel above is only a starting value.
  RectTransform::Of(fillImg->gameObject())->SetAnchors({0, 0}, {1, 1});
  RectTransform::Of(fillImg->gameObject())->SetSizeDelta({0, 0});
  auto* fill = fillBg->gameObject()->AddComponent<CommonFill>();
  fill->parent = Ref<RectTransform>(fillBg);
  fill->fill = Ref<RectTransform>(RectTransform::Of(fillImg->gameObject()));
  // Comes after both rectangles are assigned, since the fill is worked out from them. A value of
  // 0.7 stands for 420 of the 600 units.
  fill->SetFill(0.7f);

  Button* buy = UiStyle::MakeButton("BtnBuy", canvasGo, {-180, -760}, {320, 120}, "ui/button_yellow", "", 48);
  auto* purchase = buy->gameObject()->AddComponent<PurchaseButton>();
  purchase->button = Ref<Button>(buy);
  // Relies on MakeButton giving the button a child named Text with a Text component. There is no
  // check for null, so renaming that child would break this line.
  purchase->txtVisual = Ref<Text>(buy->gameObject()->Find("Text")->GetComponent<Text>());
  purchase->sprCoin = "ui/button_yellow";
  purchase->sprGem = "ui/button_blue";
  purchase->sprGray = "ui/button_grey";
  // Called last, once the button, label and three sprites are set. The price of 150 is well within
  // the demo wallet's 1250 coins; use a price above that to try the button with too little money.
  purchase->SetupButton(ECommonResource::Coin, 150, {});

  // Each pair is a setting and its x position. Icons are 120 wide and 150 apart, so 30 units
  // remain between them. The same image serves as the clickable area and as the picture the toggle
  // changes.
  for (auto [setting, x] : {std::pair{EGameSetting::Music, 140.0f}, std::pair{EGameSetting::Sound, 290.0f}}) {
    Image* icon = UiStyle::MakeImage("Toggle", canvasGo, {x, -760}, {120, 120}, "");
    auto* b = icon->gameObject()->AddComponent<Button>();
    auto* toggle = icon->gameObject()->AddComponent<ButtonToggleSetting>();
    toggle->button = Ref<Button>(b);
    toggle->bgBtn = Ref<Image>(icon);
    toggle->gameSetting = setting;
  }

  // An empty rectangle with nothing to draw; it only marks the spot the tooltip is placed at.
  GameObject* target = UiStyle::MakeRect("TooltipTarget", canvasGo, {0, -560}, {10, 10})->gameObject();
  UIManager* ui = UIManager::Instance();
  canvasGo->AddComponent<SafeArea>();
  // Without a home screen the manager would have no bars to send the icons to, so this is set
  // before the driver exists.
  ui->uIHome = ScreenRef<IHomeScreen>(home);
  // Added at the end, when the manager, the bars and the tooltip target are ready for the sequence
  // its Start begins.
  auto* driver = canvasGo->AddComponent<DemoDriver>();
  driver->tooltipTarget = Ref<GameObject>(target);
}

}  // namespace

void RegisterPopupTestScene(engine::Runtime& rt) { rt.RegisterScene(kPopupTestScene, BuildScene); }
