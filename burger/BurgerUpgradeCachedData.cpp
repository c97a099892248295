/*
 * Migrates a saved purchase list to a renamed upgrade and ties the list to its JSON field.
 */
#include "burger/BurgerUpgradeCachedData.h"

#include <algorithm>

#include "engine/JsonRecord.h"

void BurgerUpgradeCachedData::InitFirstTime() {
  auto has = [this](const char* name) {
    return std::find(lstUpgradePurchased.begin(), lstUpgradePurchased.end(), name) != lstUpgradePurchased.end();
  };
  // The second test makes a repeated call add nothing; the new name goes to the end of the list,
  // wherever the old one stands.
  if (has("MoreOrderPrice") && !has("CheatMeal")) lstUpgradePurchased.emplace_back("CheatMeal");
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerUpgradeCachedData, lstUpgradePurchased)
