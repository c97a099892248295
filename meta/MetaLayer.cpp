/*
 * Connects the meta game to the layers below it. RegisterMetaLayer registers controllers, assets
 * and popup templates, then installs two small adapters through which lower layers reach the home
 * screen and the popups without including them. The home scene comes last, as a builder callback.
 */
#include "meta/MetaLayer.h"

#include <memory>

#include "app/data/ControllerRegistry.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/startup/DataSystem.h"
#include "app/startup/SceneFlow.h"
#include "burger/BurgerHooks.h"
#include "burger/BurgerPopups.h"
#include "engine/Runtime.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaPopups.h"
#include "meta/MetaTemplates.h"
#include "meta/PartnerRefferalLocal.h"
#include "meta/home/UiHome.h"
#include "meta/live/LiveTemplates.h"
#include "meta/shop/ShopData.h"

namespace {

// The play-button hint the first-frier purchase asks for.
class HomeHints : public IBurgerHomeHints {
 public:
  void ShowPlayButtonHint(const std::string& text, EBanerPosition position) override {
    // The home screen is looked up at each call instead of being stored, so this object can
    // outlive it; without a current home screen the hint is dropped.
    if (UiHome* home = UiHome::Current()) home->SetPlayButtonHint(text, position);
  }
};

// Where a quest's go button leads.
class QuestNavigation : public IQuestNavigation {
 public:
  void ShowShopMenu() override { Popups::ShowPopupShop(EShopContent::Menu); }
  // Passes false for `spin`, the popup's default.
  void ShowLuckyWheel() override { Popups::ShowPopupLuckyWheel(false); }
  void ShowShopDecoration() override { Popups::ShowPopupShopDecoration(); }
};

}  // namespace

void RegisterMetaControllers() {
  // Registration order is the start-up order, so moving a line changes which controller starts
  // before another.
  ControllerRegistry::Register<LuckyWheelControllerLocal>();
  ControllerRegistry::Register<DailyLoginController>();
  ControllerRegistry::Register<FriendInviteControllerLocal>();
  ControllerRegistry::Register<PartnerRefferalLocal>();
  ControllerRegistry::Register<LeaderboardController>();
  ControllerRegistry::Register<MailBoxController>();
}

void RegisterMetaAssets() {
  // A new configuration asset of the meta game needs a line here to be included in the start-up
  // check.
  DataSystem::RegisterAsset<DataDailyLogin>();
  DataSystem::RegisterAsset<DataLuckyWheel>();
  DataSystem::RegisterAsset<DataLeaderboard>();
  DataSystem::RegisterAsset<DataInviteFriend>();
  DataSystem::RegisterAsset<DataPartnerReferal>();
  DataSystem::RegisterAsset<DataShop>();
}

void RegisterMetaLayer(engine::Runtime& rt) {
  RegisterMetaControllers();
  RegisterMetaAssets();
  MetaTemplates::Register(rt);
  LiveTemplates::Register(rt);
  // The hooks take shared ownership of these adapters, which hold no state of their own.
  BurgerHooks::SetHomeHints(std::make_shared<HomeHints>());
  DailyQuestControllerLocal::SetNavigation(std::make_shared<QuestNavigation>());
  // The lambda captures nothing and ignores the scene argument; BuildHomeScreen does all the work.
  rt.RegisterScene(Constant::SCENE_MAIN_UI, [](engine::Scene&) { MetaTemplates::BuildHomeScreen(); });
}
