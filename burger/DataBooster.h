#pragma once
// The burger boosters' configuration (asset "DataBooster"): each booster's
// effect in percent, its price field and how long one activation lasts, and
// its icons (sprite keys).
#include <cstdint>
#include <optional>
#include <string>

#include "burger/BurgerEnums.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct BoosterConfig {
  EBooster boosterType = EBooster::FastCooking;
  int32_t effectValue = 0;     // percent
  int32_t activeCost = 0;      // the booster popup charges its own gem price
  float effectDuration = 0.0f;  // seconds

  JSON_RECORD_DECL(BoosterConfig)
};

struct DataBooster {
  static constexpr const char* kAssetName = "DataBooster";

  engine::OrderedMap<EBooster, BoosterConfig> dicBoosterConfig;
  engine::OrderedMap<EBooster, std::string> dicBoosterIcon;
  engine::OrderedMap<EBooster, std::string> dicBoosterEffectIcon;

  // The row, or none.
  const BoosterConfig* GetBoosterConfig(EBooster booster) const { return dicBoosterConfig.TryGet(booster); }
  // The icon, or "" when none.
  std::string GetBoosterIcon(EBooster booster) const;
  std::string GetBoosterEffectIcon(EBooster booster) const;
  // Translations of "{0}_burger_booster_name" / "{0}_burger_booster_desc"; the
  // description is filled with the effect value.
  std::string GetBoosterName(EBooster booster) const;
  std::string GetBoosterDesc(EBooster booster) const;

  // Every booster has a row under its own name with a duration above 0.
  static std::optional<std::string> Validate(const DataBooster& data);

  JSON_RECORD_DECL(DataBooster)
};
