/*
 * Names the two day counters that form the record's JSON.
 */
#include "meta/DailyLoginCachedData.h"

#include "engine/JsonRecord.h"

JSON_RECORD_DEFINE(DailyLoginCachedData, validRewardId, rewardedId)
