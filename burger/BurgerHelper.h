#pragma once
// The burger kitchen's fixed mappings of its boosters, added to Helper.
#include "app/AppEnums.h"
#include "burger/BurgerEnums.h"

namespace Helper {
// The source recorded when a booster is bought (Achievement for any other value).
EResourceFrom GetResourceFrom(EBooster boosterType);
// The rewarded-ad placement that gives the booster (None for any other value).
EAdsRewardPlacement GetAdsRewardPlacement(EBooster boosterType);
}  // namespace Helper
