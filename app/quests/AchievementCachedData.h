#pragma once
// The achievement record (key "achievement"): one counter per counted action
// and per ingredient (by name, the ingredients the kitchen registers with
// AppHooks::AchievementIngredients), and the last claimed tier of every ladder.
#include <cstdint>
#include <string>

#include "app/quests/QuestConfig.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct AchievementCachedData : IControllerCachedData {
  // Counter by action or ingredient name; every name is present after loading.
  engine::OrderedMap<std::string, int32_t> dicAchivementProgress;
  // rewardId of the last claimed tier by action or ingredient name.
  engine::OrderedMap<std::string, int32_t> dicRewardedId;

  // Adds every missing action and ingredient name (ingredient None included) with 0.
  void InitFirstTime() override;
  void OnNewData() override {}

  int32_t GetProgress(EQuestAction action) const;
  // By the ingredient's name; 0 when the ingredient has no entry.
  int32_t GetProgress(const std::string& ingredient) const;
  // The last claimed tier: 0 for an action and -1 for an ingredient without one.
  int32_t GetRewardedId(EQuestAction action) const;
  int32_t GetRewardedId(const std::string& ingredient) const;

  JSON_RECORD_DECL(AchievementCachedData)
};
