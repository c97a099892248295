#include "burger/DataBurgerIngredient.h"

#include "engine/Enum.h"
#include "engine/Json.h"

std::optional<std::string> DataBurgerIngredient::Validate(const DataBurgerIngredient& data) {
  for (const auto& [ingredient, config] : data.dicBurgerIngredientConfig) {
    const std::string where = "dicBurgerIngredientConfig." + engine::EnumToString(ingredient);
    if (config.ingredient != ingredient) return where + ".ingredient: must be " + engine::EnumToString(ingredient);
    if (config.unlockPrice < 0) return where + ".unlockPrice: must not be negative";
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerIngredientConfig, ingredient, ingredientType, cookingType, shopCategory, fameUnlock,
                   requirement, unlockType, unlockPrice, priceInOrder, costPerApply, estimatedCookingTime,
                   progressTime, overCookTime)
JSON_RECORD_DEFINE(DataBurgerIngredient, dicBurgerIngredientConfig)
