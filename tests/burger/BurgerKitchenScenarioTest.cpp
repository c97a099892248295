// A first day in the burger kitchen, headless: the customer's order is taken,
// the kitchen slides in with the day-1 stations, a patty and a bun are bought
// and placed on the grill, cook, are turned over and are ready for assembly,
// and the kitchen's coin counter moves by exactly their costs.
#include "app/player/TimerSystem.h"
#include "app/startup/DataSystem.h"
#include "engine/Log.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerTutorialController.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/tutorial/TutCircle.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace burger_kitchen_test {
namespace {

using I = EBurgerIngredient;
using S = EBurgerIngredientState;

int ApplyCost(I ingredient) { return DataSystem::Get<DataBurgerIngredient>().GetConfig(ingredient)->costPerApply; }

class BurgerKitchenScenario : public BurgerKitchenTest {};

TEST_F(BurgerKitchenScenario, DayOnePattyAndBunCookFlipAndAreReady) {
  Boot(0);
  ASSERT_EQ(kitchen->currentState, EGameplayState::Ordering);
  EXPECT_EQ(kitchen->DayId, 1);
  EXPECT_EQ(kitchen->OrderId, 1);
  ASSERT_NE(kitchen->todayDayConfig, nullptr);
  EXPECT_GT(kitchen->todayDayConfig->GetToDayOrders(), 0);

  // The counter starts the order; the speech box closes at once, accepting it.
  const int startCoins = LocalCoin();
  kitchen->StartOrder();
  ASSERT_TRUE(StepUntil([this] { return kitchen->currentState == EGameplayState::Cooking; }, 600));
  ASSERT_NE(kitchen->GetBurgerOrder(), nullptr);
  EXPECT_EQ(LocalCoin(), startCoins + kitchen->GetBurgerOrder()->price);
  const std::vector<I> needCook = kitchen->lstNeedCookIngredient;
  EXPECT_NE(std::find(needCook.begin(), needCook.end(), I::BeefPatty), needCook.end());
  EXPECT_NE(std::find(needCook.begin(), needCook.end(), I::BurgerBun), needCook.end());

  // The kitchen slides in; the order preview closes and the patience timer starts.
  ASSERT_TRUE(StepUntil([this] { return scene->SceneActive() && !scene->changingScene; }, 200));
  scene->OnPreviewOrderClose();
  ASSERT_TRUE(kitchen->canCountTimer);
  EXPECT_EQ(kitchen->burgerGrill.Get(), kitchen->burgerGrill4.Get());
  EXPECT_EQ(kitchen->burgerFrier.Get(), nullptr);
  EXPECT_EQ(kitchen->burgerSortingGrid.Get(), kitchen->burgerSortingGrid4CookingTable.Get());
  StepSeconds(0.5f);

  const int coins = LocalCoin();
  const size_t registerShown = counter->money.size();
  Tap(Center(Source(I::BeefPatty)));
  Drag(Center(Source(I::BurgerBun)), Center(Source(I::Cheese)));
  StepSeconds(0.2f);
  ASSERT_EQ(Layers().size(), 3u) << "a patty and the two halves of a bun";
  EXPECT_EQ(LocalCoin(), coins - ApplyCost(I::BeefPatty) - ApplyCost(I::BurgerBun));
  ASSERT_EQ(counter->money.size(), registerShown + 2);
  EXPECT_EQ(counter->money[registerShown], -ApplyCost(I::BeefPatty));
  EXPECT_EQ(counter->money[registerShown + 1], -ApplyCost(I::BurgerBun));
  EXPECT_TRUE(kitchen->lstNeedCookIngredient.empty()) << "everything the order grills is on the grill";

  // A bun bottom and a patty together open the first tutorial step 1 s later; then they cook.
  ASSERT_TRUE(StepUntil([this] { return tutorial->GetTutComplete(EBurgerTutorial::CookingActive); }, 200));
  ASSERT_TRUE(StepUntil([this] {
    for (BurgerCookingLayer* l : Layers())
      if (!l->cooking) return false;
    return true;
  }, 200));

  // Each side cooks, each item is turned over once.
  for (int side = 0; side < 2; ++side) {
    ASSERT_TRUE(StepUntil([this] {
      for (BurgerCookingLayer* l : Layers())
        if (l->IngredientState() != S::Cooked) return false;
      return true;
    }, 1200)) << "side " << side;
    if (side == 1) break;
    for (BurgerCookingLayer* l : Layers()) {
      ASSERT_TRUE(l->CheckActionFlip());
      Tap(Center(l));
    }
    ASSERT_TRUE(StepUntil([this] {
      for (BurgerCookingLayer* l : Layers())
        if (!l->IsActive()) return false;
      return true;
    }, 100));
  }
  for (BurgerCookingLayer* l : Layers()) {
    EXPECT_EQ(l->IngredientState(), S::Cooked);
    EXPECT_FALSE(l->CheckActionFlip()) << engine::EnumToString(l->Ingredient()) << " is ready for assembly";
  }
  EXPECT_FALSE(kitchen->GetActiveBurn()) << "nothing burns on day 1";
  EXPECT_EQ(LocalCoin(), coins - ApplyCost(I::BeefPatty) - ApplyCost(I::BurgerBun))
      << "only the costs moved the counter";
}

TEST_F(BurgerKitchenScenario, WithoutTheTutorialControllerTheKitchenLogsAndDoesNotStart) {
  Load<TimerSystem>();
  engine::GameObject* go = engine::GameObject::CreateInactive("Burger Kitchen");
  auto* k = go->AddComponent<GameplayBurger>();
  k->initTimeout = 0.5f;
  go->SetActive(true);
  engine::LogCapture log;
  k->StartRoutine(k->IEInitGame());
  StepSeconds(1.0f);
  EXPECT_TRUE(log.Contains("the burger scene has no tutorial controller after"));
  EXPECT_EQ(k->todayDayConfig, nullptr);
}

TEST_F(BurgerKitchenScenario, TheLoopSeesTheBurgerBoostersAndTutorialOnlyWhileTheKitchenLasts) {
  Boot(0);
  EXPECT_EQ(GameplayHooks::Kitchen().TipsBooster(), static_cast<int>(EBooster::ExtraTips));
  EXPECT_EQ(GameplayHooks::Kitchen().CalmBooster(), static_cast<int>(EBooster::ChillCustomer));
  ITutorialSteps* steps = TutCircle::Steps();
  ASSERT_NE(steps, nullptr) << "the tutorial circles read the kitchen's steps";
  const int step = static_cast<int>(EBurgerTutorial::BeefOnBun);
  EXPECT_FALSE(steps->GetTutComplete(step));
  steps->SetTutComplete(step);
  EXPECT_TRUE(tutorial->GetTutComplete(EBurgerTutorial::BeefOnBun)) << "recorded by the scene's tutorial";

  engine::DestroyImmediate(kitchen->gameObject());  // the scene goes
  kitchen = nullptr;
  EXPECT_EQ(GameplayHooks::Kitchen().TipsBooster(), std::nullopt) << "the silent default once the kitchen is gone";
  EXPECT_EQ(TutCircle::Steps(), nullptr);
}

}  // namespace
}  // namespace burger_kitchen_test
