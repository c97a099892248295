#include "app/QuestReward.h"

void GrantQuestReward(const QuestConfig&, EResourceFrom) {}
void RecordFirstAction(QuestFirstAction) {}
