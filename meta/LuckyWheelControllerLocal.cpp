/*
 * Decides whether a spin is free or needs a rewarded ad, and records it once it is granted. Both
 * paths end in the same callback, which runs the caller's action and then CountSpin, where the
 * wait restarts and the record is saved. Drawing a slot is separate: the PickSlot functions touch
 * no controller state.
 */
#include "meta/LuckyWheelControllerLocal.h"

#include <cmath>

#include "app/AppHooks.h"
#include "app/quests/AchievementController.h"
#include "app/services/AdsController.h"
#include "app/wallet/GameResource.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"

std::optional<std::string> DataLuckyWheel::Validate(const DataLuckyWheel& d) {
  for (const auto& [line, weight] : d.dicRewards) {
    // Written as a negated comparison so that NaN, which fails every comparison, is rejected too;
    // infinity is left to isfinite.
    if (!(weight >= 0) || !std::isfinite(weight))
      return "dicRewards[\"" + line + "\"]: a weight is a finite number of at least 0";
  }
  return std::nullopt;
}

bool LuckyWheelControllerLocal::FreeSpin() const { return DateTime::UtcNow() > cachedData.nextFree; }

std::string LuckyWheelControllerLocal::GetNextFreeCountdown() const {
  return Helper::TimeToString(cachedData.nextFree - DateTime::UtcNow());
}

void LuckyWheelControllerLocal::SpinWheel(std::function<void()> actionComplete) {
  auto alive = std::weak_ptr<bool>(alive_);
  // The ad may answer after this controller is gone, so the callback checks `alive_` through a
  // weak pointer before it touches `this`.
  std::function<void()> done = [this, alive, actionComplete = std::move(actionComplete)] {
    if (alive.expired()) return;
    if (actionComplete) actionComplete();
    CountSpin();
  };
  if (FreeSpin()) {
    done();
    return;
  }
  // When the limit is reached, `actionComplete` never runs, so callers must not wait for it.
  if (!IController<AdsController>::Instance().CanWatchAds(EAdsRewardPlacement::FreeSpin)) {
    engine::Log::Info("Lucky wheel: no spin ad left in this window");
    return;
  }
  adsReward.Show(std::move(done), EAdsRewardPlacement::FreeSpin, 1, "free_spin");
}

void LuckyWheelControllerLocal::CountSpin() {
  IController<AchievementController>::Instance().UpdateProgress(EQuestAction::SpinLuckyWheel, 1, false);
  // The wait counts from now, not from the old due time: a spin at 10:00 makes the next one free
  // after 18:00. `nextFreeSpin` must change along with it, because only the seconds are saved.
  cachedData.nextFree = DateTime::UtcNow() + TimeSpan::FromHours(NextFreeSpin);
  cachedData.nextFreeSpin = DateTimeHelper::ToUnixTimestamp(cachedData.nextFree);
  ++cachedData.todaySpin;
  ++cachedData.totalSpin;
  OnValueChange();
  AppServices::Analytics().LogEventByParameters(
      "spin_wheel", {{"total_spin", cachedData.totalSpin}, {"today_spin", cachedData.todaySpin}});
}

void LuckyWheelControllerLocal::OnInitSuccess() { BaseLocalController::OnInitSuccess(); }

void LuckyWheelControllerLocal::OnNextDay() {
  cachedData.todaySpin = 0;
  OnValueChange();
}

int LuckyWheelControllerLocal::PickSlot(const std::vector<float>& weights, float r) {
  if (weights.empty()) return -1;
  // With weights 1, 2, 3 and r = 2.5, slot 0 leaves 1.5, and 2 > 1.5 picks slot 1. The strict
  // comparison keeps a zero weight from being picked in this loop.
  for (size_t i = 0; i < weights.size(); ++i) {
    if (weights[i] > r) return static_cast<int>(i);
    r -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

int LuckyWheelControllerLocal::PickSlot(const std::vector<float>& weights) {
  float total = 0;
  for (float w : weights) total += w;
  return PickSlot(weights, engine::Random::Value() * total);
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataLuckyWheel, dicRewards)
