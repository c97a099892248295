#pragma once
// The burger ingredients' configuration (asset "DataBurgerIngredient"): one
// row per ingredient with its kind, station, shop category, unlock price,
// order price, cost per use and cooking times; the lists of ingredients by
// kind, shop category and station; the improved form of an ordinary
// ingredient; and the ingredients' pictures (sprite keys) and skins.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "burger/BurgerEnums.h"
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

enum class EBurgerIngredientState : int {
  Raw = 0,
  Cooked = 1,
  Burned = 2,
};

enum class EBurgerDish : int {
  MainDish = 0,
  SideDish = 1,
  Drink = 2,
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

  // Skin names of a layer by flip side, then by cooking state.
  using SkinTable = engine::OrderedMap<bool, engine::OrderedMap<EBurgerIngredientState, std::string>>;

  engine::OrderedMap<EBurgerIngredient, BurgerIngredientConfig> dicBurgerIngredientConfig;
  engine::OrderedMap<EBurgerIngredientType, std::vector<EBurgerIngredient>> dicIngredientType;
  engine::OrderedMap<EBurgerShopCategory, std::vector<EBurgerIngredient>> dicShopIngredientCategory;
  engine::OrderedMap<EBurgerCookingType, std::vector<EBurgerIngredient>> dicIngredientCookingType;
  std::vector<EBurgerCookingType> lstCookingTypeVisualInShop;
  engine::OrderedMap<EBurgerIngredient, EBurgerIngredient> dicIngredientUpgraded;  // ordinary -> improved form
  engine::OrderedMap<EBurgerIngredient, std::string> dicOnHandSprite;
  engine::OrderedMap<EBurgerIngredient, std::string> dicFinishedIcon;
  engine::OrderedMap<EBurgerIngredient, std::string> dicPreviewIcon;
  engine::OrderedMap<EBurgerIngredient, std::string> dicTraySprite;
  engine::OrderedMap<EBurgerIngredient, float> dicIngredientLayerOffset;  // world units
  engine::OrderedMap<EBurgerDish, std::string> dicDishIcon;
  engine::OrderedMap<EBurgerIngredient, SkinTable> dicIngredientSpineSkin;

  const BurgerIngredientConfig* GetConfig(EBurgerIngredient ingredient) const {
    return dicBurgerIngredientConfig.TryGet(ingredient);
  }
  // The order price of one layer (0 for an ingredient without a row).
  int PriceInOrder(EBurgerIngredient ingredient) const;
  // Whether the ingredient is listed under that kind.
  bool IsOfType(EBurgerIngredient ingredient, EBurgerIngredientType type) const;

  int GetMaxIngredientCanUnlock() const { return static_cast<int>(dicBurgerIngredientConfig.size()); }
  // The skin of a layer; "" when none is configured.
  std::string GetBurgerIngredientSkin(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState,
                                      bool flip) const;

  // Rejects what the order maths and the generator divide by or loop over:
  // rows keyed under their own ingredient, order prices of at least 1, no
  // negative unlock price, drinks that take time to pour, kinds that agree with the kind lists, known
  // requirements and improved forms, and no cycle of improved forms.
  static std::optional<std::string> Validate(const DataBurgerIngredient& data);

  JSON_RECORD_DECL(DataBurgerIngredient)
};
