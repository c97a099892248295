#pragma once
// The rewarded-ad limits (key "ads_data", change event "ON_ADS_UPDATE"): at
// most `adsLimit` counted ads per placement in a window of `adsCooldown`
// minutes, a first free reward for the placements of `lstFreeAds`, and the
// running totals of ad requests.
#include <string>
#include <vector>

#include "app/AdsCachedData.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"

class AdsController : public BaseLocalController<AdsCachedData>, public IController<AdsController> {
 public:
  static constexpr int adsLimit = 3;
  static constexpr int adsCooldown = 120;
  const std::vector<EAdsRewardPlacement> lstFreeAds = {
      EAdsRewardPlacement::FreeCoin, EAdsRewardPlacement::FreeGem, EAdsRewardPlacement::BoosterFasterCooking,
      EAdsRewardPlacement::BoosterCustomer, EAdsRewardPlacement::BoosterTips};

  std::string KeyData() const override { return "ads_data"; }
  std::string KeyEvent() const override { return "ON_ADS_UPDATE"; }
};
