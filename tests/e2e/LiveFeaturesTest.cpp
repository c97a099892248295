// Whole game, headless: the live features in the real composition. The
// desktop start-up loads the daily login, the wheel and the mailbox (not the
// invites, partners or leaderboard), their assets pass the start-up check,
// and a doubled daily login goes through the local ad service.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/ui/UIManager.h"
#include "engine/Headless.h"
#include "game/GameComposition.h"
#include "meta/DailyLoginController.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaPopups.h"
#include "meta/live/LivePopups.h"
#include "platform/Services.h"

namespace {

struct LiveGame {
  LiveGame() {
    dir = std::filesystem::temp_directory_path() / ("cg-live-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CompositionOptions o;
    o.dataDir = dir;
    ComposeGame(runner.runtime(), o);
    platform::LocalAdService::Options ao;
    ao.loadSeconds = 0.5f;
    ao.rewardedSeconds = 2.0f;
    ads = std::make_shared<platform::LocalAdService>(ao);
    platform::Services::SetAds(ads);
    runner.Boot(kFirstScene);
    started = runner.RunUntil(
        [] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 30);
  }
  ~LiveGame() {
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  engine::HeadlessRunner runner;
  std::shared_ptr<platform::LocalAdService> ads;
  bool started = false;
};

TEST(E2ELiveFeatures, TheDesktopStartUpBringsUpTheDailyFeaturesAndADoubledClaimPaysTwice) {
  LiveGame game;
  ASSERT_TRUE(game.started);
  GameManager* gm = GameManager::Instance();
  EXPECT_EQ(gm->StartupError(), "");
  EXPECT_EQ(gm->Platform(), EPlatform::Android);
  auto& login = IController<DailyLoginController>::Instance();
  EXPECT_EQ(login.DayCount(), 7) << "the shipped ladder";
  EXPECT_EQ(login.cachedData.validRewardId, 1) << "the first tick opened day 1";
  EXPECT_TRUE(IController<LuckyWheelControllerLocal>::Instance().FreeSpin());
  EXPECT_FALSE(IController<LeaderboardController>::Instance().firstTimeInited) << "not started on this platform";
  EXPECT_FALSE(IController<MailBoxController>::Instance().NotiMail());

  game.runner.RunUntil([&] { return game.ads->IsAdReady(platform::AdFormat::Rewarded, ""); }, 300);
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  const int coins = wallet.GetCommonResource(ECommonResource::Coin);
  login.ClaimReward(true);
  EXPECT_TRUE(game.ads->IsShowing());
  game.runner.RunSeconds(2.5f);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins + 400) << "day 1's 200 coins, doubled";
  EXPECT_EQ(login.cachedData.rewardedId, 1);
  login.ClaimReward(true);
  EXPECT_FALSE(game.ads->IsShowing()) << "no second ad for a claimed day";
  game.runner.RunSeconds(1.0f);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins + 400);

  // The popups come from the meta layer's templates.
  Popups::ShowPopupDailyLogin();
  game.runner.RunSeconds(0.6f);
  auto* popup = dynamic_cast<PopupDailyLogin*>(UIManager::Instance()->GetUI(PopupDailyLogin::kTemplateName));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->lstItems.size(), 7u);
}

}  // namespace
