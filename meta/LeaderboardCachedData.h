#pragma once
// The leaderboard record, kept on the backend under "leader_board": the
// seasons already paid and the player's scores.
#include <cstdint>
#include <vector>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

struct LeaderboardCachedData : IControllerCachedData {
  std::vector<int32_t> lstSeasonRewarded;
  int32_t seasonScore = 0;
  int32_t totalScore = 0;
  int32_t currentSeason = 0;

  void InitFirstTime() override {}
  void OnNewData() override {}

  JSON_RECORD_DECL(LeaderboardCachedData)
};
