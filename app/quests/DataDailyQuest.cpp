/*
 * Draws a day's quests from pools keyed by action, and checks those pools. GetDailyQuest first
 * narrows the list of actions, then picks one quest from each pool that is left, so an action
 * appears at most once a day. The picks are copies, independent of the loaded data.
 */
#include "app/quests/DataDailyQuest.h"

#include "app/wallet/GameResource.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Random.h"

std::vector<QuestConfig> DataDailyQuest::GetDailyQuest(int count) const {
  std::vector<EQuestAction> actions;
  for (const auto& [action, pool] : dicQuestConfig) actions.push_back(action);
  // The empty check ends the loop for a negative count, where the size comparison alone would
  // still hold at size 0.
  while (static_cast<int>(actions.size()) > count && !actions.empty()) {
    // The upper bound has to be exclusive here and in the pick below, since the result is used
    // directly as an index.
    int at = engine::Random::Range(0, static_cast<int>(actions.size()));
    actions.erase(actions.begin() + at);
  }
  std::vector<QuestConfig> picks;
  for (EQuestAction action : actions) {
    const std::vector<QuestConfig>& pool = dicQuestConfig.at(action);
    // An empty pool still used up one of the kept actions, so the day then has fewer than count
    // quests.
    if (pool.empty()) continue;
    picks.push_back(pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))]);
  }
  return picks;
}

std::optional<std::string> DataDailyQuest::Validate(const DataDailyQuest& data) {
  for (const auto& [action, pool] : data.dicQuestConfig) {
    const std::string where = "dicQuestConfig." + engine::EnumToString(action);
    if (pool.empty()) return where + ": a pool needs at least one quest";
    for (size_t i = 0; i < pool.size(); ++i) {
      const std::string at = where + "[" + std::to_string(i) + "]";
      // A drawn quest leaves its map key behind, so questType alone tells which action it counts.
      if (pool[i].questType != engine::EnumToString(action)) return at + ".questType: must be \"" + engine::EnumToString(action) + "\"";
      if (pool[i].questCondition <= 0) return at + ".questCondition: must be above 0";
      if (!pool[i].GetQuestReward()) return at + ".questReward: \"" + pool[i].questReward + "\" is not a reward";
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DataDailyQuest, dicQuestConfig)
JSON_RECORD_DEFINE(DataDailyAds, dicRewards)
