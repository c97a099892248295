#pragma once
// The pizza boosters' saved state (key "pizza_mode_booster_data_v4"), apart
// from the burger kitchen's record: one stored value per booster (an expiry,
// a number of uses or a completed-pizza count, by booster) and per-player
// overrides of the asset's booster records.
#include <cstdint>

#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"
#include "pizza/DataBooster.h"
#include "pizza/PizzaEnums.h"

namespace Quelt::PizzaMode {

struct BoosterCachedData {
  engine::OrderedMap<EPizzaBooster, int64_t> dicExpireBooster;
  engine::OrderedMap<EPizzaBooster, BoosterConfig> dicActivedBooster;

  // Adds every booster missing from dicExpireBooster with the value 0.
  void CheckInit();
  // MoreDough, MoreCustomer: the key exists. FastBake: now < expiry (Unix
  // seconds). AutoToping: uses left > 0. ExtraTips: completed pizzas < stored
  // count. A missing key is never active.
  bool IsBoosterActive(EPizzaBooster booster, int completedPizza, int64_t nowUnixSeconds) const;
  // The stored value; 0 for a missing key.
  int64_t GetTimerBooster(EPizzaBooster booster) const;
  // One use less, with no floor.
  void UseAutoTopping();
  // The override, else the asset's record; nullptr when neither has one.
  const BoosterConfig* GetBoosterConfig(EPizzaBooster booster, const DataBooster& data) const;
  void SetBoosterActiveValue(EPizzaBooster booster, const BoosterConfig& config);
  // MoreDough, FastBake: expiry = now + time minutes. AutoToping: time more
  // uses. ExtraTips: lasts up to completedPizza + time. Not saved here.
  void ActiveTimerBooster(EPizzaBooster booster, int time, int completedPizza, int64_t nowUnixSeconds);

  JSON_RECORD_DECL(BoosterCachedData)
};

}  // namespace Quelt::PizzaMode
