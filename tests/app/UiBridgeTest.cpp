/*
 * Checks the wiring that RegisterUiBridge sets up between the resource code and the UI layer. The
 * first tests look at the sprite registry and at the icons, backgrounds and borders that resources
 * take from it. The last builds a small UI by hand and follows a notice and a reward from the
 * AppServices hooks to the UIManager. Rewards are queued there and shown on a timer tick once the
 * manager is marked initialized.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/AppHooks.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/RewardPopup.h"
#include "app/startup/SceneHooks.h"
#include "app/startup/UiBridge.h"
#include "core/ui/DataSprites.h"
#include "core/ui/PopupContracts.h"
#include "core/ui/UIManager.h"
#include "core/ui/UiDialog.h"
#include "core/ui/UiHooks.h"
#include "engine/Runtime.h"
#include "engine/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// rt is a member, so it is complete before the constructor body hands it to the bridge.
struct UiBridge : ::testing::Test {
  UiBridge() {
    RegisterUiBridge(rt);
  }
  engine::Runtime rt{engine::RuntimeOptions{0.1f}};
};

TEST_F(UiBridge, AuthoredSpriteRegistryIsCompleteAndEveryKeyIsASprite) {
  const DataSprites& d = UiData::Sprites();
  EXPECT_EQ(DataSprites::Validate(d), std::nullopt);
  // A set, so a sprite shared by several entries is looked up and reported once.
  std::set<std::string> keys;
  for (const auto& [res, set] : d.dicCommomSprites)
    for (const auto& [t, k] : set) keys.insert(k);
  for (const auto* group : {&d.dicItemBg, &d.dicItemBorder})
    for (const auto& [res, set] : *group)
      for (const auto& [r, k] : set) keys.insert(k);
  for (const auto& [c, k] : d.dicButtonColor) keys.insert(k);
  for (const auto& [s, icons] : d.dicSettingIcon) keys.insert({icons.on, icons.off});
  for (const auto& [p, k] : d.dicAdsVisual) keys.insert(k);
  for (const auto& k : keys) EXPECT_TRUE(engine::Sprites::Exists(k)) << k;
  EXPECT_TRUE(rt.HasTemplate(UiData::GamePrefabs().uIFlyingObject));
  EXPECT_TRUE(rt.HasTemplate(UiData::GamePrefabs().uiResourceItem));
}

TEST_F(UiBridge, ResourcesTakeTheirIconBackgroundAndBorderFromTheRegistry) {
  CommonResource gem(ECommonResource::Gem, 5);
  EXPECT_EQ(gem.GetIcon(EUIResourceResolution::x200), "ui/icon_gem");
  EXPECT_EQ(gem.GetBG(EUIResourceResolution::x100), "ui/item_bg_epic");
  EXPECT_EQ(gem.GetBorder(EUIResourceResolution::x100), "ui/item_border");
  CommonResource coin(ECommonResource::Coin, 5);
  EXPECT_EQ(coin.GetBG(EUIResourceResolution::x200), "ui/item_bg_common");
}

// The using line keeps the base's Show overloads visible, which the override would otherwise hide.
// coins stays -1 until a package is shown, so "not shown yet" differs from a package without
// coins.
class RewardPopup : public UIBase, public IPopupShowReward {
 public:
  using UIBase::Show;
  int64_t coins = -1;
  void Show(const PackageResource& resource) override {
    coins = resource.GetCommonResource(ECommonResource::Coin);
    // Recording the amount is not enough: the base call is what opens the popup, and IsOpen is
    // checked at the end.
    UIBase::Show();
  }
};

TEST_F(UiBridge, NoticeAndRewardHooksGoToThePopupManager) {
  UIManager* ui = UIManager::Build(engine::GameObject::Create("Managers"));
  engine::GameObject* canvas = engine::ui::CreateUiObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  ui->uISafeZone = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(canvas));
  // The template path is built from the same name that GetUI is asked for later; the two must
  // match.
  rt.RegisterTemplate(UIManager::TemplatePath("Popup Show Reward"), [](engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::CreateUiObject("Reward", parent);
    root->AddComponent<RewardPopup>();
    return root;
  });
  rt.Step();

  AppServices::Notice().ShowDialog("Not Enough Resources");
  EXPECT_EQ(ui->uIDialog->txtDialog->text(), "Not Enough Resources");
  EXPECT_TRUE(ui->uIDialog->gameObject()->activeSelf());

  PackageResource pack;
  pack.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, 120));
  // Holds the queue back, so the first tick must leave the popup unshown and only the tick after
  // SetInitialized(true) may deliver the 120 coins.
  ui->SetInitialized(false);
  AppServices::RewardPopup().ShowPopupReward(pack);
  engine::Events::Emit(UIManager::EVENT_TIMER_TICK);
  auto* popup = dynamic_cast<RewardPopup*>(ui->GetUI("Popup Show Reward"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->coins, -1) << "queued until the screen is ready";
  ui->SetInitialized(true);
  engine::Events::Emit(UIManager::EVENT_TIMER_TICK);
  EXPECT_EQ(popup->coins, 120);
  EXPECT_TRUE(popup->IsOpen());
}

}  // namespace
