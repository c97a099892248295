/*
 * Looks up booster records and builds their translated texts from keys derived from the enum name.
 * Validate checks a whole asset and returns the first problem as text, or nullopt when it finds
 * none.
 */
#include "pizza/DataBooster.h"

#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "pizza/PizzaText.h"

namespace Quelt::PizzaMode {

const BoosterConfig* DataBooster::GetBoosterConfig(EPizzaBooster type) const {
  return pizzaBoosterConfig.dicBoosterConfigs.TryGet(type);
}

std::string DataBooster::GetBoosterName(EPizzaBooster type) const {
  return Helper::GetI2Translation(FormatIndexed("{0}_name", {engine::EnumToString(type)}));
}

std::string DataBooster::GetGetBoosterDesc(EPizzaBooster type) const {
  const BoosterConfig* config = GetBoosterConfig(type);
  // Formatting runs twice: first to build the key, such as "FastBake_desc", then to put the
  // numbers into the translated text. Without a record the text shows 0 as the effect value.
  const std::string format = Helper::GetI2Translation(FormatIndexed("{0}_desc", {engine::EnumToString(type)}));
  return FormatIndexed(format, {std::to_string(config ? config->effectValue : 0), "1"});
}

std::optional<std::string> DataBooster::Validate(const DataBooster& data) {
  for (EPizzaBooster booster : Helper::GetListEnum<EPizzaBooster>()) {
    const std::string name = engine::EnumToString(booster);
    if (!data.pizzaBoosterConfig.dicBoosterConfigs.contains(booster))
      return "pizzaBoosterConfig.dicBoosterConfigs: no entry for " + name;
    if (!data.dicBoosterIcon.contains(booster)) return "dicBoosterIcon: no entry for " + name;
  }
  // This must stay after the loop, which has already returned if the FastBake entry is missing;
  // at() relies on that.
  if (data.pizzaBoosterConfig.dicBoosterConfigs.at(EPizzaBooster::FastBake).effectValue <= 0)
    return "pizzaBoosterConfig.dicBoosterConfigs.FastBake.effectValue: the seconds of an oven pass must be above 0";
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BoosterConfig, boosterType, effectValue, activeCost, effectDuration)
JSON_RECORD_DEFINE(PizzaBoosterConfig, dicBoosterConfigs)
JSON_RECORD_DEFINE(DataBooster, pizzaBoosterConfig, dicBoosterIcon)

}  // namespace Quelt::PizzaMode
