/*
 * Turns booster activations into one stored number per booster and later answers from it whether a
 * booster is on. ActiveTimerBooster writes the number and IsBoosterActive reads it back, so the
 * two switches must agree on its unit for each booster. The clock and the completed-pizza count
 * come from the caller, as nothing here reads them.
 */
#include "pizza/BoosterCachedData.h"

#include "core/Helper.h"
#include "engine/JsonRecord.h"

namespace Quelt::PizzaMode {

void BoosterCachedData::CheckInit() {
  for (EPizzaBooster booster : Helper::GetListEnum<EPizzaBooster>())
    if (!dicExpireBooster.contains(booster)) dicExpireBooster[booster] = 0;
}

bool BoosterCachedData::IsBoosterActive(EPizzaBooster booster, int completedPizza, int64_t nowUnixSeconds) const {
  const int64_t* value = dicExpireBooster.TryGet(booster);
  if (!value) return false;
  switch (booster) {
    case EPizzaBooster::FastBake: return nowUnixSeconds < *value;
    case EPizzaBooster::AutoToping: return *value > 0;
    case EPizzaBooster::ExtraTips: return completedPizza < *value;
    case EPizzaBooster::MoreDough:
    case EPizzaBooster::MoreCustomer: return true;
  }
  return false;
}

int64_t BoosterCachedData::GetTimerBooster(EPizzaBooster booster) const {
  const int64_t* value = dicExpireBooster.TryGet(booster);
  return value ? *value : 0;
}

void BoosterCachedData::UseAutoTopping() { dicExpireBooster[EPizzaBooster::AutoToping] -= 1; }

const BoosterConfig* BoosterCachedData::GetBoosterConfig(EPizzaBooster booster, const DataBooster& data) const {
  // An override replaces the asset's record whole, not field by field. The pointer leads into this
  // object or into data, so it must not outlive either.
  if (const BoosterConfig* own = dicActivedBooster.TryGet(booster)) return own;
  return data.GetBoosterConfig(booster);
}

void BoosterCachedData::SetBoosterActiveValue(EPizzaBooster booster, const BoosterConfig& config) {
  dicActivedBooster[booster] = config;
}

void BoosterCachedData::ActiveTimerBooster(EPizzaBooster booster, int time, int completedPizza,
                                           int64_t nowUnixSeconds) {
  switch (booster) {
    case EPizzaBooster::MoreDough:
    // A new activation overwrites the old expiry: 5 minutes at 1000 gives 1300, and 5 more at 1100
    // give 1400, not 1600.
    case EPizzaBooster::FastBake: dicExpireBooster[booster] = nowUnixSeconds + static_cast<int64_t>(time) * 60; break;
    // Uses add up instead: 2 left plus 3 gives 5.
    case EPizzaBooster::AutoToping: dicExpireBooster[booster] += time; break;
    // With 10 pizzas completed and time 3 the stored count is 13, so the booster is on at 10, 11
    // and 12 and off at 13.
    case EPizzaBooster::ExtraTips: dicExpireBooster[booster] = completedPizza + time; break;
    case EPizzaBooster::MoreCustomer: break;
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BoosterCachedData, dicExpireBooster, dicActivedBooster)

}  // namespace Quelt::PizzaMode
