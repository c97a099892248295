#include "meta/DailyLoginCachedData.h"

#include "engine/Json.h"

JSON_RECORD_DEFINE(DailyLoginCachedData, validRewardId, rewardedId)
