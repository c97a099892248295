/*
 * Names the paid seasons and scores that form the record's JSON.
 */
#include "meta/LeaderboardCachedData.h"

#include "engine/JsonRecord.h"

JSON_RECORD_DEFINE(LeaderboardCachedData, lstSeasonRewarded, seasonScore, totalScore, currentSeason)
