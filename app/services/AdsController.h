#pragma once
// The rewarded-ad limits (key "ads_data", change event "ON_ADS_UPDATE"): at
// most `adsLimit` counted ads per placement in a window of `adsCooldown`
// minutes that opens with the first counted ad, a first free reward for the
// placements of `lstFreeAds`, and the running totals of ad requests, which it
// reports to analytics. Windows run on the wall clock in UTC; a window that
// has ended is reset at the next one-second tick.
#include <string>
#include <vector>

#include "app/services/AdsCachedData.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"

class IAdsController {
 public:
  virtual ~IAdsController() = default;
};

class AdsController : public BaseLocalController<AdsCachedData>,
                      public IController<AdsController>,
                      public IAdsController {
 public:
  static constexpr int adsLimit = 3;
  static constexpr int adsCooldown = 120;
  const std::vector<EAdsRewardPlacement> lstFreeAds = {
      EAdsRewardPlacement::FreeCoin, EAdsRewardPlacement::FreeGem, EAdsRewardPlacement::BoosterFasterCooking,
      EAdsRewardPlacement::BoosterCustomer, EAdsRewardPlacement::BoosterTips};

  std::string KeyData() const override { return "ads_data"; }
  std::string KeyEvent() const override { return "ON_ADS_UPDATE"; }
  // Resets the windows that have ended, then the framework's first-tick step.
  void OnTick() override;

  // The placement has counted fewer than `adsLimit` ads in its window.
  bool CanWatchAds(EAdsRewardPlacement placement) const;
  // The placement gives its first reward without an ad and it is still unused.
  // A caller that finds it true grants at once and then calls OnWatchAds.
  bool CanFreeAds(EAdsRewardPlacement placement) const;
  // Counts one reward taken at the placement, then the change.
  void OnWatchAds(EAdsRewardPlacement placement);
  // The ad button's caption: "Free", the countdown of a full window, or the
  // ad icon with the ads left ("<sprite name=\"Ads\"> 2/3").
  std::string GetTextAds(EAdsRewardPlacement placement) const;

  // A rewarded ad / an interstitial was requested (counted and reported).
  void StartAdsReward();
  void StartAdsInter();
  // A rewarded ad / an interstitial was hidden (reported only).
  void OnAdsRewardClose();
  void OnAdsInterClose();

 private:
  bool IsFreePlacement(EAdsRewardPlacement placement) const;
};
