/*
 * Translates a booster into the wallet source and the ad placement that go with it.
 */
#include "burger/BurgerHelper.h"

namespace Helper {

EResourceFrom GetResourceFrom(EBooster boosterType) {
  switch (boosterType) {
    case EBooster::FastCooking: return EResourceFrom::BuyBoosterCooking;
    case EBooster::ChillCustomer: return EResourceFrom::BuyBoosterCustomer;
    case EBooster::ExtraTips: return EResourceFrom::BuyBoosterTips;
  }
  // Reached when the value matches no case, such as an integer cast to EBooster. A new booster
  // needs its own case in both switches, or it falls through to these fallbacks.
  return EResourceFrom::Achievement;
}

EAdsRewardPlacement GetAdsRewardPlacement(EBooster boosterType) {
  switch (boosterType) {
    case EBooster::FastCooking: return EAdsRewardPlacement::BoosterFasterCooking;
    case EBooster::ChillCustomer: return EAdsRewardPlacement::BoosterCustomer;
    case EBooster::ExtraTips: return EAdsRewardPlacement::BoosterTips;
  }
  return EAdsRewardPlacement::None;
}

}  // namespace Helper
