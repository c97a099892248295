/*
 * Holds two views of the unlocks: the names that are saved, and the enum list that lookups use,
 * which is left out of the JSON. Loading rebuilds the second from the first, and UnlockIngredient
 * then keeps both in step.
 */
#include "burger/BurgerIngredientCachedData.h"

#include <algorithm>

#include "app/quests/AchievementController.h"
#include "app/AppHooks.h"
#include "app/startup/ConfigAsset.h"
#include "burger/DataBurgerIngredient.h"
#include "core/DebugCustom.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace {
template <typename T>
bool Has(const std::vector<T>& list, const T& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

void BurgerIngredientCachedData::InitFirstTime() {
  lstIngredient.clear();
  for (const auto& [ingredient, config] : ConfigAsset<DataBurgerIngredient>::Get().dicBurgerIngredientConfig) {
    // Walking the configuration means a saved name without a row stays in the record but is not
    // usable.
    if (Has(lstUnlockedIngredient, engine::EnumToString(ingredient))) lstIngredient.push_back(ingredient);
  }
  // Must follow the rebuild: run earlier, it would add starters that the loop then adds a second
  // time.
  for (EBurgerIngredient starter : kStarterSet) UnlockIngredient(starter);
  DebugCustom::LogJson(lstIngredient);
}

bool BurgerIngredientCachedData::IsIngredientUnlocked(EBurgerIngredient ingredient) const {
  return Has(lstIngredient, ingredient);
}

void BurgerIngredientCachedData::UnlockIngredient(EBurgerIngredient ingredient) {
  // Makes a repeated unlock harmless: no duplicate entry and no second analytics event.
  if (IsIngredientUnlocked(ingredient)) return;
  const std::string name = engine::EnumToString(ingredient);
  const BurgerIngredientConfig* config = ConfigAsset<DataBurgerIngredient>::Get().GetConfig(ingredient);
  if (!config) {
    engine::Log::Error("Ingredient " + name + " has no configuration row and cannot be unlocked");
    return;
  }
  // Saved by name, so this entry is what brings the ingredient back at the next load.
  if (!Has(lstUnlockedIngredient, name)) lstUnlockedIngredient.push_back(name);
  lstIngredient.push_back(ingredient);
  // Free ingredients, with a price of 0, are not reported. The level is completed days plus one,
  // so 4 becomes 5.
  if (config->unlockPrice > 0) {
    const int dayCompleted = IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted);
    AppServices::Analytics().LogEventByParameters(
        "unlock_ingredient", {{"level", std::to_string(dayCompleted + 1)},
                              {"ingridient_type", engine::EnumToString(config->ingredientType)},
                              {"ingridient_name", name},
                              {"value", static_cast<int32_t>(config->unlockPrice)}});
  }
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerIngredientCachedData, lstUnlockedIngredient, lstUnlockRecipe, dicAdsUnlocked, promoteDelay)
