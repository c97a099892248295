/*
 * Wraps a tier's parsed reward in a one-item package to grant and show it, and translates the kind
 * of claim into the player record's own first-action enum.
 */
#include "app/quests/QuestReward.h"

#include "app/wallet/PackageResource.h"
#include "app/player/PlayerInfoController.h"

void GrantQuestReward(const QuestConfig& config, EResourceFrom from) {
  PackageResource package;
  package.AddResource(config.GetQuestReward());
  package.ReceiveAndShow(from);
}

void RecordFirstAction(QuestFirstAction which) {
  IController<PlayerInfoController>::Instance().SetFirstAction(
      which == QuestFirstAction::Achievement ? EFirstAction::firstAchievementCompleted
                                             : EFirstAction::firstQuestCompleted);
}
