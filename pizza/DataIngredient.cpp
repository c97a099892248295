/*
 * Prices orders, looks up ingredient names and costs, builds auto-topping patterns and checks the
 * whole asset. The lookups tolerate a missing entry by falling back to 0 or the enum name, while
 * Validate reports such a gap as an error. Validate first checks the entries that exist, then
 * looks for ingredients without one, then checks the single values and the patterns. It stops at
 * the first problem, so an asset with several needs several runs.
 */
#include "pizza/DataIngredient.h"

#include <cmath>

#include "core/Helper.h"
#include "core/HelperGeometry.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Sprites.h"
#include "pizza/PizzaOrder.h"

namespace Quelt::PizzaMode {

std::string IngredientConfig::GetName() const { return Helper::GetI2Translation(txtName); }
std::string IngredientConfig::GetDesc() const { return Helper::GetI2Translation(txtDesc); }

// Sums priceInOrder only; costPerApply and baseDoughCost play no part in what an order pays.
int PizzaCostConfig::GetOrderPrice(const PizzaOrder& order) const {
  int price = 0;
  for (const auto& [ingredient, count] : order.dicIngredient) {
    (void)count;
    // The price is added once per ingredient in the order, whatever its count. An ingredient
    // without a cost entry adds nothing.
    if (const IngredientCostConfig* cost = dicCostConfigs.TryGet(ingredient)) price += cost->priceInOrder;
  }
  // Halving comes before the dough price is added, so the dough is charged in full. Ingredients at
  // 15 and 20 sum to 35, halve to 17, and with a dough price of 50 the order pays 67.
  if (order.halfHalf) price /= 2;
  return price + baseDoughPrice;
}

int DataIngredient::GetIngredientApplyPrice(EPizzaIngredient ingredient) const {
  const IngredientCostConfig* cost = pizzaCostConfig.dicCostConfigs.TryGet(ingredient);
  return cost ? cost->costPerApply : 0;
}

std::string DataIngredient::GetName(EPizzaIngredient ingredient) const {
  const IngredientConfig* config = GetConfig(ingredient);
  return config ? config->GetName() : engine::EnumToString(ingredient);
}

// Points 0 to 5 of the pattern are the inner ring and 6 to 17 the outer. With startAngle 0 the
// inner angles are 0, 60 up to 300 and the outer ones 15, 45 up to 345. Raising startAngle by 30
// turns the inner ring by 30 degrees but the outer by only 15, so the rings shift against each
// other from pattern to pattern.
void DataIngredient::AddToppingPos(float startAngle, float distance1, float distance2) {
  std::vector<engine::Vector2> pattern;
  for (int i = 0; i < 6; ++i)
    pattern.push_back(Helper::GetPositionFromAngle({0, 0}, startAngle + static_cast<float>(i) * 60.0f, distance1));
  for (int i = 0; i < 12; ++i)
    pattern.push_back(
        Helper::GetPositionFromAngle({0, 0}, (startAngle + 30.0f) * 0.5f + static_cast<float>(i) * 30.0f, distance2));
  lstTopingPos.push_back(std::move(pattern));
}

namespace {
// Cuts the size to whole numbers for the error message, so 128 by 64 reads "128x64".
std::string SizeText(engine::Vector2 size) {
  return std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
}
}  // namespace

std::optional<std::string> DataIngredient::Validate(const DataIngredient& data) {
  // Runs check on each entry of a map and puts the field and ingredient in front of the first
  // problem. The checks therefore return text that starts with a dot, giving for example
  // "dicIngredientConfigs.TomatoSauce.unlockLevel: must not be negative".
  const auto keyed = [](const auto& map, const char* field, auto&& check) -> std::optional<std::string> {
    for (const auto& [ingredient, entry] : map) {
      if (auto problem = check(ingredient, entry)) {
        std::string where = field;  // += on a named string: GCC 12's false -Warray-bounds
        where += ".";
        where += engine::EnumToString(ingredient);
        where += *problem;
        return where;
      }
    }
    return std::nullopt;
  };
  if (auto p = keyed(data.dicIngredientConfigs, "dicIngredientConfigs",
                     [](EPizzaIngredient ingredient, const IngredientConfig& c) -> std::optional<std::string> {
                       // The record repeats its own map key, and the two must match, or code
                       // reading resourceType would see another ingredient than code reading the
                       // key.
                       if (c.resourceType != ingredient)
                         return ".resourceType: must be " + engine::EnumToString(ingredient);
                       // isToping is stored in the asset but must equal what IsTopping says for
                       // the key, so the two sources cannot disagree.
                       if (c.isToping != IsTopping(ingredient)) {
                         std::string problem = ".isToping: must be ";
                         problem += IsTopping(ingredient) ? "true" : "false";
                         return problem;
                       }
                       if (c.unlockLevel < 0) return std::string(".unlockLevel: must not be negative");
                       if (ingredient == EPizzaIngredient::TomatoSauce && c.unlockLevel != 0)
                         return std::string(".unlockLevel: the sauce is unlocked from the start, so 0");
                       return std::nullopt;
                     }))
    return p;
  if (auto p = keyed(data.dicVisualConfigs, "dicVisualConfigs",
                     [](EPizzaIngredient ingredient, const IngredientVisualConfig& c) -> std::optional<std::string> {
                       if (c.resourceType != ingredient)
                         return ".resourceType: must be " + engine::EnumToString(ingredient);
                       // This check must come before the size comparison below, which reads
                       // element 0.
                       if (c.onPizzaVisuals.empty()) return std::string(".onPizzaVisuals: must not be empty");
                       // Topping pictures skip the size check and may differ in size.
                       if (!IsTopping(ingredient)) {
                         // A painted layer reads its pictures pixel by pixel: one size for all.
                         const engine::SpriteInfo& first = engine::Sprites::Get(c.onPizzaVisuals[0]);
                         // If the first picture is not found there is no size to compare with, so
                         // the loop does not run. A later picture that is not found is passed
                         // over, so a missing sprite is not reported here. The reference first is
                         // held across further Get calls and needs its entry to stay in place.
                         for (size_t i = 1; first.found && i < c.onPizzaVisuals.size(); ++i) {
                           const engine::SpriteInfo& pic = engine::Sprites::Get(c.onPizzaVisuals[i]);
                           if (pic.found && pic.pixelSize != first.pixelSize)
                             return ".onPizzaVisuals[" + std::to_string(i) + "]: '" + c.onPizzaVisuals[i] + "' is " +
                                    SizeText(pic.pixelSize) + ", not the " + SizeText(first.pixelSize) + " of '" +
                                    c.onPizzaVisuals[0] + "'";
                         }
                       }
                       return std::nullopt;
                     }))
    return p;
  // A cost record carries no ingredient of its own, so there is no key to compare. Zero is allowed
  // for both values.
  if (auto p = keyed(data.pizzaCostConfig.dicCostConfigs, "pizzaCostConfig.dicCostConfigs",
                     [](EPizzaIngredient, const IngredientCostConfig& c) -> std::optional<std::string> {
                       if (c.priceInOrder < 0) return std::string(".priceInOrder: must not be negative");
                       if (c.costPerApply < 0) return std::string(".costPerApply: must not be negative");
                       return std::nullopt;
                     }))
    return p;
  // The checks above see only entries that are present, so an empty map would pass them. This loop
  // goes through the enum instead, which means a new ingredient needs an entry in all three maps
  // before the asset validates. dicSkinNames is not checked.
  for (auto ingredient : Helper::GetListEnum<EPizzaIngredient>()) {
    const std::string name = engine::EnumToString(ingredient);
    if (!data.dicIngredientConfigs.contains(ingredient)) return "dicIngredientConfigs: no entry for " + name;
    if (!data.dicVisualConfigs.contains(ingredient)) return "dicVisualConfigs: no entry for " + name;
    if (!data.pizzaCostConfig.dicCostConfigs.contains(ingredient))
      return "pizzaCostConfig.dicCostConfigs: no entry for " + name;
  }
  if (data.pizzaCostConfig.baseDoughPrice < 0) return "pizzaCostConfig.baseDoughPrice: must not be negative";
  if (data.pizzaCostConfig.baseDoughCost < 0) return "pizzaCostConfig.baseDoughCost: must not be negative";
  if (data.burnedBakeCount < 1) return "burnedBakeCount: must be at least 1";
  if (data.lstTopingPos.empty()) return "lstTopingPos: needs at least one pattern";
  for (size_t i = 0; i < data.lstTopingPos.size(); ++i)
    if (data.lstTopingPos[i].empty()) return "lstTopingPos[" + std::to_string(i) + "]: must not be empty";
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(IngredientConfig, resourceType, unlockLevel, isToping, txtName, txtDesc)
JSON_RECORD_DEFINE(IngredientVisualConfig, resourceType, isToping, onPizzaVisuals)
JSON_RECORD_DEFINE(IngredientCostConfig, priceInOrder, costPerApply)
JSON_RECORD_DEFINE(PizzaCostConfig, baseDoughPrice, baseDoughCost, dicCostConfigs)
JSON_RECORD_DEFINE(DataIngredient, dicIngredientConfigs, dicVisualConfigs, dicSkinNames, halfHalfName, halfHalfDesc,
                   burnedBakeCount, pizzaCostConfig, lstTopingPos)

}  // namespace Quelt::PizzaMode
