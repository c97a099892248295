// The burger data in the composed game: the day plans number the orders for
// the achievements, the progressions load with the start-up, the booster
// texts carry their configured effects, and the first days play as scripted.
#include <gtest/gtest.h>

#include "app/AppHooks.h"
#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "burger/BurgerDay.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "game/GameComposition.h"
#include "platform/Services.h"

namespace {

using I = EBurgerIngredient;

// Each test builds its own game, so no progress carries over through this object. The runtime has
// to be composed before Boot, which starts the first scene on it.
struct Game {
  Game() {
    ComposeGame(runner.runtime());
    runner.Boot(kFirstScene);
  }
  // The limit is 60 * 30 = 1800 frames, thirty seconds at 60 frames a second. Callers assert the
  // result, since the checks after it need the start-up finished.
  bool RunUntilKitchen() {
    return runner.RunUntil(
        [] {
          // The predicate also runs before the start-up has created the manager, so a null
          // instance counts as not there yet.
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 30);
  }
  engine::HeadlessRunner runner;
};

TEST(E2EBurgerData, TheDayPlansNumberTheOrdersOfFinishedDays) {
  // Declared before the game so that the start-up's own log lines are captured and can be printed
  // if the kitchen is not reached.
  engine::LogCapture cap;
  Game game;
  ASSERT_TRUE(game.RunUntilKitchen()) << cap.All();
  auto& achievements = IController<AchievementController>::Instance();
  EXPECT_EQ(achievements.GetOrderId(), 0);
  const auto& scripted = DataSystem::Get<DataBurgerConvensation>();
  const auto& targets = DataSystem::Get<DataBurgerDayConfig>();
  // The count is dereferenced unchecked, which holds only for scripted days; day 3 takes its count
  // from the day config instead.
  const int day1 = *scripted.GetFixedOrderCount(1);
  const int day2 = *scripted.GetFixedOrderCount(2);
  // The number is the total of finished days, not an increment: 2 and then 3 must give the orders
  // of three days, not five.
  achievements.UpdateProgress(EQuestAction::DayCompleted, 2, true);
  EXPECT_EQ(achievements.GetOrderId(), day1 + day2);
  achievements.UpdateProgress(EQuestAction::DayCompleted, 3, true);
  EXPECT_EQ(achievements.GetOrderId(), day1 + day2 + targets.GetDayConfig(3, 1.0f).totalCustomer);

  auto& ingredients = IController<BurgerIngredientController>::Instance();
  EXPECT_EQ(ingredients.GetTotalUnlockedIngredient(), 5);
  EXPECT_EQ(IController<BurgerDecorationController>::Instance().GetDecorationEquipped(EDecorPosition::BoxChat), 0);
  // Only the number is looked for, so the wording around it may change.
  EXPECT_NE(AppHooks::Boosters().GetBoosterDesc(static_cast<int>(EBooster::FastCooking)).find("30"), std::string::npos)
      << AppHooks::Boosters().GetBoosterDesc(static_cast<int>(EBooster::FastCooking));
}

TEST(E2EBurgerData, TheFirstDayIsTheTutorialChainAndLaterDaysAreGenerated) {
  Game game;
  ASSERT_TRUE(game.RunUntilKitchen());
  const auto& scripted = DataSystem::Get<DataBurgerConvensation>();
  std::unique_ptr<BurgerDay> day1 = scripted.GetDayConfig(1);
  ASSERT_TRUE(day1);
  EXPECT_EQ(day1->lstOrders[0]->lstDishes[0]->lstIngredient,
            (std::vector<I>{I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}));
  // A null result marks a day with no script.
  EXPECT_FALSE(scripted.GetDayConfig(3)) << "day 3 is generated";

  // A generated day from what a new player may use: the starter set only.
  BurgerDay day3(DataSystem::Get<DataBurgerDayConfig>().GetDayConfig(3));
  // Checked before the loops, which would pass without testing anything if the day had no orders.
  EXPECT_EQ(day3.GetToDayOrders(), 4);
  for (const auto& order : day3.lstOrders)
    for (const auto& dish : order->lstDishes)
      for (I layer : dish->lstIngredient)
        EXPECT_TRUE(layer == I::BurgerBunBottom || layer == I::BurgerBunTop || layer == I::BeefPatty ||
                    layer == I::Cheese)
            << engine::EnumToString(layer);
}

}  // namespace
