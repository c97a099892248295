/*
 * Fills and searches the daily-quest record. Counters and claims are both keyed by questType, so a
 * claim covers any quest of that type today.
 */
#include "app/quests/DailyQuestCachedData.h"

#include <algorithm>

#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

// Adds only missing names; the controller clears the map first when a day must start from zero.
void DailyQuestCachedData::InitFirstTime() {
  for (EQuestAction action : Helper::GetListEnum<EQuestAction>()) {
    const std::string name = engine::EnumToString(action);
    if (!dicQuestProgress.contains(name)) dicQuestProgress[name] = 0;
  }
}

// A missing name reads as 0 and is not added.
int32_t DailyQuestCachedData::GetProgress(const std::string& questType) const {
  const int32_t* v = dicQuestProgress.TryGet(questType);
  return v ? *v : 0;
}

bool DailyQuestCachedData::IsClaimed(const std::string& questType) const {
  return std::find(lstQuestClaimed.begin(), lstQuestClaimed.end(), questType) != lstQuestClaimed.end();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(DailyQuestCachedData, lstQuestToday, dicQuestProgress, lstQuestClaimed)
