// The kitchen's coin counter, the unlock walk, the half-and-half recipe and
// the boosters' activity and count texts.
#include <gtest/gtest.h>

#include "app/startup/ConfigAsset.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "tests/pizza/PizzaTestSupport.h"

namespace pizzatest {
namespace {

using PizzaProgressTest = PizzaTest;

// The two counters part once a cost exceeds the coins: the balance stops at 0, while the supplies
// take the full amount.
TEST_F(PizzaProgressTest, CoinsFloorAtZeroWhileSuppliesCountTheWholeCost) {
  PizzaController& pizza = StartKitchen();
  int updates = 0;
  pizza.onCoinUpdate.Add([&] { ++updates; });
  pizza.AddCoin(40);
  EXPECT_EQ(pizza.GetCoin(), 40);
  EXPECT_EQ(pizza.suppliesUsed, 0) << "a gain is no supply";
  pizza.AddCoin(-10);
  // A direct write tells no listener. The four updates counted below are the three AddCoin calls
  // and HackCoin.
  pizza.localCoin = 30;
  // 30 - 50 is held at 0, yet the supplies go from -10 to -60 and not to -40, the part that could
  // be paid.
  pizza.AddCoin(-50);
  EXPECT_EQ(pizza.GetCoin(), 0);
  EXPECT_EQ(pizza.GetSuppliesUsed(), -60);
  pizza.HackCoin(25);
  EXPECT_EQ(pizza.GetCoin(), 25);
  EXPECT_EQ(updates, 4);
  pizza.GetNewOrder(false);
  EXPECT_EQ(pizza.GetSuppliesUsed(), 0) << "reset for every order drawn";
}

TEST_F(PizzaProgressTest, TheUnlockWalkSkipsLevelsNotYetReachedAndKeepsGoing) {
  DataIngredient data = DataSystem::Get<DataIngredient>();
  // The table is refilled so that Pepperoni at level 3 stands before Sausage at level 1. A walk
  // that stopped at the first level not reached would never offer the sausage.
  data.dicIngredientConfigs.clear();
  for (auto [ingredient, level] : {std::pair{EPizzaIngredient::TomatoSauce, 0}, {EPizzaIngredient::Mozzarella, 0},
                                   {EPizzaIngredient::Pepperoni, 3}, {EPizzaIngredient::Sausage, 1}}) {
    IngredientConfig c;
    c.resourceType = ingredient;
    c.unlockLevel = level;
    c.isToping = IsTopping(ingredient);
    data.dicIngredientConfigs[ingredient] = c;
  }
  // Get returned a copy, so the edited table takes effect only through Set, which is done before
  // the kitchen starts.
  ConfigAsset<DataIngredient>::Set(data);
  PizzaController& pizza = StartKitchen();
  pizza.cachedData.totalPizzaMade = 1;
  EXPECT_EQ(pizza.CheckUnlockIngredient(), EPizzaIngredient::Mozzarella);
  pizza.UnlockIngredient(EPizzaIngredient::Mozzarella);
  EXPECT_EQ(pizza.CheckUnlockIngredient(), EPizzaIngredient::Sausage) << "Pepperoni's level 3 is skipped";
  pizza.UnlockIngredient(EPizzaIngredient::Sausage);
  // TomatoSauce doubles as the answer for nothing due. That is unambiguous because a new player
  // already has it.
  EXPECT_EQ(pizza.CheckUnlockIngredient(), EPizzaIngredient::TomatoSauce) << "nothing due";
  pizza.cachedData.totalPizzaMade = 3;
  EXPECT_EQ(pizza.CheckUnlockIngredient(), EPizzaIngredient::Pepperoni);
  // CheckUnlockIngredient only reports what is due. Pepperoni was named just above but not
  // unlocked, so the saved list lacks it.
  EXPECT_NE(Stored("pizza_mode_data").find(R"(["TomatoSauce","Mozzarella","Sausage"])"), std::string::npos)
      << "every unlock is saved, in unlock order";

  pizza.UnlockIngredient(EPizzaIngredient::Sausage);
  EXPECT_EQ(pizza.GetUnlockIngredientCount(), 3) << "a name is kept once";
  pizza.UnlockIngredient();
  EXPECT_TRUE(pizza.IsIngredientUnlocked(EPizzaIngredient::Pepperoni)) << "the developer tool ignores the level";
}

// Two completed pizzas only permit the unlock. The recipe itself stays locked until UnlockHalfHalf
// is called.
TEST_F(PizzaProgressTest, HalfHalfUnlocksFromTwoCompletedPizzas) {
  PizzaController& pizza = StartKitchen();
  EXPECT_FALSE(pizza.CanUnlockHalfHalf());
  pizza.CompletePizza(0);
  EXPECT_FALSE(pizza.CanUnlockHalfHalf());
  pizza.CompletePizza(0);
  EXPECT_TRUE(pizza.CanUnlockHalfHalf());
  EXPECT_FALSE(pizza.HalfHalfUnlock());
  pizza.UnlockHalfHalf();
  // ReloadAt makes a new controller, so the reference from StartKitchen is no longer used and the
  // lines below go through Pizza().
  EXPECT_TRUE(ReloadAt(kNoon).HalfHalfUnlock()) << "saved";
  Pizza().SetCompletePizza(10);
  EXPECT_EQ(ReloadAt(kNoon).GetCompletedPizza(), 9) << "the developer tool stores count - 1";
  EXPECT_EQ(Pizza().GetValidCustomer(), 5);
  EXPECT_EQ(Pizza().GetCustomerCountText(), "5");
  EXPECT_FALSE(Pizza().IsMaxLevelPlay());
}

TEST_F(PizzaProgressTest, BoostersAfterLoadAndTheirCountTexts) {
  PizzaController& pizza = StartKitchen();
  // MoreDough and MoreCustomer are active as soon as their key exists, even with the value 0. The
  // other three need a running time, uses or pizzas left.
  EXPECT_TRUE(pizza.IsBoosterActive(EPizzaBooster::MoreDough)) << "its key exists";
  EXPECT_TRUE(pizza.IsBoosterActive(EPizzaBooster::MoreCustomer));
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::FastBake));
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::AutoToping));
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::ExtraTips));
  EXPECT_EQ(pizza.GetBoosterActive(), 2);

  BoosterCachedData& boosters = pizza.boosterCachedData;
  // The amount means something different per booster: FastBake takes minutes and ends at 12:10,
  // AutoToping takes 3 uses, and ExtraTips takes pizzas and ends at 4 + 5 = 9 completed.
  boosters.ActiveTimerBooster(EPizzaBooster::FastBake, 10, pizza.cachedData.totalPizzaMade, At(12, 0));
  boosters.ActiveTimerBooster(EPizzaBooster::AutoToping, 3, 0, At(12, 0));
  pizza.cachedData.totalPizzaMade = 4;
  boosters.ActiveTimerBooster(EPizzaBooster::ExtraTips, 5, 4, At(12, 0));
  boosters.ActiveTimerBooster(EPizzaBooster::MoreCustomer, 5, 4, At(12, 0));
  EXPECT_EQ(boosters.GetTimerBooster(EPizzaBooster::FastBake), At(12, 10)) << "minutes";
  EXPECT_EQ(boosters.GetTimerBooster(EPizzaBooster::MoreCustomer), 0) << "not set by anything";
  EXPECT_EQ(pizza.GetBoosterActive(), 5);

  SetNow(At(12, 7, 30));
  EXPECT_EQ(pizza.GetBoosterCooldown(EPizzaBooster::FastBake), "02:30");
  // The 5 is the booster's configured amount, not the 3 passed at activation above.
  EXPECT_EQ(pizza.GetBoosterCooldown(EPizzaBooster::AutoToping), "3/5") << "uses left / uses per activation";
  pizza.cachedData.totalPizzaMade = 6;
  // The end at 9 completed pizzas minus the 6 made so far leaves 3.
  EXPECT_EQ(pizza.GetBoosterCooldown(EPizzaBooster::ExtraTips), "3/5") << "pizzas left / pizzas per activation";
  EXPECT_EQ(pizza.GetBoosterCooldown(EPizzaBooster::MoreDough), "");

  // The end is exclusive: at exactly 12:10:00 the booster is already off, just as ExtraTips is off
  // at exactly 9 pizzas.
  SetNow(At(12, 10));
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::FastBake)) << "expired at its stored second";
  pizza.cachedData.totalPizzaMade = 9;
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::ExtraTips));

  int saves = 0;
  pizza.onBoosterUpdate.Add([&] { ++saves; });
  // Each use is saved and announced on its own, so three uses give three updates and leave a
  // stored 0.
  for (int i = 0; i < 3; ++i) pizza.UseAutoToping();
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::AutoToping));
  EXPECT_EQ(saves, 3);
  EXPECT_NE(Stored("pizza_mode_booster_data_v4").find(R"("AutoToping":0)"), std::string::npos);

  boosters.dicExpireBooster.erase(EPizzaBooster::MoreDough);
  EXPECT_FALSE(pizza.IsBoosterActive(EPizzaBooster::MoreDough)) << "a missing key is never active";
}

TEST_F(PizzaProgressTest, BoosterNamesAndDescriptionsComeFromTheTexts) {
  const DataBooster& data = DataSystem::Get<DataBooster>();
  EXPECT_EQ(data.GetBoosterName(EPizzaBooster::FastBake), Helper::GetI2Translation("FastBake_name"));
  // The literal text matters because the check above would also hold if the name were never
  // translated and both sides returned the same key.
  EXPECT_EQ(data.GetBoosterName(EPizzaBooster::FastBake), "Fast Bake");
  EXPECT_EQ(data.GetGetBoosterDesc(EPizzaBooster::FastBake), "The oven bakes a pizza in 8 seconds.");
}

}  // namespace
}  // namespace pizzatest
