/*
 * Pays a quest's reward as a package holding one resource, and notes first completions in the
 * player info.
 */
#include "app/QuestReward.h"

#include "app/PackageResource.h"
#include "app/PlayerInfoController.h"

void GrantQuestReward(const QuestConfig& config, EResourceFrom from) {
  PackageResource package;
  package.AddResource(config.GetQuestReward());
  package.ReceiveAndShow(from);
}

// Any value other than Achievement is recorded as firstQuestCompleted.
void RecordFirstAction(QuestFirstAction which) {
  IController<PlayerInfoController>::Instance().SetFirstAction(
      which == QuestFirstAction::Achievement ? EFirstAction::firstAchievementCompleted
                                             : EFirstAction::firstQuestCompleted);
}
