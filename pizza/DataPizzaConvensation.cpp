/*
 * Picks order, cut and bake wordings for a pizza order and checks the asset that holds them. Each
 * random getter reduces its map to a list of allowed keys and hands both to PickFrom, which
 * returns a pointer into the asset rather than a copy. Validate walks the same maps and the
 * scripted orders and reports the first problem as a path plus a message. A map that passes it
 * cannot make the cut or bake draw come back null.
 */
#include "pizza/DataPizzaConvensation.h"

#include <algorithm>
#include <set>

#include "core/Helper.h"
#include "engine/Enum.h"
#include "core/DebugCustom.h"
#include "engine/Json.h"

namespace Quelt::PizzaMode {

namespace {

// A uniform key of the map, then a uniform entry of its list.
template <typename Config>
const Config* PickFrom(const engine::OrderedMap<int, std::vector<Config>>& map, const std::vector<int>& keys) {
  // Choosing the key first means wordings are not equally likely across the map. With one wording
  // under key 1 and four under key 3, the first is drawn half the time and each of the others one
  // time in eight. The returned pointer is valid only as long as the map and its lists are left
  // unchanged.
  if (keys.empty()) return nullptr;
  const std::vector<Config>* list = map.TryGet(Helper::GetRandom(keys));
  if (!list || list->empty()) return nullptr;
  return &(*list)[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list->size())))];
}

template <typename Config>
std::vector<int> Keys(const engine::OrderedMap<int, std::vector<Config>>& map) {
  std::vector<int> keys;
  for (const auto& [key, list] : map) keys.push_back(key);
  return keys;
}

template <typename Config>
std::optional<std::string> CheckLists(const engine::OrderedMap<int, std::vector<Config>>& map, const char* field) {
  // The map itself must be filled and so must each list, because PickFrom gives nullptr in either
  // case and the order draw then falls back to a plain pizza.
  if (map.empty()) return std::string(field) + ": needs at least one key";
  for (const auto& [key, list] : map)
    if (list.empty()) return std::string(field) + "." + std::to_string(key) + ": must not be empty";
  return std::nullopt;
}

// A wording (random or scripted) that leaves nothing on the pizza or asks for
// more toppings than its texts can name.
std::optional<std::string> CheckWording(const OrderTextConfig& c, int toppings) {
  // The topping number is a parameter because random wordings carry it in toppingCount while
  // scripted orders count their lstTopping. The returned text starts with a colon or a field name
  // so the caller can put the entry's path in front, as in "lstFixedOrder[2].txtFull: must not be
  // empty".
  if (c.noSauce && c.noCheese && toppings == 0) return std::string(": no sauce, no cheese and no topping");
  if (toppings < 0 || toppings > 4) return std::string(": 0 to 4 toppings");
  if (c.txtFull.empty()) return std::string(".txtFull: must not be empty");
  return std::nullopt;
}

}  // namespace

// These getters leave the stored field as the key, so saving the asset as JSON never writes
// translated text.
std::string OrderTextConfig::GetTextFull() const { return Helper::GetI2Translation(txtFull); }
std::string OrderTextConfig::GetTextConvensation() const { return Helper::GetI2Translation(txtConvensation); }
std::string CutTextConfig::GetTextFull() const { return Helper::GetI2Translation(txtFull); }
std::string CutTextConfig::GetTextConvensation() const { return Helper::GetI2Translation(txtConvensation); }
std::string BakeTextConfig::GetTextFull() const { return Helper::GetI2Translation(txtFull); }
std::string BakeTextConfig::GetTextConvensation() const { return Helper::GetI2Translation(txtConvensation); }

// With three scripted orders, 0 to 2 return an entry and 3 returns nullptr, which is how
// GetNewOrder knows to draw a random order. The warning therefore also appears in ordinary play
// once the script is used up.
const FixedOrderConfig* DataPizzaConvensation::GetFixedOrder(int completedPizza) const {
  if (completedPizza >= 0 && completedPizza < static_cast<int>(lstFixedOrder.size()))
    return &lstFixedOrder[static_cast<size_t>(completedPizza)];
  DebugCustom::LogWarning("Invalid pizza order index: " + std::to_string(completedPizza));
  return nullptr;
}

// With keys 1, 3 and 5 and an unlockedCount of 4, keys 1 and 3 qualify with equal chance. The
// count includes the sauce, which is unlocked from the start.
const OrderTextConfig* DataPizzaConvensation::GetRandomOrderConfig(int unlockedCount) const {
  std::vector<int> keys;
  for (const auto& [key, list] : dicOrderConfigs)
    if (key <= unlockedCount) keys.push_back(key);
  return PickFrom(dicOrderConfigs, keys);
}

const CutTextConfig* DataPizzaConvensation::GetRandomCut() const { return PickFrom(dicCutConfigs, Keys(dicCutConfigs)); }

const BakeTextConfig* DataPizzaConvensation::GetRandomBake() const {
  return PickFrom(dicBakeConfigs, Keys(dicBakeConfigs));
}

// The line is returned as stored, without the translation the wording getters apply. A topping
// without an entry in the map gives the empty string.
std::string DataPizzaConvensation::GetRandomOrderTextByTopping(EPizzaIngredient topping) const {
  const std::vector<std::string>* lines = dicRandomOrderByTopping.TryGet(topping);
  return lines ? Helper::GetRandom(*lines) : std::string();
}

// The text is a snapshot, so this has to run again after lstIngredient changes.
void DataPizzaConvensation::GetJson() { lstIngredientJson = engine::ToJsonText(lstIngredient); }

std::optional<std::string> DataPizzaConvensation::Validate(const DataPizzaConvensation& data) {
  if (auto p = CheckLists(data.dicOrderConfigs, "dicOrderConfigs")) return p;
  if (auto p = CheckLists(data.dicCutConfigs, "dicCutConfigs")) return p;
  if (auto p = CheckLists(data.dicBakeConfigs, "dicBakeConfigs")) return p;
  // A player with only the sauce has an unlocked count of 1, so without such a key
  // GetRandomOrderConfig would find nothing for them.
  const auto low = std::find_if(data.dicOrderConfigs.begin(), data.dicOrderConfigs.end(),
                                [](const auto& entry) { return entry.first <= 1; });
  if (low == data.dicOrderConfigs.end())
    return std::string("dicOrderConfigs: needs a key of 0 or 1 (only the sauce is sure to be unlocked)");
  for (const auto& [key, list] : data.dicOrderConfigs) {
    for (size_t i = 0; i < list.size(); ++i) {
      const std::string where = "dicOrderConfigs." + std::to_string(key) + "[" + std::to_string(i) + "]";
      if (auto p = CheckWording(list[i], list[i].toppingCount)) return where + *p;
      // The sauce is always among the `key` unlocked ingredients and is no topping.
      if (list[i].toppingCount > std::max(key - 1, 0))
        return where + ".toppingCount: more toppings than can be unlocked with " + std::to_string(key) +
               " ingredients";
    }
  }
  // Zero is even, so the remainder test alone would let it through; the first half of the
  // condition rejects it together with negative values.
  for (const auto& [key, list] : data.dicCutConfigs)
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].cutting <= 0 || list[i].cutting % 2 != 0)
        return "dicCutConfigs." + std::to_string(key) + "[" + std::to_string(i) +
               "].cutting: must be a positive even number of slices";
  for (const auto& [key, list] : data.dicBakeConfigs)
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].bakeTime < 1)
        return "dicBakeConfigs." + std::to_string(key) + "[" + std::to_string(i) + "].bakeTime: must be at least 1";
  for (size_t i = 0; i < data.lstFixedOrder.size(); ++i) {
    const FixedOrderConfig& fixed = data.lstFixedOrder[i];
    const std::string where = "lstFixedOrder[" + std::to_string(i) + "]";
    // Only the real length of lstTopping counts here; the toppingCount inherited from
    // OrderTextConfig is not looked at.
    if (auto p = CheckWording(fixed, static_cast<int>(fixed.lstTopping.size()))) return where + *p;
    // The set is new for each scripted order, so a topping may return in another order but not
    // within one. The insert reports false in its second member when the value was already there.
    std::set<EPizzaIngredient> seen;
    for (EPizzaIngredient topping : fixed.lstTopping) {
      if (!IsTopping(topping)) return where + ".lstTopping: " + engine::EnumToString(topping) + " is not a topping";
      if (!seen.insert(topping).second) return where + ".lstTopping: " + engine::EnumToString(topping) + " twice";
    }
    if (fixed.fixedCut <= 0 || fixed.fixedCut % 2 != 0)
      return where + ".fixedCut: must be a positive even number of slices";
    if (fixed.fixedBake < 1) return where + ".fixedBake: must be at least 1";
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(OrderTextConfig, toppingCount, halfHalf, noSauce, noCheese, txtFull, txtConvensation)
JSON_RECORD_DEFINE(FixedOrderConfig, toppingCount, halfHalf, noSauce, noCheese, txtFull, txtConvensation, lstTopping,
                   fixedCut, fixedBake, fixedFeedback, fixedAccuracy, lstFixedOrder)
JSON_RECORD_DEFINE(CutTextConfig, cutting, txtFull, txtConvensation)
JSON_RECORD_DEFINE(BakeTextConfig, bakeTime, txtFull, txtConvensation)
JSON_RECORD_DEFINE(DataPizzaConvensation, txtWaitDough, dicCutConfigs, dicOrderConfigs, dicBakeConfigs,
                   dicRandomOrderByTopping, lstOverCookFeedback, lstFixedOrder, lstIngredient, lstIngredientJson)

}  // namespace Quelt::PizzaMode
