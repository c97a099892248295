// The whole game from a fresh data folder: the new player plays day 1 (in the
// test kitchen, standing in as the composed game's "Burger Scene"), arrives
// home, receives the first-day gift, follows the hint chain to the first
// frier and back to the play button, and starts day 2 from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "app/data/IController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/SqlitePrefStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/GameComposition.h"
#include "game/dev/KitchenTestScene.h"
#include "game/dev/TestKitchen.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/speech/PopupBoxChat.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/shop/ShopBook.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "platform/Services.h"

namespace {

using engine::GameObject;

// Boots the game on an empty data folder in its constructor, so a test body starts with the first
// scene already requested and waits from there with StepUntil. The helpers look managers and
// popups up again on each call, since scene changes during the test can replace them.
class E2EHomeFlow : public ::testing::Test {
 protected:
  E2EHomeFlow() {
    dir = std::filesystem::temp_directory_path() / ("cg-home-" + std::to_string(::getpid()));
    // Must come before the store is opened: saved progress from a folder of the same name would
    // make this a returning player and break the day 1 checks.
    std::filesystem::remove_all(dir);
    runner.runtime().SetPrefStore(engine::OpenPrefStore(dir));
    CompositionOptions options;
    options.dataDir = dir;
    ComposeGame(runner.runtime(), options);
    // Registered after the composition and before the boot, so the test kitchen is in place by the
    // time the start-up loads the gameplay scene.
    RegisterTestKitchenAsBurgerScene(runner.runtime());
    runner.Boot(kFirstScene);
  }
  ~E2EHomeFlow() override {
    std::filesystem::remove_all(dir);
  }

  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    // The time limit is counted in frames, 60 to the second: the default of 30 seconds allows 1800
    // frames, however long they really take.
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  bool InState(EGameState s) {
    GameManager* gm = GameManager::Instance();
    return gm && gm->GameState() == s;
  }
  // Null when there is no gameplay manager, and also when the current one is not the test kitchen,
  // so a non-null result proves which kitchen is running.
  kitchen_test::TestKitchen* Kitchen() { return dynamic_cast<kitchen_test::TestKitchen*>(GameplayManager::Instance()); }
  template <typename T>
  T* Popup(const char* name) {
    // Looks the popup up without creating it. The result is null when there is no manager, no
    // entry of that name, or an entry of another type than T.
    UIManager* m = UIManager::Instance();
    if (!m) return nullptr;
    auto it = m->dicUsedUI.find(name);
    return it != m->dicUsedUI.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
  }
  void TapUi(GameObject* go) {
    ASSERT_NE(go, nullptr);
    // Brings the layout up to date first, so that the centre is computed from the rectangle as it
    // is now and not from before the last change.
    engine::ui::Canvas::ForceUpdateCanvases();
    Tap(engine::ui::RectTransform::Of(go)->WorldRect().center());
  }
  void TapWorld(engine::Vector2 world) {
    engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    Tap({s.x, s.y});
  }
  void Tap(engine::Vector2 screen) {
    engine::ui::PointerInput::Down(0, screen);
    // The frame between down and up lets the game see the press and the release on separate
    // frames.
    runner.Step();
    engine::ui::PointerInput::Up(0, screen);
    runner.Step();
  }

  // Serves the test kitchen's three customers.
  void PlayDay() {
    // Fetched anew at each use, because the manager or the box may not exist yet while the wait
    // below is polling; null then simply means not ready.
    auto box = [] {
      UIManager* m = UIManager::Instance();
      return m ? dynamic_cast<Quelt::PopupBoxChat*>(m->GetUI(Quelt::PopupBoxChat::kTemplateName)) : nullptr;
    };
    for (int n = 0; n < 3; ++n) {
      SCOPED_TRACE("customer " + std::to_string(n + 1));
      // The order of the tests matters: the box must exist before it is asked whether it is open,
      // and the button counts only once it is shown.
      ASSERT_TRUE(StepUntil([&] { return box() && box()->IsOpen() && box()->btnAccept->gameObject()->activeSelf(); },
                            40.0f));
      TapUi(box()->btnAccept->gameObject());
      ASSERT_TRUE(StepUntil([&] { return Kitchen()->CurrentState() == EGameplayState::Cooking; }));
      auto* scene = engine::FindObjectOfType<kitchen_test::TestCookingScene>();
      // Cooking can begin while the order scene is still active, so the next button is tapped only
      // after that has ended.
      ASSERT_TRUE(StepUntil([&] { return !engine::FindObjectOfType<OrderScene>()->IsActive; }));
      TapUi(scene->nextSelectedButton->gameObject());
      runner.RunSeconds(0.5f);
      auto* bell = engine::FindObjectOfType<kitchen_test::DeliveryBell>();
      ASSERT_NE(bell, nullptr);
      TapWorld(bell->GetInteractionCenter());
      // Checked without waiting: the two frames of the tap must be enough for the bell to change
      // the state.
      ASSERT_EQ(Kitchen()->CurrentState(), EGameplayState::Delivering);
      // The counter is a running total for the day, so it must read 1 after the first customer,
      // where n is 0, and 3 after the last.
      ASSERT_TRUE(StepUntil([&] { return Kitchen()->todayCustomerServed == n + 1; }, 20.0f));
    }
  }

  std::filesystem::path dir;
  engine::HeadlessRunner runner;
};

TEST_F(E2EHomeFlow, DayOneThenGiftHintsAndDayTwoFromThePlayButton) {
  auto& achievements = IController<AchievementController>::Instance();
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }));
  ASSERT_NE(Kitchen(), nullptr);
  EXPECT_EQ(Kitchen()->DayId, 1);
  // A failed ASSERT inside PlayDay returns from PlayDay alone; the wait for the completed day
  // below then stops the test as well.
  PlayDay();
  ASSERT_TRUE(StepUntil([&] { return achievements.GetProgress(EQuestAction::DayCompleted) == 1; }, 10.0f));

  // The day summary's home button (the burger kitchen's popup) stands in here.
  GameManager::Instance()->GoSceneHome();
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Home); }));
  EXPECT_EQ(runner.runtime().activeScene()->name(), Constant::SCENE_MAIN_UI);
  UiHome* home = UiHome::Current();
  ASSERT_NE(home, nullptr);
  EXPECT_EQ(home->homePlayButton->txtDay->text(), Helper::GetI2Translation("Day_txt") + " 2");

  // The first-day gift: three ingredients, listed in the unlock popup.
  ASSERT_TRUE(StepUntil([&] { return UIManager::Instance()->Initialized(); }));
  // The unlocks are checked before OK is tapped: the gift is granted by the time the popup shows,
  // and closing it is not what grants it.
  auto& ingredients = IController<BurgerIngredientController>::Instance();
  for (EBurgerIngredient i : {EBurgerIngredient::Cucumber, EBurgerIngredient::FrenchFries, EBurgerIngredient::Mayonnaise})
    EXPECT_TRUE(ingredients.IsIngredientUnlocked(i));
  auto* gift = Popup<PopupUnlockItems>("Popup Unlock Items");
  ASSERT_NE(gift, nullptr);
  ASSERT_TRUE(gift->IsOpen());
  int rows = 0;
  // Adds 1 for a row that exists and is active. Null and hidden entries add 0, so the list may
  // hold more than three rows.
  for (auto& row : gift->lstItems) rows += row && row->gameObject()->activeSelf();
  EXPECT_EQ(rows, 3);
  runner.RunSeconds(0.6f);
  TapUi(gift->gameObject()->Find("Panel/BtnOk"));
  runner.RunSeconds(0.5f);
  EXPECT_FALSE(gift->gameObject()->activeSelf());

  // The first hint points at the shop book; tapping it opens the book.
  TutorialPanel* panel = home->tutPanel.Get();
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_firstReturnHome"));
  TapUi(panel->btnFocus->gameObject());
  // The tap alone must hide the hint and open the shop, as no time passes between it and these
  // checks.
  EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
  auto* shop = Popup<PopupShop>("Popup Shop");
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->IsOpen());

  // A second later the book points at its upgrade entry, and the upgrade
  // page at the first frier; the hint's tap buys it (the shop pays first).
  runner.RunSeconds(1.1f);
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_firstButtonShop"));
  TapUi(panel->btnFocus->gameObject());
  runner.RunSeconds(1.5f);
  ASSERT_TRUE(shop->upgradeContent->gameObject()->activeInHierarchy());
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_unlockFryer"));
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  // Read just before the purchase, so the check below measures the price alone: a balance of 250
  // would have to become 150, whatever the day earned.
  const int coins = wallet.GetCommonResource(ECommonResource::Coin);
  TapUi(panel->btnFocus->gameObject());
  EXPECT_TRUE(IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(EBurgerUpgrade::FirstFrier));
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins - 100);

  // Its unlock list closes on the hint at the play button.
  runner.RunSeconds(0.6f);
  // The pointer from the first-day gift is used again, so this relies on the same popup object
  // being reopened within the home scene.
  ASSERT_TRUE(gift->IsOpen());
  TapUi(gift->gameObject()->Find("Panel/BtnOk"));
  runner.RunSeconds(0.5f);
  EXPECT_FALSE(shop->IsOpen());
  ASSERT_TRUE(panel->gameObject()->activeInHierarchy());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_playNextDay"));

  // The play button starts day 2.
  TapUi(panel->btnFocus->gameObject());
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }));
  // Kitchen() is asked again, since the day 1 kitchen went away with its scene.
  ASSERT_NE(Kitchen(), nullptr);
  // The game state can turn to Gameplay before the kitchen has finished its own set-up, so the day
  // is read only after that.
  ASSERT_TRUE(StepUntil([&] { return Kitchen()->Initialized(); }));
  EXPECT_EQ(Kitchen()->DayId, 2);
}

}  // namespace
