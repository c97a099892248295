/*
 * Turns whole-percent effects and decoration bonuses into factors and multiplies them. The helpers
 * look up the controllers and tables at each call and keep nothing, so a result holds for the
 * moment it is asked for and changes when a booster ends.
 */
#include "burger/BurgerBonus.h"

#include "app/startup/ConfigAsset.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerUpgrade.h"

namespace BurgerBonus {
namespace {

int BoosterEffect(EBooster booster) {
  // Zero is the neutral effect: Raise(0) and Lower(0) are both 1, so an idle booster leaves the
  // product alone.
  if (!IController<BoosterController>::Instance().IsBoosterActive(booster)) return 0;
  const BoosterConfig* config = ConfigAsset<DataBooster>::Get().GetBoosterConfig(booster);
  return config ? config->effectValue : 0;
}

int UpgradeEffect(EBurgerUpgrade upgrade) {
  if (!IController<BurgerUpgradeController>::Instance().IsUpgradePurchased(upgrade)) return 0;
  return ConfigAsset<DataBurgerUpgrade>::Get().EffectValue(upgrade);
}

float DecorationBonus(EStatsBonus bonus) { return IController<BurgerDecorationController>::Instance().GetStatsBonus(bonus); }

}  // namespace

float Raise(int effectValue) { return static_cast<float>(effectValue + 100) / 100.0f; }
// Nothing is clamped: an effect of 100 gives a factor of 0, and a larger one a negative factor.
float Lower(int effectValue) { return static_cast<float>(100 - effectValue) / 100.0f; }
float Raise(float bonus) { return (bonus + 100.0f) / 100.0f; }

float TipsBonus() {
  // Factors compound: effects of 20 and 10 with a bonus of 5 give 1.2 x 1.1 x 1.05 = 1.386, not
  // 1.35.
  return Raise(BoosterEffect(EBooster::ExtraTips)) * Raise(UpgradeEffect(EBurgerUpgrade::ExtraTips)) *
         Raise(DecorationBonus(EStatsBonus::TipsBonus));
}

float SatisfyingBonus() {
  return Raise(BoosterEffect(EBooster::ChillCustomer)) * Raise(UpgradeEffect(EBurgerUpgrade::RelaxingCustomer)) *
         Raise(DecorationBonus(EStatsBonus::CustomerPatient));
}

float CookingTimeFactor() {
  // Effects of 30 and 20 leave 0.7 x 0.8 = 0.56 of the time.
  return Lower(BoosterEffect(EBooster::FastCooking)) * Lower(UpgradeEffect(EBurgerUpgrade::FasterCooking));
}

float PriceBonus() {
  return Raise(UpgradeEffect(EBurgerUpgrade::CheatMeal)) * Raise(DecorationBonus(EStatsBonus::PriceBonus));
}

}  // namespace BurgerBonus
