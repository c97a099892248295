/*
 * Fills and reads the two name-keyed maps of the achievement record. Actions and ingredients share
 * both maps, so an ingredient named like an action would share its counter. Reading a missing name
 * returns a fallback and adds no entry.
 */
#include "app/quests/AchievementCachedData.h"

#include "app/AppHooks.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {
template <typename E>
int32_t Lookup(const engine::OrderedMap<std::string, int32_t>& map, E key, int32_t fallback) {
  const int32_t* v = map.TryGet(engine::EnumToString(key));
  return v ? *v : fallback;
}
}  // namespace

// Names already present keep their counts, so a loaded record gains just the names it lacks.
void AchievementCachedData::InitFirstTime() {
  for (EQuestAction action : Helper::GetListEnum<EQuestAction>()) {
    const std::string name = engine::EnumToString(action);
    if (!dicAchivementProgress.contains(name)) dicAchivementProgress[name] = 0;
  }
  for (const EnumVocabulary::Member& ingredient : AppHooks::AchievementIngredients().Members())
    if (!dicAchivementProgress.contains(ingredient.name)) dicAchivementProgress[ingredient.name] = 0;
}

int32_t AchievementCachedData::GetProgress(EQuestAction action) const { return Lookup(dicAchivementProgress, action, 0); }
int32_t AchievementCachedData::GetProgress(const std::string& ingredient) const {
  const int32_t* v = dicAchivementProgress.TryGet(ingredient);
  return v ? *v : 0;
}
int32_t AchievementCachedData::GetRewardedId(EQuestAction action) const { return Lookup(dicRewardedId, action, 0); }
// With -1, the controller's last + 1 starts an ingredient ladder at tier 0; the action fallback of
// 0 starts at tier 1.
int32_t AchievementCachedData::GetRewardedId(const std::string& ingredient) const {
  const int32_t* v = dicRewardedId.TryGet(ingredient);
  return v ? *v : -1;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(AchievementCachedData, dicAchivementProgress, dicRewardedId)
