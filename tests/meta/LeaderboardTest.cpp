// The leaderboard against the local test backend: the record's form on the
// backend, fetches and their timing, the season check and the season rewards
// paid once with their mail.
#include <gtest/gtest.h>

#include <string>

#include "app/AppHooks.h"
#include "app/backend/AccountManager.h"
#include "app/backend/BackendSettings.h"
#include "app/backend/HTTPManager.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "meta/LeaderboardController.h"
#include "meta/MailBoxController.h"
#include "tests/support/app/ControllerTestSupport.h"
#include "tests/support/core/LocalBackend.h"

namespace {

using engine::Json;
using testsupport::LocalBackend;

constexpr int64_t kDay = 24 * 60 * 60;
constexpr const char* kList = "/v1/leaderboard/list";
constexpr const char* kHistory = "/v1/leaderboard/history";
constexpr const char* kRead = "/v1/user/data";
constexpr const char* kWrite = "/v1/user/data/update";

// Each key is the first rank of its band, and a rank takes the band with the highest key not above
// it. Rank 7 lies between 4 and 11, so it earns the 30 gems of band 4; rank 51 and worse ranks
// earn 5.
DataLeaderboard Bands() {
  DataLeaderboard d;
  auto band = [&](int key, const std::string& gems) {
    d.dicRewards[key] = LeaderboardRewardConfig{key, {"CommonResource|Gem|" + gems, "CommonResource|Coin|100"}};
  };
  band(1, "100");
  band(2, "70");
  band(3, "50");
  band(4, "30");
  band(11, "15");
  band(51, "5");
  return d;
}

class Leaderboard : public ControllerTest {
 protected:
  // The defaults describe a player owed one payment: season 4 is running, with a day gone and six
  // left, while the history holds rank 7 for finished season 3. Tests that expect no payment must
  // replace the history before the first tick.
  Leaderboard() {
    ConfigAsset<DataLeaderboard>::Set(Bands());
    SetSeason(4, kStartUtc - kDay, kStartUtc + 6 * kDay, 7, 300);
    backend.SetData(kHistory, Json{{"3", 7}});
    MakeManagers();
  }

  // The backend settings and the client, in the current run.
  void MakeManagers() {
    BackendSettings settings = BackendSettings::Current();
    settings.host = backend.BaseUrl();
    settings.hostTele = backend.BaseUrl();
    settings.connectTimeoutMs = 2000;
    settings.totalTimeoutMs = 5000;
    BackendSettings::SetCurrent(settings);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    http = managers->AddComponent<HTTPManager>();
    managers->AddComponent<AccountManager>();
  }
  void SetSeason(int season, int64_t start, int64_t end, int rank, int score) {
    Json me = Json{{"info", Json{{"displayName", "Me"}, {"avatar", ""}}}, {"currentRank", rank}, {"currentScore", score}};
    Json other = Json{{"info", Json{{"displayName", "Ana"}, {"avatar", ""}}}, {"currentRank", 1}, {"currentScore", 900}};
    Json j = Json::object();
    // The player's rank 7 entry goes ahead of rank 1 on purpose. A test that finds Ana at the
    // front therefore shows that the controller sorted the ranking itself.
    j["ranking"] = Json::array({me, other});
    j["season"] = Json{{"startTime", start}, {"endTime", end}, {"currentSeason", season}};
    j["currentRanking"] = me;
    backend.SetData(kList, j);
  }
  // The start-up of these controllers (the leaderboard's record read from the backend).
  LeaderboardController& StartUp() {
    Load<TimerSystem>();
    Load<PlayerResourceLocal>();
    Load<AchievementController>();
    auto& c = IController<LeaderboardController>::Instance();
    // The load waits for backend replies, so it runs as a routine that is stepped until it ends.
    // The wallet is loaded before it and the mailbox after it, both ahead of the first tick, when
    // a season can be paid.
    engine::RoutineHandle h = rt().routines().Start(c.IEInit(), nullptr);
    EXPECT_TRUE(testsupport::StepUntil(rt(), [&] { return !h.IsRunning(); }));
    Load<MailBoxController>();
    // Taken before the first tick, so Gems() - gemBase counts just what a test's ticks pay. After
    // RestartRun() the gems saved by the earlier run are already in this base.
    gemBase = Gems();
    Settle();
    return c;
  }
  // The backend is a member of the fixture and outlives the restart, so the new run reads the
  // record the old one left there. The bands and the managers belong to a run and have to be set
  // up again.
  void RestartRun() {
    Restart();
    ConfigAsset<DataLeaderboard>::Set(Bands());
    MakeManagers();
  }
  bool Settle() {
    // Both conditions are needed: a reply can resume a routine that then sends another request, so
    // an empty request queue alone does not mean the work is finished.
    return testsupport::StepUntil(rt(), [&] { return http->PendingRequests() == 0 && rt().routines().RunningCount() == 0; });
  }
  // One second of the game manager's tick, answered.
  void TickSettled(int seconds = 1) {
    // Time moves one second per tick rather than in one jump. TickSettled(120) gives the
    // controller 120 chances to fetch, which is how a fetch repeated every second would show up.
    for (int i = 0; i < seconds; ++i) {
      SetNow(engine::Clock::UtcNowSeconds() + 1);
      Tick();
      Settle();
    }
  }
  int Gems() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem); }
  // The record is stored as gzip data in Base64 text. Unpacking it lets a test compare the exact
  // JSON, including the names and the order of its fields.
  std::string StoredJson() { return Helper::DecompressFromBase64GzipData(backend.Stored("leader_board").value_or("")); }
  std::vector<std::string> MailTitles() {
    std::vector<std::string> out;
    for (const auto& m : IController<MailBoxController>::Instance().GetMails()) out.push_back(m.title);
    return out;
  }

  LocalBackend backend;
  HTTPManager* http = nullptr;
  int gemBase = 0;
};

TEST_F(Leaderboard, AFinishedSeasonPaysItsBandOnceWithAMail) {
  auto& c = StartUp();
  EXPECT_TRUE(c.IsBackendRecordLoaded());
  TickSettled();  // the first tick fetches
  ASSERT_TRUE(c.leaderboardInfo);
  EXPECT_TRUE(c.ActiveLeaderboard());
  EXPECT_EQ(c.leaderboardInfo->ranking.front().info->displayName, "Ana") << "sorted by rank";
  EXPECT_EQ(c.history.at(3), 7);
  EXPECT_EQ(Gems() - gemBase, 30) << "rank 7 falls in the band of 4";
  EXPECT_EQ(MailTitles(), (std::vector<std::string>{"Ranking 7 Season 3"}));
  const MailItem& mail = IController<MailBoxController>::Instance().GetMails().front();
  EXPECT_EQ(mail.lstRewards, (std::vector<std::string>{"CommonResource|Gem|30", "CommonResource|Coin|100"}));
  EXPECT_EQ(mail.desc, "");
  // The season score of 300 comes from the ranking reply, as the player had no stored record. The
  // total stays 0 because it is not taken from the backend.
  EXPECT_EQ(StoredJson(), R"({"lstSeasonRewarded":[3],"seasonScore":300,"totalScore":0,"currentSeason":4})");

  // Ten minutes later the same history pays nothing.
  const size_t lists = backend.CountTo(kList);
  SetNow(engine::Clock::UtcNowSeconds() + 10 * 60);
  TickSettled();
  EXPECT_EQ(backend.CountTo(kList), lists + 1);
  EXPECT_EQ(Gems() - gemBase, 30);
  EXPECT_EQ(MailTitles().size(), 1u);
  // Nor after a restart on the same backend.
  RestartRun();
  StartUp();
  TickSettled();
  EXPECT_EQ(Gems() - gemBase, 0);
}

TEST_F(Leaderboard, TheCurrentSeasonAndRanksOfZeroOrLessAreIgnored) {
  // Season 4 has a paying rank but is still the current season; seasons 1 and 2 are over but have
  // ranks 0 and -3. The three entries stay in the history, so they are filtered when rewards are
  // paid and not when the reply is read.
  backend.SetData(kHistory, Json{{"1", 0}, {"2", -3}, {"4", 1}});
  auto& c = StartUp();
  TickSettled();
  EXPECT_EQ(c.history.size(), 3u);
  EXPECT_EQ(Gems() - gemBase, 0);
  // A skipped season must not be marked as rewarded, or season 4 would already count as paid when
  // it ends.
  EXPECT_TRUE(c.cachedData.lstSeasonRewarded.empty());
  EXPECT_TRUE(MailTitles().empty());
}

TEST_F(Leaderboard, TheRecordRoundTripsThroughBase64AndGzipWithItsFieldNames) {
  const std::string text = R"({"lstSeasonRewarded":[1,2],"seasonScore":120,"totalScore":900,"currentSeason":4})";
  backend.SetStored("leader_board", Helper::CompressToBase64GzipData(text));
  auto& c = StartUp();
  EXPECT_EQ(c.cachedData.lstSeasonRewarded, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(c.GetTotalScore(), 900);
  EXPECT_EQ(c.GetSeasonScore(), 120);
  EXPECT_EQ(StoredJson(), text) << "written back unchanged at the end of the load";
  const auto writes = backend.RequestsTo(kWrite);
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(Json::parse(writes.back().body)["key"], "leader_board");

  // A score: both counters grow, the backend hears the season score, and the record follows at the next tick.
  backend.ClearRequests();
  c.UpdateScore(50);
  Settle();
  ASSERT_EQ(backend.CountTo("/v1/leaderboard/update"), 1u);
  const Json sent = Json::parse(backend.RequestsTo("/v1/leaderboard/update").front().body);
  // The request carries the season score after the addition, 120 + 50 = 170, and not the 50 just
  // gained. The total grows by the same step, from 900 to 950. The key's spelling is part of what
  // is compared.
  EXPECT_EQ(sent, (Json{{"key", "challange_score"}, {"score", 170}}));
  EXPECT_EQ(backend.CountTo(kList), 1u) << "fetched again when the score was taken";
  EXPECT_EQ(c.GetTotalScore(), 950);
}

TEST_F(Leaderboard, ANewSeasonZeroesTheSeasonScore) {
  backend.SetStored("leader_board", Helper::CompressToBase64GzipData(
                                        R"({"lstSeasonRewarded":[2],"seasonScore":500,"totalScore":900,"currentSeason":3})"));
  // The stored record belongs to season 3 and the backend now reports season 4, which is what
  // triggers the reset. The history is emptied so that no payment changes the record as well.
  SetSeason(4, kStartUtc - 60, kStartUtc + 6 * kDay, 0, 0);
  backend.SetData(kHistory, Json::object());
  auto& c = StartUp();
  std::vector<int> seen;
  engine::EventSubscription sub =
      engine::Events::Listen("ON_LEADERBOARD_UPDATE", [&] { seen.push_back(c.cachedData.seasonScore); });
  TickSettled(2);  // the fetch, then the record's write at the next tick
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), 0) << "the new season starts from zero";
  EXPECT_EQ(c.cachedData.currentSeason, 4);
  EXPECT_EQ(c.GetSeasonScore(), 0);
  EXPECT_EQ(c.GetTotalScore(), 900) << "kept across seasons";
  EXPECT_EQ(c.cachedData.lstSeasonRewarded, (std::vector<int32_t>{2}));
  EXPECT_EQ(StoredJson(), R"({"lstSeasonRewarded":[2],"seasonScore":0,"totalScore":900,"currentSeason":4})");
  // Rank 0: the player's reward row shows the last band.
  LeaderboardRewardConfig current = c.GetCurrentReward();
  EXPECT_EQ(current.rank, 0);
  EXPECT_EQ(current.rewards, Bands().dicRewards[51].rewards);
}

TEST_F(Leaderboard, ASeasonWhoseWriteFailedIsNotPaidTwice) {
  auto& c = StartUp();
  // Set after StartUp() because the load can write the record itself, as the round-trip test
  // shows. Set earlier, the failure could be used up there and the write that marks season 3 would
  // succeed.
  backend.FailNext(kWrite, 1);
  engine::LogCapture log;
  TickSettled();
  EXPECT_EQ(c.history.at(3), 7);
  EXPECT_EQ(Gems() - gemBase, 0) << "nothing paid before the record holds the season";
  EXPECT_TRUE(log.Contains("could not be recorded"));
  // The failed write also takes the season out of the list in memory; a later write of the record
  // would otherwise mark season 3 as paid although no gems were given.
  EXPECT_TRUE(c.cachedData.lstSeasonRewarded.empty());
  EXPECT_EQ(StoredJson().find("[3]"), std::string::npos);

  // The next start reads a record without the season and pays it, once.
  RestartRun();
  auto& again = StartUp();
  TickSettled();
  EXPECT_EQ(Gems() - gemBase, 30);
  EXPECT_EQ(again.cachedData.lstSeasonRewarded, (std::vector<int32_t>{3}));
  EXPECT_EQ(MailTitles(), (std::vector<std::string>{"Ranking 7 Season 3"}));
  SetNow(engine::Clock::UtcNowSeconds() + 10 * 60);
  TickSettled();
  EXPECT_EQ(Gems() - gemBase, 30);
}

TEST_F(Leaderboard, ARecordWhoseReadsAllFailedIsNeitherOverwrittenNorPaidFrom) {
  const std::string kept = Helper::CompressToBase64GzipData(
      R"({"lstSeasonRewarded":[1,2],"seasonScore":10,"totalScore":40,"currentSeason":3})");
  backend.SetStored("leader_board", kept);
  // As many failures as the load has attempts, so that no retry succeeds. The default history
  // still offers season 3, which would pay 30 gems if an unread record were treated as an empty
  // one.
  backend.FailNext(kRead, LeaderboardController::kFetchAttempts);
  auto& c = StartUp();
  EXPECT_FALSE(c.IsBackendRecordLoaded());
  TickSettled(3);
  EXPECT_EQ(Gems() - gemBase, 0);
  // A single write here would replace the stored seasons 1 and 2 and the scores with those of an
  // empty record.
  EXPECT_EQ(backend.CountTo(kWrite), 0u);
  EXPECT_EQ(backend.Stored("leader_board"), kept);
}

TEST_F(Leaderboard, AnEndedSeasonWaitsTheUsualTenMinutesBetweenFetches) {
  SetSeason(4, kStartUtc - 7 * kDay, kStartUtc - 60, 7, 300);
  backend.SetData(kHistory, Json::object());
  auto& c = StartUp();
  TickSettled();
  ASSERT_EQ(backend.CountTo(kList), 1u);
  EXPECT_FALSE(c.ActiveLeaderboard());
  // The season's end is already past, so a plain "has the end come" test would hold at each of
  // these 120 ticks. Two minutes are also well short of the ten-minute wait.
  TickSettled(120);
  EXPECT_EQ(backend.CountTo(kList), 1u) << "not once a second";
  SetNow(engine::Clock::UtcNowSeconds() + 10 * 60);
  TickSettled();
  EXPECT_EQ(backend.CountTo(kList), 2u);

  // A season still running is fetched again at its end.
  SetNow(engine::Clock::UtcNowSeconds() + 10 * 60);
  // The clock is moved first because the season's times are read from it. The next tick fetches
  // with 29 seconds left, and the 31 ticks after that cross the end long before ten minutes pass,
  // so the fourth fetch can come only from the season's end.
  SetSeason(5, engine::Clock::UtcNowSeconds() - 60, engine::Clock::UtcNowSeconds() + 30, 7, 0);
  TickSettled();
  EXPECT_EQ(backend.CountTo(kList), 3u);
  TickSettled(31);
  EXPECT_EQ(backend.CountTo(kList), 4u) << "the season's end";
}

TEST_F(Leaderboard, AFailedRankingRequestChangesNothingAndIsRepeated) {
  backend.FailNext(kList, 1);
  auto& c = StartUp();
  TickSettled();
  EXPECT_FALSE(c.leaderboardInfo);
  // With no season known, the countdown runs towards the next attempt: ten minutes less the one
  // second that was ticked.
  EXPECT_EQ(c.GetSeasonCountDown(), "09:59");
  SetNow(engine::Clock::UtcNowSeconds() + 10 * 60);
  TickSettled();
  EXPECT_TRUE(c.leaderboardInfo);
  EXPECT_EQ(Gems() - gemBase, 30);
}

}  // namespace
