// The pizza kitchen's saved records: what a new player gets, their JSON key
// by key, how a stored record is completed, and unreadable records.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "engine/Log.h"
#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

// Records are compared as whole strings, so these texts fix the order of the fields as well as
// their names and values. A new or moved field has to be changed here too.
constexpr const char* kFreshProgress =
    R"({"lstUnlockedIngredient":["TomatoSauce"],)"
    R"("dicPizzaDough":{"0":true,"1":true,"2":true,"3":true,"4":true,"5":true},)"
    R"("pendingDough":0,"nextPizzaRefill":0,"totalPizzaMade":0,"halfHalfUnlocked":false,"boosterPromoted":false})";
// All five boosters are listed at 0. The second map holds per-player overrides and starts empty.
constexpr const char* kFreshBoosters =
    R"({"dicExpireBooster":{"MoreDough":0,"FastBake":0,"AutoToping":0,"ExtraTips":0,"MoreCustomer":0},)"
    R"("dicActivedBooster":{}})";
constexpr const char* kFreshTutorial =
    R"({"tutFirstJoin":false,"tutFirstDough":false,"tutFirstRoller":false,"tutFirstSauce":false,)"
    R"("tutFirstSpare":false,"tutBaker":false,"tutPreCut":false,"tutCut":false,"tutBox":false,)"
    R"("tutFirstPizzaComplete":false,"tutPeperoni":false})";

using PizzaRecordsTest = PizzaTest;

// Starting the kitchen writes the progress record, but the booster and tutorial records are
// compared only after an explicit save.
TEST_F(PizzaRecordsTest, NewPlayerStartsWithSixDoughTheSauceAndEveryBoosterAtZero) {
  PizzaController& pizza = StartKitchen();
  EXPECT_EQ(Stored("pizza_mode_data"), kFreshProgress) << "written at the end of the load";
  EXPECT_EQ(Stored("pizza_mode_booster_data_v4"), "") << "the booster record is written only when a use is spent";
  EXPECT_EQ(pizza.GetValidDough(), 6);
  EXPECT_TRUE(pizza.IsIngredientUnlocked(EPizzaIngredient::TomatoSauce));
  EXPECT_EQ(pizza.GetUnlockIngredientCount(), 1);
  EXPECT_EQ(pizza.GetCompletedPizza(), 0);
  // The stored 0 in nextPizzaRefill is read as the Unix epoch, which here stands for no refill
  // being scheduled.
  EXPECT_EQ(pizza.nextRefillTime, DateTime::UnixEpoch());
  EXPECT_EQ(pizza.localCoin, 0);
  EXPECT_FLOAT_EQ(pizza.PizzaRefillTime(), 2.0f);
  EXPECT_FLOAT_EQ(pizza.CustomerWaitTime(), 180.0f);
  EXPECT_FLOAT_EQ(pizza.BakerBaseTime(), 15.0f);

  pizza.SaveBoosterData();
  EXPECT_EQ(Stored("pizza_mode_booster_data_v4"), kFreshBoosters);

  for (bool done : {Tutorial().IsCompleteTutFirstJoin(), Tutorial().IsCompleteTutFirstDough(),
                    Tutorial().IsCompleteTutFirstPizzaComplete(), Tutorial().IsCompleteTutPeperoni()})
    EXPECT_FALSE(done);
  Tutorial().SaveData();
  EXPECT_EQ(Stored("TutorialData"), kFreshTutorial);
}

// The direct assignments change memory only. SetBoosterPromoted then saves the whole progress
// record, so one string shows all the changed fields.
TEST_F(PizzaRecordsTest, SavedFieldsAndBoosterOverridesAreWrittenUnderTheirOwnNames) {
  PizzaController& pizza = StartKitchen();
  pizza.cachedData.pendingDough = 2;
  pizza.cachedData.totalPizzaMade = 7;
  pizza.cachedData.halfHalfUnlocked = true;
  pizza.cachedData.nextPizzaRefill = 1767270000;
  pizza.SetBoosterPromoted();
  EXPECT_EQ(Stored("pizza_mode_data"),
            R"({"lstUnlockedIngredient":["TomatoSauce"],)"
            R"("dicPizzaDough":{"0":true,"1":true,"2":true,"3":true,"4":true,"5":true},)"
            R"("pendingDough":2,"nextPizzaRefill":1767270000,"totalPizzaMade":7,"halfHalfUnlocked":true,)"
            R"("boosterPromoted":true})");

  // The values are positional: type 1, effect 6, cost 20 and duration 2.5, as the stored object
  // below shows by name.
  pizza.boosterCachedData.SetBoosterActiveValue(EPizzaBooster::FastBake, BoosterConfig{1, 6, 20, 2.5f});
  pizza.SaveBoosterData();
  EXPECT_EQ(Stored("pizza_mode_booster_data_v4"),
            R"({"dicExpireBooster":{"MoreDough":0,"FastBake":0,"AutoToping":0,"ExtraTips":0,"MoreCustomer":0},)"
            R"("dicActivedBooster":{"FastBake":{"boosterType":1,"effectValue":6,"activeCost":20,"effectDuration":2.5}}})");
  // The override has to survive the reload and take precedence over the asset, while a booster
  // without one still gets the asset's record.
  PizzaController& again = ReloadAt(kNoon);
  ASSERT_NE(again.GetBoosterConfig(EPizzaBooster::FastBake), nullptr);
  EXPECT_EQ(again.GetBoosterConfig(EPizzaBooster::FastBake)->effectValue, 6) << "the override, not the asset's 8";
  EXPECT_EQ(again.GetBoosterConfig(EPizzaBooster::ExtraTips)->effectValue, 1) << "the asset's record";
}

TEST_F(PizzaRecordsTest, AStoredRecordIsCompletedWithoutTouchingWhatItHolds) {
  // The record lacks the sauce, slots 3 to 5 and two flags, and it holds a field the kitchen does
  // not know. The refill time is a minute after the start, so no due dough fills slots 0 and 2.
  Store("pizza_mode_data",
        R"({"lstUnlockedIngredient":["Mozzarella"],"dicPizzaDough":{"0":false,"1":true,"2":false},)"
        R"("pendingDough":0,"nextPizzaRefill":1767268860,"totalPizzaMade":3,"somethingOld":5})");
  Store("pizza_mode_booster_data_v4", R"({"dicExpireBooster":{"AutoToping":4}})");
  PizzaController& pizza = StartKitchen();
  // What is missing is appended: the sauce goes after Mozzarella instead of first. The unknown
  // field is gone after the save at the end of the load.
  EXPECT_EQ(Stored("pizza_mode_data"),
            R"({"lstUnlockedIngredient":["Mozzarella","TomatoSauce"],)"
            R"("dicPizzaDough":{"0":false,"1":true,"2":false,"3":true,"4":true,"5":true},)"
            R"("pendingDough":0,"nextPizzaRefill":1767268860,"totalPizzaMade":3,"halfHalfUnlocked":false,)"
            R"("boosterPromoted":false})")
      << "slots 3 to 5 added full, the others as stored (the next dough is due at 12:01)";
  // Slot 1 as stored plus the added slots 3, 4 and 5; the used slots 0 and 2 stay empty.
  EXPECT_EQ(pizza.GetValidDough(), 4);
  pizza.SaveBoosterData();
  // AutoToping keeps its 4 uses and its place at the front, and the other boosters are added
  // behind it at 0.
  EXPECT_EQ(Stored("pizza_mode_booster_data_v4"),
            R"({"dicExpireBooster":{"AutoToping":4,"MoreDough":0,"FastBake":0,"ExtraTips":0,"MoreCustomer":0},)"
            R"("dicActivedBooster":{}})");
}

// Pairs a record key with the check of what a fresh start means for that record, since each of the
// three is read by different calls.
struct CorruptCase {
  std::string key;
  std::function<void(PizzaTest&)> check;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base next to the one from PizzaTest.
class PizzaCorruptRecordTest : public PizzaTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(PizzaCorruptRecordTest, AnUnreadableRecordIsKeptAsideAndTheKitchenStartsFresh) {
  const CorruptCase& c = GetParam();
  // The closing brace is missing, so the text cannot be parsed as JSON whichever record it is
  // stored for.
  Store(c.key, R"({"pendingDough":"many")");
  // The records are read while the kitchen starts, so the capture has to exist before that.
  engine::LogCapture log;
  StartKitchen();
  EXPECT_TRUE(log.Contains("\"" + c.key + "\" could not be read")) << log.All();
  // The bad text is kept unchanged under the key plus ".corrupt", so the fresh record that takes
  // its place does not destroy it.
  EXPECT_EQ(Stored(c.key + ".corrupt"), R"({"pendingDough":"many")");
  c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Records, PizzaCorruptRecordTest,
    ::testing::Values(
        CorruptCase{"pizza_mode_data",
                    [](PizzaTest& t) {
                      (void)t;
                      auto* pizza = PizzaController::Instance();
                      EXPECT_EQ(pizza->GetValidDough(), 6);
                      EXPECT_TRUE(pizza->IsIngredientUnlocked(EPizzaIngredient::TomatoSauce));
                    }},
        CorruptCase{"pizza_mode_booster_data_v4",
                    [](PizzaTest&) {
                      auto* pizza = PizzaController::Instance();
                      // Fresh boosters all stand at 0, which is active for MoreDough because its
                      // key exists and inactive for AutoToping because no uses are left.
                      EXPECT_TRUE(pizza->IsBoosterActive(EPizzaBooster::MoreDough));
                      EXPECT_FALSE(pizza->IsBoosterActive(EPizzaBooster::AutoToping));
                    }},
        CorruptCase{"TutorialData",
                    [](PizzaTest&) { EXPECT_FALSE(PizzaTutorialController::Instance()->IsCompleteTutFirstJoin()); }}),
    [](const auto& info) {
      // Only letters and digits of the key go into the test name, so pizza_mode_data becomes
      // pizzamodedata.
      std::string name;
      for (char ch : info.param.key)
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

// Setting a step does not save it; CompletePizza writes the tutorial record along with the
// progress. A reload before that loses the steps, a reload after it keeps them.
TEST_F(PizzaRecordsTest, TutorialStepsLiveInMemoryUntilAPizzaIsCompleted) {
  StartKitchen();
  Tutorial().SetCompleteTutFirstJoin();
  Tutorial().SetCompleteTutFirstDough();
  ReloadAt(kNoon);
  EXPECT_FALSE(Tutorial().IsCompleteTutFirstJoin()) << "a player who leaves before a completed pizza sees it again";

  // This one call also sets the steps before it, which is why the box and spare steps read as done
  // without being set one by one.
  Tutorial().SetCompleteTutFirstPizzaComplete();
  EXPECT_TRUE(Tutorial().IsCompleteTutBox());
  EXPECT_FALSE(Tutorial().IsCompleteTutPeperoni()) << "every flag but the pepperoni step";
  Pizza().CompletePizza(0);
  EXPECT_EQ(Stored("TutorialData"),
            R"({"tutFirstJoin":true,"tutFirstDough":true,"tutFirstRoller":true,"tutFirstSauce":true,)"
            R"("tutFirstSpare":true,"tutBaker":true,"tutPreCut":true,"tutCut":true,"tutBox":true,)"
            R"("tutFirstPizzaComplete":true,"tutPeperoni":false})");
  EXPECT_EQ(Pizza().sessionPizzaCount, 1);
  ReloadAt(kNoon);
  EXPECT_TRUE(Tutorial().IsCompleteTutFirstSpare());
  EXPECT_EQ(Pizza().GetCompletedPizza(), 1);
  // The completed count comes from the saved record, while the session count is not stored and
  // starts again with the new controller.
  EXPECT_EQ(Pizza().sessionPizzaCount, 0) << "counted since the controller was made";
}

TEST_F(PizzaRecordsTest, BoosterAndGuideHintsFollowTheCompletedPizzas) {
  StartKitchen();
  struct Row {
    int completed;
    bool booster;
    bool guides;
  };
  // The switch lies at 5 completed pizzas: 4 still shows the topping and cut guides, and 5 turns
  // them off and the booster hint on.
  for (Row row : {Row{0, false, true}, Row{4, false, true}, Row{5, true, false}, Row{9, true, false}}) {
    Pizza().cachedData.totalPizzaMade = row.completed;
    EXPECT_EQ(Tutorial().ActiveBooster(), row.booster) << row.completed;
    EXPECT_EQ(Tutorial().ShowToppingSupport(), row.guides) << row.completed;
    EXPECT_EQ(Tutorial().ShowCutLineSupport(), row.guides) << row.completed;
  }
  EXPECT_EQ(&Tutorial(), PizzaTutorialController::Instance());
  // The cast gives both sides the same pointer type, so the comparison shows that the two
  // singletons are one object.
  EXPECT_EQ(static_cast<Quelt::TutorialController*>(&Tutorial()), Quelt::TutorialController::Instance())
      << "also the kitchen's shared tutorial controller";
}

}  // namespace
}  // namespace pizzatest
