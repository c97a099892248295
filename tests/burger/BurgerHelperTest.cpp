// The burger kitchen's fixed mappings of its boosters.
#include <gtest/gtest.h>

#include "burger/BurgerHelper.h"

namespace {

// Runs a table of boosters through both Helper mappings, the resource source and the ad placement.
// The fourth row casts 9 to EBooster, so it checks the fallback for a value outside the three
// named ones: Achievement and None.
TEST(BurgerHelper, BoosterSourcesAndPlacements) {
  struct Case {
    EBooster booster;
    EResourceFrom from;
    EAdsRewardPlacement placement;
  };
  for (auto c : {Case{EBooster::FastCooking, EResourceFrom::BuyBoosterCooking, EAdsRewardPlacement::BoosterFasterCooking},
                 Case{EBooster::ChillCustomer, EResourceFrom::BuyBoosterCustomer, EAdsRewardPlacement::BoosterCustomer},
                 Case{EBooster::ExtraTips, EResourceFrom::BuyBoosterTips, EAdsRewardPlacement::BoosterTips},
                 Case{static_cast<EBooster>(9), EResourceFrom::Achievement, EAdsRewardPlacement::None}}) {
    EXPECT_EQ(Helper::GetResourceFrom(c.booster), c.from);
    EXPECT_EQ(Helper::GetAdsRewardPlacement(c.booster), c.placement);
  }
  // Pins the numbers as well as the names, since renumbering would pass the table above.
  EXPECT_EQ(static_cast<int>(EResourceFrom::BuyBoosterCooking), 22);
  EXPECT_EQ(static_cast<int>(EAdsRewardPlacement::BoosterTips), 9);
}

}  // namespace
