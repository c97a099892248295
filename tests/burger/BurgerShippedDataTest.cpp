// The shipped burger data: every ingredient is configured and drawn, the
// scripted days add up and use only what the player has at that point, the
// progression assets pass their checks, and the application's shipped data
// that names burger ingredients and boosters (achievement ladders, store
// packs) reads with the burger's vocabulary.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/quests/DataAchievement.h"
#include "app/services/DataIAP.h"
#include "app/wallet/GameResource.h"
#include "burger/BurgerLayer.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerConvensation.h"
#include "burger/DataBurgerDayConfig.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerUpgrade.h"
#include "core/Helper.h"
#include "engine/Assets.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "gameplay/CustomerData.h"

namespace {

using I = EBurgerIngredient;

// Loads one shipped asset by name. A failed load is recorded as a non-fatal failure and gives back
// a default-constructed T, so the calling test carries on with empty tables. That is why callers
// use ASSERT on a key or row before they index or dereference it.
template <typename T>
T Load(const char* name) {
  engine::Assets assets;
  auto result = assets.LoadAsset<T>(name);
  EXPECT_TRUE(result) << result.Error();
  return result ? std::move(result).Value() : T{};
}

TEST(BurgerShippedData, EveryIngredientHasARowPicturesAndSkins) {
  const auto data = Load<DataBurgerIngredient>("DataBurgerIngredient");
  for (I i : Helper::GetListEnum<I>()) {
    if (i == I::None) continue;
    const std::string name = engine::EnumToString(i);
    const BurgerIngredientConfig* c = data.GetConfig(i);
    // An ASSERT, because c is dereferenced further down and a missing row would otherwise crash
    // the run.
    ASSERT_TRUE(c) << name;
    for (const auto* sprites : {&data.dicOnHandSprite, &data.dicFinishedIcon, &data.dicPreviewIcon, &data.dicTraySprite})
      EXPECT_TRUE(sprites->contains(i)) << name;
    // Whole buns and drinks stop after the picture check: neither needs a layer offset or skins.
    // The bun halves go on and are checked as layers.
    const bool whole = i == I::BurgerBun || i == I::BlackBurgerBun;
    if (c->ingredientType == EBurgerIngredientType::Drink || whole) continue;
    EXPECT_TRUE(data.dicIngredientLayerOffset.contains(i)) << name;
    // Only grilled or fried food has to have raw and burned skins. A grilled ingredient is looked
    // up six times (three states, flipped and not), a fried one three times, and the rest once, as
    // Cooked.
    const bool cooked = c->cookingType == EBurgerCookingType::Grill || c->cookingType == EBurgerCookingType::Fried;
    for (bool flip : {false, true}) {
      if (flip && c->cookingType != EBurgerCookingType::Grill) continue;
      for (EBurgerIngredientState s : {EBurgerIngredientState::Raw, EBurgerIngredientState::Cooked,
                                       EBurgerIngredientState::Burned}) {
        if (!cooked && s != EBurgerIngredientState::Cooked) continue;
        EXPECT_FALSE(data.GetBurgerIngredientSkin(i, s, flip).empty()) << name;
      }
    }
  }
  // Pinned to the shipped asset: a change there that alters the total has to change this number
  // too.
  EXPECT_EQ(data.GetMaxIngredientCanUnlock(), 53);
  // A requirement of None means that a row depends on no other ingredient, which a premium row may
  // not have.
  for (I premium : data.dicShopIngredientCategory.at(EBurgerShopCategory::Premium))
    EXPECT_NE(data.GetConfig(premium)->requirement, I::None) << engine::EnumToString(premium);
}

TEST(BurgerShippedData, ScriptedDaysAddUpAndUseWhatThePlayerHas) {
  const auto data = Load<DataBurgerIngredient>("DataBurgerIngredient");
  const auto scripted = Load<DataBurgerConvensation>("DataBurgerConvensation");
  // Both days are fetched with at() below, which throws on a missing key, so the test stops here
  // first.
  ASSERT_TRUE(scripted.dicFixedOrders.contains(0));
  ASSERT_TRUE(scripted.dicFixedOrders.contains(1));
  // What is unlocked before each scripted order: the starter set, then the
  // free unlocks after orders 1 and 2, then the first day's gift.
  std::set<I> owned = {I::BurgerBunBottom, I::BurgerBunTop, I::Cheese, I::BeefPatty};
  // One entry for each scripted order, counted across both days and added before that order is
  // checked. The second order may use tomato, lettuce and bacon, the third also coca, the fourth
  // also cucumber, fries and mayonnaise. The index is not bounds-checked, so a further scripted
  // order needs a further entry, if only an empty one.
  const std::vector<std::vector<I>> added = {{}, {I::Tomato, I::Lettuce, I::BaconStrip}, {I::Coca},
                                             {I::Cucumber, I::FrenchFries, I::Mayonnaise}, {}, {}, {}};
  size_t step = 0;
  // The keys count days from 0, hence key + 1 in the message. step is not reset between the days,
  // so what was unlocked on the first stays owned on the second.
  for (int key : {0, 1}) {
    for (const BurgerFixedOrder& order : scripted.dicFixedOrders.at(key)) {
      owned.insert(added[step].begin(), added[step].end());
      ++step;
      int price = 0;
      float time = 0;
      for (const BurgerDish& dish : order.lstDishes) {
        int dishPrice = 0;
        float dishTime = 0;
        for (I layer : dish.lstIngredient) {
          EXPECT_TRUE(owned.contains(layer)) << engine::EnumToString(layer) << " in day " << key + 1;
          // Prices and times are summed again from the ingredient table, layer by layer. A change
          // to an ingredient's order price or cooking time therefore means updating the scripted
          // dishes and orders that use it.
          dishPrice += data.PriceInOrder(layer);
          dishTime += data.GetConfig(layer)->estimatedCookingTime;
        }
        EXPECT_EQ(dish.price, dishPrice);
        // Times are sums of floats and are compared with a small tolerance; prices are integers
        // and must match exactly.
        EXPECT_FLOAT_EQ(dish.estimateTime, dishTime);
        price += dishPrice;
        time += dishTime;
      }
      EXPECT_EQ(order.price, price);
      EXPECT_FLOAT_EQ(order.estimateTime, time) << "authored without the customer's patience";
      EXPECT_FALSE(order.lstFixedOrder.empty());
    }
  }
  // The vectors are compared in order and length, so the same four layers stacked differently
  // would fail.
  const auto& first = scripted.dicFixedOrders.at(0)[0].lstDishes[0].lstIngredient;
  EXPECT_EQ(first, (std::vector<I>{I::BurgerBunBottom, I::BeefPatty, I::Cheese, I::BurgerBunTop}))
      << "the tutorial chain: bun, patty, cheese, top bun";
}

TEST(BurgerShippedData, TargetsBoostersUpgradesAndCustomersPassTheirChecks) {
  const auto targets = Load<DataBurgerDayConfig>("DataBurgerDayConfig");
  EXPECT_GE(targets.lstDayConfig.size(), 11u) << "ten days and more before extrapolation";
  // Starts at 1 because each row is compared with the one before it. Equal neighbours pass; only a
  // fall in the target fails.
  for (size_t i = 1; i < targets.lstDayConfig.size(); ++i) {
    EXPECT_EQ(targets.lstDayConfig[i].dayIndex, static_cast<int>(i));
    EXPECT_GE(targets.lstDayConfig[i].totalPirce, targets.lstDayConfig[i - 1].totalPirce) << "a gentle climb";
  }
  const auto boosters = Load<DataBooster>("DataBooster");
  EXPECT_EQ(boosters.dicBoosterConfig.size(), 3u);
  const auto upgrades = Load<DataBurgerUpgrade>("DataBurgerUpgrade");
  EXPECT_EQ(upgrades.GetMaxUpgradeCanUnlock(), 12);
  for (const auto& [upgrade, config] : upgrades.dicBurgerUpgradeConfig)
    EXPECT_FALSE(upgrades.GetUpgradeIcon(upgrade).empty());
  const auto customers = Load<DataCustomer>("DataCustomer");
  // An empty optional is the passing result.
  EXPECT_EQ(CheckBurgerCustomers(customers), std::nullopt);
}

TEST(BurgerShippedData, AchievementLaddersCoverEveryActionAndIngredient) {
  RegisterBurgerVocabulary();  // the ladders are checked against the registered ingredients
  const auto achievements = Load<DataAchievement>("DataAchievement");
  EXPECT_EQ(achievements.dicAchievementbyQuestType.size(), engine::EnumCount<EQuestAction>());
  // This count and the loop below work together: the loop rules out a missing ingredient and the
  // count rules out an extra key.
  EXPECT_EQ(achievements.dicAchievementbyIngredient.size(), engine::EnumCount<I>() - 1) << "every one but None";
  for (I i : Helper::GetListEnum<I>()) {
    if (i == I::None) continue;
    EXPECT_TRUE(achievements.dicAchievementbyIngredient.contains(engine::EnumToString(i))) << engine::EnumToString(i);
  }
}

TEST(BurgerShippedData, StorePacksGrantTheBurgerBoosters) {
  RegisterBurgerVocabulary();
  const auto iap = Load<DataIAP>("DataIAP");
  // Opened after the asset has loaded, so the error count below is about reading the reward lines.
  engine::LogCapture cap;
  for (const auto& [type, config] : iap.dicConfigs)
    for (const std::string& line : config.lstReward) {
      auto r = GameResource::GetResource(line);
      ASSERT_NE(r, nullptr) << engine::EnumToString(type) << ": " << line;
      // Writing the parsed resource must give back the same text, so shipped lines have to be
      // spelled just as the wallet writes them.
      EXPECT_EQ(r->GetRewardDataString(), line);
    }
  EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u) << cap.All();
  const PackageResource starter = iap.dicConfigs.at(EIAPPackType::Booster_Pack_1).GetReward();
  ASSERT_EQ(starter.lstResource.size(), 3u);
  // The pack has to list its boosters in the order of the enum, two of each. The same three in
  // another order would fail.
  for (size_t k = 0; k < 3; ++k) {
    // The cast gives null for a resource of another kind, so the ASSERT comes before the fields
    // are read.
    auto* b = dynamic_cast<const BoosterResource*>(starter.lstResource[k].get());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->resourceType, static_cast<int>(Helper::GetListEnum<EBooster>()[k]));
    EXPECT_EQ(b->resourceValue, 2);
  }
}

}  // namespace
