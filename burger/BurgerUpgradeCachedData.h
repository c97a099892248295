#pragma once
// The kitchen upgrade record (key "burger_upgrade"): upgrade names in order of purchase.
#include <string>
#include <vector>

#include "engine/Json.h"

struct BurgerUpgradeCachedData {
  std::vector<std::string> lstUpgradePurchased;

  // Carries the old name "MoreOrderPrice" over to "CheatMeal" (the old name stays).
  void InitFirstTime();
  void OnNewData() {}

  JSON_RECORD(BurgerUpgradeCachedData, lstUpgradePurchased)
};
