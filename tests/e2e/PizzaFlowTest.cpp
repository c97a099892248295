// The whole game from a fresh data folder into the pizza kitchen: the home
// screen's pizza button opens "Pizza Scene"; a scripted player makes pizzas
// with pointer events only (the first one through the tutorial's banners
// and focus), boxes each, drags the closed box to the customer, and the
// order is scored, paid and booked: the wallet then equals the kitchen's
// coins and the dough count follows the data.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include "app/data/IController.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerUpgradeController.h"
#include "engine/Headless.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/SqlitePrefStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComposition.h"
#include "game/dev/KitchenTestScene.h"
#include "game/dev/pizza/PizzaStationsScene.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "engine/WallClock.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaOrderScene.h"
#include "pizza/UIBaner.h"
#include "pizza/UIGameplay.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/CustomerData.h"

namespace {

using engine::GameObject;
using namespace Quelt::PizzaMode;
using Quelt::Customer;

class E2EPizzaFlow : public ::testing::Test {
 protected:
  E2EPizzaFlow() {
    dir = std::filesystem::temp_directory_path() / ("cg-pizza-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    runner.runtime().SetPrefStore(engine::OpenPrefStore(dir));
    CompositionOptions options;
    options.dataDir = dir;
    ComposeGame(runner.runtime(), options);
    RegisterTestKitchenAsBurgerScene(runner.runtime());
    runner.Boot(kFirstScene);
  }
  ~E2EPizzaFlow() override { std::filesystem::remove_all(dir); }

  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  bool InState(EGameState s) {
    GameManager* gm = GameManager::Instance();
    return gm && gm->GameState() == s;
  }
  void TapUi(GameObject* go) {
    ASSERT_NE(go, nullptr);
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Vector2 at = engine::ui::RectTransform::Of(go)->WorldRect().center();
    engine::ui::PointerInput::Down(0, at);
    runner.Step();
    engine::ui::PointerInput::Up(0, at);
    runner.Step();
  }
  int Wallet() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin); }

  std::filesystem::path dir;
  engine::HeadlessRunner runner;
};

TEST_F(E2EPizzaFlow, FromTheHomeScreenThreePizzasAreMadeDeliveredPaidAndBooked) {
  // A new player starts in the burger kitchen; its day summary's home
  // button stands in for the way home.
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }));
  // The first frier bought (the shop's upgrade page stands in), so the
  // home's first hint does not hold the screen.
  IController<BurgerUpgradeController>::Instance().PurchaseUpgrade(EBurgerUpgrade::FirstFrier);
  GameManager::Instance()->GoSceneHome();
  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Home) && UiHome::Current(); }));
  runner.RunSeconds(1.0f);
  UiHome* home = UiHome::Current();
  ASSERT_NE(home->homePizzaButton.Get(), nullptr);
  TapUi(home->homePizzaButton->gameObject());

  ASSERT_TRUE(StepUntil([&] { return InState(EGameState::Gameplay); }));
  EXPECT_EQ(runner.runtime().activeScene()->name(), Constant::SCENE_PIZZA);
  GameplayPizza* kitchen = GameplayPizza::Instance();
  ASSERT_NE(kitchen, nullptr);
  ASSERT_TRUE(StepUntil([&] { return kitchen->Initialized(); }));
  PizzaController* progress = PizzaController::Instance();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->localCoin, Wallet()) << "the kitchen's coins start at the wallet's";
  EXPECT_EQ(progress->GetValidDough(), PizzaController::maxValidDough);
  EXPECT_EQ(kitchen->PizzaState, EPizzaState::Order);
  PizzaOrderScene* counter = kitchen->scenePizzaOrder.Get();
  ASSERT_NE(counter, nullptr);

  auto* script = GameObject::Create("Pizza Player")->AddComponent<pizza_dev::PizzaScript>();
  script->pizzas = 3;
  script->deliver = true;
  // The dough: one a pizza, and one back per refill period after the first
  // was taken from the full stock (the wall clock runs with the frames).
  int64_t firstTaken = 0;
  auto watchDough = [&] {
    if (!firstTaken && progress->GetValidDough() < PizzaController::maxValidDough)
      firstTaken = engine::Clock::UtcNowSeconds();
  };
  auto expectedDough = [&](int used) {
    const int64_t refill = static_cast<int64_t>(progress->PizzaRefillTime() * 60.0f);
    const int back = firstTaken ? static_cast<int>((engine::Clock::UtcNowSeconds() - firstTaken) / refill) : 0;
    return std::min(PizzaController::maxValidDough, PizzaController::maxValidDough - used + back);
  };
  // The first pizza's tutorial: its banners and the delivery hand.
  std::set<std::string> banners;
  bool deliveryHand = false;
  auto watchTutorial = [&] {
    if (Quelt::UIBaner* b = Quelt::UIBaner::Instance(); b && b->IsActive() && b->txtBaner) banners.insert(b->txtBaner->text());
    if (GameObject* hand = counter->tutHandDelivery.Get(); hand && hand->activeSelf()) deliveryHand = true;
  };
  Customer* previous = nullptr;
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("pizza " + std::to_string(n));
    ASSERT_TRUE(StepUntil([&] { return kitchen->PizzaState == EPizzaState::Empty; }, 40.0f));
    Customer* customer = counter->lastCustomer();
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(customer->IsActive());
    EXPECT_NE(customer, previous) << "the next customer differs from the last";
    previous = customer;
    ASSERT_NE(progress->currentOrder, nullptr);
    EXPECT_EQ(progress->GetValidDough(), expectedDough(n - 1));
    if (n == 1) {
      // The preview repeats the order, the first one (scripted) too.
      UIGameplay* hud = UIGameplay::Instance();
      ASSERT_NE(hud, nullptr);
      hud->OnClickPreview();
      ASSERT_TRUE(hud->popupPreviewOrder->IsOpen());
      EXPECT_FALSE(hud->popupPreviewOrder->txtOrder->text().empty()) << "an empty order preview";
      hud->popupPreviewOrder->Hide();
    }
    ASSERT_TRUE(StepUntil([&] { watchDough(); watchTutorial(); return counter->DeliveriesScored() == n; }, 180.0f))
        << "state " << static_cast<int>(kitchen->PizzaState);
    const PizzaPayout payout = counter->LastPayout();
    EXPECT_GT(payout.paid, 0);
    ASSERT_TRUE(StepUntil([&] { return progress->GetCompletedPizza() == n && kitchen->PizzaState == EPizzaState::Order; },
                          20.0f));
    runner.Step();
    EXPECT_EQ(Wallet(), progress->localCoin) << "the wallet equals the kitchen's coins after the order";
    EXPECT_EQ(progress->GetValidDough(), expectedDough(n)) << "one dough a pizza, refilled as the data says";
    if (n == 1) {
      EXPECT_GE(banners.size(), 3u) << "the first pizza's banners";
      for (const std::string& text : banners)
        EXPECT_FALSE(engine::Localization::Get().GetTranslation(text).has_value()) << "a banner shows the key " << text;
      EXPECT_TRUE(deliveryHand) << "the hand points at the box for the first delivery";
      deliveryHand = false;
    }
  }
  EXPECT_FALSE(deliveryHand) << "no delivery hand after the first pizza";
  EXPECT_TRUE(StepUntil([&] { return script->Finished(); }, 5.0f));
  UIGameplay* hud = UIGameplay::Instance();
  ASSERT_NE(hud, nullptr);
  EXPECT_EQ(hud->txtPizzaCount->text(), "No.3");
}

}  // namespace
