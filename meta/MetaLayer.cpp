#include "meta/MetaLayer.h"

#include "app/data/ControllerRegistry.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/PartnerRefferalLocal.h"

void RegisterMetaControllers() {
  ControllerRegistry::Register<LuckyWheelControllerLocal>();
  ControllerRegistry::Register<DailyLoginController>();
  ControllerRegistry::Register<FriendInviteControllerLocal>();
  ControllerRegistry::Register<PartnerRefferalLocal>();
  ControllerRegistry::Register<LeaderboardController>();
  ControllerRegistry::Register<MailBoxController>();
}

void RegisterMetaLayer(engine::Runtime&) { RegisterMetaControllers(); }
