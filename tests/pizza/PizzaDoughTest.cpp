// The dough stock: six slots and the pending surplus, the refill clock on the
// wall clock (at load and on every game tick), and taking dough.
#include <gtest/gtest.h>

#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

class PizzaDoughTest : public PizzaTest {
 protected:
  // Looks at the six slots only. The call without an index also counts the pending dough and may
  // move some of it onto the table, so it cannot tell what the slots hold.
  int filledSlots() {
    int n = 0;
    for (int i = 0; i < 6; ++i) n += Pizza().GetValidDough(i) ? 1 : 0;
    return n;
  }
};

TEST_F(PizzaDoughTest, TakingFromAFullStockStartsTheClockAndChargesTheDough) {
  PizzaController& pizza = StartKitchen();
  // Enough for two charges of 50: the coins go 120, 70, 20, and the third take below must leave
  // the 20 alone.
  pizza.localCoin = 120;
  int updates = 0;
  pizza.OnDoughUpdate.Add([&] { ++updates; });
  pizza.UseDough(2);
  EXPECT_FALSE(pizza.GetValidDough(2));
  EXPECT_EQ(pizza.GetValidDough(), 5);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 2));
  // The clock is kept as a stored timestamp and as a date; both must name the same moment.
  EXPECT_EQ(pizza.nextRefillTime, DateTimeHelper::ParseUnixTimestampNormal(At(12, 2)));
  EXPECT_EQ(pizza.GetNextRefillTime(), "02:00");
  EXPECT_EQ(pizza.localCoin, 70) << "the authored dough cost of 50";
  EXPECT_EQ(pizza.suppliesUsed, -50);

  // One minute into the two-minute wait: restarting the clock here would give 12:03.
  SetNow(At(12, 1));
  pizza.UseDough(3);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 2)) << "a dough taken below six leaves the clock alone";

  pizza.UseDough(3);
  EXPECT_EQ(pizza.GetValidDough(), 4) << "an empty slot gives nothing";
  EXPECT_EQ(pizza.localCoin, 20) << "and charges nothing";
}

struct RefillRow {
  const char* name;
  int taken;             // dough taken at 12:00 from six
  int reloadMinute;      // reload at 12:mm
  int doughAfter;
  int64_t nextRefill;    // stored next refill after the reload
};

class PizzaRefillTableTest : public PizzaTest, public ::testing::WithParamInterface<RefillRow> {};

TEST_P(PizzaRefillTableTest, ReloadAddsTheDoughThatCameDue) {
  const RefillRow& row = GetParam();
  PizzaController& pizza = StartKitchen();
  for (int i = 0; i < row.taken; ++i) pizza.UseDough(i);
  // The reload reads the stored data, so the taken dough has to be saved first or it would come
  // back as a full stock.
  pizza.SaveData();  // as a completed pizza would
  PizzaController& again = ReloadAt(At(12, row.reloadMinute));
  EXPECT_EQ(again.GetValidDough(), row.doughAfter);
  EXPECT_EQ(again.cachedData.nextPizzaRefill, row.nextRefill);
  // Looks into the saved text itself, because the loaded object would show the advanced clock even
  // if it had not been written back.
  EXPECT_EQ(Stored("pizza_mode_data").find("\"nextPizzaRefill\":" + std::to_string(row.nextRefill)) != std::string::npos,
            true)
      << "saved after the load";
}

// One dough comes due every two minutes from 12:02, and counting stops at six. Three taken and a
// reload at 12:03 gives 3 + 1 = 4 with the next at 12:04. Six taken and an hour away uses 12:02 to
// 12:12, which leaves the clock at 12:14 although more time has passed.
INSTANTIATE_TEST_SUITE_P(Dough, PizzaRefillTableTest,
                         ::testing::Values(RefillRow{"TwoTakenFiveMinutes", 2, 5, 6, At(12, 6)},
                                           RefillRow{"OneTakenFiveMinutes", 1, 5, 6, At(12, 4)},
                                           RefillRow{"ThreeTakenThreeMinutes", 3, 3, 4, At(12, 4)},
                                           RefillRow{"OneTakenOneMinute", 1, 1, 5, At(12, 2)},
                                           RefillRow{"SixTakenAnHour", 6, 60, 6, At(12, 14)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PizzaDoughTest, TheRefillRunsOnEveryGameTickDuringPlay) {
  PizzaController& pizza = StartKitchen();
  pizza.UseDough(0);
  pizza.UseDough(1);
  int updates = 0;
  pizza.OnDoughUpdate.Add([&] { ++updates; });
  // One second before the dough is due nothing may happen; at 12:02 exactly it arrives.
  SetNow(At(12, 1, 59));
  GameTick();
  EXPECT_EQ(pizza.GetValidDough(), 4);
  EXPECT_EQ(updates, 0);
  SetNow(At(12, 2));
  GameTick();
  EXPECT_EQ(pizza.GetValidDough(), 5);
  EXPECT_TRUE(pizza.GetValidDough(0)) << "the first empty slot";
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 4));
  // Many intervals have passed, but only one slot is empty. The dough due at 12:04 fills it, the
  // clock moves on one step to 12:06, and the next tick adds nothing.
  SetNow(At(12, 30));
  GameTick();
  EXPECT_EQ(pizza.GetValidDough(), 6);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 6)) << "the clock stops at a full stock";
  GameTick();
  EXPECT_EQ(pizza.GetValidDough(), 6);
}

TEST_F(PizzaDoughTest, AddedDoughFillsEmptySlotsAndSpillsIntoPending) {
  PizzaController& pizza = StartKitchen();
  pizza.UseDough(1);
  pizza.UseDough(4);
  // Two of the six fill slots 1 and 4 and the other four wait, so the total is 6 + 4 = 10.
  pizza.AddDoughCount(6);
  EXPECT_TRUE(pizza.GetValidDough(1));
  EXPECT_TRUE(pizza.GetValidDough(4));
  EXPECT_EQ(pizza.cachedData.pendingDough, 4);
  EXPECT_EQ(pizza.GetValidDough(), 10);

  SetNow(At(13, 0));
  GameTick();
  EXPECT_EQ(pizza.GetValidDough(), 10) << "a stock above six never refills";

  pizza.UseDough(0);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 2)) << "taking from 10 starts no clock";
  // The order of these checks matters: asking for one slot leaves the pending dough where it is,
  // while the count on the next line refills slot 0 from it.
  EXPECT_FALSE(pizza.GetValidDough(0));
  EXPECT_EQ(pizza.GetValidDough(), 9) << "counting for an order moves a pending dough onto the table";
  EXPECT_TRUE(pizza.GetValidDough(0));
  EXPECT_EQ(pizza.cachedData.pendingDough, 3);
}

TEST_F(PizzaDoughTest, ACountOfSevenTakesWithoutStartingTheClock) {
  PizzaController& pizza = StartKitchen();
  pizza.AddDoughCount(1);
  ASSERT_EQ(pizza.GetValidDough(), 7);
  pizza.UseDough(5);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, 0);
  // Counting also moves the pending dough into slot 5, so the next take starts from six filled
  // slots with nothing pending.
  EXPECT_EQ(pizza.GetValidDough(), 6);
  pizza.UseDough(0);
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 2)) << "from six again the clock starts";
}

TEST_F(PizzaDoughTest, TheFreeTakeUsesTheFirstFilledSlotAndNothingWithoutOne) {
  PizzaController& pizza = StartKitchen();
  pizza.localCoin = 100;
  pizza.UseDough();
  EXPECT_FALSE(pizza.GetValidDough(0));
  EXPECT_EQ(pizza.localCoin, 100) << "no charge";
  EXPECT_EQ(pizza.cachedData.nextPizzaRefill, At(12, 2));
  // The first take left five filled slots, so five more empty the table exactly.
  for (int i = 0; i < 5; ++i) pizza.UseDough();
  EXPECT_EQ(filledSlots(), 0);
  int updates = 0;
  pizza.OnDoughUpdate.Add([&] { ++updates; });
  // With no filled slot the take does nothing, so the listeners are not told either.
  pizza.UseDough();
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(pizza.GetValidDough(), 0);
}

}  // namespace
}  // namespace pizzatest
