#pragma once
// The pizza booster asset ("DataPizzaBooster"), apart from the burger
// kitchen's: one booster record and one icon per pizza booster.
#include <optional>
#include <string>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "pizza/PizzaEnums.h"

namespace Quelt::PizzaMode {

// One booster's settings (the shape of the burger kitchen's booster row).
struct BoosterConfig {
  int boosterType = 0;  // the burger booster number the row carries
  int effectValue = 0;  // FastBake: seconds of an oven pass; ExtraTips: tip factor - 1
  int activeCost = 0;
  float effectDuration = 0.0f;

  bool operator==(const BoosterConfig&) const = default;

  JSON_RECORD_DECL(BoosterConfig)
};

struct PizzaBoosterConfig {
  engine::OrderedMap<EPizzaBooster, BoosterConfig> dicBoosterConfigs;

  JSON_RECORD_DECL(PizzaBoosterConfig)
};

struct DataBooster {
  static constexpr const char* kAssetName = "DataPizzaBooster";

  PizzaBoosterConfig pizzaBoosterConfig;
  engine::OrderedMap<EPizzaBooster, std::string> dicBoosterIcon;  // sprite keys

  // The asset's record, or nullptr when the booster has none.
  const BoosterConfig* GetBoosterConfig(EPizzaBooster type) const;
  // The translation of "<booster>_name".
  std::string GetBoosterName(EPizzaBooster type) const;
  // The translation of "<booster>_desc" with the effect value in {0} and 1 in {1}.
  std::string GetGetBoosterDesc(EPizzaBooster type) const;
  void GetData() const {}

  // Every booster has a record and an icon; the fast bake lasts more than 0 s.
  static std::optional<std::string> Validate(const DataBooster& data);

  JSON_RECORD_DECL(DataBooster)
};

}  // namespace Quelt::PizzaMode
