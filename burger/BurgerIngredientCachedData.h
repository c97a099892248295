#pragma once
// The ingredient unlocks (key "burger_ingredient_data"): the unlocked
// ingredients in order of unlocking, the ad trials by the completed-day count
// up to which each lasts, and the pacing of the premium promotion. The
// starter set is unlocked at every load.
#include <cstdint>
#include <string>
#include <vector>

#include "burger/BurgerEnums.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct BurgerIngredientCachedData : IControllerCachedData {
  std::vector<std::string> lstUnlockedIngredient;
  std::vector<std::string> lstUnlockRecipe;  // always empty
  engine::OrderedMap<std::string, int64_t> dicAdsUnlocked;
  std::vector<EBurgerIngredient> lstIngredient;  // the unlocked ingredients with a row, rebuilt at every load
  int32_t promoteDelay = 0;

  // Rebuilds lstIngredient from the configured ingredients, then unlocks the starter set.
  void InitFirstTime() override;
  void OnNewData() override {}

  bool IsIngredientUnlocked(EBurgerIngredient ingredient) const;
  // Unlocks for good; a paid ingredient is reported to analytics. An
  // ingredient without a configuration row cannot be unlocked.
  void UnlockIngredient(EBurgerIngredient ingredient);

  static constexpr EBurgerIngredient kStarterSet[] = {EBurgerIngredient::BurgerBun, EBurgerIngredient::BurgerBunBottom,
                                                      EBurgerIngredient::BurgerBunTop, EBurgerIngredient::Cheese,
                                                      EBurgerIngredient::BeefPatty};

  JSON_RECORD_DECL(BurgerIngredientCachedData)
};
