#pragma once
// The daily-quest record (key "daily_quest"): today's quests, today's counters
// and the quests claimed today.
#include <cstdint>
#include <string>
#include <vector>

#include "app/quests/QuestConfig.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct DailyQuestCachedData : IControllerCachedData {
  std::vector<QuestConfig> lstQuestToday;
  // Today's counter by action name; every action is present after loading.
  engine::OrderedMap<std::string, int32_t> dicQuestProgress;
  // questType of every quest claimed today.
  std::vector<std::string> lstQuestClaimed;

  // Adds every missing action name with 0.
  void InitFirstTime() override;
  void OnNewData() override {}

  int32_t GetProgress(const std::string& questType) const;
  bool IsClaimed(const std::string& questType) const;

  JSON_RECORD_DECL(DailyQuestCachedData)
};
