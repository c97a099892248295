/*
 * Routes a rewarded ad to the custom `request` when one is set, otherwise to the game manager,
 * handing the callback to whichever one is used.
 */
#include "meta/LiveAds.h"

#include "app/startup/GameManager.h"
#include "engine/Enum.h"
#include "engine/Log.h"

void RewardedAdRequest::Show(std::function<void()> onEarned, EAdsRewardPlacement placement, int rewardValue,
                             const std::string& rewardType) const {
  if (request) {
    request(std::move(onEarned), placement, rewardValue, rewardType);
    return;
  }
  if (GameManager* gm = GameManager::Instance()) {
    gm->ShowAdsReward(std::move(onEarned), placement, rewardValue, rewardType);
    return;
  }
  // With neither available, `onEarned` is dropped without running; the log line is the only trace.
  engine::Log::Warning("No game manager: the rewarded ad for " + engine::EnumToString(placement) + " is not shown");
}
