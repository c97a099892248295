#include "meta/LuckyWheelCacheData.h"

#include "core/DateTimeHelper.h"

void LuckyWheelCacheData::InitFirstTime() { nextFree = DateTimeHelper::ParseUnixTimestampNormal(nextFreeSpin); }
