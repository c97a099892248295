/*
 * Looks up, counts and checks the tiers of two ladder maps, one keyed by action and one by
 * ingredient name. Both lookups end in TierAt, which turns an arbitrary index into a tier or
 * nullptr, so a caller's tier counter may run past the end. Validate reports the first problem
 * found as a path to the field, and an empty result means the data passed.
 */
#include "app/quests/DataAchievement.h"

#include "app/AppHooks.h"
#include "app/wallet/GameResource.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {
// The result points into the ladder, so it holds only while that vector is unchanged.
const QuestConfig* TierAt(const std::vector<QuestConfig>* ladder, int index) {
  if (!ladder || ladder->empty()) return nullptr;
  // Negative values must be caught before the cast to size_t, where -1 would become huge and
  // select the last tier instead of the first. With three tiers, -1 gives tier 0 and 5 gives tier
  // 2.
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= ladder->size()) return &ladder->back();
  return &(*ladder)[static_cast<size_t>(index)];
}

// The two overloads let CheckLadders handle enum keys and string keys with the same code.
std::string KeyName(EQuestAction key) { return engine::EnumToString(key); }
const std::string& KeyName(const std::string& key) { return key; }

template <typename Map>
std::optional<std::string> CheckLadders(const Map& map, const char* mapName) {
  for (const auto& [key, ladder] : map) {
    std::string where = mapName;
    where += ".";
    where += KeyName(key);
    if (ladder.empty()) return where + ": a ladder needs at least one tier";
    for (size_t i = 0; i < ladder.size(); ++i) {
      const QuestConfig& tier = ladder[i];
      const std::string at = where + "[" + std::to_string(i) + "]";
      // GetQuestConfig finds tiers by position, so a rewardId that differed from it would name
      // another tier than the one returned.
      if (tier.rewardId != static_cast<int>(i)) return at + ".rewardId: must equal the tier's position " + std::to_string(i);
      if (tier.questType != KeyName(key)) return at + ".questType: must be \"" + KeyName(key) + "\"";
      if (!tier.GetQuestReward()) return at + ".questReward: \"" + tier.questReward + "\" is not a reward";
    }
  }
  return std::nullopt;
}
}  // namespace

const QuestConfig* DataAchievement::GetQuestConfig(EQuestAction action, int index) const {
  return TierAt(dicAchievementbyQuestType.TryGet(action), index);
}

const QuestConfig* DataAchievement::GetQuestConfig(const std::string& ingredient, int index) const {
  return TierAt(dicAchievementbyIngredient.TryGet(ingredient), index);
}

int DataAchievement::GetTotalAchievementCount() const {
  // Counts tiers, not ladders: one ladder of 3 and one of 2 give 5.
  size_t total = 0;
  for (const auto& [k, ladder] : dicAchievementbyQuestType) total += ladder.size();
  for (const auto& [k, ladder] : dicAchievementbyIngredient) total += ladder.size();
  return static_cast<int>(total);
}

std::optional<std::string> DataAchievement::Validate(const DataAchievement& data) {
  if (auto p = CheckLadders(data.dicAchievementbyQuestType, "dicAchievementbyQuestType")) return p;
  const EnumVocabulary& ingredients = AppHooks::AchievementIngredients();
  // All ingredient keys are checked before any ingredient tier, so an unknown name is reported as
  // such and not as a tier error.
  for (const auto& [key, ladder] : data.dicAchievementbyIngredient)
    if (!ingredients.Value(key)) return "dicAchievementbyIngredient." + key + ": not an ingredient";
  return CheckLadders(data.dicAchievementbyIngredient, "dicAchievementbyIngredient");
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataAchievement, dicAchievementbyQuestType, dicAchievementbyIngredient)
