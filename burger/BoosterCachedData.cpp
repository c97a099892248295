#include "burger/BoosterCachedData.h"

#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/Json.h"

void BoosterCachedData::InitFirstTime() {
  _dicBoosterActiveTime.clear();
  for (EBooster booster : Helper::GetListEnum<EBooster>()) {
    const int64_t* end = dicBoosterActive.TryGet(engine::EnumToString(booster));
    _dicBoosterActiveTime[booster] = end ? DateTimeHelper::ParseUnixTimestampNormal(*end) : DateTime::MinValue();
  }
  _nextPromotionTime = DateTimeHelper::ParseUnixTimestampNormal(nextPromotion);
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BoosterCachedData, dicBoosterActive, lstBoosterOn, nextPromotion)
