/*
 * Saves the wheel's counters as JSON and rebuilds the unsaved `nextFree` from the stored seconds.
 */
#include "meta/LuckyWheelCacheData.h"

#include "core/DateTimeHelper.h"
#include "engine/JsonRecord.h"

void LuckyWheelCacheData::InitFirstTime() { nextFree = DateTimeHelper::ParseUnixTimestampNormal(nextFreeSpin); }

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(LuckyWheelCacheData, nextFreeSpin, todaySpin, totalSpin)
