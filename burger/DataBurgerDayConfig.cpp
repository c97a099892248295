/*
 * Supplies a day's targets, read from the authored list or extrapolated beyond its end, with the
 * price scaled by a bonus. The shorter overloads fetch the bonus or the scripted orders from the
 * running game and pass them to the longer ones, which work from their arguments and the list.
 * GetOrderId adds up day sizes, preferring the scripted count over the target.
 */
#include "burger/DataBurgerDayConfig.h"

#include <algorithm>
#include <cmath>

#include "app/startup/ConfigAsset.h"
#include "burger/BurgerBonus.h"
#include "burger/DataBurgerConvensation.h"
#include "core/DebugCustom.h"
#include "engine/JsonRecord.h"

BurgerDayConfig DataBurgerDayConfig::GetDayConfig(int dayIndex) const {
  return GetDayConfig(dayIndex, BurgerBonus::PriceBonus());
}

BurgerDayConfig DataBurgerDayConfig::GetDayConfig(int dayIndex, float priceBonus) const {
  DebugCustom::Log("Bonus price: ", priceBonus);
  BurgerDayConfig config;
  const int entries = static_cast<int>(lstDayConfig.size());
  if (dayIndex >= 0 && dayIndex < entries) {
    config = lstDayConfig[static_cast<size_t>(dayIndex)];
  } else if (entries > 0) {
    const BurgerDayConfig& last = lstDayConfig.back();
    // k is 1 on the first day past the list. With 30 entries and a last price of 1000, index 30
    // gives 1050; index 49 gives k = 20, so 2000 and two more customers, capped at 15. The two
    // limits below are fixed and do not follow the last entry.
    const int k = dayIndex - entries + 1;
    config.dayIndex = dayIndex;
    config.totalPirce = last.totalPirce + 50 * k;
    config.totalCustomer = std::min(last.totalCustomer + k / 10, 15);
    config.maxDishPerCustomer = 5;
    config.maxIngredientPerDish = 9;
  }
  // Applies to authored and extrapolated days alike. In the default rounding mode a half goes to
  // the even number: with a bonus of 1.5, a price of 25 (37.5) becomes 38 and 27 (40.5) becomes
  // 40.
  config.totalPirce = static_cast<int>(std::nearbyint(priceBonus * static_cast<float>(config.totalPirce)));
  return config;
}

int DataBurgerDayConfig::GetOrderId(int dayCompleted) const {
  return GetOrderId(dayCompleted, ConfigAsset<DataBurgerConvensation>::Get());
}

int DataBurgerDayConfig::GetOrderId(int dayCompleted, const DataBurgerConvensation& scripted) const {
  int sum = 0;
  for (int day = 1; day <= dayCompleted; ++day) {
    const std::optional<int> fixed = scripted.GetFixedOrderCount(day);
    // The bonus is 1 because just the customer count is used. If days 1 to 3 have 2, 3 and 3
    // scripted orders and day 4 targets 5 customers, the sum for 4 days is 13; for 0 days it is 0.
    sum += fixed ? *fixed : GetDayConfig(day, 1.0f).totalCustomer;
  }
  DebugCustom::LogColor(sum);
  return sum;
}

std::optional<std::string> DataBurgerDayConfig::Validate(const DataBurgerDayConfig& data) {
  if (data.lstDayConfig.empty()) return "lstDayConfig: the list of days is empty";
  for (size_t i = 0; i < data.lstDayConfig.size(); ++i) {
    const BurgerDayConfig& day = data.lstDayConfig[i];
    const std::string where = "lstDayConfig[" + std::to_string(i) + "]";
    if (day.totalCustomer < 1) return where + ".totalCustomer: must be at least 1";
    // The same 15 caps the extrapolation; a higher last entry would make the customer count drop
    // on the day after the list ends.
    if (day.totalCustomer > 15) return where + ".totalCustomer: must be at most 15";
    if (day.totalPirce < 1) return where + ".totalPirce: must be at least 1";
    if (day.maxDishPerCustomer < 2) return where + ".maxDishPerCustomer: must be at least 2 (one dish)";
    if (day.maxIngredientPerDish < 2) return where + ".maxIngredientPerDish: must be at least 2";
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerDayConfig, dayIndex, totalPirce, totalCustomer, maxDishPerCustomer, maxIngredientPerDish)
JSON_RECORD_DEFINE(DataBurgerDayConfig, lstDayConfig)
