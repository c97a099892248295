#pragma once
// The multipliers that boosters, bought upgrades and equipped decorations put
// on the burger kitchen. A booster or upgrade effect e (whole percent) gives
// (e + 100) / 100 while it runs or is bought, else 1; a decoration bonus b
// (percent) gives (b + 100) / 100. Factors of one kind multiply.
namespace BurgerBonus {

// Tips: the ExtraTips booster x the ExtraTips upgrade x the TipsBonus decorations.
float TipsBonus();
// Customer patience: ChillCustomer x RelaxingCustomer x CustomerPatient.
float SatisfyingBonus();
// Cooking time: (100 - e) / 100 for the FastCooking booster x the FasterCooking upgrade.
float CookingTimeFactor();
// Day prices: the CheatMeal upgrade x the PriceBonus decorations.
float PriceBonus();

// (e + 100) / 100 and (100 - e) / 100 of a whole percentage; (b + 100) / 100 of a float one.
float Raise(int effectValue);
float Lower(int effectValue);
float Raise(float bonus);

}  // namespace BurgerBonus
