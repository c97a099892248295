#include "meta/MetaLayer.h"

#include "app/data/ControllerRegistry.h"
#include "app/startup/DataSystem.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/PartnerRefferalLocal.h"
#include "meta/live/LiveTemplates.h"

void RegisterMetaControllers() {
  ControllerRegistry::Register<LuckyWheelControllerLocal>();
  ControllerRegistry::Register<DailyLoginController>();
  ControllerRegistry::Register<FriendInviteControllerLocal>();
  ControllerRegistry::Register<PartnerRefferalLocal>();
  ControllerRegistry::Register<LeaderboardController>();
  ControllerRegistry::Register<MailBoxController>();
}

void RegisterMetaAssets() {
  DataSystem::RegisterAsset<DataDailyLogin>();
  DataSystem::RegisterAsset<DataLuckyWheel>();
  DataSystem::RegisterAsset<DataLeaderboard>();
  DataSystem::RegisterAsset<DataInviteFriend>();
  DataSystem::RegisterAsset<DataPartnerReferal>();
}

void RegisterMetaLayer(engine::Runtime& rt) {
  RegisterMetaControllers();
  RegisterMetaAssets();
  LiveTemplates::Register(rt);
}
