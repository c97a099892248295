#pragma once
// The achievement ladders (asset "DataAchievement"): for every counted action
// and every ingredient (by name, the ingredients the kitchen registers with
// AppHooks::AchievementIngredients), the tiers in order; a tier's rewardId is
// its position in the ladder.
#include <optional>
#include <string>
#include <vector>

#include "app/quests/QuestConfig.h"
#include "engine/OrderedMap.h"

struct DataAchievement {
  static constexpr const char* kAssetName = "DataAchievement";

  engine::OrderedMap<EQuestAction, std::vector<QuestConfig>> dicAchievementbyQuestType;
  engine::OrderedMap<std::string, std::vector<QuestConfig>> dicAchievementbyIngredient;

  // The tier at `index` of the ladder, or its last tier when `index` is at or
  // past the end; nullptr when the ladder is missing or empty.
  const QuestConfig* GetQuestConfig(EQuestAction action, int index) const;
  const QuestConfig* GetQuestConfig(const std::string& ingredient, int index) const;
  int GetTotalAchievementCount() const;

  // Every ladder has a tier, rewardIds equal positions, questTypes name their
  // key, ingredient keys are registered ingredients.
  static std::optional<std::string> Validate(const DataAchievement& data);

  JSON_RECORD_DECL(DataAchievement)
};
