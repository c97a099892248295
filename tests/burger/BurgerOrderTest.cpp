// Scoring of delivered burgers against orders, the order's cooking list and
// the completion counts of a delivery.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "burger/BurgerOrder.h"
#include "burger/DataBurgerConvensation.h"
#include "core/DebugCustom.h"
#include "engine/Log.h"
#include "tests/burger/BurgerTestData.h"

namespace {

using I = EBurgerIngredient;
using burger_test::Delivered;
using burger_test::Dish;

// Checks how a delivery is scored against an order and what is counted from it. Tests build dishes
// from one ingredient table, put them in a BurgerOrder and pass deliveries through Score, which
// returns the order's accuracy record. Dish scores are averaged over the ordered dishes, so a
// missing dish pulls the result down while a surplus one does not. The later tests use the same
// table for completion counts, the cooking list, text output and the parser of authored dish text.
class BurgerScoring : public ::testing::Test {
 protected:
  // The build type source is global to the process, so TearDown takes it out again and later tests
  // do not inherit it.
  void SetUp() override { DebugCustom::SetBuildTypeSource([] { return 1; }); }
  void TearDown() override { DebugCustom::SetBuildTypeSource(nullptr); }

  // Built anew for every test, because gtest creates a fresh fixture object each time; no test
  // sees another's changes to the table.
  DataBurgerIngredient data = burger_test::Ingredients();

  std::shared_ptr<BurgerDish> Burger() {
    return Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}, data);
  }
  // Keeps the given delivery order and returns the base record. A test that needs the pairings has
  // to cast it to BurgerOrderAccuracy, which fails for an empty delivery.
  std::shared_ptr<OrderAccuracy> Score(BurgerOrder& order, std::vector<std::shared_ptr<BurgerDeliveryDish>> dishes) {
    DeliveryOrder delivery;
    for (auto& d : dishes) delivery.lstDeliveryDish.push_back(d);
    return order.GetAccuracy(delivery, data);
  }
};

TEST_F(BurgerScoring, OneDeliveredStackAgainstTheOrderedBurger) {
  struct Case {
    const char* name;
    std::vector<I> ordered;
    std::vector<I> delivered;
    float accuracy;
    bool perfect;
  };
  // The expected scores show a base of 20 plus up to 80 for the match: 14 / 34 of 80 is about
  // 32.9, so one patty instead of two gives about 52.9. Swapping two layers costs 5 points, far
  // less than leaving the cheese out, but it still rules out a perfect match.
  const std::vector<Case> cases = {
      {"the same stack", {I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop},
       {I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}, 100.0f, true},
      {"cheese missing", {I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop},
       {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}, 71.0f, false},
      {"cheese and patty swapped", {I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop},
       {I::BurgerBunBottom, I::Cheese, I::BeefPatty, I::BurgerBunTop}, 95.0f, false},
      {"two patties ordered, one delivered", {I::BurgerBunBottom, I::BeefPatty, I::BeefPatty, I::BurgerBunTop},
       {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}, 20.0f + 14.0f / 34.0f * 80.0f, false},
  };
  for (const Case& c : cases) {
    BurgerDish dish(EBurgerDish::MainDish);
    for (I i : c.ordered) dish.AddIngredient(*data.GetConfig(i));
    BurgerDeliveryDish delivered;
    for (I i : c.delivered) delivered.lstIngredient->push_back({i, EBurgerIngredientState::Cooked});
    DishMatchResult r = dish.GetAccuracy(delivered, data);
    EXPECT_NEAR(r.accuracy, c.accuracy, 1e-4f) << c.name;
    EXPECT_EQ(r.perfectMatch, c.perfect) << c.name;
    EXPECT_FALSE(r.overCooked) << c.name;
    // The result refers to the ordered dish itself, not to a copy, so the dish has to outlive it.
    EXPECT_EQ(r.matchToDish, &dish);
  }
  // Later tests build on this price: 26 with fries and cola, 22 after the patty is promoted.
  EXPECT_EQ(Burger()->price, 17);
}

TEST_F(BurgerScoring, GreedyPairingOfABoxedBurgerABoxedSideAndAGlass) {
  BurgerOrder order;
  // Added in reverse on purpose of the check below: the order sorts its dishes, so index 0 is the
  // burger, 1 the fries and 2 the drink whatever the sequence of calls.
  order.AddDish(Dish(EBurgerDish::Drink, {I::Coca}, data));
  order.AddDish(Dish(EBurgerDish::SideDish, {I::FrenchFries}, data));
  order.AddDish(Burger());
  ASSERT_EQ(order.lstDishes[0]->dishType, EBurgerDish::MainDish) << "sorted by kind";
  ASSERT_EQ(order.lstDishes[2]->dishType, EBurgerDish::Drink);
  EXPECT_EQ(order.price, 26);

  // An extra lettuce layer on the burger: 20 + 17 / 20 x 80 = 88.
  auto box = Delivered({I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::Lettuce, I::BurgerBunTop});
  auto fries = Delivered({I::FrenchFries});
  auto glass = Delivered({I::Coca});
  auto result = std::dynamic_pointer_cast<BurgerOrderAccuracy>(Score(order, {box, fries, glass}));
  ASSERT_TRUE(result);
  ASSERT_EQ(result->dicMatchAccuracy.size(), 3u);
  // The best scores first: the side dish (the first 100), then the drink, then the burger.
  EXPECT_EQ(result->dicMatchAccuracy[0].first, order.lstDishes[1].get());
  EXPECT_EQ(result->dicMatchAccuracy[1].first, order.lstDishes[2].get());
  EXPECT_EQ(result->dicMatchAccuracy[2].first, order.lstDishes[0].get());
  EXPECT_NEAR(result->dicMatchAccuracy[2].second.accuracy, 88.0f, 1e-4f);
  // (100 + 100 + 88) / 3 is 96. One imperfect dish is enough to clear isPerfect for the whole
  // order.
  EXPECT_NEAR(result->totalAccuracy, 100.0f / 3 + 100.0f / 3 + 88.0f / 3, 1e-3f);
  EXPECT_FALSE(result->isPerfect);
  EXPECT_FALSE(result->isOverCooked);
}

TEST_F(BurgerScoring, AMissingDishIsLoggedAndCountsZero) {
  BurgerOrder order;
  order.AddDish(Burger());
  order.AddDish(Dish(EBurgerDish::SideDish, {I::FrenchFries}, data));
  order.AddDish(Dish(EBurgerDish::Drink, {I::Coca}, data));
  engine::LogCapture log;
  auto result = Score(order, {Delivered({I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}),
                              Delivered({I::Coca})});
  EXPECT_TRUE(log.Contains("No best match"));
  // The fries score 0 but still count in the divisor: 200 / 3 is about 66.7, not the 100 that
  // averaging over the two delivered dishes would give.
  EXPECT_NEAR(result->totalAccuracy, 200.0f / 3, 1e-3f);
  EXPECT_FALSE(result->isPerfect);
}

TEST_F(BurgerScoring, ABurnedLayerInAPairedDishZeroesTheOrder) {
  BurgerOrder order;
  order.AddDish(Burger());
  order.AddDish(Dish(EBurgerDish::SideDish, {I::FrenchFries}, data));
  order.AddDish(Dish(EBurgerDish::Drink, {I::Coca}, data));
  // The burned fries are still paired with the ordered side dish. Their state then overrides the
  // average, which would otherwise be at least 200 / 3.
  auto result = Score(order, {Delivered({I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}),
                              Delivered({I::FrenchFries}, EBurgerIngredientState::Burned), Delivered({I::Coca})});
  EXPECT_EQ(result->totalAccuracy, 0.0f) << "the burger's and the drink's 100 do not count";
  EXPECT_TRUE(result->isOverCooked);
  EXPECT_FALSE(result->isPerfect);
}

TEST_F(BurgerScoring, TwoEqualBurgersOrderedAndOneDelivered) {
  BurgerOrder order;
  order.AddDish(Burger());
  order.AddDish(Burger());
  engine::LogCapture log;
  // A delivered dish can satisfy one ordered dish at most. The second burger finds nothing left to
  // pair with, so the average is (100 + 0) / 2.
  auto result = Score(order, {Delivered({I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop})});
  EXPECT_FLOAT_EQ(result->totalAccuracy, 50.0f);
  EXPECT_FALSE(result->isPerfect);
  EXPECT_TRUE(log.Contains("No best match"));
}

TEST_F(BurgerScoring, EmptyOrdersAndEmptyDeliveries) {
  BurgerOrder noDishes;
  // With no ordered dish there is nothing to average, and the result is a full score even though a
  // drink was delivered.
  auto full = Score(noDishes, {Delivered({I::Coca})});
  EXPECT_FLOAT_EQ(full->totalAccuracy, 100.0f);
  EXPECT_TRUE(full->isPerfect);

  BurgerOrder order;
  order.AddDish(Burger());
  auto none = Score(order, {});
  EXPECT_EQ(none->totalAccuracy, 0.0f);
  EXPECT_FALSE(none->isPerfect);
  EXPECT_FALSE(none->isOverCooked);
  // An empty delivery skips the pairing record, so code that casts the result must be ready for
  // null here.
  EXPECT_FALSE(std::dynamic_pointer_cast<BurgerOrderAccuracy>(none)) << "a plain accuracy record";

  auto perfect = Score(order, {Delivered({I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}),
                               Delivered({I::Soda})});
  EXPECT_FLOAT_EQ(perfect->totalAccuracy, 100.0f) << "a dish beyond the order does not count against it";
  EXPECT_TRUE(perfect->isPerfect);
}

TEST_F(BurgerScoring, APerfectPremiumBurgerScoresExactly100) {
  BurgerOrder order;
  order.AddDish(Burger());
  // The improved ingredient comes first and the one it replaces second. The growth is returned and
  // also added to both the dish and the order, 17 + 5 = 22, so a caller that adds it again would
  // count it twice.
  const int growth = order.PromoteIngredient(I::GoldBeefPatty, I::BeefPatty, 5);
  EXPECT_EQ(growth, 5);
  EXPECT_EQ(order.price, 22);
  EXPECT_EQ(order.lstDishes[0]->price, 22);
  auto result = Score(order, {Delivered({I::BurgerBunBottom, I::GoldBeefPatty, I::Cheese, I::BurgerBunTop})});
  EXPECT_FLOAT_EQ(result->totalAccuracy, 100.0f);
  EXPECT_TRUE(result->isPerfect);
}

TEST_F(BurgerScoring, CompletionCountsByDeliveredKind) {
  std::vector<std::shared_ptr<BurgerDeliveryDish>> three = {
      Delivered({I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}),
      Delivered({I::BlackBurgerBunBottom, I::BeefPatty, I::BlackBurgerBunTop}),
      Delivered({I::BurgerBunBottom, I::Cheese, I::BurgerBunTop}, EBurgerIngredientState::Burned)};
  // Three main dishes, the black one included, make one full burger set. Ingredients are counted
  // per enum value: the plain bottom bun appears in the first and third burger, giving 2, while
  // the black bun has its own key.
  BurgerOrderCompletetionData burgers(3, -4, 20, 0, 2, 18, 2, EEmotion::Happy, 0.5f, EEmotion::Average, three, data);
  EXPECT_EQ(burgers.burgerCount, 3) << "a black bottom bun is a main dish";
  EXPECT_EQ(burgers.fullBurgerCount, 1);
  EXPECT_EQ(burgers.fullComboCount, 0);
  EXPECT_EQ(burgers.dicIngredientDeleverd.at(I::BeefPatty), 2);
  EXPECT_EQ(burgers.dicIngredientDeleverd.at(I::Cheese), 1) << "any state counts";
  EXPECT_EQ(burgers.dicIngredientDeleverd.at(I::BurgerBunBottom), 2);
  EXPECT_EQ(burgers.profit, 18);
  EXPECT_EQ(burgers.maxProfit, 18);

  // A fourth burger takes fullBurgerCount back to 0, so the set is not an "at least three"
  // condition.
  three.push_back(Delivered({I::BurgerBunBottom, I::BurgerBunTop}));
  BurgerOrderCompletetionData four(3, 0, 0, 0, 0, 0, 0, EEmotion::Happy, 1, EEmotion::Happy, three, data);
  EXPECT_EQ(four.burgerCount, 4);
  EXPECT_EQ(four.fullBurgerCount, 0);

  // A drink, a side dish and a burger together make one full combo; the three burgers above made
  // none.
  BurgerOrderCompletetionData combo(3, 0, 0, 0, 0, 0, 0, EEmotion::Happy, 1, EEmotion::Happy,
                                    {Delivered({I::Coca}), Delivered({I::FrenchFries, I::Ketchup}),
                                     Delivered({I::BurgerBunBottom, I::BurgerBunTop})},
                                    data);
  EXPECT_EQ(combo.drinkCount, 1);
  EXPECT_EQ(combo.sideDishCount, 1);
  EXPECT_EQ(combo.burgerCount, 1);
  EXPECT_EQ(combo.saladCount, 0);
  EXPECT_EQ(combo.fullComboCount, 1);

  BurgerOrderCompletetionData glass(3, 0, 0, 0, 0, 0, 0, EEmotion::Happy, 1, EEmotion::Happy, {Delivered({I::Coca})},
                                    data);
  EXPECT_EQ(glass.drinkCount, 1);
  EXPECT_EQ(glass.burgerCount + glass.sideDishCount, 0);
  EXPECT_TRUE(BurgerOrderCompletetionData().dicIngredientDeleverd.empty());
}

TEST_F(BurgerScoring, IngredientsToCookListBunsAsWholeBunsByValue) {
  BurgerOrder order;
  order.AddDish(Dish(EBurgerDish::Drink, {I::Coca}, data));
  order.AddDish(Dish(EBurgerDish::SideDish, {I::FrenchFries, I::Ketchup}, data));
  order.AddDish(Burger());
  order.AddDish(Dish(EBurgerDish::MainDish,
                     {I::BlackBurgerBunBottom, I::BeefPatty, I::Lettuce, I::BlackBurgerBunTop}, data));
  // A bottom and a top bun merge into one whole bun, and the patty used by both burgers is listed
  // once. The black bun comes after the fries although its burger sorts before them, so the list
  // follows enum values and not dish order. Drinks, sauce, cheese and lettuce are left out.
  EXPECT_EQ(order.GetListNeedCook(data),
            (std::vector<I>{I::BurgerBun, I::BeefPatty, I::FrenchFries, I::BlackBurgerBun}));

  BurgerOrder fresh;
  fresh.AddDish(Dish(EBurgerDish::SideDish, {I::Lettuce, I::Tomato, I::Cheese}, data));
  EXPECT_TRUE(fresh.GetListNeedCook(data).empty());
}

TEST_F(BurgerScoring, TextFormsOfADishAndAnOrder) {
  BurgerOrder order;
  order.AddDish(Dish(EBurgerDish::Drink, {I::Coca}, data));
  // Dishes are numbered from 1, and the order adds a line break after the dish text, which has
  // none at its own end.
  EXPECT_EQ(order.ToString(), "Order:\nDish 1:\nDistype:\nDrink\nIngredient:\nCoca\n");
  EXPECT_EQ(Burger()->ToString(), "Distype:\nMainDish\nIngredient:\nBurgerBunBottom, BeefPatty, Cheese, BurgerBunTop");
}

TEST_F(BurgerScoring, ParseDishReadsTheAuthoringText) {
  // The Burger label adds the bottom and top bun around the listed layers, hence four ingredients
  // from two names. Spaces around names are dropped, the space after a colon is optional, and the
  // empty entry between two commas is skipped.
  auto dishes = DataBurgerConvensation::ParseDish("Burger: [BeefPatty, Cheese] Drink:[Coca] SideDish: [ FrenchFries,,Ketchup ]", data);
  ASSERT_EQ(dishes.size(), 3u);
  EXPECT_EQ(dishes[0].lstIngredient, (std::vector<I>{I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}));
  EXPECT_EQ(dishes[0].price, 17);
  EXPECT_EQ(dishes[1].dishType, EBurgerDish::Drink);
  EXPECT_EQ(dishes[2].lstIngredient, (std::vector<I>{I::FrenchFries, I::Ketchup}));
  EXPECT_FLOAT_EQ(dishes[2].estimateTime, 9.0f);
  // An unknown kind fails the entire call even though the burger before it is valid. The message
  // is compared in full, so its wording is part of the contract.
  try {
    DataBurgerConvensation::ParseDish("Burger: [BeefPatty] Salad: [Lettuce]", data);
    FAIL() << "a salad is not a dish kind";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Unknown dish type: Salad");
  }
  EXPECT_THROW(DataBurgerConvensation::ParseDish("Drink: [Lemonade]", data), std::invalid_argument);
}

}  // namespace
