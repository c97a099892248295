// The burger kitchen's own steps of the day: the free unlocks after the first
// and second order ever, and the end of the day.
#include <algorithm>

#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "burger/BurgerIngredientController.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace burger_kitchen_test {
namespace {

using I = EBurgerIngredient;

class BurgerDayFlow : public BurgerKitchenTest {
 protected:
  bool Unlocked(I i) const { return IController<BurgerIngredientController>::Instance().IsIngredientUnlocked(i); }
  // First actions are stored as enum names in a list of strings, so the value is turned into its
  // name before the search.
  bool FirstAction(EFirstAction a) const {
    const auto& list = IController<PlayerInfoController>::Instance().cachedData.lstFirstAction;
    return std::find(list.begin(), list.end(), engine::EnumToString(a)) != list.end();
  }
};

TEST_F(BurgerDayFlow, TheFirstOrdersEverUnlockSaladsBaconAndTheSodaMachineOnce) {
  Boot(0);
  Cook();
  // Setting OrderId by hand puts the kitchen just past the first order without playing it.
  // NextOrder then hands out the unlocks for that number, and 3 below does the same for the second
  // order.
  kitchen->OrderId = 2;
  kitchen->NextOrder();
  EXPECT_TRUE(Unlocked(I::Tomato));
  EXPECT_TRUE(Unlocked(I::Lettuce));
  EXPECT_TRUE(Unlocked(I::BaconStrip));
  EXPECT_FALSE(Unlocked(I::Coca));
  EXPECT_EQ(kitchen->currentState, EGameplayState::Ordering) << "without the popup the loop goes on at once";

  kitchen->OrderId = 3;
  kitchen->NextOrder();
  EXPECT_TRUE(Unlocked(I::Coca));
  EXPECT_TRUE(kitchen->burgerEmptyGlassDrag->IsActive()) << "the glass stack follows the unlock";

  kitchen->OrderId = 4;
  // The size is taken after both rounds of unlocks, so an equal size afterwards shows that order
  // number 4 brings nothing new.
  const size_t unlocked = IController<BurgerIngredientController>::Instance().GetListIngredientUnlocked().size();
  kitchen->NextOrder();
  EXPECT_EQ(IController<BurgerIngredientController>::Instance().GetListIngredientUnlocked().size(), unlocked);
}

TEST_F(BurgerDayFlow, EndingDayOneCountsTheDayAndRecordsItsFirstAction) {
  Boot(0);
  // The day is ended directly, with no order served. Boot(0) is day one, so its own first action
  // must be recorded and the second day's must stay absent.
  kitchen->CompleteDay();
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted), 1);
  EXPECT_TRUE(FirstAction(EFirstAction::firtDayComplete));
  EXPECT_FALSE(FirstAction(EFirstAction::secondDayComplete));
  EXPECT_EQ(ui->summaries, 1);
}

}  // namespace
}  // namespace burger_kitchen_test
