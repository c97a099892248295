/*
 * Follows the backend's ranking and pays for finished seasons. A fetch leads to OnRanking, which
 * takes over the season and score and then asks for the history; OnHistory looks there for unpaid
 * seasons. PaySeason records a season on the backend before handing out its reward. Replies can
 * arrive after the controller is gone, so the callbacks test `alive_` first.
 */
#include "meta/LeaderboardController.h"

#include <algorithm>

#include "app/backend/HTTPManager.h"
#include "app/startup/ConfigAsset.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "meta/MailBoxController.h"

PackageResource LeaderboardRewardConfig::GetRewards() const {
  PackageResource pack;
  for (const std::string& line : rewards)
    if (auto res = GameResource::GetResource(line)) pack.AddResource(res);
  return pack;
}

std::optional<std::string> DataLeaderboard::Validate(const DataLeaderboard& d) {
  std::optional<int32_t> last;
  for (const auto& [key, band] : d.dicRewards) {
    if (key <= 0) return "dicRewards[\"" + std::to_string(key) + "\"]: a band starts at rank 1 or later";
    if (last && key <= *last) return "dicRewards[\"" + std::to_string(key) + "\"]: bands are in ascending order";
    last = key;
  }
  return std::nullopt;
}

// Gives the highest band start that is not above the rank, which works because the keys ascend.
// With bands at 1, 4 and 11, ranks 4 to 10 give 4, rank 11 and all later ones give 11, and rank 0
// gives none.
std::optional<int32_t> DataLeaderboard::BandFor(int rank) const {
  std::optional<int32_t> band;
  for (const auto& [key, config] : dicRewards)
    if (key <= rank) band = key;
  return band;
}

namespace {
std::string Season(int32_t s) { return std::to_string(s); }
}  // namespace

std::string LeaderboardController::GetSeasonCountDown() const {
  return Helper::TimeToString(seasonEnd - DateTime::UtcNow());
}

LeaderboardRewardConfig LeaderboardController::GetCurrentReward() const {
  const DataLeaderboard& data = ConfigAsset<DataLeaderboard>::Get();
  LeaderboardRewardConfig out;
  out.rank = leaderboardInfo && leaderboardInfo->currentRanking ? leaderboardInfo->currentRanking->currentRank : 0;
  std::optional<int32_t> band = data.BandFor(out.rank);
  // A player without a rank is shown the last band's rewards, while `rank` stays 0.
  if (!band && !data.dicRewards.empty()) band = (data.dicRewards.end() - 1)->first;
  if (band) {
    for (const auto& [key, config] : data.dicRewards)
      if (key == *band) out.rewards = config.rewards;
  }
  return out;
}

void LeaderboardController::UpdateScore(int score) {
  // The backend is sent the season's whole score, not the gain. When it accepts, the fetch that
  // follows replaces the local season score with the backend's own.
  cachedData.seasonScore += score;
  cachedData.totalScore += score;
  OnValueChange();
  HTTPManager* http = HTTPManager::Instance();
  if (!http) return;
  auto alive = std::weak_ptr<bool>(alive_);
  http->UpdateLeaderboardScore(
      keyLeaderboard, cachedData.seasonScore,
      [this, alive](const std::string&) {
        if (!alive.expired()) FetchLeaderboard();
      },
      {});
}

void LeaderboardController::FetchLeaderboard() {
  const DateTime now = DateTime::UtcNow();
  nextFetch = now + TimeSpan::FromMinutes(kFetchMinutes);
  // Both deadlines move ahead before the request goes out, so a failed or missing connection is
  // tried again after kFetchMinutes and not at every tick. SeasonCheck puts in the real end when
  // the ranking arrives.
  seasonEnd = nextFetch;
  HTTPManager* http = HTTPManager::Instance();
  if (!http) return;
  auto alive = std::weak_ptr<bool>(alive_);
  http->GetLeaderboard(
      keyLeaderboard,
      [this, alive](const LeaderBoardInfo& info) {
        if (!alive.expired()) OnRanking(info);
      },
      {});
}

void LeaderboardController::OnRanking(LeaderBoardInfo info) {
  // SeasonCheck reads the season without testing it, so a reply that lacks one must stop here.
  if (!info.season) {
    engine::Log::Error("Leaderboard \"" + keyLeaderboard + "\": the ranking reply has no season; it is ignored");
    return;
  }
  info.SortRanking();
  leaderboardInfo = std::move(info);
  // Runs before the history is asked for, because HistoryRewardCheck needs the current season to
  // leave it out.
  SeasonCheck();
  HTTPManager* http = HTTPManager::Instance();
  if (!http) return;
  auto alive = std::weak_ptr<bool>(alive_);
  http->GetLeaderboardHistory(
      keyLeaderboard,
      [this, alive](const std::map<int32_t, int32_t>& ranks) {
        if (!alive.expired()) OnHistory(ranks);
      },
      {});
}

void LeaderboardController::SeasonCheck() {
  const LeaderboardSeason& season = *leaderboardInfo->season;
  if (cachedData.currentSeason != season.currentSeason) {
    cachedData.seasonScore = 0;
    cachedData.currentSeason = season.currentSeason;
    OnValueChange();
  }
  cachedData.currentSeason = season.currentSeason;
  // The backend's score wins over the local count, and a player missing from the ranking has 0.
  // The total score is not touched.
  cachedData.seasonScore = leaderboardInfo->currentRanking ? leaderboardInfo->currentRanking->currentScore : 0;
  // A season that has already ended leaves the next fetch at the usual ten
  // minutes instead of one at every tick.
  const DateTime end = DateTimeHelper::ParseUnixTimestampNormal(season.endTime);
  if (end > DateTime::UtcNow()) seasonEnd = end;
  OnValueChange();
}

void LeaderboardController::OnHistory(const std::map<int32_t, int32_t>& ranks) {
  history = ranks;
  HistoryRewardCheck();
  OnValueChange();
}

void LeaderboardController::HistoryRewardCheck() {
  if (!leaderboardInfo || !leaderboardInfo->season) return;
  const int32_t current = leaderboardInfo->season->currentSeason;
  const DataLeaderboard& data = ConfigAsset<DataLeaderboard>::Get();
  const auto& rewarded = cachedData.lstSeasonRewarded;
  for (const auto& [season, rank] : history) {
    // The current season is still being played, and a rank of 0 or less earns nothing.
    if (season == current || rank <= 0) continue;
    // `rewarded` refers to the live list, so it also shows the seasons that PaySeason adds during
    // this loop. A season whose write is still under way is skipped as well.
    if (std::find(rewarded.begin(), rewarded.end(), season) != rewarded.end() || IsPaying(season)) continue;
    std::optional<int32_t> band = data.BandFor(rank);
    if (!band || *band <= 0) continue;
    if (!IsBackendRecordLoaded()) {
      if (!warnedNoRecord_)
        engine::Log::Warning("Leaderboard: the backend record was not read; season rewards wait for a later start");
      warnedNoRecord_ = true;
      // No season can be paid without the record, so the whole loop ends here. The flag keeps the
      // warning from repeating at every fetch.
      return;
    }
    PaySeason(season, rank, *band);
  }
}

void LeaderboardController::PaySeason(int32_t season, int32_t rank, int32_t band) {
  // The season joins the list first because WriteRecordNow sends the record as it stands. The
  // reward follows only after the backend confirms, so a season is not paid while its record is
  // unsaved; a failed write takes it off the list, and the next history reply tries again.
  cachedData.lstSeasonRewarded.push_back(season);
  paying_.insert(season);
  auto alive = std::weak_ptr<bool>(alive_);
  WriteRecordNow([this, alive, season, rank, band](bool written) {
    if (alive.expired()) return;
    paying_.erase(season);
    auto& rewarded = cachedData.lstSeasonRewarded;
    if (!written) {
      engine::Log::Warning("Leaderboard: season " + Season(season) +
                           " could not be recorded on the backend; its reward waits for a later fetch");
      rewarded.erase(std::remove(rewarded.begin(), rewarded.end(), season), rewarded.end());
      OnValueChange();
      return;
    }
    const DataLeaderboard& data = ConfigAsset<DataLeaderboard>::Get();
    PackageResource pack;
    for (const auto& [key, config] : data.dicRewards)
      if (key == band) pack = config.GetRewards();
    pack.ReceiveAndShow(EResourceFrom::Leaderboard);
    OnValueChange();
    IController<MailBoxController>::Instance().AddMail(MailBoxController::MakeMail(
        "Ranking " + std::to_string(rank) + " Season " + Season(season), "", pack));
  });
}

// Sends the whole record at once and reports the result through `onDone`. If there is no
// connection or the record was never loaded, `onDone(false)` runs before this returns; sending
// then could overwrite a stored record that was not read.
void LeaderboardController::WriteRecordNow(std::function<void(bool)> onDone) {
  HTTPManager* http = HTTPManager::Instance();
  if (!http || !IsBackendRecordLoaded()) {
    onDone(false);
    return;
  }
  SetCommonDataRequest body;
  body.key = KeyData();
  body.data = Helper::CompressToBase64GzipData(engine::ToJsonText(cachedData));
  // The success and failure callbacks both need `onDone`, so they share one copy of it.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(onDone));
  http->StartRoutine(http->SendRequest(
      HTTPManager::GameHost() + HTTPManager::kPathUserDataUpdate, EHTTPRequest::POST, engine::ToJsonText(body),
      [shared](const std::string&) { (*shared)(true); }, [shared](const std::string&) { (*shared)(false); }, false,
      true, true));
}

void LeaderboardController::OnFirstTick() {
  CommonServerController::OnFirstTick();
  FetchLeaderboard();
}

void LeaderboardController::OnTick() {
  // Read before the base call, which may change the flag. The first tick is left to OnFirstTick,
  // which fetches by itself.
  const bool first = !firstTicked;
  CommonServerController::OnTick();
  if (first) return;
  const DateTime now = DateTime::UtcNow();
  // Either deadline is enough: the regular interval, or a season ending sooner, so that the new
  // season shows promptly.
  if (nextFetch < now || seasonEnd < now) FetchLeaderboard();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(LeaderboardRewardConfig, rank, rewards)
JSON_RECORD_DEFINE(DataLeaderboard, dicRewards)
