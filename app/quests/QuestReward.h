#pragma once
// What a claimed quest or achievement tier does besides its own record: the
// reward goes into the wallet and the reward popup, and the first claim ever
// is recorded as a first action of the player.
#include "app/quests/QuestConfig.h"
#include "app/AppEnums.h"
#include "core/CoreEnums.h"

enum class QuestFirstAction { Achievement, DailyQuest };

// Receives the tier's reward with the source `from` and queues the reward popup.
void GrantQuestReward(const QuestConfig& config, EResourceFrom from);
void RecordFirstAction(QuestFirstAction which);
