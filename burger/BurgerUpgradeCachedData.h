#pragma once
// The kitchen upgrade record (key "burger_upgrade"): upgrade names in order of purchase.
#include <string>
#include <vector>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

struct BurgerUpgradeCachedData : IControllerCachedData {
  std::vector<std::string> lstUpgradePurchased;

  // Carries the old name "MoreOrderPrice" over to "CheatMeal" (the old name stays).
  void InitFirstTime() override;
  void OnNewData() override {}

  JSON_RECORD_DECL(BurgerUpgradeCachedData)
};
