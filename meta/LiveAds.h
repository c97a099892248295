#pragma once
// How the live features ask for a rewarded ad. By default the game manager's
// rewarded ad (nothing happens without a game manager); a controller's own
// `request` replaces it (tests answer the ad themselves).
#include <functional>
#include <string>

#include "app/AppEnums.h"

struct RewardedAdRequest {
  using Request = std::function<void(std::function<void()> onEarned, EAdsRewardPlacement placement, int rewardValue,
                                     const std::string& rewardType)>;
  Request request;

  // `onEarned` runs only when the ad's reward is earned.
  void Show(std::function<void()> onEarned, EAdsRewardPlacement placement, int rewardValue,
            const std::string& rewardType) const;
};
