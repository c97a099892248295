#include "meta/LeaderboardCachedData.h"

#include "engine/Json.h"

JSON_RECORD_DEFINE(LeaderboardCachedData, lstSeasonRewarded, seasonScore, totalScore, currentSeason)
