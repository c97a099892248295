// Whole game, headless: the ad requests of the game manager (capping,
// "inter_start_level", rewarded ads earned or closed early, developer mode)
// and a store purchase confirmed on its panel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/quests/AchievementController.h"
#include "app/services/AdsController.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/services/IAPControllerLocal.h"
#include "app/services/IAPManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "engine/Headless.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "game/GameComposition.h"
#include "platform/Services.h"
#include "tests/support/engine/UiTap.h"

namespace {

// Boots the complete game on a data folder of its own and runs it into Gameplay. The constructor
// cannot fail a test by itself, so each test first asserts started before it touches gm, which may
// be null otherwise.
struct AdsGame {
  // `remote` is written as the data folder's remote_config.json.
  explicit AdsGame(const std::string& remote = "") {
    // The process id keeps test programs running at the same time apart. Tests within one process
    // get the same path, so leftovers are removed before the folder is created.
    dir = std::filesystem::temp_directory_path() / ("cg-ads-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the file is complete on disk
    // before the game is composed and can read it.
    if (!remote.empty()) std::ofstream(dir / "remote_config.json") << remote;
    CompositionOptions o;
    o.dataDir = dir;
    ComposeGame(runner.runtime(), o);
    // Short fixed times that the tests count on: running 1.5 s outlasts an interstitial of 1 s,
    // 2.5 s outlasts a rewarded ad of 2 s, and a used ad is back after another 0.5 s.
    platform::LocalAdService::Options ao;
    ao.loadSeconds = 0.5f;
    ao.rewardedSeconds = 2.0f;
    ao.interstitialSeconds = 1.0f;
    ads = std::make_shared<platform::LocalAdService>(ao);
    // Set after ComposeGame, so nothing done there can replace it, and before Boot, so the
    // start-up already meets this ad service.
    platform::Services::SetAds(ads);
    runner.Boot(kFirstScene);
    // Stops as soon as the manager is initialised, before Gameplay, so that the capping counter
    // can be read before game time runs it down. The null check is needed because the manager may
    // not exist yet in the first frames.
    runner.RunUntil(
        [] {
          GameManager* m = GameManager::Instance();
          return m && m->Initilized();
        },
        60 * 30);
    if (GameManager* m = GameManager::Instance()) counterAtInit = m->_interDelayCounter;
    started = runner.RunUntil(
        [] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 30);
    gm = GameManager::Instance();
  }
  ~AdsGame() {
    std::filesystem::remove_all(dir);
  }
  // Casting to a reference throws std::bad_cast if another kind of service is installed, so a
  // wrong setup ends the test instead of passing quietly.
  platform::LocalAnalytics& analytics() { return dynamic_cast<platform::LocalAnalytics&>(platform::Services::Analytics()); }
  platform::LocalAttribution& attribution() {
    return dynamic_cast<platform::LocalAttribution&>(platform::Services::Attribution());
  }
  AdsController& limits() { return IController<AdsController>::Instance(); }
  // Until the first ads are loaded.
  void WaitForAds() {
    // Waits for both formats, since one can be ready before the other. Running into the limit is
    // not reported here; it shows in the checks that follow.
    runner.RunUntil([this] { return ads->IsAdReady(platform::AdFormat::Rewarded, "") &&
                                    ads->IsAdReady(platform::AdFormat::Interstitial, ""); },
                    300);
  }

  std::filesystem::path dir;
  engine::HeadlessRunner runner;
  std::shared_ptr<platform::LocalAdService> ads;
  bool started = false;
  // Stays at -1 if the manager never appeared, a value that no expected interval can match.
  float counterAtInit = -1;
  GameManager* gm = nullptr;
};

TEST(E2EAds, NoInterstitialDuringTheFirstCappingIntervalAfterStartUp) {
  AdsGame game;
  ASSERT_TRUE(game.started);
  EXPECT_EQ(game.gm->interDelay, 180.0f);
  EXPECT_EQ(game.counterAtInit, 180.0f) << "the full interval when the start-up ends";
  EXPECT_GT(game.gm->_interDelayCounter, 170.0f);
  EXPECT_LT(game.gm->_interDelayCounter, 180.0f) << "counting down in game time";
  // With an ad loaded, a missing ad cannot be the reason that nothing is shown, which leaves the
  // capping.
  game.WaitForAds();
  int closed = 0;
  game.gm->ShowInterAds([&] { ++closed; }, EAdsInterPlacement::CompleteOrder);
  EXPECT_EQ(closed, 1) << "the caller goes on at once";
  // Gives a wrongly queued ad one frame to appear before the test concludes that none was shown.
  game.runner.Step();
  EXPECT_FALSE(game.ads->IsShowing());
  EXPECT_TRUE(game.analytics().EventsNamed("ad_inter_show").empty());
  EXPECT_EQ(game.limits().cachedData.interAdsWatched, 0);
}

TEST(E2EAds, InterstitialAfterTheRemoteCappingRestartsIt) {
  AdsGame game(R"({"inter_capping": 5})");
  ASSERT_TRUE(game.started);
  EXPECT_EQ(game.gm->interDelay, 5.0f);
  EXPECT_EQ(game.counterAtInit, 5.0f);
  game.WaitForAds();
  // The counter started at 5 and has been running since the start-up, so 5 more seconds bring it
  // to zero or below.
  game.runner.RunSeconds(5.0f);
  ASSERT_LE(game.gm->_interDelayCounter, 0.0f);
  int closed = 0;
  game.gm->ShowInterAds([&] { ++closed; }, EAdsInterPlacement::CompleteDay);
  EXPECT_TRUE(game.ads->IsShowing());
  EXPECT_EQ(closed, 0);
  game.runner.RunSeconds(1.5f);
  EXPECT_FALSE(game.ads->IsShowing());
  EXPECT_EQ(closed, 1);
  // The ad lasts 1 s of the 1.5 s just run, so a restart at closing leaves about 4.5. A countdown
  // running from the opening would be near 3.5 and fail.
  EXPECT_GT(game.gm->_interDelayCounter, 4.0f) << "restarted when the ad closed";
  auto shows = game.analytics().EventsNamed("ad_inter_show");
  ASSERT_EQ(shows.size(), 1u);
  // The parameters are read by position, so their order in the event is part of what is checked.
  EXPECT_EQ(platform::AnalyticsValueText(shows[0].parameters[0].value), "1");
  EXPECT_EQ(shows[0].parameters[1].name, "placement");
  EXPECT_EQ(platform::AnalyticsValueText(shows[0].parameters[1].value), "CompleteDay");
  EXPECT_EQ(shows[0].parameters[2].name, "order_id");
  EXPECT_EQ(game.attribution().EventsNamed("af_inters_logicgame").size(), 1u);
  EXPECT_EQ(game.limits().cachedData.interAdsWatched, 1);
  // Capped again right after.
  game.gm->ShowInterAds(nullptr, EAdsInterPlacement::CompleteOrder);
  EXPECT_FALSE(game.ads->IsShowing());
}

// The rule is days completed >= start level: with level 2, one day is not enough while two and
// five are. Level 0 lets a player with no finished day see ads.
TEST(E2EAds, InterStartLevelNeedsThatManyCompletedDays) {
  struct Case {
    int startLevel;
    int daysCompleted;
    bool shown;
  } cases[] = {{0, 0, true}, {2, 0, false}, {2, 1, false}, {2, 2, true}, {2, 5, true}};
  AdsGame game;
  ASSERT_TRUE(game.started);
  game.WaitForAds();
  for (const auto& c : cases) {
    // Changed while the game runs, so the manager has to read the remote value at each request and
    // not keep one from the start-up.
    game.analytics().SetRemoteValue("inter_start_level", c.startLevel);
    IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, c.daysCompleted, true);
    // An ad shown in the previous case restarted the capping; without this reset that would block
    // the next one and hide the rule under test.
    game.gm->_interDelayCounter = 0;
    int closed = 0;
    game.gm->ShowInterAds([&] { ++closed; }, EAdsInterPlacement::CompleteOrder);
    EXPECT_EQ(game.ads->IsShowing(), c.shown) << c.startLevel << " / " << c.daysCompleted;
    // A refused request runs the close action inside the call, while a shown ad runs it on
    // closing. Either way it has run exactly once by the end of the case.
    EXPECT_EQ(closed, c.shown ? 0 : 1);
    // Covers 1 s of ad and 0.5 s of loading, so the next case finds an ad ready.
    game.runner.RunSeconds(2.0f);  // closed and reloaded
    EXPECT_EQ(closed, 1);
  }
}

// A caller continues the game from its close action, so a show that fails must run it too, or the
// game would wait forever. The counter near 180 shows that the failed attempt also restarts the
// interval.
TEST(E2EAds, AnInterstitialThatFailsToDisplayStillRestartsTheCappingAndRunsTheCloseAction) {
  AdsGame game;
  ASSERT_TRUE(game.started);
  game.WaitForAds();
  game.gm->_interDelayCounter = 0;
  game.ads->FailNextShow(platform::AdFormat::Interstitial);
  int closed = 0;
  game.gm->ShowInterAds([&] { ++closed; }, EAdsInterPlacement::CompleteOrder);
  game.runner.Step();
  EXPECT_FALSE(game.ads->IsShowing());
  EXPECT_EQ(closed, 1);
  EXPECT_GT(game.gm->_interDelayCounter, 179.0f);
}

TEST(E2EAds, RewardedAdEarnedCountsAndRewardsClosedEarlyDoesNot) {
  AdsGame game;
  ASSERT_TRUE(game.started);
  game.WaitForAds();
  auto& achievements = IController<AchievementController>::Instance();
  const int watched = achievements.GetProgress(EQuestAction::WatchAds);

  // Closed early: nothing but the request and the close.
  game.gm->_interDelayCounter = 0;
  int rewarded = 0;
  game.gm->ShowAdsReward([&] { ++rewarded; }, EAdsRewardPlacement::FreeSpin, 1, "free_spin");
  ASSERT_TRUE(game.ads->IsShowing());
  // Only 0.5 s into an ad of 2 s, so the reward is not earned yet when the close button is tapped.
  game.runner.RunSeconds(0.5f);
  ASSERT_TRUE(uitap::Tap(platform::kAdCloseButtonName));
  game.runner.RunSeconds(1.0f);
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(achievements.GetProgress(EQuestAction::WatchAds), watched);
  EXPECT_EQ(game.limits().cachedData.GetAdsLimit(EAdsRewardPlacement::FreeSpin), 0);
  // The counter was set to 0 and has simply run on below it; a restart would have put it near 180.
  EXPECT_LT(game.gm->_interDelayCounter, 0.0f) << "the capping was not restarted";
  EXPECT_TRUE(game.analytics().EventsNamed("ads_reward_complete").empty());
  // Despite its name this number goes up with the request, even when the ad is closed early. An
  // earned ad adds one more, so the second ad brings it from 1 to 3.
  EXPECT_EQ(game.limits().cachedData.rewardAdsWatched, 1);

  // Earned.
  game.WaitForAds();
  game.gm->ShowAdsReward([&] { ++rewarded; }, EAdsRewardPlacement::FreeSpin, 50, "coin");
  game.runner.RunSeconds(2.5f);
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(achievements.GetProgress(EQuestAction::WatchAds), watched + 1);
  EXPECT_EQ(game.limits().cachedData.GetAdsLimit(EAdsRewardPlacement::FreeSpin), 1);
  EXPECT_EQ(game.limits().cachedData.rewardAdsWatched, 3) << "two requests and one counted ad";
  // The 2.5 s just run can take at most that much off a restarted 180, so the bound of 177 holds
  // wherever in the ad the restart happens.
  EXPECT_GT(game.gm->_interDelayCounter, 177.0f) << "a rewarded ad restarts the interstitial capping";
  auto done = game.analytics().EventsNamed("ads_reward_complete");
  ASSERT_EQ(done.size(), 1u);
  const auto& p = done[0].parameters;
  // Asserted before the list is indexed. The std::get calls below check the type as well, since
  // they throw on a mismatch: the amount must be a 64-bit integer, while level and order id must
  // be text.
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].name, "level");
  EXPECT_EQ(std::get<std::string>(p[0].value), "1");
  EXPECT_EQ(p[1].name, "order_id");
  EXPECT_EQ(std::get<std::string>(p[1].value), "1");
  EXPECT_EQ(std::get<std::string>(p[2].value), "FreeSpin");
  EXPECT_EQ(std::get<int64_t>(p[3].value), 50);
  EXPECT_EQ(std::get<std::string>(p[4].value), "coin");
  // Sent for both ads, so this event follows the request and not the reward, unlike
  // ads_reward_complete, which came once.
  EXPECT_EQ(game.attribution().EventsNamed("af_rewarded_logicgame").size(), 2u);
  int rewardedImpressions = 0;
  for (const auto& e : game.analytics().EventsNamed("ad_impression"))
    rewardedImpressions += platform::AnalyticsValueText(e.parameters[3].value) == "REWARDED";
  EXPECT_EQ(rewardedImpressions, 1);
}

// Developer mode leaves out the ad but keeps the bookkeeping of an earned one: the placement
// limit, the counted ad and the completion event. The reward runs inside the call, before any
// step.
TEST(E2EAds, DeveloperModeSkipsTheAdsAndRewardsAtOnce) {
  AdsGame game;
  ASSERT_TRUE(game.started);
  game.WaitForAds();
  game.gm->hackMode = true;
  int rewarded = 0, closed = 0;
  game.gm->ShowAdsReward([&] { ++rewarded; }, EAdsRewardPlacement::ExtraDayProfit, 10, "coin");
  EXPECT_EQ(rewarded, 1);
  EXPECT_FALSE(game.ads->IsShowing());
  EXPECT_EQ(game.limits().cachedData.GetAdsLimit(EAdsRewardPlacement::ExtraDayProfit), 1);
  EXPECT_EQ(game.limits().cachedData.rewardAdsWatched, 1) << "the counted ad, but no request";
  EXPECT_EQ(game.analytics().EventsNamed("ads_reward_complete").size(), 1u);
  game.gm->_interDelayCounter = 0;
  game.gm->ShowInterAds([&] { ++closed; }, EAdsInterPlacement::CompleteOrder);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.ads->IsShowing());
  EXPECT_EQ(game.limits().cachedData.interAdsWatched, 0);
  // Exactly 180, because no step has run since the call. The skipped interstitial restarts the
  // interval although it is not counted as watched.
  EXPECT_EQ(game.gm->_interDelayCounter, 180.0f);
}

TEST(E2EStore, APackBoughtOnTheConfirmPanelIsGrantedAndSaved) {
  AdsGame game;
  ASSERT_TRUE(game.started);
  IAPManager* store = IAPManager::Instance();
  // The store gets ready on its own schedule, so reaching Gameplay is not enough; prices and
  // purchases are tried after this.
  ASSERT_TRUE(game.runner.RunUntil([store] { return store->IsInitialized(); }, 120));
  // Shipped catalogue: one pack the store does not sell, one without a price.
  EXPECT_EQ(store->GetPriceString(EIAPPackType::Gem_Pack_1), "$0.99");
  EXPECT_EQ(store->GetPriceString(EIAPPackType::Gem_Pack_5), "$49.99");
  // Looked up by product id, the pack gives an empty text because the store does not list it,
  // while the lookup by pack type above still finds a price.
  EXPECT_EQ(store->GetPriceString("gem_pack_5"), "");
  EXPECT_EQ(store->GetPriceString(EIAPPackType::Booster_Pack_4_1), "$11.99");
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  // The balance at the start is taken as a base, so the test does not depend on what a new player
  // owns.
  const int gems = wallet.GetCommonResource(ECommonResource::Gem);
  IController<IAPControllerLocal>::Instance().PurchasePack(EIAPPackType::Gem_Pack_2, "shop");
  game.runner.Step();
  // PurchasePack only opens the confirm panel. The step before lets the panel appear, and nothing
  // is granted until its buy button is tapped.
  ASSERT_TRUE(uitap::Tap(platform::kStoreBuyButtonName));
  game.runner.Step(2);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), gems + 330);
  // Reads the stored record and not the object in memory, so the purchase would survive a restart.
  EXPECT_NE(game.runner.runtime().prefs().GetText("data_iap").find("\"Gem_Pack_2\":1"), std::string::npos);
  EXPECT_EQ(game.attribution().EventsNamed("af_purchase").size(), 1u);
  std::ifstream lines(game.dir / "attribution.jsonl");
  std::string all((std::istreambuf_iterator<char>(lines)), std::istreambuf_iterator<char>());
  EXPECT_NE(all.find("\"af_content_id\":\"gem_pack_2\""), std::string::npos);
  // A pack the store does not sell fails and changes nothing.
  engine::LogCapture cap;
  // No panel is tapped here: the purchase is refused before any confirmation. The log capture has
  // to exist before the call to catch the message.
  IController<IAPControllerLocal>::Instance().PurchasePack(EIAPPackType::Gem_Pack_5, "shop");
  game.runner.Step(2);
  EXPECT_TRUE(cap.Contains("Purchase failed - Product: 'gem_pack_5', PurchaseFailureReason: ProductUnavailable"));
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), gems + 330);
}

TEST(E2EStore, APurchaseDeliveredWhileTheDataIsClearedWaitsForTheStartUpAfterIt) {
  AdsGame game;
  ASSERT_TRUE(game.started);
  IAPManager* store = IAPManager::Instance();
  ASSERT_TRUE(game.runner.RunUntil([store] { return store->IsInitialized(); }, 120));
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  // An amount that is easy to find in the saved text. The test then asserts that it really was
  // saved, as its absence later would otherwise prove nothing.
  wallet.cachedData.dicCommonResource["Gem"] = 1000;
  wallet.OnValueChange();
  game.runner.Step(2);
  ASSERT_NE(game.runner.runtime().prefs().GetText("player_resource").find("\"Gem\":1000"), std::string::npos);

  game.gm->ClearData();
  // Catches the moment when the manager is no longer initialised, which is when a delivered
  // purchase could still meet the old records.
  ASSERT_TRUE(game.runner.RunUntil([] { return !GameManager::Instance()->Initilized(); }, 10));
  platform::Product purchase;
  purchase.definition.id = "gem_pack_2";
  purchase.transactionID = "during-clear-1";
  // Pending means the purchase is not confirmed to the store yet. Granting it now would put the
  // gems into data that is about to be emptied.
  EXPECT_EQ(store->ProcessPurchase(purchase), platform::PurchaseProcessingResult::Pending);
  // Still waiting while the records are emptied and loaded again.
  game.runner.Step(3);
  EXPECT_EQ(game.runner.runtime().prefs().GetText("player_resource").find("\"Gem\":1000"), std::string::npos);

  ASSERT_TRUE(game.runner.RunUntil(
      [] {
        GameManager* gm = GameManager::Instance();
        return gm->Initilized() && gm->GameState() == EGameState::Gameplay;
      },
      60 * 30));
  game.runner.Step(2);
  // Granted once, into the new wallet: the old balance is not written back.
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), 330);
  const std::string saved = game.runner.runtime().prefs().GetText("player_resource");
  EXPECT_NE(saved.find("\"Gem\":330"), std::string::npos) << saved;
  // The transaction id has to be on record as granted, so that the same delivery can be recognised
  // if it comes again.
  EXPECT_TRUE(IController<IAPControllerLocal>::Instance().IsTransactionGranted("during-clear-1"));
}

}  // namespace
