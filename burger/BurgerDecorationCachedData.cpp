/*
 * Brings a loaded decoration record in line with the configured items, keeping what was already
 * owned or equipped.
 */
#include "burger/BurgerDecorationCachedData.h"

#include <algorithm>

#include "app/startup/ConfigAsset.h"
#include "burger/DataBurgerDecoration.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

void BurgerDecorationCachedData::InitFirstTime() {
  for (const auto& [position, items] : ConfigAsset<DataBurgerDecoration>::Get().dicDecorItem) {
    const std::string name = engine::EnumToString(position);
    if (!dicDecorUnlocked.contains(name)) dicDecorUnlocked[name] = {};
    // A saved choice is kept; -1 marks a spot still open for the free item below.
    if (!dicCurrentDecoration.contains(name)) dicCurrentDecoration[name] = -1;
    std::vector<int32_t>& unlocked = dicDecorUnlocked[name];
    for (const DecorationItemConfig& item : items) {
      if (item.costValue != 0) continue;
      if (std::find(unlocked.begin(), unlocked.end(), item.id) == unlocked.end()) unlocked.push_back(item.id);
      // The first free item fills the -1, so later ones no longer match and become owned without
      // being equipped.
      if (dicCurrentDecoration[name] == -1) dicCurrentDecoration[name] = item.id;
    }
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerDecorationCachedData, dicDecorUnlocked, dicCurrentDecoration)
