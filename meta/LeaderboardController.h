#pragma once
// The seasonal leaderboard (backend record "leader_board", change event
// "ON_LEADERBOARD_UPDATE") of the board `keyLeaderboard`. It fetches the
// ranking and the season every ten minutes and at the season's end, keeps the
// player's season score and pays each finished season's rank reward once,
// leaving a mail as a note of it.
//
// A season is paid only after the record that lists it was written to the
// backend: a write that fails pays nothing and the season is tried again at a
// later fetch, so a reward is never paid twice. Without a backend record that
// was read, nothing is paid.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/backend/HTTPMessages.h"
#include "app/data/CommonServerController.h"
#include "app/data/IController.h"
#include "app/wallet/PackageResource.h"
#include "core/DateTime.h"
#include "engine/OrderedMap.h"
#include "meta/LeaderboardCachedData.h"

// One reward band: the rank shown and its reward lines.
struct LeaderboardRewardConfig {
  int32_t rank = 0;
  std::vector<std::string> rewards;

  // Every parsed reward, same kind and type merged.
  PackageResource GetRewards() const;

  JSON_RECORD_DECL(LeaderboardRewardConfig)
};

// The rank bands (asset "DataLeaderboard"): the first rank of a band -> its
// reward, in ascending order of the first ranks.
struct DataLeaderboard {
  static constexpr const char* kAssetName = "DataLeaderboard";
  engine::OrderedMap<int32_t, LeaderboardRewardConfig> dicRewards;
  JSON_RECORD_DECL(DataLeaderboard)

  static std::optional<std::string> Validate(const DataLeaderboard& d);
  // The last band, in map order, whose first rank is at most `rank`.
  std::optional<int32_t> BandFor(int rank) const;
};

class ILeaderboardController {
 public:
  virtual ~ILeaderboardController() = default;
  virtual bool ActiveLeaderboard() const = 0;
  virtual const std::optional<LeaderBoardInfo>& GetLeaderboard() const = 0;
  // Adds to the season and total scores, reports the season score to the
  // backend and fetches again when it answers.
  virtual void UpdateScore(int score) = 0;
  virtual int GetTotalScore() const = 0;
  virtual int GetSeasonScore() const = 0;
  virtual std::string GetSeasonCountDown() const = 0;
  // The player's current rank with the rewards of its band (the last band
  // when the rank falls in none).
  virtual LeaderboardRewardConfig GetCurrentReward() const = 0;
};

class LeaderboardController : public CommonServerController<LeaderboardCachedData>,
                              public IController<LeaderboardController>,
                              public ILeaderboardController {
 public:
  static constexpr int kFetchMinutes = 10;
  const std::string keyLeaderboard = "challange_score";

  std::string KeyData() const override { return "leader_board"; }
  std::string KeyEvent() const override { return "ON_LEADERBOARD_UPDATE"; }

  // The last ranking the backend sent; none until the first reply.
  std::optional<LeaderBoardInfo> leaderboardInfo;
  DateTime seasonEnd;
  DateTime nextFetch;
  // Season -> the player's final rank, from the last history reply.
  std::map<int32_t, int32_t> history;

  bool ActiveLeaderboard() const override {
    return leaderboardInfo && leaderboardInfo->season && leaderboardInfo->season->IsActiveSeason();
  }
  const std::optional<LeaderBoardInfo>& GetLeaderboard() const override { return leaderboardInfo; }
  void UpdateScore(int score) override;
  int GetTotalScore() const override { return cachedData.totalScore; }
  int GetSeasonScore() const override { return cachedData.seasonScore; }
  std::string GetSeasonCountDown() const override;
  LeaderboardRewardConfig GetCurrentReward() const override;

  // Asks for the ranking (then the history); the next fetch is due in ten
  // minutes whatever the answer.
  void FetchLeaderboard();

  void OnFirstTick() override;
  void OnTick() override;

  // The season whose reward is being recorded (written, not yet answered).
  bool IsPaying(int32_t season) const { return paying_.count(season) != 0; }

 private:
  void OnRanking(LeaderBoardInfo info);
  void SeasonCheck();
  void OnHistory(const std::map<int32_t, int32_t>& ranks);
  void HistoryRewardCheck();
  void PaySeason(int32_t season, int32_t rank, int32_t band);
  // Writes the record now; `onDone` learns whether the backend took it.
  void WriteRecordNow(std::function<void(bool)> onDone);

  std::set<int32_t> paying_;
  bool warnedNoRecord_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
