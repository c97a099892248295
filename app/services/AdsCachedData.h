#pragma once
// The rewarded-ad record (key "ads_data"): per placement the end of its
// counting window, the ads counted in it and every reward taken there, plus
// the running totals of rewarded and interstitial requests.
#include <cstdint>
#include <string>

#include "core/DateTime.h"
#include "app/AppEnums.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct AdsCachedData : IControllerCachedData {
  engine::OrderedMap<std::string, int64_t> dicAdsCooldown;  // window end, Unix seconds (UTC); 0 before the first counted ad
  engine::OrderedMap<std::string, int32_t> dicAdsLimit;     // ads counted in the current window
  engine::OrderedMap<std::string, int32_t> dicAdsWatched;   // rewards taken, the free one included
  int32_t rewardAdsWatched = 0;
  int32_t interAdsWatched = 0;

  // Window ends as date-times, rebuilt from dicAdsCooldown at every load.
  engine::OrderedMap<EAdsRewardPlacement, DateTime> _dicAdsCooldown;

  // Adds a 0 entry for every placement missing from the three maps, then
  // rebuilds the window ends.
  void InitFirstTime() override;
  void OnNewData() override {}

  // Counts one reward of the placement: its first free reward when `hasFree`
  // and none was taken yet, otherwise one ad of its window (opening a window
  // of `cooldownMinutes` when none runs).
  void OnWatchAds(EAdsRewardPlacement placement, bool hasFree, int cooldownMinutes = 120);
  // Resets the count of every placement whose window has ended.
  void OnTick();
  bool CanWatchAds(EAdsRewardPlacement placement, int limit = 3) const;
  // The time left of the placement's window ("59:59", "01:00:00").
  std::string GetAdsCooldown(EAdsRewardPlacement placement) const;
  int GetAdsLimit(EAdsRewardPlacement placement) const;
  int GetAdsWatched(EAdsRewardPlacement placement) const;
  DateTime GetWindowEnd(EAdsRewardPlacement placement) const;

  JSON_RECORD_DECL(AdsCachedData)
};
