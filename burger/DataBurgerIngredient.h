#pragma once
// The burger ingredients' configuration (asset "DataBurgerIngredient"): one
// row per ingredient with its kind, station, shop category, unlock price,
// order price, cost per use and cooking times.
#include <cstdint>
#include <optional>
#include <string>

#include "app/BurgerIngredientEnum.h"
#include "app/wallet/GameResource.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

enum class EBurgerIngredientType : int {
  BaseBun = 0,
  MainPatty = 1,
  Drink = 2,
  Side = 3,
  Sauce = 4,
  Toping = 5,
  Salad = 6,
};

enum class EBurgerCookingType : int {
  All = 0,
  Grill = 1,
  Fried = 2,
  Fresh = 3,
  Sauce = 4,
  Liquid = 5,
};

enum class EBurgerShopCategory : int {
  All = 0,
  Fresh = 1,
  BBQ = 2,
  Cripsy = 3,
  Beverage = 4,
  Flavoring = 5,
  Premium = 6,
};

struct BurgerIngredientConfig {
  EBurgerIngredient ingredient = EBurgerIngredient::None;
  EBurgerIngredientType ingredientType = EBurgerIngredientType::BaseBun;
  EBurgerCookingType cookingType = EBurgerCookingType::All;
  EBurgerShopCategory shopCategory = EBurgerShopCategory::All;
  int32_t fameUnlock = 0;
  EBurgerIngredient requirement = EBurgerIngredient::None;
  ECommonResource unlockType = ECommonResource::Coin;
  int32_t unlockPrice = 0;
  int32_t priceInOrder = 0;
  int32_t costPerApply = 0;
  float estimatedCookingTime = 0.0f;
  float progressTime = 0.0f;
  float overCookTime = 0.0f;

  JSON_RECORD_DECL(BurgerIngredientConfig)
};

struct DataBurgerIngredient {
  static constexpr const char* kAssetName = "DataBurgerIngredient";

  engine::OrderedMap<EBurgerIngredient, BurgerIngredientConfig> dicBurgerIngredientConfig;

  const BurgerIngredientConfig* GetConfig(EBurgerIngredient ingredient) const {
    return dicBurgerIngredientConfig.TryGet(ingredient);
  }

  // Every row is keyed under its own ingredient and has no negative price.
  static std::optional<std::string> Validate(const DataBurgerIngredient& data);

  JSON_RECORD_DECL(DataBurgerIngredient)
};
