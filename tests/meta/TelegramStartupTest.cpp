// A Telegram-launched start-up, as the platform rule starts the live features
// there: the account logs in from the launch address and reads the profile,
// then every data controller of the Telegram order loads by name; the invites,
// the partner list, the leaderboard and the mailbox come up against the local
// backend. (The desktop game corrects its platform to Android and starts
// none of the first three.)
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/AppLayer.h"
#include "app/backend/AccountManager.h"
#include "app/backend/BackendSettings.h"
#include "app/backend/HTTPManager.h"
#include "app/data/ControllerRegistry.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerLayer.h"
#include "engine/WallClock.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/MailBoxController.h"
#include "meta/MetaLayer.h"
#include "meta/PartnerRefferalLocal.h"
#include "tests/support/app/LaunchDataSupport.h"
#include "tests/support/app/ControllerTestSupport.h"
#include "tests/support/core/LocalBackend.h"

namespace {

using engine::Json;

class TelegramStartup : public ControllerTest {
 protected:
  TelegramStartup() {
    BackendSettings settings = BackendSettings::Current();
    settings.host = backend.BaseUrl();
    settings.hostTele = backend.BaseUrl();
    settings.botUrl = "https://t.me/TestKitchenBot";
    settings.connectTimeoutMs = 2000;
    settings.totalTimeoutMs = 5000;
    BackendSettings::SetCurrent(settings);
    engine::GameObject* managers = engine::GameObject::Create("Managers");
    http = managers->AddComponent<HTTPManager>();
    account = managers->AddComponent<AccountManager>();
    Json me = Json{{"info", Json{{"displayName", "Me"}, {"avatar", ""}}}, {"currentRank", 9}, {"currentScore", 80}};
    backend.SetData("/v1/leaderboard/list",
                    Json{{"ranking", Json::array({me})},
                         {"season", Json{{"startTime", kStartUtc - 3600}, {"endTime", kStartUtc + 86400}, {"currentSeason", 4}}},
                         {"currentRanking", me}});
    RegisterAppControllers();
    RegisterAppFeatureControllers();
    RegisterBurgerControllers();
    RegisterMetaControllers();
  }
  ~TelegramStartup() override {
    ControllerRegistry::Clear();
    }
  bool RunOnAccount(engine::Routine r) {
    engine::RoutineHandle h = account->StartRoutine(std::move(r));
    return testsupport::StepUntil(rt(), [&] { return !h.IsRunning(); });
  }
  bool Settle() {
    return testsupport::StepUntil(rt(), [&] { return http->PendingRequests() == 0 && rt().routines().RunningCount() == 0; });
  }
  void TickSettled() {
    SetNow(engine::Clock::UtcNowSeconds() + 1);
    Tick();
    Settle();
  }

  testsupport::LocalBackend backend;
  HTTPManager* http = nullptr;
  AccountManager* account = nullptr;
};

TEST_F(TelegramStartup, TheLiveFeaturesComeUpFromTheProfileAndTheBackend) {
  const auto order = GameManager::StartupControllerOrder(EPlatform::Telegram);
  for (const char* name : {"FriendInviteControllerLocal", "PartnerRefferalLocal", "LeaderboardController"})
    EXPECT_NE(std::find(order.begin(), order.end(), name), order.end()) << name;
  const auto desktop = GameManager::StartupControllerOrder(EPlatform::Android);
  EXPECT_EQ(std::find(desktop.begin(), desktop.end(), "LeaderboardController"), desktop.end());

  // The Telegram-hosted account step: login from the launch address, then the profile.
  account->SetURL(launchdata::Url(launchdata::InitData(), "friend42"));
  ASSERT_TRUE(RunOnAccount(account->IELoginToServer()));
  ASSERT_FALSE(account->UserToken().empty());
  ASSERT_TRUE(RunOnAccount(account->IEGetTelegramUserInfo()));
  ASSERT_EQ(account->TelegramUserInfo().ref_count, 3);

  for (const std::string& name : order) {
    engine::RoutineHandle h = rt().routines().Start(ControllerRegistry::IEInit(name), nullptr);
    ASSERT_TRUE(testsupport::StepUntil(rt(), [&] { return !h.IsRunning(); })) << name;
  }
  auto& invites = IController<FriendInviteControllerLocal>::Instance();
  auto& board = IController<LeaderboardController>::Instance();
  auto& mail = IController<MailBoxController>::Instance();
  EXPECT_TRUE(invites.HasProfile());
  EXPECT_EQ(invites.totalInvited, 3);
  EXPECT_EQ(invites.RefLink(), "https://t.me/TestKitchenBot/Playgame?startApp=REF777&startapp=REF777");
  EXPECT_EQ(IController<PartnerRefferalLocal>::Instance().OrderedConfigs().size(), 2u) << "the shipped partners";
  EXPECT_TRUE(board.IsBackendRecordLoaded());
  const int gems = IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem);

  TickSettled();  // the fresh install's week boundary, then the leaderboard's first fetch
  EXPECT_EQ(invites.cachedData.lastInvited, 3) << "a fresh install starts its week from the current count";
  EXPECT_EQ(invites.GetCurrentInvited(), 0);
  ASSERT_TRUE(board.leaderboardInfo);
  // History 1 -> rank 3, 2 -> rank 1, 3 -> rank 12 (the backend's fixture), season 4 running.
  EXPECT_EQ(board.cachedData.lstSeasonRewarded, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem) - gems, 50 + 100 + 15);
  std::vector<std::string> titles;
  for (const auto& m : mail.GetMails()) titles.push_back(m.title);
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"Ranking 1 Season 2", "Ranking 12 Season 3", "Ranking 3 Season 1"}));
  EXPECT_TRUE(mail.NotiMail());

  // Two friends join; the one-minute timer asks for the profile again.
  Json profile = backend.Data("/api/v1/telegram-app/user/info");
  profile["ref_count"] = 5;
  backend.SetData("/api/v1/telegram-app/user/info", profile);
  rt().StepFrames(static_cast<int>((FriendInviteControllerLocal::kProfileRefreshSeconds + 0.5f) * 60));
  Settle();
  EXPECT_EQ(invites.GetCurrentInvited(), 2);
  EXPECT_TRUE(invites.NotiUI());
  EXPECT_EQ(account->TelegramUserInfo().ref_count, 5);
}

}  // namespace
