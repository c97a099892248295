/*
 * Runs the ladder on two counters: OnNextDay raises the open day, Grant raises the claimed count,
 * and the state queries only compare them. The open day is at most one ahead of the claimed count,
 * because it moves only when the two are equal.
 */
#include "meta/DailyLoginController.h"

#include "app/startup/ConfigAsset.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"

int DailyLoginController::DayCount() const {
  return static_cast<int>(ConfigAsset<DataDailyLogin>::Get().lstRewards.size());
}

ERewardState DailyLoginController::GetRewardState(int day) const {
  // The claimed test goes first because both counters are equal after a claim. With 3 open and 2
  // claimed, day 2 is Claimed, day 3 CanClaim and day 4 Progress; claiming day 3 turns it Claimed.
  if (day <= cachedData.rewardedId) return ERewardState::Claimed;
  if (day == cachedData.validRewardId) return ERewardState::CanClaim;
  return ERewardState::Progress;
}

bool DailyLoginController::ActiveFeture() const { return cachedData.rewardedId < DayCount(); }

PackageResource DailyLoginController::GetReward(bool ads) const {
  PackageResource pack;
  const auto& rewards = ConfigAsset<DataDailyLogin>::Get().lstRewards;
  const int day = cachedData.validRewardId;
  if (day < 1 || day > static_cast<int>(rewards.size())) return pack;
  const std::string& line = rewards[static_cast<size_t>(day - 1)];
  // Parsed once per copy: a package merges into the entry it holds.
  for (int i = 0; i < (ads ? 2 : 1); ++i)
    if (auto res = GameResource::GetResource(line)) pack.AddResource(res);
  return pack;
}

void DailyLoginController::ClaimReward(bool ads) {
  if (!NotiFeature()) return;
  if (!ads) {
    Grant(false);
    return;
  }
  // This package only supplies the ad's logging values; Grant builds the one that is paid.
  PackageResource pack = GetReward(true);
  int rewardValue = 0;
  std::string rewardType;
  if (!pack.lstResource.empty() && pack.lstResource.front()) {
    rewardValue = pack.lstResource.front()->GetLoggingValue();
    rewardType = pack.lstResource.front()->GetLogingString();
  }
  const int day = cachedData.validRewardId;
  auto alive = std::weak_ptr<bool>(alive_);
  adsReward.Show(
      [this, alive, day] {
        if (alive.expired()) return;
        // The day may have been claimed while the ad ran.
        if (!NotiFeature() || cachedData.validRewardId != day) {
          engine::Log::Info("Daily login: day " + std::to_string(day) + " is no longer open; the ad grants nothing");
          return;
        }
        Grant(true);
      },
      EAdsRewardPlacement::DoubleDailyReward, rewardValue, rewardType);
}

void DailyLoginController::Grant(bool ads) {
  PackageResource pack = GetReward(ads);
  // Counted before the reward is shown, so a claim made from there finds no open day.
  ++cachedData.rewardedId;
  pack.ReceiveAndShow(EResourceFrom::DailyLogin);
  OnValueChange();
}

void DailyLoginController::OnNextDay() {
  // An unclaimed day stays open however many days pass, so missed days do not pile up.
  if (cachedData.validRewardId == cachedData.rewardedId) ++cachedData.validRewardId;
  OnValueChange();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataDailyLogin, lstRewards)
