#pragma once
// The daily quest pools (asset "DataDailyQuest"): for each action, the quests
// one of which may be drawn for a day.
#include <optional>
#include <string>
#include <vector>

#include "app/quests/QuestConfig.h"
#include "engine/OrderedMap.h"

struct DataDailyQuest {
  static constexpr const char* kAssetName = "DataDailyQuest";

  engine::OrderedMap<EQuestAction, std::vector<QuestConfig>> dicQuestConfig;

  // A day's quests: at most `count` actions of the pool (dropped uniformly at
  // random until `count` remain, map order kept), one random quest of each.
  std::vector<QuestConfig> GetDailyQuest(int count) const;

  static std::optional<std::string> Validate(const DataDailyQuest& data);

  JSON_RECORD_DECL(DataDailyQuest)
};

// The daily ad rewards (asset "DataDailyAds"); loaded with the others, read by no feature.
struct DataDailyAds {
  static constexpr const char* kAssetName = "DataDailyAds";

  engine::OrderedMap<int, std::string> dicRewards;

  JSON_RECORD_DECL(DataDailyAds)
};
