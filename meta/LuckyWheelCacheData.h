#pragma once
// The lucky wheel record (key "lucky_wheel"): when the next free spin is due
// and how many spins were made today and ever.
#include <cstdint>

#include "core/DateTime.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

struct LuckyWheelCacheData : IControllerCachedData {
  int64_t nextFreeSpin = 0;  // Unix seconds (UTC); 0 makes the first spin free
  int32_t todaySpin = 0;
  int32_t totalSpin = 0;

  DateTime nextFree;  // nextFreeSpin as a date-time, rebuilt at every load

  void InitFirstTime() override;
  void OnNewData() override {}

  JSON_RECORD_DECL(LuckyWheelCacheData)
};
