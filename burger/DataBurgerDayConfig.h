#pragma once
// The day targets (asset "DataBurgerDayConfig"): per day the number of
// customers, the day's total order price and the largest orders allowed.
// Past the last entry the targets are extrapolated. The same targets (with
// the scripted days) number the orders across days.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/JsonFwd.h"

class DataBurgerConvensation;

struct BurgerDayConfig {
  int32_t dayIndex = 0;
  int32_t totalPirce = 0;
  int32_t totalCustomer = 0;
  int32_t maxDishPerCustomer = 0;
  int32_t maxIngredientPerDish = 0;

  JSON_RECORD_DECL(BurgerDayConfig)
};

class DataBurgerDayConfig {
 public:
  static constexpr const char* kAssetName = "DataBurgerDayConfig";

  std::vector<BurgerDayConfig> lstDayConfig;  // 0-based; the kitchen asks for its day number

  // The target of day `dayIndex` with the price bonus of the bought upgrade
  // and the equipped decorations.
  BurgerDayConfig GetDayConfig(int dayIndex) const;
  // The same with a given price bonus (the product of the two factors).
  BurgerDayConfig GetDayConfig(int dayIndex, float priceBonus) const;

  // The number of orders of days 1 to `dayCompleted`, each day counted as it
  // is played: its scripted orders, or its target's customers.
  int GetOrderId(int dayCompleted) const;
  int GetOrderId(int dayCompleted, const DataBurgerConvensation& scripted) const;

  // A non-empty list whose every day has customers, a price and room for at
  // least one dish of at least one layer.
  static std::optional<std::string> Validate(const DataBurgerDayConfig& data);

  JSON_RECORD_DECL(DataBurgerDayConfig)
};
