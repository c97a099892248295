/*
 * Looks up booster rows, icons and translated texts, and checks the configuration. The lookups put
 * up with a missing entry by returning an empty or unfilled result, while Validate demands a
 * usable row for each booster. Missing icons pass validation and show up only as empty keys.
 */
#include "burger/DataBooster.h"

#include "burger/BurgerText.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

std::string DataBooster::GetBoosterIcon(EBooster booster) const {
  const std::string* icon = dicBoosterIcon.TryGet(booster);
  return icon ? *icon : "";
}

std::string DataBooster::GetBoosterEffectIcon(EBooster booster) const {
  const std::string* icon = dicBoosterEffectIcon.TryGet(booster);
  return icon ? *icon : "";
}

std::string DataBooster::GetBoosterName(EBooster booster) const {
  return Helper::GetI2Translation(engine::EnumToString(booster) + "_burger_booster_name");
}

std::string DataBooster::GetBoosterDesc(EBooster booster) const {
  const BoosterConfig* config = GetBoosterConfig(booster);
  const std::string pattern = Helper::GetI2Translation(engine::EnumToString(booster) + "_burger_booster_desc");
  // An effectValue of 25 is handed over as the text "25"; without a row the fill text is empty.
  return burger_text::FillFirst(pattern, config ? std::to_string(config->effectValue) : "");
}

std::optional<std::string> DataBooster::Validate(const DataBooster& data) {
  // Walks the enum rather than the map, since a missing row could not be noticed by iterating over
  // the rows that exist.
  for (EBooster booster : Helper::GetListEnum<EBooster>()) {
    const std::string where = "dicBoosterConfig." + engine::EnumToString(booster);
    const BoosterConfig* config = data.GetBoosterConfig(booster);
    if (!config) return where + ": every booster needs a row";
    if (config->boosterType != booster) return where + ".boosterType: must be " + engine::EnumToString(booster);
    // Written as a negated comparison so that NaN is rejected too; a test for <= 0 would let it
    // through.
    if (!(config->effectDuration > 0.0f)) return where + ".effectDuration: must be above 0";
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BoosterConfig, boosterType, effectValue, activeCost, effectDuration)
JSON_RECORD_DEFINE(DataBooster, dicBoosterConfig, dicBoosterIcon, dicBoosterEffectIcon)
