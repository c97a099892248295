/*
 * Answers questions about ingredients, such as price, kind and skin, and checks that the tables of
 * the configuration agree with each other. The lookups give 0, false or "" for whatever is not in
 * the tables. Validate goes table by table: first the rows, then the kind lists, the shop
 * categories and the upgrade chains, each of which must refer to ingredients that have a row.
 */
#include "burger/DataBurgerIngredient.h"

#include <algorithm>

#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {
std::string Name(EBurgerIngredient ingredient) { return engine::EnumToString(ingredient); }
}  // namespace

int DataBurgerIngredient::PriceInOrder(EBurgerIngredient ingredient) const {
  const BurgerIngredientConfig* config = GetConfig(ingredient);
  return config ? config->priceInOrder : 0;
}

bool DataBurgerIngredient::IsOfType(EBurgerIngredient ingredient, EBurgerIngredientType type) const {
  const std::vector<EBurgerIngredient>* list = dicIngredientType.TryGet(type);
  return list && std::find(list->begin(), list->end(), ingredient) != list->end();
}

// Goes down three levels: ingredient, flipped or not, then state. A gap at any level gives ""; the
// other side or another state is not tried instead.
std::string DataBurgerIngredient::GetBurgerIngredientSkin(EBurgerIngredient ingredient,
                                                          EBurgerIngredientState ingredientState, bool flip) const {
  const SkinTable* sides = dicIngredientSpineSkin.TryGet(ingredient);
  if (!sides) return "";
  const auto* states = sides->TryGet(flip);
  if (!states) return "";
  const std::string* skin = states->TryGet(ingredientState);
  return skin ? *skin : "";
}

// Returns the first problem found, worded with the path of the entry, or none when all the checks
// pass.
std::optional<std::string> DataBurgerIngredient::Validate(const DataBurgerIngredient& data) {
  for (const auto& [ingredient, config] : data.dicBurgerIngredientConfig) {
    const std::string where = "dicBurgerIngredientConfig." + Name(ingredient);
    if (config.ingredient != ingredient) return where + ".ingredient: must be " + Name(ingredient);
    if (config.priceInOrder < 1)
      return where + ".priceInOrder: must be at least 1, got " + std::to_string(config.priceInOrder);
    if (config.unlockPrice < 0) return where + ".unlockPrice: must not be negative";
    // A soda machine's filling speed divides by the drink's cooking time.
    if (config.cookingType == EBurgerCookingType::Liquid && !(config.progressTime > 0.0f))
      return where + ".progressTime: a drink must take some time to pour, got " + std::to_string(config.progressTime);
    // None stands for no requirement; any other value must have its own row.
    if (config.requirement != EBurgerIngredient::None && !data.GetConfig(config.requirement))
      return where + ".requirement: " + Name(config.requirement) + " has no row";
    // One half of a two-way check: here each row must be listed under its own kind, and the next
    // loop makes sure that each listed ingredient has a row of that kind. An ingredient listed
    // under a second kind passes here and fails there.
    if (!data.IsOfType(ingredient, config.ingredientType))
      return where + ".ingredientType: " + Name(ingredient) + " is not listed under dicIngredientType." +
             engine::EnumToString(config.ingredientType);
  }
  for (const auto& [type, list] : data.dicIngredientType) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = "dicIngredientType." + engine::EnumToString(type) + "[" + std::to_string(i) + "]";
      const BurgerIngredientConfig* config = data.GetConfig(list[i]);
      if (!config) return where + ": " + Name(list[i]) + " has no row";
      if (config->ingredientType != type)
        return where + ": " + Name(list[i]) + " is of kind " + engine::EnumToString(config->ingredientType);
    }
  }
  // Checks just that the listed ingredients have rows; the shopCategory in a row is not compared
  // with the list it appears in.
  for (const auto& [category, list] : data.dicShopIngredientCategory) {
    for (size_t i = 0; i < list.size(); ++i)
      if (!data.GetConfig(list[i]))
        return "dicShopIngredientCategory." + engine::EnumToString(category) + "[" + std::to_string(i) + "]: " +
               Name(list[i]) + " has no row";
  }
  for (const auto& [base, improved] : data.dicIngredientUpgraded) {
    const std::string where = "dicIngredientUpgraded." + Name(base);
    if (!data.GetConfig(base)) return where + ": " + Name(base) + " has no row";
    if (!data.GetConfig(improved)) return where + ": " + Name(improved) + " has no row";
    // Follow the chain; it must end before it comes back to where it started.
    EBurgerIngredient at = improved;
    // The step limit catches a loop that never returns to base. With A to B, B to C and C to B,
    // starting from A visits B, C, B, C, B; at steps = 4 the count exceeds the 3 entries and the
    // chain is refused. A chain without a loop ends within that limit.
    for (size_t steps = 0;; ++steps) {
      if (at == base || steps > data.dicIngredientUpgraded.size())
        return where + ": the improved forms go round in a cycle";
      const EBurgerIngredient* next = data.dicIngredientUpgraded.TryGet(at);
      // No further entry means the chain has reached its final form, so this base is done.
      if (!next) break;
      at = *next;
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerIngredientConfig, ingredient, ingredientType, cookingType, shopCategory, fameUnlock,
                   requirement, unlockType, unlockPrice, priceInOrder, costPerApply, estimatedCookingTime,
                   progressTime, overCookTime)
JSON_RECORD_DEFINE(DataBurgerIngredient, dicBurgerIngredientConfig, dicIngredientType, dicShopIngredientCategory,
                   dicIngredientCookingType, lstCookingTypeVisualInShop, dicIngredientUpgraded, dicOnHandSprite,
                   dicFinishedIcon, dicPreviewIcon, dicTraySprite, dicIngredientLayerOffset, dicDishIcon,
                   dicIngredientSpineSkin)
