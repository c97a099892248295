#include "app/quests/DataAchievement.h"

#include "app/wallet/GameResource.h"
#include "engine/Enum.h"
#include "engine/Json.h"

namespace {
const QuestConfig* TierAt(const std::vector<QuestConfig>* ladder, int index) {
  if (!ladder || ladder->empty()) return nullptr;
  if (index < 0) index = 0;
  if (static_cast<size_t>(index) >= ladder->size()) return &ladder->back();
  return &(*ladder)[static_cast<size_t>(index)];
}

template <typename Map>
std::optional<std::string> CheckLadders(const Map& map, const char* mapName) {
  for (const auto& [key, ladder] : map) {
    std::string where = mapName;
    where += ".";
    where += engine::EnumToString(key);
    if (ladder.empty()) return where + ": a ladder needs at least one tier";
    for (size_t i = 0; i < ladder.size(); ++i) {
      const QuestConfig& tier = ladder[i];
      const std::string at = where + "[" + std::to_string(i) + "]";
      if (tier.rewardId != static_cast<int>(i)) return at + ".rewardId: must equal the tier's position " + std::to_string(i);
      if (tier.questType != engine::EnumToString(key)) return at + ".questType: must be \"" + engine::EnumToString(key) + "\"";
      if (!tier.GetQuestReward()) return at + ".questReward: \"" + tier.questReward + "\" is not a reward";
    }
  }
  return std::nullopt;
}
}  // namespace

const QuestConfig* DataAchievement::GetQuestConfig(EQuestAction action, int index) const {
  return TierAt(dicAchievementbyQuestType.TryGet(action), index);
}

const QuestConfig* DataAchievement::GetQuestConfig(EBurgerIngredient ingredient, int index) const {
  return TierAt(dicAchievementbyIngredient.TryGet(ingredient), index);
}

int DataAchievement::GetTotalAchievementCount() const {
  size_t total = 0;
  for (const auto& [k, ladder] : dicAchievementbyQuestType) total += ladder.size();
  for (const auto& [k, ladder] : dicAchievementbyIngredient) total += ladder.size();
  return static_cast<int>(total);
}

std::optional<std::string> DataAchievement::Validate(const DataAchievement& data) {
  if (auto p = CheckLadders(data.dicAchievementbyQuestType, "dicAchievementbyQuestType")) return p;
  return CheckLadders(data.dicAchievementbyIngredient, "dicAchievementbyIngredient");
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataAchievement, dicAchievementbyQuestType, dicAchievementbyIngredient)
