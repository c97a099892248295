/*
 * Applies the fixed limit, window length and list of free placements to the saved ad record.
 * Queries read cachedData directly, while the methods that record a reward or a request change it
 * first and then call OnValueChange. Reward limits and request totals are separate: showing an ad
 * does not use up a placement's limit, OnWatchAds does.
 */
#include "app/services/AdsController.h"

#include <algorithm>

#include "app/AppHooks.h"
#include "core/Helper.h"

void AdsController::OnTick() {
  cachedData.OnTick();
  BaseDataController::OnTick();
}

bool AdsController::IsFreePlacement(EAdsRewardPlacement placement) const {
  return std::find(lstFreeAds.begin(), lstFreeAds.end(), placement) != lstFreeAds.end();
}

bool AdsController::CanWatchAds(EAdsRewardPlacement placement) const {
  return cachedData.CanWatchAds(placement, adsLimit);
}

bool AdsController::CanFreeAds(EAdsRewardPlacement placement) const {
  // The watched count is not cleared with the window, so the free reward comes once per saved
  // record and not once per window.
  return IsFreePlacement(placement) && cachedData.GetAdsWatched(placement) == 0;
}

void AdsController::OnWatchAds(EAdsRewardPlacement placement) {
  cachedData.OnWatchAds(placement, IsFreePlacement(placement), adsCooldown);
  OnValueChange();
}

std::string AdsController::GetTextAds(EAdsRewardPlacement placement) const {
  if (CanFreeAds(placement)) return "Free";
  // A full placement leaves here, so the number of ads left below is at least 1.
  if (!CanWatchAds(placement)) return cachedData.GetAdsCooldown(placement);
  return Helper::GetSpriteAssetText(std::string("Ads")) + " " +
         std::to_string(adsLimit - cachedData.GetAdsLimit(placement)) + "/" + std::to_string(adsLimit);
}

void AdsController::StartAdsReward() {
  // Raised before the event is sent, so the first request reports 1. The close event later sends
  // the current total without changing it.
  cachedData.rewardAdsWatched += 1;
  OnValueChange();
  AppServices::Analytics().LogEventByParameters("quelt_reward_action", {{"open_count", cachedData.rewardAdsWatched}});
}

void AdsController::StartAdsInter() {
  cachedData.interAdsWatched += 1;
  OnValueChange();
  AppServices::Analytics().LogEventByParameters("quelt_inter_action", {{"open_count", cachedData.interAdsWatched}});
}

void AdsController::OnAdsRewardClose() {
  AppServices::Analytics().LogEventByParameters("quelt_reward_action", {{"complete_count", cachedData.rewardAdsWatched}});
}

void AdsController::OnAdsInterClose() {
  AppServices::Analytics().LogEventByParameters("quelt_inter_action", {{"complete_count", cachedData.interAdsWatched}});
}
