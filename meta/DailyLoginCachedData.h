#pragma once
// The daily login record (key "daily_login"): the highest day open for
// claiming and the number of days claimed (never above it).
#include <cstdint>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

struct DailyLoginCachedData : IControllerCachedData {
  int32_t validRewardId = 0;
  int32_t rewardedId = 0;

  void InitFirstTime() override {}
  void OnNewData() override {}

  JSON_RECORD_DECL(DailyLoginCachedData)
};
