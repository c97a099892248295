// The pizza kitchen's authored data: every shipped asset loads and passes
// its checks, the checks reject what the rules draw from or divide by with
// the file and entry named, the texts exist in every language, and the
// prices pay for the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "app/startup/DataSystem.h"
#include "engine/Assets.h"
#include "engine/Csv.h"
#include "engine/Enum.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataPizzaConvensation.h"
#include "pizza/DataPizzaCustomer.h"
#include "pizza/DataTutorial.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaLayer.h"
#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

// Loads the asset as the game ships it. A failed load is recorded without stopping the test, and
// an empty T comes back so that the caller can go on.
template <typename T>
T Shipped() {
  auto result = engine::Assets().LoadAsset<T>(T::kAssetName);
  EXPECT_TRUE(result) << result.Error();
  return result ? result.Value() : T{};
}

// Writes the value as JSON under the asset's own name in a temporary root, then reads it back
// through the normal loader, so the same checks run as for a shipped file. An empty string means
// the load was accepted.
template <typename T>
std::string LoadError(const T& value) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "pizza-data-test";
  std::filesystem::create_directories(root / "data");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the loader opens it.
  std::ofstream(root / "data" / (std::string(T::kAssetName) + ".json")) << engine::ToJsonText(value);
  auto result = engine::Assets(root).LoadAsset<T>(T::kAssetName);
  return result ? std::string() : result.Error();
}

using PizzaDataTest = PizzaTest;

TEST_F(PizzaDataTest, TheCompositionRegistersEveryPizzaAssetAndTheyAllLoad) {
  RegisterPizzaLayer(rt());
  DataSystem* registry = engine::GameObject::Create("DataSystem")->AddComponent<DataSystem>();
  // LoadAll returns a list of messages, so comparing it with an empty vector prints every failure
  // instead of a bare false.
  EXPECT_EQ(registry->LoadAll(), std::vector<std::string>{});
  EXPECT_EQ(DataSystem::Get<DataIngredient>().dicIngredientConfigs.size(), 9u);
  EXPECT_EQ(DataSystem::Get<DataBooster>().pizzaBoosterConfig.dicBoosterConfigs.size(), 5u);
  EXPECT_GE(DataSystem::Get<DataPizzaCustomer>().lstCustomer.size(), 2u);
}

TEST_F(PizzaDataTest, EveryIngredientHasItsLevelCostsVisualsAndSkin) {
  const DataIngredient data = Shipped<DataIngredient>();
  // Starting at -1 lets an ingredient of level 0 pass first. Equal levels may follow each other,
  // but a level lower than the one before it fails.
  int lastLevel = -1;
  for (const auto& [ingredient, config] : data.dicIngredientConfigs) {
    EXPECT_GE(config.unlockLevel, lastLevel) << "unlock order follows the levels";
    lastLevel = config.unlockLevel;
    // A name that comes back equal to its own key counts as a missing text.
    EXPECT_NE(config.GetName(), config.txtName) << engine::EnumToString(ingredient) << " has a name text";
    EXPECT_NE(config.GetDesc(), config.txtDesc);
    // The lookup with at() throws when an ingredient has no visuals, so a missing entry fails the
    // test as surely as a wrong picture count.
    EXPECT_EQ(data.dicVisualConfigs.at(ingredient).onPizzaVisuals.size(), 3u);
    EXPECT_TRUE(data.dicSkinNames.contains(ingredient));
  }
  EXPECT_EQ(data.dicIngredientConfigs.begin()->first, EPizzaIngredient::TomatoSauce);
  EXPECT_EQ(data.burnedBakeCount, 5);
  EXPECT_EQ(data.pizzaCostConfig.baseDoughCost, 50);
  // Each pattern has 18 points, the same number as the applications the scripted orders require of
  // an ingredient.
  for (const auto& pattern : data.lstTopingPos) EXPECT_EQ(pattern.size(), 18u);

  // Builds a pattern from its radii to pin the geometry: points 0 to 5 lie 60 degrees apart on the
  // 0.7 ring, and the 1.4 ring starts at point 6. Point 1 is therefore (0.7 * cos 60, 0.7 * sin
  // 60) = (0.35, 0.606218).
  DataIngredient made;
  made.AddToppingPos(0, 0.7f, 1.4f);
  ASSERT_EQ(made.lstTopingPos.size(), 1u);
  ASSERT_EQ(made.lstTopingPos[0].size(), 18u);
  EXPECT_NEAR(made.lstTopingPos[0][1].x, 0.35f, 1e-5f) << "inner ring, 60 degrees";
  EXPECT_NEAR(made.lstTopingPos[0][1].y, 0.606218f, 1e-5f);
  EXPECT_NEAR(made.lstTopingPos[0][6].x, 1.4f * std::cos(15.0f * 3.14159265f / 180.0f), 1e-5f)
      << "outer ring starts at (0 + 30) * 0.5 degrees";
  // The authored coordinates get a wider tolerance than the computed ones above, 0.001 instead of
  // 0.00001.
  for (size_t i = 0; i < 18; ++i) {
    EXPECT_NEAR(made.lstTopingPos[0][i].x, data.lstTopingPos[0][i].x, 1e-3f) << "the shipped first pattern, point " << i;
    EXPECT_NEAR(made.lstTopingPos[0][i].y, data.lstTopingPos[0][i].y, 1e-3f);
  }
}

TEST_F(PizzaDataTest, ScriptedOrdersFitTheTutorialAndTheUnlocks) {
  const DataPizzaConvensation talk = Shipped<DataPizzaConvensation>();
  const DataIngredient ingredients = Shipped<DataIngredient>();
  ASSERT_EQ(talk.lstFixedOrder.size(), 3u);
  // Order c is served with c pizzas completed: it may use what is unlocked by then.
  for (size_t c = 0; c < talk.lstFixedOrder.size(); ++c) {
    PizzaOrder order(talk.lstFixedOrder[c]);
    // dicIngredient maps each ingredient to its required applications. The unlock level is
    // compared with c because c pizzas are complete when the order comes: order 0 may only use
    // ingredients of level 0.
    for (const auto& [ingredient, required] : order.dicIngredient) {
      EXPECT_EQ(required, 18);
      EXPECT_LE(ingredients.dicIngredientConfigs.at(ingredient).unlockLevel, static_cast<int>(c))
          << "scripted order " << c << " needs " << engine::EnumToString(ingredient);
    }
    EXPECT_FALSE(order.halfHalf);
    EXPECT_EQ(order.bakeTime, 1);
  }
  EXPECT_EQ(talk.lstFixedOrder[0].fixedCut, 6) << "the tutorial's box cue follows the third cut line";
  EXPECT_EQ(talk.lstFixedOrder[2].lstTopping, std::vector<EPizzaIngredient>{EPizzaIngredient::Pepperoni})
      << "the pepperoni step";
  // The loop above caps what order 2 requires at level 2, so with this lower bound a required
  // pepperoni unlocks exactly at 2, in time for its tutorial step and not earlier.
  EXPECT_GE(ingredients.dicIngredientConfigs.at(EPizzaIngredient::Pepperoni).unlockLevel, 2);
}

TEST_F(PizzaDataTest, EveryWordingCanBeFilledWhenItsKeyIsFirstReached) {
  const DataPizzaConvensation talk = Shipped<DataPizzaConvensation>();
  const DataIngredient ingredients = Shipped<DataIngredient>();
  // The key is a number of unlocked ingredients. A wording asking for more toppings than that many
  // ingredients can contain could not be filled when its key is first reached.
  for (const auto& [key, list] : talk.dicOrderConfigs) {
    // The first `key` ingredients of the unlock order, and the toppings among them.
    int toppings = 0, n = 0;
    // n counts every ingredient, while toppings counts only those that pass IsTopping. With key 3
    // the first three entries are looked at, and a sauce among them uses up a place without adding
    // a topping.
    for (const auto& [ingredient, config] : ingredients.dicIngredientConfigs)
      if (n++ < key && IsTopping(ingredient)) ++toppings;
    for (const auto& wording : list) {
      EXPECT_LE(wording.toppingCount, toppings) << "key " << key << ": " << wording.txtFull;
      EXPECT_NE(wording.GetTextFull(), wording.txtFull) << wording.txtFull << " has a text";
      EXPECT_NE(wording.GetTextConvensation(), wording.txtConvensation);
    }
  }
  for (const auto& [topping, lines] : talk.dicRandomOrderByTopping) EXPECT_FALSE(lines.empty());
  EXPECT_EQ(talk.dicRandomOrderByTopping.size(), 7u) << "one list per topping";
}

TEST_F(PizzaDataTest, EveryTextKeyHasATextInEveryLanguage) {
  auto csv = engine::Assets().ReadText("localization/Localization.csv");
  ASSERT_TRUE(csv) << csv.Error();
  const auto rows = engine::csv::Read(csv.Value(), ',');
  ASSERT_FALSE(rows.empty());
  // The first column holds the text key, so the header has one cell more than there are languages.
  const size_t languages = rows[0].size() - 1;
  std::map<std::string, std::vector<std::string>> table;
  // Starts at 1 to skip the header. If a key has two rows, the later one replaces the earlier one
  // here.
  for (size_t i = 1; i < rows.size(); ++i) table[rows[i][0]] = rows[i];

  // A set, because several wordings may share a text and each key needs checking only once.
  std::set<std::string> keys;
  const DataIngredient ingredients = Shipped<DataIngredient>();
  for (const auto& [ingredient, c] : ingredients.dicIngredientConfigs) keys.insert({c.txtName, c.txtDesc});
  keys.insert({ingredients.halfHalfName, ingredients.halfHalfDesc});
  const DataPizzaConvensation talk = Shipped<DataPizzaConvensation>();
  keys.insert(talk.txtWaitDough);
  for (const auto& [key, list] : talk.dicOrderConfigs)
    for (const auto& w : list) keys.insert({w.txtFull, w.txtConvensation});
  for (const auto& [key, list] : talk.dicCutConfigs)
    for (const auto& w : list) keys.insert({w.txtFull, w.txtConvensation});
  for (const auto& [key, list] : talk.dicBakeConfigs)
    for (const auto& w : list) keys.insert({w.txtFull, w.txtConvensation});
  for (const auto& [topping, lines] : talk.dicRandomOrderByTopping) keys.insert(lines.begin(), lines.end());
  keys.insert(talk.lstOverCookFeedback.begin(), talk.lstOverCookFeedback.end());
  for (const auto& fixed : talk.lstFixedOrder) keys.insert(fixed.lstFixedOrder.begin(), fixed.lstFixedOrder.end());
  const DataTutorial tutorial = Shipped<DataTutorial>();
  keys.insert({tutorial.txtTutPeperoni, tutorial.txtFirstJoin, tutorial.txtFirstCutomer, tutorial.txtFirstDough,
               tutorial.txtSauce, tutorial.txtPreCut, tutorial.txtBox, tutorial.txtEndgame, tutorial.txtWaitNextDay});
  // Booster texts have no key in the data; their keys are built from the enum name, as in
  // FastBake_name and FastBake_desc. A new booster is therefore covered here as soon as it joins
  // the enum.
  for (EPizzaBooster booster : Helper::GetListEnum<EPizzaBooster>())
    keys.insert({engine::EnumToString(booster) + "_name", engine::EnumToString(booster) + "_desc"});

  for (const std::string& key : keys) {
    auto row = table.find(key);
    // Both of these must stop the test: the next lines dereference the row and index its cells,
    // which needs a row that exists and has as many cells as the header.
    ASSERT_NE(row, table.end()) << key;
    ASSERT_EQ(row->second.size(), languages + 1) << key;
    for (size_t l = 1; l <= languages; ++l) EXPECT_FALSE(row->second[l].empty()) << key << " in " << rows[0][l];
  }
}

// What the counter pays for a delivered pizza: a hundredth of the price and a tip of the same size.
int Payout(int price) { return price / 100 + price / 100; }

// The coins a pizza made with `times` the required applications costs: its dough and every application.
int CostOf(const PizzaOrder& order, const DataIngredient& data, int times) {
  // The dough is charged once whatever `times` is; only the applications are multiplied. With one
  // ingredient of 18 applications at, say, 2 coins, the cost is 50 + 36 = 86 for times 1 and 50 +
  // 72 = 122 for times 2.
  int cost = data.pizzaCostConfig.baseDoughCost;
  for (const auto& [ingredient, required] : order.dicIngredient)
    cost += times * required * data.GetIngredientApplyPrice(ingredient);
  return cost;
}

TEST_F(PizzaDataTest, APizzaMadeAsOrderedEarnsClearlyMoreThanItCostsAndACarelessOneStillPays) {
  const DataIngredient data = Shipped<DataIngredient>();
  const DataPizzaConvensation talk = Shipped<DataPizzaConvensation>();
  std::vector<PizzaOrder> orders;
  // The scripted orders are fixed, so each is tested as it stands. The drawn wordings below leave
  // their toppings open and need the extremes picked for them.
  for (const auto& fixed : talk.lstFixedOrder) orders.emplace_back(fixed);
  // Every wording with its dearest-to-make and its cheapest toppings.
  std::vector<EPizzaIngredient> toppings;
  for (const auto& [ingredient, c] : data.dicIngredientConfigs)
    if (IsTopping(ingredient)) toppings.push_back(ingredient);
  // Orders toppings by what is left of their share of the payout after 36 applications, twice the
  // required 18. A price of 3000 gives 60 coins: at 1 coin per application 24 remain, at 2 coins
  // -12, so the second sorts first.
  auto byMargin = [&](EPizzaIngredient a, EPizzaIngredient b) {
    const auto& ca = data.pizzaCostConfig.dicCostConfigs.at(a);
    const auto& cb = data.pizzaCostConfig.dicCostConfigs.at(b);
    return ca.priceInOrder * 2 / 100 - ca.costPerApply * 36 < cb.priceInOrder * 2 / 100 - cb.costPerApply * 36;
  };
  std::sort(toppings.begin(), toppings.end(), byMargin);
  for (const auto& [key, list] : talk.dicOrderConfigs)
    for (const auto& wording : list) {
      // The slices below need n to be no larger than the number of toppings. The load check on
      // toppingCount keeps it within what can be unlocked.
      const auto n = static_cast<size_t>(wording.toppingCount);
      // The n toppings with the lowest margin, the hardest case for the price. The first cut and
      // bake wordings stand in for all the others.
      orders.emplace_back(wording, talk.dicCutConfigs.begin()->second[0], talk.dicBakeConfigs.begin()->second[0],
                          std::vector<EPizzaIngredient>(toppings.begin(), toppings.begin() + static_cast<std::ptrdiff_t>(n)));
      // The n toppings with the highest margin. A wording without toppings gives the same order
      // twice, which does no harm.
      orders.emplace_back(wording, talk.dicCutConfigs.begin()->second[0], talk.dicBakeConfigs.begin()->second[0],
                          std::vector<EPizzaIngredient>(toppings.end() - static_cast<std::ptrdiff_t>(n), toppings.end()));
    }
  for (const PizzaOrder& order : orders) {
    // Payout divides before it adds, so both halves lose their fraction: a price of 7050 pays 70 +
    // 70 = 140, not 141.
    const int payout = Payout(data.GetOrderPrice(order));
    // Half again the cost, kept in whole numbers: a cost of 100 needs a payout of 150, since 150 *
    // 2 = 100 * 3.
    EXPECT_GE(payout * 2, CostOf(order, data, 1) * 3) << order.ToJsonText() << ": at least half again its cost";
    // Strictly greater, so a player who applies everything twice still ends with a gain and does
    // not merely break even.
    EXPECT_GT(payout, CostOf(order, data, 2)) << order.ToJsonText() << ": twice every application still pays";
  }
}

// ---------------------------------------------------------------- rejected data

TEST(PizzaDataCheckTest, TheChecksNameTheFileAndTheEntry) {
  // One damaged asset. `error` makes the damage and returns the load error; `expected` is the
  // beginning of that error, and `what` labels a failure.
  struct Row {
    const char* what;
    std::function<std::string()> error;
    const char* expected;
  };
  const std::vector<Row> rows = {
      {"no order wording at 0 or 1",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         // The expected error also shows that no wording sits at key 0, or the remaining entry
         // would satisfy the check.
         d.dicOrderConfigs.erase(1);
         return LoadError(d);
       },
       "DataPizzaConvensation.json: dicOrderConfigs: needs a key of 0 or 1"},
      {"an empty wording list",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         // Indexing creates the entry if it is absent, so the list under 6 is present and empty in
         // either case.
         d.dicCutConfigs[6].clear();
         return LoadError(d);
       },
       "DataPizzaConvensation.json: dicCutConfigs.6: must not be empty"},
      {"no bake wording at all",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         d.dicBakeConfigs.clear();
         return LoadError(d);
       },
       "DataPizzaConvensation.json: dicBakeConfigs: needs at least one key"},
      {"a wording that leaves the pizza empty",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         // This wording already goes without sauce and toppings, so removing the cheese leaves
         // nothing to put on the dough.
         d.dicOrderConfigs[2][1].noCheese = true;
         return LoadError(d);
       },
       "DataPizzaConvensation.json: dicOrderConfigs.2[1]: no sauce, no cheese and no topping"},
      {"a wording with more toppings than its key allows",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         // The sauce comes first in the unlock order and takes one of the three places, so three
         // toppings cannot be among the first three ingredients.
         d.dicOrderConfigs[3][0].toppingCount = 3;
         return LoadError(d);
       },
       "DataPizzaConvensation.json: dicOrderConfigs.3[0].toppingCount: more toppings than can be unlocked"},
      {"a scripted topping twice",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         // The shipped order already lists Pepperoni once, so one more makes the duplicate.
         d.lstFixedOrder[2].lstTopping.push_back(EPizzaIngredient::Pepperoni);
         return LoadError(d);
       },
       "DataPizzaConvensation.json: lstFixedOrder[2].lstTopping: Pepperoni twice"},
      {"an odd cut",
       [] {
         DataPizzaConvensation d = Shipped<DataPizzaConvensation>();
         d.dicCutConfigs[4][0].cutting = 5;
         return LoadError(d);
       },
       "DataPizzaConvensation.json: dicCutConfigs.4[0].cutting: must be a positive even number"},
      {"one counter customer",
       [] {
         DataPizzaCustomer d;
         // Two entries but one distinct customer: the check counts different customers, because
         // the counter alternates between them.
         d.lstCustomer = {ECustomer::Cat, ECustomer::Cat};
         return LoadError(d);
       },
       "DataPizzaCustomer.json: lstCustomer: needs at least two different customers"},
      {"an empty topping pattern",
       [] {
         DataIngredient d = Shipped<DataIngredient>();
         d.lstTopingPos[1].clear();
         return LoadError(d);
       },
       "DataPizzaIngredient.json: lstTopingPos[1]: must not be empty"},
      {"a painted layer's pictures of two sizes",
       [] {
         DataIngredient d = Shipped<DataIngredient>();
         // The first picture of the layer sets the size the others must match. The replacement
         // exists, so the error is about its size and not about a missing file.
         d.dicVisualConfigs[EPizzaIngredient::Mozzarella].onPizzaVisuals[1] = "pizza/pepperoni_1";
         return LoadError(d);
       },
       "DataPizzaIngredient.json: dicVisualConfigs.Mozzarella.onPizzaVisuals[1]: 'pizza/pepperoni_1' is 60x60, not the "
       "360x360 of 'pizza/mozzarella_0'"},
      {"no topping pattern",
       [] {
         DataIngredient d = Shipped<DataIngredient>();
         d.lstTopingPos.clear();
         return LoadError(d);
       },
       "DataPizzaIngredient.json: lstTopingPos: needs at least one pattern"},
      {"an ingredient without costs",
       [] {
         DataIngredient d = Shipped<DataIngredient>();
         // Removes only the cost record and leaves the ingredient itself, so the check must
         // compare the two maps.
         d.pizzaCostConfig.dicCostConfigs.erase(EPizzaIngredient::Onion);
         return LoadError(d);
       },
       "DataPizzaIngredient.json: pizzaCostConfig.dicCostConfigs: no entry for Onion"},
      {"an entry under another ingredient",
       [] {
         DataIngredient d = Shipped<DataIngredient>();
         // The ingredient is stored twice, as the map key and inside the record, and the two must
         // agree.
         d.dicIngredientConfigs[EPizzaIngredient::Olive].resourceType = EPizzaIngredient::Onion;
         return LoadError(d);
       },
       "DataPizzaIngredient.json: dicIngredientConfigs.Olive.resourceType: must be Olive"},
      {"a fast bake of 0 seconds",
       [] {
         DataBooster d = Shipped<DataBooster>();
         // For this booster the effect value is the length of an oven pass in seconds, so zero is
         // refused.
         d.pizzaBoosterConfig.dicBoosterConfigs[EPizzaBooster::FastBake].effectValue = 0;
         return LoadError(d);
       },
       "DataPizzaBooster.json: pizzaBoosterConfig.dicBoosterConfigs.FastBake.effectValue: the seconds of an oven "
       "pass must be above 0"},
      {"a booster without a record",
       [] {
         DataBooster d = Shipped<DataBooster>();
         d.pizzaBoosterConfig.dicBoosterConfigs.erase(EPizzaBooster::MoreCustomer);
         return LoadError(d);
       },
       "DataPizzaBooster.json: pizzaBoosterConfig.dicBoosterConfigs: no entry for MoreCustomer"},
      {"a banner text missing",
       [] {
         DataTutorial d = Shipped<DataTutorial>();
         d.txtBox.clear();
         return LoadError(d);
       },
       "DataPizzaTutorial.json: txtBox: must not be empty"},
  };
  // The rows hold functions, so no asset is loaded until the loop calls them, after this runtime
  // exists. The suite uses plain TEST and gets no runtime from a fixture.
  engine::Runtime runtime;
  for (const Row& row : rows) {
    const std::string error = row.error();
    // rfind from position 0 can match only at the very start, which makes this a prefix test. An
    // accepted load returns an empty string and fails here too.
    EXPECT_EQ(error.rfind(row.expected, 0), 0u) << row.what << ": " << error;
  }
}

}  // namespace
}  // namespace pizzatest
