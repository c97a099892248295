#pragma once
// The seasonal leaderboard (backend record "leader_board", change event
// "ON_LEADERBOARD_UPDATE") of the board `keyLeaderboard`.
#include <optional>
#include <string>

#include "app/data/CommonServerController.h"
#include "app/backend/HTTPMessages.h"
#include "app/data/IController.h"
#include "meta/LeaderboardCachedData.h"

class LeaderboardController : public CommonServerController<LeaderboardCachedData>,
                              public IController<LeaderboardController> {
 public:
  const std::string keyLeaderboard = "challange_score";

  std::string KeyData() const override { return "leader_board"; }
  std::string KeyEvent() const override { return "ON_LEADERBOARD_UPDATE"; }

  // The last ranking the backend sent; none until the first reply.
  std::optional<LeaderBoardInfo> leaderboardInfo;
  // A ranking was fetched and its season is active now.
  bool ActiveLeaderboard() const {
    return leaderboardInfo && leaderboardInfo->season && leaderboardInfo->season->IsActiveSeason();
  }
};
