// Day plans: the generated day's draws, the day targets past the list, the
// scripted days, order numbers across days and the premium rewrite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>

#include "burger/BurgerDay.h"
#include "burger/BurgerLayer.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "app/startup/ConfigAsset.h"
#include "engine/Assets.h"
#include "engine/Headless.h"
#include "engine/Random.h"
#include "tests/burger/BurgerTestData.h"

namespace {

using I = EBurgerIngredient;
using burger_test::Customer;
using burger_test::Dish;

// In the default rounding mode nearbyint sends a half to the even neighbour, so 2.5 gives 2 and
// 3.5 gives 4. std::round would give 3 for the first and break the price comparisons.
int HalfEven(float v) { return static_cast<int>(std::nearbyint(v)); }

class BurgerDayGeneration : public ::testing::Test {
 protected:
  BurgerDayGeneration() {
    // Dog_Chef has the largest weight of the three but is not drawn as a customer, so a generator
    // that let him in would show up in both the customers and the price shares.
    customers.dicCustomerConfig[ECustomer::Dog_Chef] = Customer(ECustomer::Dog_Chef, 5, 1.2f);
    customers.dicCustomerConfig[ECustomer::Cat] =
        Customer(ECustomer::Cat, 2, 0.9f, {static_cast<int>(I::Cheese), static_cast<int>(I::Coca)});
    customers.dicCustomerConfig[ECustomer::Fox] =
        Customer(ECustomer::Fox, 1, 1.1f, {}, {static_cast<int>(I::Tomato), static_cast<int>(I::Ketchup)});
    inputs.ingredients = &data;
    inputs.customers = &customers;
    // The upgraded forms and Soda are left out, which makes Coca the only drink. The walk below
    // relies on this when it picks a drink from a list of one.
    for (const auto& [i, config] : data.dicBurgerIngredientConfig)
      if (i != I::Soda && i != I::GoldBeefPatty && i != I::BlackBurgerBun && i != I::BlackBurgerBunTop &&
          i != I::BlackBurgerBunBottom)
        inputs.availableIngredients.push_back(i);
  }

  DataBurgerIngredient data = burger_test::Ingredients();
  DataCustomer customers;
  // The inputs hold pointers to data and customers in this fixture, so a test can add a customer
  // later and the generator sees it.
  BurgerDayInputs inputs;
};

// Every draw of a small day, step by step, against the day the generator built.
TEST_F(BurgerDayGeneration, ASeededDayFollowsItsDrawsOneByOne) {
  const BurgerDayConfig target{4, 80, 3, 4, 6};
  engine::Random::InitState(20260101);
  // The generator runs from this saved state, and the state is then put back so that the walk
  // below receives the same random numbers. A draw added, dropped or moved on either side shifts
  // the ones after it.
  const engine::Random::State start = engine::Random::GetState();
  BurgerDay day(target, inputs);
  engine::Random::SetState(start);

  // The upper bound of the integer range is exclusive, which is why a list's size can be passed as
  // it is and why a maximum of 4 dishes gives at most 3.
  auto rangeInt = [](int a, int b) { return engine::Random::Range(a, b); };
  // An empty list gives BurgerBun without a draw, while a list of one still calls Range. Skipping
  // that call because the answer is known would change the sequence of calls.
  auto pick = [&](const std::vector<I>& list) {
    return list.empty() ? I::BurgerBun : list[static_cast<size_t>(rangeInt(0, static_cast<int>(list.size())))];
  };

  // Customers: Cat and Fox (never Dog_Chef), never the one before.
  std::vector<ECustomer> drawn;
  // Dog_Chef is not in the pool, so the first draw chooses between Cat and Fox. After that only
  // the other one is left, and the customers alternate.
  ECustomer previous = ECustomer::Dog_Chef;
  for (int i = 0; i < 3; ++i) {
    std::vector<ECustomer> pool;
    for (ECustomer c : {ECustomer::Cat, ECustomer::Fox})
      if (c != previous) pool.push_back(c);
    previous = pool[static_cast<size_t>(rangeInt(0, static_cast<int>(pool.size())))];
    drawn.push_back(previous);
  }
  ASSERT_EQ(day.lstOrders.size(), 3u);
  ASSERT_EQ(day.lstCustomerPrice.size(), 3u);
  int weights = 0;
  for (ECustomer c : drawn) weights += c == ECustomer::Cat ? 2 : 1;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(day.lstOrders[i]->customer, drawn[i]);
    const int weight = drawn[i] == ECustomer::Cat ? 2 : 1;
    // The day's price is shared by weight. Cat, Fox, Cat weigh 2 + 1 + 2 = 5, so 80 becomes 32, 16
    // and 32; Fox, Cat, Fox weigh 4 and get 20, 40 and 20.
    EXPECT_EQ(day.lstCustomerPrice[i].price, HalfEven(80.0f / static_cast<float>(weights) * static_cast<float>(weight)));
  }

  // Usable: everything available but the buns. Cat's favourites: cheese, coca; Fox hates tomato and ketchup.
  const std::vector<I> usable = {I::BeefPatty, I::FrenchFries, I::Cheese, I::Lettuce, I::Tomato, I::Coca, I::Ketchup};
  int totalPrice = 0;
  float totalTime = 0;
  for (size_t o = 0; o < 3; ++o) {
    const bool cat = drawn[o] == ECustomer::Cat;
    std::vector<I> allowed = usable;
    if (!cat) std::erase_if(allowed, [](I i) { return i == I::Tomato || i == I::Ketchup; });
    const std::vector<I> favourites = cat ? std::vector<I>{I::Cheese, I::Coca} : allowed;  // Fox has none: the allowed
    int budget = day.lstCustomerPrice[o].price;
    const int dishes = rangeInt(1, 4);
    // One dish gives Range(0, 1), so no drink; two or three dishes allow at most one. Main dishes
    // then take any part of what remains and side dishes the rest: 3 dishes with 1 drink leave 0
    // to 2 mains.
    const int drinks = rangeInt(0, dishes / 2 + 1);
    const int mains = rangeInt(0, dishes - drinks + 1);

    std::vector<std::vector<I>> expected;  // in making order
    std::vector<EBurgerDish> kinds;
    for (int d = 0; d < drinks; ++d) {
      expected.push_back({pick({I::Coca})});
      kinds.push_back(EBurgerDish::Drink);
      // 4 is the price of a Coca. Drinks are paid from the order's share before the food targets
      // are drawn.
      budget -= 4;
    }
    // The base stays fixed while budget shrinks with each layer. With 28 left after a drink, a
    // dish that is not the last aims at 20 to 36.
    const float base = static_cast<float>(budget);
    for (int f = 0; f < dishes - drinks; ++f) {
      int dishTarget = HalfEven(base * engine::Random::Range(0.7f, 1.3f));
      // The last food dish takes whatever is left, but only after the factor has been drawn.
      // Moving this test ahead of the draw would leave one random number unused.
      if (f == dishes - drinks - 1) dishTarget = budget;
      const bool main = f < mains;
      std::vector<I> layers;
      int minimum = 1;
      int allowance = rangeInt(3, 6);
      auto add = [&](I i) {
        --minimum;
        --allowance;
        dishTarget -= data.PriceInOrder(i);
        budget -= data.PriceInOrder(i);
        layers.push_back(i);
      };
      // The bottom bun goes through add, so it uses up the minimum of 1 and one place of the
      // allowance: a drawn 3 to 5 becomes 2 to 4.
      if (main) add(I::BurgerBunBottom);
      // This is the number of layers tried from the favourites first. An allowance of 4 or 5 gives
      // Range(1, 2), so one slot.
      int slots = rangeInt(1, allowance / 2);
      if (slots == 0) slots = 1;
      allowance = std::max(allowance, 1);
      // A target that is already spent is raised to 1, so a main dish still gets at least one
      // filling after its bun. A side dish is held to three layers by its minimum instead,
      // whatever they cost.
      dishTarget = std::max(dishTarget, 1);
      if (!main) minimum = 3;
      // Once the minimum is met, either limit ends the dish. With an allowance of 3 and a target
      // of 15, a patty for 10 and a cheese for 3 leave 1 and 2, so one more layer follows and the
      // allowance stops it.
      while (minimum > 0 || (allowance >= 1 && dishTarget > 0)) {
        // The list comes in by value, so filtering leaves the favourites and the allowed list as
        // they were. Ketchup is barred only while the dish is empty, so it may follow a bottom bun
        // directly.
        auto fit = [&](std::vector<I> list) {
          std::erase_if(list, [&](I i) { return i == I::Coca || (layers.empty() && i == I::Ketchup); });
          return list;
        };
        std::vector<I> candidates;
        if (slots > 0) {
          --slots;
          candidates = fit(favourites);
        }
        // The favourites can be empty after filtering, and the slot is spent even then. Cat's list
        // loses Coca here and leaves cheese as the single choice.
        if (candidates.empty()) candidates = fit(allowed);
        add(pick(candidates));
      }
      // The top bun bypasses add, so it takes no allowance and no budget, though its price still
      // counts in the dish's total below.
      if (main) layers.push_back(I::BurgerBunTop);
      expected.push_back(layers);
      kinds.push_back(main ? EBurgerDish::MainDish : EBurgerDish::SideDish);
    }

    // The order keeps its dishes sorted by kind.
    std::vector<size_t> byKind(expected.size());
    // Indexes are sorted instead of the dishes, so expected and kinds stay in making order and in
    // step. The sort is stable because dishes of the same kind must keep the order in which they
    // were made.
    for (size_t i = 0; i < byKind.size(); ++i) byKind[i] = i;
    std::stable_sort(byKind.begin(), byKind.end(), [&](size_t a, size_t b) { return kinds[a] < kinds[b]; });
    const BurgerOrder& order = *day.lstOrders[o];
    ASSERT_EQ(order.lstDishes.size(), expected.size()) << "order " << o;
    int orderPrice = 0;
    float orderTime = 0;
    for (size_t i = 0; i < byKind.size(); ++i) {
      const BurgerDish& dish = *order.lstDishes[i];
      EXPECT_EQ(dish.lstIngredient, expected[byKind[i]]) << "order " << o << " dish " << i;
      EXPECT_EQ(dish.dishType, kinds[byKind[i]]);
      int price = 0;
      float time = 0;
      for (I layer : expected[byKind[i]]) {
        price += data.PriceInOrder(layer);
        time += data.GetConfig(layer)->estimatedCookingTime;
      }
      EXPECT_EQ(dish.price, price);
      EXPECT_FLOAT_EQ(dish.estimateTime, time);
      orderPrice += price;
      orderTime += time;
    }
    EXPECT_EQ(order.price, orderPrice);
    EXPECT_FLOAT_EQ(order.estimateTime, orderTime);
    totalPrice += orderPrice;
    // Patience on day 4: the customer's less 3 x 0.015.
    totalTime += orderTime * ((cat ? 0.9f : 1.1f) - 3 * 0.015f);
  }
  EXPECT_EQ(day.dayId, 4);
  EXPECT_EQ(day.totalPrice, totalPrice);
  // The orders themselves keep the plain sum of cooking times; patience enters only in the day's
  // total. On day 4 the factor is 0.855 for Cat and 1.055 for Fox. The tolerance allows for float
  // sums built up in a different order.
  EXPECT_NEAR(day.totalEstimateTime, totalTime, 1e-3f);
  const engine::Random::State afterWalk = engine::Random::GetState();
  // A second day is built from the same start only to see where it leaves the generator. Equal end
  // states catch a missing or extra draw at the very end, which the compared dishes could not
  // reveal.
  engine::Random::SetState(start);
  BurgerDay again(target, inputs);
  const engine::Random::State afterDay = engine::Random::GetState();
  EXPECT_TRUE(afterWalk.x == afterDay.x && afterWalk.y == afterDay.y && afterWalk.z == afterDay.z &&
              afterWalk.w == afterDay.w)
      << "the walk above made exactly the generator's draws";
}

TEST_F(BurgerDayGeneration, RulesHoldOverManyDays) {
  // Bear's only favourite is a sauce, so on an empty side dish the favourites filter down to
  // nothing and the choice has to fall back to the allowed list.
  customers.dicCustomerConfig[ECustomer::Bear] = Customer(ECustomer::Bear, 3, 1.0f, {static_cast<int>(I::Ketchup)});
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    engine::Random::InitState(seed);
    BurgerDay day({7, 300, 8, 5, 9}, inputs);
    ASSERT_EQ(day.GetToDayOrders(), 8);
    for (size_t o = 0; o < day.lstOrders.size(); ++o) {
      const BurgerOrder& order = *day.lstOrders[o];
      EXPECT_NE(order.customer, ECustomer::Dog_Chef);
      if (o > 0) {
        EXPECT_NE(order.customer, day.lstOrders[o - 1]->customer) << "seed " << seed;
      }
      EXPECT_GE(order.lstDishes.size(), 1u);
      EXPECT_LE(order.lstDishes.size(), 4u);
      for (const auto& dish : order.lstDishes) {
        if (dish->dishType == EBurgerDish::Drink) {
          ASSERT_EQ(dish->lstIngredient.size(), 1u);
          continue;
        }
        for (I layer : dish->lstIngredient) EXPECT_FALSE(data.IsOfType(layer, EBurgerIngredientType::Drink));
        if (dish->dishType == EBurgerDish::SideDish) {
          EXPECT_GE(dish->lstIngredient.size(), 3u) << "seed " << seed;
          EXPECT_NE(dish->lstIngredient.front(), I::Ketchup) << "a side dish never starts with a sauce";
        } else {
          EXPECT_EQ(dish->lstIngredient.front(), I::BurgerBunBottom);
          EXPECT_EQ(dish->lstIngredient.back(), I::BurgerBunTop);
        }
        // A maximum of 9 draws an allowance of at most 8. The bottom bun is counted in it but the
        // top is not, so a main dish may reach 9 layers.
        EXPECT_LE(dish->lstIngredient.size(), 8u + (dish->dishType == EBurgerDish::MainDish ? 1u : 0u));
      }
    }
  }
}

TEST_F(BurgerDayGeneration, TwoDishesAtMostMeansOneFoodDishAndBlackBunsWhenUsable) {
  inputs.blackBunAvailable = true;
  int mains = 0, sides = 0;
  for (uint32_t seed = 1; seed <= 100; ++seed) {
    engine::Random::InitState(seed);
    BurgerDay day({3, 40, 2, 2, 4}, inputs);
    for (const auto& order : day.lstOrders) {
      // With a maximum of 2 the dish count is drawn from Range(1, 2), which is 1, and one dish
      // leaves no room for a drink. The only choice left is between a main and a side dish.
      ASSERT_EQ(order->lstDishes.size(), 1u);
      const BurgerDish& dish = *order->lstDishes[0];
      ASSERT_NE(dish.dishType, EBurgerDish::Drink);
      if (dish.dishType == EBurgerDish::MainDish) {
        ++mains;
        EXPECT_EQ(dish.lstIngredient.front(), I::BlackBurgerBunBottom);
        EXPECT_EQ(dish.lstIngredient.back(), I::BlackBurgerBunTop);
      } else {
        ++sides;
      }
    }
  }
  // 100 seeds with two orders each give 200 dishes. An even split is about 100 of each kind, so 50
  // is a loose limit that still catches a choice stuck on one side.
  EXPECT_GT(mains, 50);
  EXPECT_GT(sides, 50);
}

TEST(BurgerDayTargets, ExtrapolatedPastTheListWithCaps) {
  DataBurgerDayConfig targets;
  for (int i = 0; i < 10; ++i) targets.lstDayConfig.push_back({i, 100 + 10 * i, 3 + i / 3, 3, 6});
  // The last entry is day 9 with a price of 190 and 6 customers. Past it the price grows by 50 a
  // day and the customers by one for each full ten days: day 19 gives 690 and 7. By day 500 the
  // count would be 55, so the cap of 15 applies.
  const BurgerDayConfig last = targets.lstDayConfig.back();
  struct Case {
    int day;
    int price;
    int customers;
  };
  for (const Case& c : std::vector<Case>{{10, last.totalPirce + 50, last.totalCustomer},
                                         {12, last.totalPirce + 150, last.totalCustomer},
                                         {18, last.totalPirce + 450, last.totalCustomer},
                                         {19, last.totalPirce + 500, last.totalCustomer + 1},
                                         {20, last.totalPirce + 550, last.totalCustomer + 1},
                                         {500, last.totalPirce + 50 * 491, 15}}) {
    const BurgerDayConfig t = targets.GetDayConfig(c.day, 1.0f);
    EXPECT_EQ(t.dayIndex, c.day);
    EXPECT_EQ(t.totalPirce, c.price) << c.day;
    EXPECT_EQ(t.totalCustomer, c.customers) << c.day;
    // The limits past the list are 5 dishes and 9 ingredients, although the last listed day has 3
    // and 6.
    EXPECT_EQ(t.maxDishPerCustomer, 5);
    EXPECT_EQ(t.maxIngredientPerDish, 9);
  }
  EXPECT_EQ(targets.GetDayConfig(4, 1.0f).totalPirce, 140) << "a listed day is entry D itself";
}

TEST(BurgerDayTargets, ThePriceBonusRoundsHalvesToEven) {
  DataBurgerDayConfig targets;
  targets.lstDayConfig = {{0, 101, 2, 2, 4}, {1, 103, 2, 2, 4}};
  // 101 x 1.5 is 151.5 and becomes 152, which rules out cutting off the fraction. 103 x 1.5 is
  // 154.5 and becomes 154, which rules out rounding halves up.
  EXPECT_EQ(targets.GetDayConfig(0, 1.5f).totalPirce, 152);
  EXPECT_EQ(targets.GetDayConfig(1, 1.5f).totalPirce, 154);
}

TEST(BurgerDayPlans, OrderNumbersOverFiveDaysNeverRepeat) {
  const DataBurgerIngredient data = burger_test::Ingredients();
  DataBurgerConvensation scripted;
  BurgerFixedOrder fixed;
  fixed.lstDishes.push_back(*Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}, data));
  // Scripted orders are keyed by the day number less one, so keys 0 and 1 serve days 1 and 2. The
  // list of targets is indexed by the day number itself.
  scripted.dicFixedOrders[0] = {fixed, fixed, fixed};
  scripted.dicFixedOrders[1] = {fixed, fixed, fixed, fixed};
  DataBurgerDayConfig targets;
  for (int i = 0; i <= 5; ++i) targets.lstDayConfig.push_back({i, 100, 2 + i, 3, 6});

  std::set<int> used;
  int expectedStart = 1;
  for (int day = 1; day <= 5; ++day) {
    // GetOrderId gives the last number used up to the end of a day, so the next day starts one
    // higher. The five days start at 1, 4, 8, 13 and 19, and the last order is 25.
    const int first = targets.GetOrderId(day - 1, scripted) + 1;
    EXPECT_EQ(first, expectedStart) << "day " << day << " starts right after the day before";
    const std::optional<int> fixedCount = scripted.GetFixedOrderCount(day);
    const int count = fixedCount ? *fixedCount : targets.GetDayConfig(day, 1.0f).totalCustomer;
    for (int o = first; o < first + count; ++o) EXPECT_TRUE(used.insert(o).second) << "order " << o << " repeats";
    expectedStart = first + count;
  }
  EXPECT_EQ(expectedStart - 1, 3 + 4 + 5 + 6 + 7);
}

TEST(BurgerDayPlans, IngredientCountsAndThePremiumRewrite) {
  const DataBurgerIngredient data = burger_test::Ingredients();
  DataCustomer customers;
  customers.dicCustomerConfig[ECustomer::Cat] = Customer(ECustomer::Cat, 1, 1.0f);
  auto order = std::make_shared<BurgerOrder>();
  order->customer = ECustomer::Cat;
  order->AddDish(Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}, data));
  order->AddDish(Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::BeefPatty, I::BurgerBunTop}, data));
  auto drink = std::make_shared<BurgerOrder>();
  drink->customer = ECustomer::Cat;
  drink->AddDish(Dish(EBurgerDish::Drink, {I::Coca}, data));
  // The day shares these order objects with the test, so the rewrites made through the day can be
  // read from order and drink.
  BurgerDay day(5, {order, drink}, customers);
  EXPECT_EQ(day.totalPrice, 17 + 24 + 4);

  auto counts = day.GetDicIngredientCount();
  // The two halves of a bun are counted as one whole bun under BurgerBun, so two burgers give 2
  // and not 4.
  EXPECT_EQ(counts.at(I::BurgerBun), 2);
  EXPECT_FALSE(counts.contains(I::BurgerBunTop));
  EXPECT_FALSE(counts.contains(I::BurgerBunBottom));
  EXPECT_EQ(counts.at(I::BeefPatty), 3);

  // Gold adds 5 for each patty layer. The first dish goes from 17 to 22 and the second from 24 to
  // 34, so the order reaches 56 and the day 60.
  day.OnPromoteIngredient(I::GoldBeefPatty, data);
  for (const auto& d : order->lstDishes)
    EXPECT_EQ(std::count(d->lstIngredient.begin(), d->lstIngredient.end(), I::BeefPatty), 0);
  EXPECT_EQ(order->lstDishes[1]->price, 24 + 10) << "two layers, 5 more each";
  EXPECT_EQ(order->price, 17 + 24 + 15);
  EXPECT_EQ(day.totalPrice, 17 + 24 + 4 + 15);
  EXPECT_EQ(drink->price, 4) << "an order without the ordinary ingredient is unchanged";

  day.OnPromoteIngredient(I::BlackBurgerBun, data);
  EXPECT_EQ(order->lstDishes[0]->lstIngredient.front(), I::BlackBurgerBunBottom) << "a whole bun rewrites its halves";
  EXPECT_EQ(order->lstDishes[0]->lstIngredient.back(), I::BlackBurgerBunTop);
  // The dish already costs 22 from the gold patty, and the black bun adds 2 for both halves
  // together.
  EXPECT_EQ(order->lstDishes[0]->price, 22 + 2);
}

TEST(BurgerDayPlans, AScriptedDayIsACopyWithUnmultipliedTimes) {
  engine::HeadlessRunner runner{engine::HeadlessOptions{}};  // the scripted day reads the game's customers
  const DataBurgerIngredient data = burger_test::Ingredients();
  DataBurgerConvensation scripted;
  BurgerFixedOrder fixed;
  fixed.customer = ECustomer::Cat;
  fixed.lstFixedOrder = {"line_1", "line_2"};
  fixed.lstFixedFeedBack = {"thanks"};
  fixed.AddDish(*Dish(EBurgerDish::MainDish, {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}, data));
  CustomerConfig cat = Customer(ECustomer::Cat, 1, 0.5f);
  fixed.SetCustomer(cat);
  // Cat's patience here is 0.5, so a time multiplied by it would be 8. Both the authored order and
  // the day made from it must keep 16.
  EXPECT_FLOAT_EQ(fixed.estimateTime, 16.0f) << "authored as the plain sum";
  scripted.dicFixedOrders[1] = {fixed};

  EXPECT_EQ(scripted.GetDayConfig(1), nullptr) << "day 1 has no entry (key 0)";
  std::unique_ptr<BurgerDay> day = scripted.GetDayConfig(2);
  ASSERT_TRUE(day);
  // The dayId is the key of the scripted entry, one less than the day number that was asked for.
  EXPECT_EQ(day->dayId, 1);
  ASSERT_EQ(day->lstOrders.size(), 1u);
  const BurgerOrder& order = *day->lstOrders[0];
  EXPECT_EQ(order.customer, ECustomer::Cat);
  EXPECT_EQ(order.price, 14);
  EXPECT_FLOAT_EQ(order.estimateTime, 16.0f);
  EXPECT_EQ(order.lstFixedOrder, fixed.lstFixedOrder);
  EXPECT_EQ(order.lstFixedFeedback, fixed.lstFixedFeedBack);

  // The rewrite must touch only this copy. The asset is checked directly and then through a newly
  // made day, since a shared dish would carry the gold patty into the next one.
  day->OnPromoteIngredient(I::GoldBeefPatty, data);
  EXPECT_EQ(day->lstOrders[0]->lstDishes[0]->lstIngredient[1], I::GoldBeefPatty);
  EXPECT_EQ(scripted.dicFixedOrders.at(1)[0].lstDishes[0].lstIngredient[1], I::BeefPatty) << "the asset is untouched";
  EXPECT_EQ(scripted.GetDayConfig(2)->lstOrders[0]->lstDishes[0]->lstIngredient[1], I::BeefPatty);
}

TEST(BurgerAssetChecks, EachBrokenValueIsNamedWithItsEntry) {
  // Validate returns no value for a sound asset, which becomes an empty string here. The asset is
  // taken by value, and its type selects which Validate runs.
  auto problem = [](auto asset) { return decltype(asset)::Validate(asset).value_or(""); };
  DataBurgerIngredient ingredients = burger_test::Ingredients();
  // The unchanged data must pass first, so that the messages below can be put down to the one
  // value changed in each copy.
  EXPECT_EQ(problem(ingredients), "");

  DataBurgerIngredient zeroPrice = ingredients;
  zeroPrice.dicBurgerIngredientConfig[I::Cheese].priceInOrder = 0;
  EXPECT_EQ(problem(zeroPrice), "dicBurgerIngredientConfig.Cheese.priceInOrder: must be at least 1, got 0");

  DataBurgerIngredient cycle = ingredients;
  cycle.dicIngredientUpgraded[I::GoldBeefPatty] = I::BeefPatty;
  EXPECT_NE(problem(cycle).find("dicIngredientUpgraded.BeefPatty: the improved forms go round in a cycle"),
            std::string::npos);

  DataBurgerIngredient wrongKind = ingredients;
  wrongKind.dicIngredientType[EBurgerIngredientType::Drink].push_back(I::Lettuce);
  // The index in the message counts from 0, so Drink[2] is the lettuce just added behind the two
  // drinks already listed.
  EXPECT_EQ(problem(wrongKind), "dicIngredientType.Drink[2]: Lettuce is of kind Salad");
  DataBurgerIngredient unlisted = ingredients;
  unlisted.dicIngredientType[EBurgerIngredientType::Salad].clear();
  EXPECT_EQ(problem(unlisted),
            "dicBurgerIngredientConfig.Lettuce.ingredientType: Lettuce is not listed under dicIngredientType.Salad");

  DataBurgerDayConfig noDays;
  EXPECT_EQ(problem(noDays), "lstDayConfig: the list of days is empty");

  DataBurgerConvensation emptyDish;
  BurgerFixedOrder fixed;
  fixed.lstDishes.emplace_back(EBurgerDish::MainDish);
  emptyDish.dicFixedOrders[0] = {fixed};
  EXPECT_EQ(problem(emptyDish), "dicFixedOrders.0[0].lstDishes[0].lstIngredient: a dish needs at least one layer");
  emptyDish.dicFixedOrders[0][0].lstDishes.clear();
  EXPECT_EQ(problem(emptyDish), "dicFixedOrders.0[0].lstDishes: an order needs at least one dish");

  // A day does not give two orders in a row to the same customer. With only Cat besides Dog_Chef,
  // the second order would have nobody to choose from.
  DataCustomer lonely;
  lonely.dicCustomerConfig[ECustomer::Dog_Chef] = Customer(ECustomer::Dog_Chef, 1, 1.0f);
  lonely.dicCustomerConfig[ECustomer::Cat] = Customer(ECustomer::Cat, 1, 1.0f);
  EXPECT_NE(CheckBurgerCustomers(lonely).value_or("").find("at least two customers besides Dog_Chef"),
            std::string::npos);
  // Fox makes the second customer, so the count is now enough and the check gets as far as the
  // zero weight.
  lonely.dicCustomerConfig[ECustomer::Fox] = Customer(ECustomer::Fox, 0, 1.0f);
  EXPECT_EQ(CheckBurgerCustomers(lonely).value_or(""),
            "DataCustomer.json: dicCustomerConfig.Fox.priceWeight: must be above 0 (the day's price is shared by it)");
}

TEST(BurgerAssetChecks, TheLoaderNamesTheFileOfABrokenAsset) {
  const auto root = std::filesystem::temp_directory_path() / "burger_day_asset_check";
  std::filesystem::create_directories(root / "data");
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the loader opens the file.
  std::ofstream(root / "data" / "DataBurgerDayConfig.json") << R"({"lstDayConfig":[{"totalCustomer":0}]})";
  engine::Assets assets(root);
  auto loaded = assets.LoadAsset<DataBurgerDayConfig>("DataBurgerDayConfig");
  ASSERT_FALSE(loaded);
  // The loader puts the file name in front of the validator's message, which on its own names only
  // the entry and field.
  EXPECT_EQ(loaded.Error(), "DataBurgerDayConfig.json: lstDayConfig[0].totalCustomer: must be at least 1");
  std::filesystem::remove_all(root);
}

}  // namespace
