// Pizza orders: the requirement, the accuracy, the price, the texts, the
// running record of a made pizza and the draw of the next order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/ConfigAsset.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataPizzaConvensation.h"
#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

using I = EPizzaIngredient;

// Builds a wording without any topping list. The toppings argument is only the number the wording
// asks for, and the default full text has two placeholders whatever that number is, so a test that
// checks texts passes its own strings.
OrderTextConfig Wording(int toppings, bool half = false, bool noSauce = false, bool noCheese = false,
                        std::string full = "order {0} {1}", std::string talk = "talk") {
  OrderTextConfig c;
  c.toppingCount = toppings;
  c.halfHalf = half;
  c.noSauce = noSauce;
  c.noCheese = noCheese;
  c.txtFull = std::move(full);
  c.txtConvensation = std::move(talk);
  return c;
}

// The cut and bake texts stay empty, so these orders serve the requirement, scoring and price
// tests, not the text tests. cutting counts slices while the first argument of Made counts cut
// lines, two slices to a line: the default 8 is met by Made(4, ...).
PizzaOrder Ordered(std::vector<I> toppings, int cutting = 8, int bake = 1, bool half = false, bool noSauce = false,
                   bool noCheese = false) {
  return PizzaOrder(Wording(static_cast<int>(toppings.size()), half, noSauce, noCheese), CutTextConfig{cutting, "", ""},
                    BakeTextConfig{bake, "", ""}, std::move(toppings));
}

// The requirement is worked out when the order is constructed, so each case here only builds an
// order and reads dicIngredient.
TEST(PizzaRequirementTest, CheeseThenSauceThenToppingsAtEighteenOrNineOnHalfHalf) {
  PizzaOrder whole = Ordered({I::Olive, I::Pepperoni});
  using Entries = std::vector<std::pair<I, int>>;
  // Comparing the entries as a vector checks their order as well as their amounts: cheese comes
  // first, then sauce, then the toppings in the order they were asked for.
  const Entries expected = {{I::Mozzarella, 18}, {I::TomatoSauce, 18}, {I::Olive, 18}, {I::Pepperoni, 18}};
  EXPECT_EQ(Entries(whole.dicIngredient.begin(), whole.dicIngredient.end()), expected);

  // Half and half lowers each entry from 18 to 9, cheese and sauce included, not just the two
  // toppings that share the pizza.
  PizzaOrder half = Ordered({I::Pepperoni, I::Sausage}, 8, 1, true);
  ASSERT_EQ(half.dicIngredient.size(), 4u);
  for (const auto& [ingredient, required] : half.dicIngredient) EXPECT_EQ(required, 9) << engine::EnumToString(ingredient);

  // With sauce and cheese both refused they get no entry at all rather than an entry of 0, so the
  // onion stands alone.
  PizzaOrder bare = Ordered({I::Onion}, 8, 1, false, true, true);
  EXPECT_EQ(bare.dicIngredient.size(), 1u);
}

// One scoring case. The name becomes part of the test's name, so it has to be unique and made of
// letters, digits or underscores, which is what GoogleTest accepts.
struct AccuracyRow {
  const char* name;
  PizzaOrder ordered;
  PizzaOrder made;
  float accuracy;
};

class PizzaAccuracyTest : public ::testing::TestWithParam<AccuracyRow> {};

TEST_P(PizzaAccuracyTest, ScoresTheMadePizzaAgainstTheOrder) {
  const AccuracyRow& row = GetParam();
  // 5 is the number of oven passes from which a pizza counts as burnt, and 12.5 is the time left,
  // which only has to be above zero here.
  EXPECT_FLOAT_EQ(row.ordered.GetOrderAccuracy(row.made, 5, 12.5f), row.accuracy);
}

// The rows pin down one rule. Required ingredients share 60 points equally, and each earns its
// share times made / required, capped at twice the share. A matching cut and bake bring 40
// together. Each ingredient that was not ordered costs half a share once, however much of it was
// applied. The total does not drop below 0, and a burnt pizza scores 0.
std::vector<AccuracyRow> AccuracyRows() {
  // Three required entries make a share of 60 / 3 = 20, so an extra costs 10 in the rows that use
  // this order. The half-and-half row has four entries at 15 each, and the onion-only rows have
  // one entry worth the full 60.
  const PizzaOrder pepperoni = Ordered({I::Pepperoni});  // cheese, sauce, pepperoni; 8 slices, 1 pass
  // WorkedExample: cheese 18/18 gives 20, sauce 27/18 gives 30, pepperoni 9/18 gives 10, the
  // unordered olive takes 10, and cut and bake add 40, which makes 90. EverythingDoubled: 3 x 40 +
  // 40 = 160, also the ceiling, since 90 of cheese counts no more than 36.
  // WrongCutAndBakeWithOnlyExtras would reach -20 and is held at 0. OneToppingAloneInThirds gets
  // 6/18 of 60, so 20, with nothing for cut or bake.
  return {
      {"WorkedExample", pepperoni,
       Made(4, 1, {{I::Mozzarella, 18}, {I::TomatoSauce, 27}, {I::Pepperoni, 9}, {I::Olive, 2}}), 90.0f},
      {"ExactEverything", pepperoni, Made(4, 1, {{I::Mozzarella, 18}, {I::TomatoSauce, 18}, {I::Pepperoni, 18}}), 100.0f},
      {"EverythingDoubled", pepperoni, Made(4, 1, {{I::Mozzarella, 36}, {I::TomatoSauce, 36}, {I::Pepperoni, 36}}),
       160.0f},
      {"MoreThanDoubledCountsAsDoubled", pepperoni,
       Made(4, 1, {{I::Mozzarella, 90}, {I::TomatoSauce, 36}, {I::Pepperoni, 40}}), 160.0f},
      {"FiveOvenPassesIsBurnt", pepperoni, Made(4, 5, {{I::Mozzarella, 18}, {I::TomatoSauce, 18}, {I::Pepperoni, 18}}),
       0.0f},
      {"WrongCutAndBakeWithOnlyExtras", pepperoni, Made(3, 2, {{I::Olive, 18}, {I::Onion, 4}}), 0.0f},
      {"NothingMadeButCutAndBakeRight", pepperoni, Made(4, 1, {}), 40.0f},
      {"AnExtraCostsHalfAWeightOnce", pepperoni,
       Made(4, 1, {{I::Mozzarella, 18}, {I::TomatoSauce, 18}, {I::Pepperoni, 18}, {I::Olive, 30}}), 90.0f},
      {"HalfHalfAtNineEach", Ordered({I::Pepperoni, I::Sausage}, 6, 2, true),
       Made(3, 2, {{I::Mozzarella, 9}, {I::TomatoSauce, 9}, {I::Pepperoni, 9}, {I::Sausage, 9}}), 100.0f},
      {"OneToppingAloneWeighsSixty", Ordered({I::Onion}, 8, 1, false, true, true), Made(4, 1, {{I::Onion, 36}}),
       160.0f},
      {"OneToppingAloneInThirds", Ordered({I::Onion}, 8, 1, false, true, true), Made(0, 0, {{I::Onion, 6}}),
       60.0f * (6.0f / 18.0f)},
  };
}

INSTANTIATE_TEST_SUITE_P(Accuracy, PizzaAccuracyTest, ::testing::ValuesIn(AccuracyRows()),
                         [](const auto& info) { return std::string(info.param.name); });

// Both guards come before the weighing: an exact pizza scores nothing once the time is gone, and
// an order that requires nothing has no entries to share the 60 points.
TEST(PizzaAccuracyGuardTest, ARunOutClockAndAnEmptyRequirementScoreZero) {
  const PizzaOrder ordered = Ordered({I::Pepperoni});
  const PizzaOrder made = Made(4, 1, {{I::Mozzarella, 18}, {I::TomatoSauce, 18}, {I::Pepperoni, 18}});
  EXPECT_FLOAT_EQ(ordered.GetOrderAccuracy(made, 5, 0.0f), 0.0f);
  // The time left is only compared with zero and does not scale the score, so a hundredth still
  // gives the full 100.
  EXPECT_FLOAT_EQ(ordered.GetOrderAccuracy(made, 5, 0.01f), 100.0f);
  EXPECT_FLOAT_EQ(ordered.GetOrderAccuracy(made, 2, 1.0f), 100.0f) << "one pass below the burn limit";

  // Four cut lines and one pass match this order and would be worth 40, yet the result is 0
  // because the empty requirement is caught first.
  PizzaOrder nothing = Ordered({}, 8, 1, false, true, true);
  ASSERT_TRUE(nothing.dicIngredient.empty());
  EXPECT_FLOAT_EQ(nothing.GetOrderAccuracy(Made(4, 1, {{I::Olive, 18}}), 5, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(nothing.GetAccuracy(DeliveryOrder{})->totalAccuracy, 0.0f) << "the shared dish scoring is unused";
}

// The side alternates here with the number of different ingredients on the pizza: none gives Left,
// sauce alone gives Right, sauce and olive give Left again. The second olive changes no side
// because it only raises an existing count.
TEST(PizzaStatusTest, CountsApplicationsListsToppingsOnceAndPicksTheHalfForTheNextTopping) {
  engine::Runtime runtime;  // the ingredient asset; no kitchen to charge
  PizzaStatus status;
  EXPECT_EQ(status.GetHalfHalfSide(), EHalfHalfSide::Left);
  status.AddIngredient(I::TomatoSauce);
  EXPECT_EQ(status.GetHalfHalfSide(), EHalfHalfSide::Right);
  status.AddIngredient(I::Olive);
  status.AddIngredient(I::Olive);
  EXPECT_EQ(status.GetHalfHalfSide(), EHalfHalfSide::Left);
  status.AddIngredient(I::Pepperoni);
  status.AddIngredient(I::Olive);
  // The count holds all three olive applications, although the last came after the pepperoni. An
  // ingredient that was never applied reads as 0.
  EXPECT_EQ(status.GetIngredientCount(I::Olive), 3);
  EXPECT_EQ(status.GetIngredientCount(I::Mozzarella), 0);
  // The list keeps the order of first application and leaves out the sauce, which is counted as an
  // ingredient but not as a topping.
  EXPECT_EQ(status.lstToping, (std::vector<I>{I::Olive, I::Pepperoni}));
  EXPECT_EQ(status.GetToppingCount(), 2);
  // Each cut line gives two slices, so 3 lines become a cutting of 6 in the order made from this
  // status. The oven passes are taken over unchanged.
  status.cutLine = 3;
  status.bakeTime = 2;
  PizzaOrder made = status.GetDeleveryOrder();
  EXPECT_EQ(made.cutting, 6);
  EXPECT_EQ(made.bakeTime, 2);
  // Sauce, olive and pepperoni: one entry per ingredient, not one per application.
  EXPECT_EQ(made.dicIngredient.size(), 3u);
}

// The price is the sum of the first cost number of each required ingredient, halved for half and
// half, plus the dough, which is added after the halving and so is never halved itself.
TEST(PizzaPriceTest, RequiredPricesHalvedOnHalfHalfPlusTheDough) {
  PizzaCostConfig costs;
  costs.baseDoughPrice = 5000;
  costs.dicCostConfigs[I::Mozzarella] = {2000, 1};
  costs.dicCostConfigs[I::TomatoSauce] = {2000, 1};
  // The odd price makes the halving round: 2000 + 2000 + 4001 = 8001, and integer division gives
  // 4000, so the half-and-half order costs 9000.
  costs.dicCostConfigs[I::Pepperoni] = {4001, 2};
  EXPECT_EQ(costs.GetOrderPrice(Ordered({I::Pepperoni})), 2000 + 2000 + 4001 + 5000);
  EXPECT_EQ(costs.GetOrderPrice(Ordered({I::Pepperoni}, 8, 1, true)), (2000 + 2000 + 4001) / 2 + 5000);
  EXPECT_EQ(costs.GetOrderPrice(Ordered({I::Olive}, 8, 1, false, false, true)), 2000 + 5000) << "no cost entry adds 0";
}

// Both texts are joined from order, cut and bake wording with single spaces. The bake part is
// added only from two passes, so "Baked once." is given here but must not appear.
TEST(PizzaTextTest, TheBakeWordingJoinsFromTwoPasses) {
  engine::Runtime runtime;  // the ingredient names
  OrderTextConfig order = Wording(2, false, false, false, "With {0} and {1}.", "I want {0} and {1}!");
  PizzaOrder once(order, CutTextConfig{8, "8 slices.", "In eight."}, BakeTextConfig{1, "Baked once.", "Once."},
                  {I::Pepperoni, I::Olive});
  // The format keeps its placeholders, while GetTextFull puts in the ingredient names in the order
  // of the topping list.
  EXPECT_EQ(once.GetFullTextFormat(), "With {0} and {1}. 8 slices.");
  EXPECT_EQ(once.GetTextFull(), "With Pepperoni and Olive. 8 slices.");
  PizzaOrder twice(order, CutTextConfig{8, "8 slices.", "In eight."}, BakeTextConfig{2, "Baked twice.", "Twice!"},
                   {I::Pepperoni, I::Olive});
  EXPECT_EQ(twice.GetFullTextFormat(), "With {0} and {1}. 8 slices. Baked twice.");
  // The spoken text follows the same joining rule but takes the second text of each config.
  EXPECT_EQ(twice.GetTextConvensation(), "I want Pepperoni and Olive! In eight. Twice!");

  PizzaOrder plain(Wording(0, false, false, false, "Cheese pizza.", "Cheese!"), CutTextConfig{4, "4 slices.", "Four."},
                   BakeTextConfig{1, "", ""}, {});
  EXPECT_EQ(plain.GetTextFull(), "Cheese pizza. 4 slices.") << "no topping: the format as it is";
  // Five toppings exceed the limit of four, and the whole text becomes empty, including the cut
  // part that needs no topping names.
  PizzaOrder many(order, CutTextConfig{8, "x", "y"}, BakeTextConfig{1, "", ""},
                  {I::Pepperoni, I::Olive, I::Onion, I::Sausage, I::Mushroom});
  EXPECT_EQ(many.GetTextFull(), "") << "more than four toppings";
  EXPECT_EQ(many.GetTextConvensation(), "");
  EXPECT_TRUE(once.orderConvensation.lstTxtOrder.empty()) << "a random order has no spoken lines";
}

using PizzaDrawTest = PizzaTest;

// The number of completed pizzas is the index into the script: 0, 1 and 2 serve its three entries,
// and from 3 on the draw is random.
TEST_F(PizzaDrawTest, ScriptedOrdersComeFirstThenRandomOnes) {
  PizzaController& pizza = StartKitchen();
  const auto& script = DataSystem::Get<DataPizzaConvensation>().lstFixedOrder;
  ASSERT_EQ(script.size(), 3u);
  for (int completed = 0; completed < 3; ++completed) {
    // Set directly so that the loop can reach each script entry without making pizzas, which would
    // also change other state.
    pizza.cachedData.totalPizzaMade = completed;
    pizza.GetNewOrder(false);
    ASSERT_TRUE(pizza.currentOrder);
    // A scripted order carries no order wording. The tests here use that to tell it from a random
    // one.
    EXPECT_FALSE(pizza.currentOrder->orderTextConfig.has_value()) << completed;
    EXPECT_EQ(pizza.currentOrder->lstToping, script[static_cast<size_t>(completed)].lstTopping);
    EXPECT_EQ(pizza.currentOrder->cutting, script[static_cast<size_t>(completed)].fixedCut);
    EXPECT_EQ(pizza.currentOrder->lstFixedOrder, script[static_cast<size_t>(completed)].lstFixedOrder);
    ASSERT_EQ(pizza.currentOrder->orderConvensation.lstTxtOrder.size(), 2u);
    EXPECT_EQ(pizza.currentOrder->orderConvensation.lstTxtOrder.back().text,
              Helper::GetI2Translation(script[static_cast<size_t>(completed)].lstFixedOrder.back()));
  }
  pizza.cachedData.totalPizzaMade = 3;
  pizza.GetNewOrder(false);
  EXPECT_TRUE(pizza.currentOrder->orderTextConfig.has_value()) << "random from the end of the script";

  const PizzaOrder first(script[0]);
  EXPECT_TRUE(first.noCheese) << "the first pizza teaches the sauce alone";
  // Without cheese the requirement begins with the sauce. Wrapping the first key in a vector lets
  // it be compared in the same form as the topping lists.
  EXPECT_EQ(std::vector<I>(1, first.dicIngredient.begin()->first), std::vector<I>{I::TomatoSauce});
}

// The kitchen's price after a draw has to equal what the ingredient asset works out for the same
// order, for scripted and random orders alike.
TEST_F(PizzaDrawTest, EveryOrderIsPricedByTheRuleWhenDrawn) {
  PizzaController& pizza = StartKitchen();
  const DataIngredient& data = DataSystem::Get<DataIngredient>();
  pizza.GetNewOrder(false);
  EXPECT_EQ(pizza.GetOrderPrice(), data.GetOrderPrice(*pizza.currentOrder));
  EXPECT_EQ(pizza.GetOrderPrice(), 2000 + 5000) << "the first scripted order: sauce and dough";
  // Eight completed pizzas lie past the script, so the next draw is random. Its exact price
  // depends on the draw, which is why only the dough price of 5000 is used as a lower bound.
  pizza.cachedData.totalPizzaMade = 8;
  pizza.UnlockIngredient(EPizzaIngredient::Mozzarella);
  pizza.UnlockIngredient(EPizzaIngredient::Pepperoni);
  pizza.GetNewOrder(false);
  EXPECT_GT(pizza.GetOrderPrice(), 5000);
  EXPECT_EQ(pizza.GetOrderPrice(), data.GetOrderPrice(*pizza.currentOrder));
}

// A re-take brings back the order just served and lowers the completed count from 1 to 0, so
// completing it again ends at 1 and not 2.
TEST_F(PizzaDrawTest, AReTakeServesTheLastOrderAgainAndCountsOneLess) {
  PizzaController& pizza = StartKitchen();
  pizza.GetNewOrder(true);
  ASSERT_TRUE(pizza.currentOrder) << "a re-take with nothing served draws a normal order";
  EXPECT_EQ(pizza.GetCompletedPizza(), 0);
  const auto served = pizza.currentOrder;
  pizza.CompletePizza(0);
  EXPECT_EQ(pizza.GetCompletedPizza(), 1);  // what the counter's unlock check asks first
  int updates = 0;
  // Added after the first draw and the completion, so the count covers the re-take alone, which
  // has to notify exactly once.
  pizza.OnDoughUpdate.Add([&] { ++updates; });
  pizza.GetNewOrder(true);
  EXPECT_EQ(pizza.currentOrder, served);
  EXPECT_EQ(pizza.cachedData.totalPizzaMade, 0);
  EXPECT_EQ(updates, 1);
  pizza.CompletePizza(0);
  EXPECT_EQ(pizza.GetCompletedPizza(), 1) << "the same order does not count twice";
}

// A small wording asset: keys 1 and 3, two cuts, two bakes.
DataPizzaConvensation SmallTalk() {
  DataPizzaConvensation talk;
  // The keys are compared with the number of unlocked ingredients. At 5, the keys 1 and 3 can be
  // drawn and 6 cannot, so the "three" wording must stay out of the results.
  talk.dicOrderConfigs[1] = {Wording(0, false, false, true, "tomato")};
  talk.dicOrderConfigs[3] = {Wording(1, false, false, false, "one {0}"), Wording(2, true, false, false, "half {0} {1}")};
  talk.dicOrderConfigs[6] = {Wording(3, false, false, false, "three")};
  talk.dicCutConfigs[4] = {CutTextConfig{4, "four", ""}};
  // Two wordings under one key make the choice within a key visible, as a draw of 8 can end in
  // either text.
  talk.dicCutConfigs[8] = {CutTextConfig{8, "eight", ""}, CutTextConfig{8, "eight again", ""}};
  talk.dicBakeConfigs[1] = {BakeTextConfig{1, "once", ""}};
  talk.dicBakeConfigs[2] = {BakeTextConfig{2, "twice", ""}};
  return talk;
}

// The test repeats the draw by hand from the same seed and compares the results. This ties the
// controller to one sequence: order key, order wording, cut key, cut wording, bake key, bake
// wording, then the toppings. A call added, dropped or moved in the draw shifts the numbers after
// it.
TEST_F(PizzaDrawTest, ARandomOrderIsDrawnStepByStepFromTheSharedSource) {
  ConfigAsset<DataPizzaConvensation>::Set(SmallTalk());
  PizzaController& pizza = StartKitchen();
  pizza.cachedData.totalPizzaMade = 10;
  for (I ingredient : {I::Mozzarella, I::Olive, I::Pepperoni, I::Onion})
    pizza.cachedData.UnlockIngredient(ingredient);  // k = 5: keys 1 and 3 qualify
  const DataPizzaConvensation& talk = DataSystem::Get<DataPizzaConvensation>();
  // Candidates in the ingredient asset's order: Pepperoni, Olive, Onion.
  const std::vector<I> candidates = {I::Pepperoni, I::Olive, I::Onion};

  for (uint32_t seed : {1u, 7u, 42u, 1234u}) {
    engine::Random::InitState(seed);
    // The upper bound is exclusive: Range(0, 2) gives 0 or 1, which fits as an index into the two
    // qualifying keys.
    const int key = std::vector<int>{1, 3}[static_cast<size_t>(engine::Random::Range(0, 2))];
    const auto& wordings = talk.dicOrderConfigs.at(key);
    const OrderTextConfig& wording = wordings[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(wordings.size())))];
    const int cutKey = std::vector<int>{4, 8}[static_cast<size_t>(engine::Random::Range(0, 2))];
    const auto& cuts = talk.dicCutConfigs.at(cutKey);
    const CutTextConfig& cut = cuts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(cuts.size())))];
    const int bakeKey = std::vector<int>{1, 2}[static_cast<size_t>(engine::Random::Range(0, 2))];
    // Each bake key has a single wording, so the index can only be 0. The call stays so that the
    // replay has one for each step of the draw.
    const BakeTextConfig& bake = talk.dicBakeConfigs.at(bakeKey)[static_cast<size_t>(engine::Random::Range(0, 1))];
    std::vector<I> left = candidates, toppings;
    for (int i = 0; i < wording.toppingCount; ++i) {
      const auto at = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())));
      toppings.push_back(left[at]);
      // Removing the chosen topping prevents duplicates, and the others keep their order because
      // the next index refers to the shortened list. If index 1 takes Olive, then Pepperoni and
      // Onion remain and the next range is 0 to 1.
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    }

    // The replay has used up numbers, so the same seed is set again right before the real draw.
    engine::Random::InitState(seed);
    pizza.GetNewOrder(false);
    const PizzaOrder& order = *pizza.currentOrder;
    ASSERT_TRUE(order.orderTextConfig) << seed;
    EXPECT_EQ(order.orderTextConfig->txtFull, wording.txtFull) << seed;
    EXPECT_EQ(order.cutTextConfig->txtFull, cut.txtFull) << seed;
    EXPECT_EQ(order.bakeTextConfig->txtFull, bake.txtFull) << seed;
    EXPECT_EQ(order.bakeTime, bake.bakeTime) << seed;
    EXPECT_EQ(order.halfHalf, wording.halfHalf) << seed;
    EXPECT_EQ(order.lstToping, toppings) << seed;
    // The sauce is in each qualifying wording and the cheese in all but "tomato". That order has 0
    // + 1 entries, and the half-and-half one has 2 + 2.
    EXPECT_EQ(order.dicIngredient.size(), toppings.size() + (wording.noCheese ? 1u : 2u)) << seed;
  }
}

TEST_F(PizzaDrawTest, ToppingsAreDistinctAndStopWhenTheCandidatesRunOut) {
  DataPizzaConvensation talk = SmallTalk();
  // Without key 1, and with four ingredients unlocked, key 3 is the only one that qualifies, so
  // each draw in the first loop asks for two toppings.
  talk.dicOrderConfigs.erase(1);
  talk.dicOrderConfigs[3] = {Wording(2)};
  talk.dicOrderConfigs[6] = {Wording(3, false, true, true)};
  ConfigAsset<DataPizzaConvensation>::Set(talk);
  PizzaController& pizza = StartKitchen();
  pizza.cachedData.totalPizzaMade = 10;
  for (I ingredient : {I::Mozzarella, I::Olive, I::Pepperoni}) pizza.cachedData.UnlockIngredient(ingredient);
  bool sawEachOrder[2] = {false, false};
  for (uint32_t seed = 1; seed < 40; ++seed) {
    engine::Random::InitState(seed);
    pizza.GetNewOrder(false);
    const auto& toppings = pizza.currentOrder->lstToping;
    ASSERT_EQ(toppings.size(), 2u) << "key 3 with both unlocked toppings";
    EXPECT_NE(toppings[0], toppings[1]);
    // Exactly two toppings are available and both are always taken, so only their order can differ
    // between seeds.
    sawEachOrder[toppings[0] == I::Pepperoni ? 0 : 1] = true;
  }
  EXPECT_TRUE(sawEachOrder[0] && sawEachOrder[1]) << "both orders of the two toppings occur";

  pizza.cachedData.UnlockIngredient(I::Onion);
  pizza.cachedData.UnlockIngredient(I::Sausage);  // k = 6
  // Six names let key 6 qualify by count, but none can be drawn as a topping. Its wording also
  // refuses sauce and cheese, which would leave nothing on the pizza if the draw did not keep the
  // sauce.
  pizza.cachedData.lstUnlockedIngredient = {"TomatoSauce", "Mozzarella", "X", "Y", "Z", "W"};  // six names, no topping
  engine::LogCapture log;
  for (uint32_t seed = 1; seed < 20; ++seed) {
    engine::Random::InitState(seed);
    pizza.GetNewOrder(false);
    EXPECT_FALSE(pizza.currentOrder->dicIngredient.empty()) << "an empty pizza is never ordered";
    EXPECT_TRUE(pizza.currentOrder->lstToping.empty());
  }
  EXPECT_TRUE(log.Contains("keeps its sauce")) << "the wording without sauce and cheese was drawn and named";
}

TEST_F(PizzaDrawTest, ARandomDrawMovesPendingDoughOntoTheTable) {
  PizzaController& pizza = StartKitchen();
  // Past the script, so the call below takes the random path.
  pizza.cachedData.totalPizzaMade = 5;
  // The table is still full with its six dough, so both new ones have to wait as pending. Using
  // slots 0 and 3 does not pull them in; the draw does, and fills exactly those two.
  pizza.AddDoughCount(2);
  pizza.cachedData.UseDough(0);
  pizza.cachedData.UseDough(3);
  ASSERT_EQ(pizza.cachedData.pendingDough, 2);
  pizza.GetNewOrder(false);
  EXPECT_EQ(pizza.cachedData.pendingDough, 0);
  EXPECT_TRUE(pizza.GetValidDough(0));
  EXPECT_TRUE(pizza.GetValidDough(3));
}

TEST_F(PizzaDrawTest, TheKitchenScoresTheMadePizzaAgainstItsOrder) {
  PizzaController& pizza = StartKitchen();
  pizza.GetNewOrder(false);  // the first scripted order: sauce only, 6 slices, one pass
  PizzaStatus status;
  status.cutLine = 3;
  status.bakeTime = 1;
  // Written straight into the map because AddIngredient would charge the kitchen. The sauce is the
  // only required entry, so 18/18 earns the full 60, and cut and bake add 40.
  status.dicIngredient[I::TomatoSauce] = 18;
  EXPECT_FLOAT_EQ(pizza.GetOrderAccuracy(status), 100.0f);
  EXPECT_FALSE(pizza.IsOrderBurned(status));
  EXPECT_FALSE(pizza.IsOrderOvertime()) << "no kitchen clock";
  // Only the passes change, so the fall from 100 to 0 comes from the burn limit of 5 alone.
  status.bakeTime = 5;
  EXPECT_TRUE(pizza.IsOrderBurned(status));
  EXPECT_FLOAT_EQ(pizza.GetOrderAccuracy(status), 0.0f);
  EXPECT_FALSE(pizza.IsHalfHalfOrder());

  // Coins stop at zero, so the starting 10 has to cover the charge for the exact subtraction below
  // to hold.
  pizza.localCoin = 10;
  PizzaStatus charged;
  charged.AddIngredient(I::Pepperoni);
  EXPECT_EQ(pizza.localCoin, 10 - DataSystem::Get<DataIngredient>().GetIngredientApplyPrice(I::Pepperoni))
      << "each application is charged at its authored cost";
  // Supplies add up spending as a negative number, hence less than zero after one application.
  EXPECT_LT(pizza.suppliesUsed, 0);
}

}  // namespace
}  // namespace pizzatest
