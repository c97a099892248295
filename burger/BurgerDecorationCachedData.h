#pragma once
// The decorations (key "data_burger_decoration"): per spot the owned items and
// the equipped one (-1: nothing). Free items are always owned, and a spot with
// nothing equipped shows its first free item.
#include <cstdint>
#include <string>
#include <vector>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct BurgerDecorationCachedData : IControllerCachedData {
  engine::OrderedMap<std::string, std::vector<int32_t>> dicDecorUnlocked;
  engine::OrderedMap<std::string, int32_t> dicCurrentDecoration;

  void InitFirstTime() override;
  void OnNewData() override {}

  JSON_RECORD_DECL(BurgerDecorationCachedData)
};
