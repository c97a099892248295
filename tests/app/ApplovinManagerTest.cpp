// The ad manager over the local ad service: set-up, the reload backoff, the
// one-shot completions of rewarded ads and interstitials, and the revenue report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/services/AdsController.h"
#include "app/services/ApplovinManager.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "platform/Services.h"
#include "tests/support/app/ControllerTestSupport.h"
#include "tests/support/engine/UiTap.h"

using platform::AdFormat;

namespace {

// Runs the ad manager over a simulated ad service whose waits have fixed lengths, stepped by a
// headless runner in quarter seconds. The constructor registers the services first and creates the
// manager last. A test then changes the manager's flags or plans failures before the first frame,
// because the set-up reads them there. A show request goes from the manager to the service, and
// the service's answers come back during later steps as completions, reloads, revenue records and
// the counts in AdsController.
struct AdsManager : ::testing::Test {
  AdsManager() : runner(Options()) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    platform::LocalAdService::Options o;
    // These four times are multiples of the 0.25 s step, so each wait ends exactly on a frame: 2,
    // 4, 12 and 8 steps.
    o.initSeconds = 0.5f;
    o.loadSeconds = 1.0f;
    o.rewardedSeconds = 3.0f;
    o.interstitialSeconds = 2.0f;
    ads = std::make_shared<platform::LocalAdService>(o);
    platform::Services::SetAds(ads);
    platform::Services::SetAttribution(attribution);
    platform::Services::SetAnalytics(analytics);
    analytics->SetCollectionEnabled(true);
    // Two recorders are in use: hooks receives the game's own events through AppServices, while
    // analytics receives the impression that the manager sends straight to the platform service.
    AppServices::SetAnalytics(hooks);
    // Created after the services are registered, but its start runs with the first step, which
    // leaves a test time to set flags.
    manager = engine::GameObject::Create("ApplovinManager")->AddComponent<ApplovinManager>();
  }
  static engine::HeadlessOptions Options() {
    engine::HeadlessOptions o;
    // A quarter is exact in binary, so sums of steps carry no rounding error and the delay tests
    // can compare times with EXPECT_EQ.
    o.fixedDelta = 0.25f;
    return o;
  }
  // Runs the manager's start and the service's initialisation and first loads.
  void Start() {
    // Covers 0.5 s of initialisation and 1 s of loading, with some frames to spare. A failed
    // ASSERT here leaves this helper but does not stop the test that called it.
    runner.RunSeconds(2.0f);
    ASSERT_TRUE(manager->ApplovinReady());
  }
  int LoadCount(AdFormat f) const { return static_cast<int>(ads->LoadCalls(f).size()); }

  // Declared first, so it is built before the constructor creates game objects and is destroyed
  // after the other members.
  engine::HeadlessRunner runner;
  std::shared_ptr<platform::LocalAdService> ads;
  std::shared_ptr<platform::LocalAttribution> attribution = std::make_shared<platform::LocalAttribution>();
  std::shared_ptr<platform::LocalAnalytics> analytics =
      std::make_shared<platform::LocalAnalytics>(platform::LocalAnalytics::Options{});
  std::shared_ptr<RecordingAnalytics> hooks = std::make_shared<RecordingAnalytics>();
  // Belongs to its game object; the fixture just keeps the pointer.
  ApplovinManager* manager = nullptr;
};

TEST_F(AdsManager, InitialisesEveryFormatInOrderAndLoadsTheFirstAds) {
  manager->activeBaner = true;
  engine::LogCapture cap;
  // One step is 0.25 s, half of the initialisation time, so the manager has started but has no
  // answer yet.
  runner.Step();
  EXPECT_FALSE(manager->ApplovinReady()) << "the service answers later";
  Start();
  const std::string log = cap.All();
  const size_t banner = log.find("Initializing Banner Ads with ID: local-banner-android");
  const size_t inter = log.find("Initializing Interstitial Ads with ID: local-interstitial-android");
  const size_t rewarded = log.find("Initializing Rewarded Ads with ID: local-rewarded-android");
  ASSERT_NE(banner, std::string::npos);
  EXPECT_LT(banner, inter);
  EXPECT_LT(inter, rewarded);
  EXPECT_TRUE(ads->IsAdReady(AdFormat::Interstitial, manager->InterstitialAdUnitId()));
  EXPECT_TRUE(ads->IsAdReady(AdFormat::Rewarded, manager->RewardedAdUnitId()));
  EXPECT_TRUE(ads->BannerVisible());
  // Red, green and blue add up to zero, which with the full alpha below means opaque black.
  EXPECT_EQ(ads->BannerColor().r + ads->BannerColor().g + ads->BannerColor().b, 0.0f);
  EXPECT_EQ(ads->BannerColor().a, 1.0f);
  EXPECT_EQ(attribution->EventsNamed("af_inters_successfullyloaded").size(), 1u);
  EXPECT_EQ(attribution->EventsNamed("af_rewarded_successfullyloaded").size(), 1u);
  EXPECT_EQ(attribution->EventsNamed("af_banner_displayed").size(), 1u);
  EXPECT_EQ(LoadCount(AdFormat::AppOpen), 0) << "app-open ads are off";
  manager->HideBannerAd();
  // Hiding also clears the flag, so the manager's wish and the visible state agree.
  EXPECT_FALSE(manager->activeBaner);
  EXPECT_FALSE(ads->BannerVisible());
}

TEST_F(AdsManager, FormatsThatAreOffLoadNothingAndCompleteAtOnce) {
  // Readiness comes from the service's initialisation, so Start() still succeeds with these two
  // formats off.
  manager->activeInterstitial = false;
  manager->activeRewarded = false;
  Start();
  EXPECT_EQ(LoadCount(AdFormat::Interstitial), 0);
  EXPECT_EQ(LoadCount(AdFormat::Rewarded), 0);
  int rewarded = 0, inter = 0;
  manager->ShowRewardedAd([&] { ++rewarded; }, "FreeSpin");
  manager->ShowInterstitialAd([&] { ++inter; });
  // No step has run since the calls, so the completions ran inside them. A caller gets its reward
  // even with the format off.
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(inter, 1);
  EXPECT_EQ(IController<AdsController>::Instance().cachedData.rewardAdsWatched, 1) << "the request still counts";
  EXPECT_EQ(IController<AdsController>::Instance().cachedData.interAdsWatched, 1);
}

TEST_F(AdsManager, LoadFailuresAreRetriedWithGrowingDelaysAndASuccessResetsThem) {
  // Seven failures make the eighth load the first to succeed.
  ads->FailNextLoads(AdFormat::Interstitial, 7);
  manager->activeRewarded = false;
  runner.RunSeconds(1.0f);  // start and initialisation
  // The delays add up to 190 s and the eight loads take 8 s, so 198 s of work fits.
  runner.RunSeconds(230.0f);
  // Refers to the service's own list, so calls.back() further down sees loads made after this
  // line.
  const auto& calls = ads->LoadCalls(AdFormat::Interstitial);
  ASSERT_EQ(calls.size(), 8u);
  std::vector<double> delays;
  // Calls 3 s apart mean a delay of 2 s, since the failed load itself took 1 s.
  for (size_t i = 1; i < calls.size(); ++i) delays.push_back(calls[i] - calls[i - 1] - 1.0);  // minus the load time
  EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
  ASSERT_TRUE(ads->IsAdReady(AdFormat::Interstitial, manager->InterstitialAdUnitId()));
  EXPECT_EQ(manager->retryAttemptInter, 0);

  // After the success the next failure waits 2 s again.
  ads->FailNextLoads(AdFormat::Interstitial, 1);
  // A null completion is accepted here.
  manager->ShowInterstitialAd(nullptr);
  runner.RunSeconds(2.0f);  // shown and closed, reload asked
  runner.RunSeconds(1.0f);  // that load fails
  EXPECT_EQ(manager->retryAttemptInter, 1);
  // The last load began at calls.back() and failed one load time later.
  const double failedAt = calls.back() + 1.0;
  runner.RunSeconds(2.0f);
  EXPECT_EQ(calls.back() - failedAt, 2.0);
}

TEST(AdsManagerDelays, TwoToTheAttemptUpToSixtyFour) {
  // Attempts count from 1. The sixth reaches 2^6 = 64, and the seventh would be 128 but stays at
  // 64, as does the twentieth.
  const int attempts[] = {1, 2, 3, 4, 5, 6, 7, 20};
  const float delays[] = {2, 4, 8, 16, 32, 64, 64, 64};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(ApplovinManager::RetryDelay(attempts[i]), delays[i]) << attempts[i];
}

TEST_F(AdsManager, EarnedRewardedAdRunsItsCompletionOnceAndReportsRevenue) {
  Start();
  const int loadsBefore = LoadCount(AdFormat::Rewarded);
  int rewarded = 0;
  manager->ShowRewardedAd([&] { ++rewarded; }, "FreeCoin");
  EXPECT_TRUE(ads->IsShowing());
  runner.RunSeconds(2.0f);
  EXPECT_EQ(rewarded, 0) << "not before the ad ends";
  // 3.5 s in total, past the 3 s length of the ad.
  runner.RunSeconds(1.5f);
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(rewarded, 1);
  // Cleared after use, so that the next ad starts as not earned.
  EXPECT_FALSE(manager->rewadedAdReceivedReward);
  EXPECT_EQ(LoadCount(AdFormat::Rewarded), loadsBefore + 1) << "the next ad is loaded";
  // Time for a second, unwanted run of the completion to show up.
  runner.RunSeconds(5.0f);
  EXPECT_EQ(rewarded, 1);

  // Analytics: the impression with the undivided revenue, straight to the service.
  auto impressions = analytics->EventsNamed("ad_impression");
  ASSERT_EQ(impressions.size(), 1u);
  const auto& p = impressions[0].parameters;
  ASSERT_EQ(p.size(), 6u);
  const char* names[] = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p[i].name, names[i]);
  EXPECT_EQ(std::get<std::string>(p[0].value), "AppLovin");
  EXPECT_EQ(std::get<std::string>(p[2].value), "local-rewarded-android");
  EXPECT_EQ(std::get<std::string>(p[3].value), "REWARDED");
  EXPECT_EQ(std::get<double>(p[4].value), 0.0025);
  EXPECT_EQ(std::get<std::string>(p[5].value), "USD");
  // Attribution: the revenue in millionths.
  ASSERT_EQ(attribution->adRevenues().size(), 1u);
  const auto& r = attribution->adRevenues()[0];
  // 0.0025 divided by 1,000,000. The division can round, hence the comparison with a tolerance.
  EXPECT_DOUBLE_EQ(r.record.eventRevenue, 0.0000000025);
  EXPECT_EQ(r.record.mediationNetwork, platform::MediationNetwork::ApplovinMax);
  EXPECT_EQ(r.record.currencyIso4217Code, "USD");
  EXPECT_EQ(r.record.monetizationNetwork, "Local Network");
  EXPECT_EQ(r.additionalParameters.at("placement"), "FreeCoin");
  EXPECT_EQ(r.additionalParameters.at("ad_type"), "REWARDED");
  EXPECT_EQ(r.additionalParameters.at("ad_unit"), "local-rewarded-android");
  EXPECT_TRUE(r.additionalParameters.contains("country"));
  EXPECT_EQ(attribution->EventsNamed("af_rewarded_displayed").size(), 1u);
  // The ad limits heard the request and the close.
  auto actions = hooks->Named("quelt_reward_action");
  // The completion in this test does not call OnWatchAds, so these two come from the request and
  // the close alone.
  ASSERT_EQ(actions.size(), 2u);
  EXPECT_NE(actions[0].Get<int>("open_count"), nullptr);
  EXPECT_NE(actions[1].Get<int>("complete_count"), nullptr);
}

TEST_F(AdsManager, RewardedAdClosedEarlyGrantsNothing) {
  Start();
  const int loadsBefore = LoadCount(AdFormat::Rewarded);
  int rewarded = 0;
  engine::LogCapture cap;
  manager->ShowRewardedAd([&] { ++rewarded; }, "FreeSpin");
  // Two of the three seconds remain, so the reward has not been earned at the tap.
  runner.RunSeconds(1.0f);
  ASSERT_TRUE(uitap::Tap(platform::kAdCloseButtonName));
  runner.RunSeconds(5.0f);
  EXPECT_EQ(rewarded, 0);
  EXPECT_TRUE(cap.Contains("Rewarded ad was hidden without receiving a reward."));
  EXPECT_EQ(LoadCount(AdFormat::Rewarded), loadsBefore + 1);
  EXPECT_TRUE(attribution->adRevenues().empty()) << "rewarded revenue is reported on the reward";
  // The close is reported as for an earned ad; the reward itself makes no difference to these
  // events.
  EXPECT_EQ(hooks->Named("quelt_reward_action").size(), 2u);
}

TEST_F(AdsManager, RewardedAdThatFailsToDisplayOnlyReloads) {
  Start();
  const int loadsBefore = LoadCount(AdFormat::Rewarded);
  ads->FailNextShow(AdFormat::Rewarded);
  int rewarded = 0;
  manager->ShowRewardedAd([&] { ++rewarded; }, "FreeSpin");
  runner.RunSeconds(5.0f);
  // A rewarded completion is dropped when the display fails, while an interstitial's completion
  // runs in that case.
  EXPECT_EQ(rewarded, 0);
  EXPECT_EQ(LoadCount(AdFormat::Rewarded), loadsBefore + 1);
  EXPECT_TRUE(ads->IsAdReady(AdFormat::Rewarded, manager->RewardedAdUnitId()));
}

TEST_F(AdsManager, InterstitialRunsItsCompletionWhenClosedOrWhenItFailsToDisplay) {
  Start();
  int closed = 0;
  manager->ShowInterstitialAd([&] { ++closed; });
  EXPECT_EQ(closed, 0);
  runner.RunSeconds(2.5f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(attribution->adRevenues().size(), 1u) << "interstitial revenue is reported when paid";
  EXPECT_EQ(attribution->adRevenues()[0].additionalParameters.at("ad_type"), "INTER");
  runner.RunSeconds(1.0f);  // reloaded

  const int loadsBefore = LoadCount(AdFormat::Interstitial);
  ads->FailNextShow(AdFormat::Interstitial);
  manager->ShowInterstitialAd([&] { ++closed; });
  // One step is enough for the failed display to run the completion, so the game does not wait for
  // an ad that will not appear.
  runner.Step();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(LoadCount(AdFormat::Interstitial), loadsBefore + 1);
  runner.RunSeconds(3.0f);
  EXPECT_EQ(closed, 2) << "once per request";
  auto inter = hooks->Named("quelt_inter_action");
  // Two opens and one complete: the failed display sends no close event.
  ASSERT_EQ(inter.size(), 3u) << "two requests, one close";
}

TEST_F(AdsManager, ARequestWithoutAReadyAdWaitsUntilTheNextRequestReplacesIt) {
  // The first load fails at 1.5 s, so with a 2 s delay and a 1 s load an ad is ready at about 4.5
  // s, well after Start() returns.
  ads->FailNextLoads(AdFormat::Rewarded, 1);
  Start();
  ASSERT_FALSE(ads->IsAdReady(AdFormat::Rewarded, manager->RewardedAdUnitId()));
  int first = 0, second = 0;
  manager->ShowRewardedAd([&] { ++first; }, "FreeSpin");
  EXPECT_FALSE(ads->IsShowing());
  runner.RunSeconds(4.0f);  // the retry loads one
  ASSERT_TRUE(ads->IsAdReady(AdFormat::Rewarded, manager->RewardedAdUnitId()));
  // The ad's arrival does not show it for the waiting request.
  EXPECT_EQ(first, 0);
  manager->ShowRewardedAd([&] { ++second; }, "FreeSpin");
  runner.RunSeconds(4.0f);
  // The second request took the place of the first, whose completion is dropped and not run along
  // with it.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AdsManager, AppOpenAdShowsWhenReadyAndLoadsTheNextWhenHidden) {
  manager->activeAOA = true;
  Start();
  EXPECT_EQ(LoadCount(AdFormat::AppOpen), 1) << "none ready at set-up: loaded";
  EXPECT_FALSE(ads->IsShowing());
  // False reports the return from a pause, which is the moment an app-open ad is shown.
  manager->OnApplicationPause(false);
  EXPECT_TRUE(ads->IsShowing());
  EXPECT_EQ(ads->ShowingFormat(), AdFormat::AppOpen);
  runner.RunSeconds(3.0f);
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(LoadCount(AdFormat::AppOpen), 2);
  EXPECT_EQ(attribution->adRevenues().back().additionalParameters.at("ad_type"), "APPOPEN");
}

}  // namespace
