/*
 * Drives the local ad service on a simulated clock and checks which callbacks arrive, in what
 * order and when. Make builds the service with its recording callbacks, Init brings it up, and
 * Ready loads an ad for tests that show one. The callbacks share one log, which Init and Ready
 * clear, so a test sees only what its own calls caused. Answers come on later frames, so the
 * runner has to be stepped between a call and its check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Headless.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "platform/Ads.h"
#include "tests/support/engine/UiTap.h"

using platform::AdFormat;
using platform::LocalAdService;

namespace {

// A headless run with quarter-second frames, an event system for taps and
// one local ad service whose callbacks are recorded in order.
struct LocalAds : ::testing::Test {
  LocalAds() : runner(Options()) {
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  }
  // Static, because it is called to build the runner while the fixture is still being constructed.
  static engine::HeadlessOptions Options() {
    engine::HeadlessOptions o;
    o.fixedDelta = 0.25f;
    return o;
  }

  void Make(LocalAdService::Options o = {}) {
    // The start-up and load delays are fixed here whatever the caller passes, because Init and
    // Ready wait exactly that long: two and four frames of 0.25 s. The other options are kept.
    o.initSeconds = 0.5f;
    o.loadSeconds = 1.0f;
    ads = std::make_shared<LocalAdService>(o);
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::AppOpen}) {
      // The name lives only for this turn of the loop, so each callback captures its own copy of
      // it.
      const std::string n = LocalAdService::FormatName(f);
      platform::AdCallbacks cb;
      cb.onLoaded = [this, n](const std::string&, const platform::AdInfo&) { log.push_back(n + " loaded"); };
      cb.onLoadFailed = [this, n](const std::string&, const platform::AdError& e) {
        log.push_back(n + " load failed: " + e.message);
      };
      cb.onDisplayed = [this, n](const std::string&, const platform::AdInfo&) { log.push_back(n + " displayed"); };
      cb.onDisplayFailed = [this, n](const std::string&, const platform::AdError&, const platform::AdInfo&) {
        log.push_back(n + " display failed");
      };
      cb.onHidden = [this, n](const std::string&, const platform::AdInfo&) { log.push_back(n + " hidden"); };
      cb.onRevenuePaid = [this, n](const std::string&, const platform::AdInfo& i) {
        log.push_back(n + " revenue " + i.placement);
      };
      cb.onReceivedReward = [this, n](const std::string&, const platform::AdReward&, const platform::AdInfo&) {
        log.push_back(n + " reward");
      };
      ads->SetCallbacks(f, cb);
    }
    ads->SetInitializedCallback([this] { log.push_back("initialized"); });
  }
  void Init() {
    ads->InitializeSdk();
    runner.RunSeconds(0.5f);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test would run
    // on with the log not cleared.
    ASSERT_TRUE(ads->IsInitialized());
    log.clear();
  }
  void Ready(AdFormat f) {
    // The load takes the full 1 s set in Make; its "loaded" line is then cleared away.
    ads->LoadAd(f, "unit");
    runner.RunSeconds(1.0f);
    ASSERT_TRUE(ads->IsAdReady(f, "unit"));
    log.clear();
  }

  // Declared first so that it is destroyed last, after the fixture has let go of the ad service.
  engine::HeadlessRunner runner;
  std::shared_ptr<LocalAdService> ads;
  std::vector<std::string> log;
};

TEST_F(LocalAds, InitialisesLaterNeverInsideTheCall) {
  Make();
  ads->InitializeSdk();
  // Checked before any frame has run: InitializeSdk must return before the callback is called, so
  // callers can finish their own setup first.
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(ads->IsInitialized());
  runner.RunSeconds(0.5f);
  EXPECT_EQ(log, std::vector<std::string>{"initialized"});
}

TEST_F(LocalAds, LoadsAfterTheDelayAndInjectedFailuresComeFirst) {
  Make();
  Init();
  // The injected failures are used up one per load, so the third load succeeds. A failure takes
  // the same 1 s as a success: nothing is ready at 0.75 s in any round.
  ads->FailNextLoads(AdFormat::Interstitial, 2, "No fill");
  for (int i = 0; i < 3; ++i) {
    ads->LoadAd(AdFormat::Interstitial, "unit");
    runner.RunSeconds(0.75f);
    EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, "unit"));
    runner.RunSeconds(0.25f);
  }
  EXPECT_EQ(log, (std::vector<std::string>{"INTER load failed: No fill", "INTER load failed: No fill", "INTER loaded"}));
  EXPECT_TRUE(ads->IsAdReady(AdFormat::Interstitial, "unit"));
  // Init used the first 0.5 s and each round takes 1 s, so the calls fall at 0.5, 1.5 and 2.5.
  // Quarter-second steps are exact in binary, so the times can be compared for equality.
  EXPECT_EQ(ads->LoadCalls(AdFormat::Interstitial), (std::vector<double>{0.5, 1.5, 2.5}));
}

TEST_F(LocalAds, RewardedAdCountsDownGrantsItsRewardAndCloses) {
  LocalAdService::Options o;
  o.rewardedSeconds = 3.0f;
  Make(o);
  Init();
  Ready(AdFormat::Rewarded);
  ads->ShowAd(AdFormat::Rewarded, "unit", "FreeCoin");
  // Showing uses up the loaded ad at once, although the panel is only looked for after the next
  // frame.
  EXPECT_FALSE(ads->IsAdReady(AdFormat::Rewarded, "unit"));
  runner.Step();
  ASSERT_TRUE(ads->IsShowing());
  engine::GameObject* panel = runner.runtime().FindObject(platform::kAdPanelName);
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->Find(platform::kAdCloseButtonName), nullptr);
  EXPECT_EQ(panel->Find("Countdown")->GetComponent<engine::ui::Text>()->text(), "Reward in 3");
  EXPECT_EQ(log, (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue FreeCoin"}));
  runner.RunSeconds(2.0f);
  EXPECT_EQ(panel->Find("Countdown")->GetComponent<engine::ui::Text>()->text(), "Reward in 1");
  // Together with the earlier 0.25 s and 2 s this makes 3.75 s, past the 3 s length. The ad then
  // closes by itself and grants the reward before it reports that it is hidden.
  runner.RunSeconds(1.5f);
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(log, (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue FreeCoin", "REWARDED reward",
                                           "REWARDED hidden"}));
  // The panel object is gone by now, so the pointer taken above must not be used any more.
  EXPECT_EQ(runner.runtime().FindObject(platform::kAdPanelName), nullptr);
}

TEST_F(LocalAds, ClosingARewardedAdEarlyGivesNoReward) {
  Make();
  Init();
  Ready(AdFormat::Rewarded);
  ads->ShowAd(AdFormat::Rewarded, "unit");
  runner.RunSeconds(1.0f);
  ASSERT_TRUE(uitap::Tap(platform::kAdCloseButtonName));
  runner.Step();
  EXPECT_FALSE(ads->IsShowing());
  // Revenue is reported on display, so closing early loses only the reward. No placement was
  // given, which leaves the space at the end of the revenue line.
  EXPECT_EQ(log, (std::vector<std::string>{"REWARDED displayed", "REWARDED revenue ", "REWARDED hidden"}));
}

TEST_F(LocalAds, WithoutAutoCloseThePanelWaitsForTheCloseButton) {
  LocalAdService::Options o;
  o.interstitialSeconds = 1.0f;
  o.autoClose = false;
  Make(o);
  Init();
  Ready(AdFormat::Interstitial);
  ads->ShowAd(AdFormat::Interstitial, "unit");
  // Five times the ad's length: the countdown stops at 0 instead of going negative, and the panel
  // stays until it is closed by hand.
  runner.RunSeconds(5.0f);
  EXPECT_TRUE(ads->IsShowing());
  EXPECT_EQ(ads->CountdownLeft(), 0.0f);
  ASSERT_TRUE(uitap::Tap(platform::kAdCloseButtonName));
  runner.Step();
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_EQ(log.back(), "INTER hidden");
}

TEST_F(LocalAds, ShowFailuresUseTheLoadedAdAndShowNothing) {
  Make();
  Init();
  Ready(AdFormat::Interstitial);
  // The failure is injected into a show that has a loaded ad, and that ad is spent all the same.
  // The second show then fails because nothing is loaded, with the same callback.
  ads->FailNextShow(AdFormat::Interstitial);
  ads->ShowAd(AdFormat::Interstitial, "unit");
  EXPECT_TRUE(log.empty()) << "answered later";
  runner.Step();
  EXPECT_FALSE(ads->IsShowing());
  EXPECT_FALSE(ads->IsAdReady(AdFormat::Interstitial, "unit"));
  EXPECT_EQ(log, std::vector<std::string>{"INTER display failed"});
  log.clear();
  ads->ShowAd(AdFormat::Interstitial, "unit");  // nothing loaded
  runner.Step();
  EXPECT_EQ(log, std::vector<std::string>{"INTER display failed"});
}

TEST_F(LocalAds, BannerIsAStripAtTheBottomInItsBackgroundColour) {
  Make();
  Init();
  // There is no LoadAd call in this test: the banner's "loaded" line comes without one, after the
  // load delay.
  ads->CreateBanner("banner", platform::BannerPosition::BottomCenter);
  ads->SetBannerBackgroundColor("banner", engine::Color(0, 0, 0, 1));
  ads->ShowBanner("banner");
  ads->StartBannerAutoRefresh("banner");
  runner.Step();
  ASSERT_TRUE(ads->BannerVisible());
  engine::GameObject* strip = runner.runtime().FindObject(platform::kAdBannerName)->Find("Strip");
  const auto corners = engine::ui::RectTransform::Of(strip)->GetWorldCorners();
  // The first two corners are the bottom and top ends of one side, so the strip sits on the
  // screen's lower edge and is 150 high.
  EXPECT_FLOAT_EQ(corners[0].y, 0.0f);
  EXPECT_FLOAT_EQ(corners[1].y, 150.0f);
  EXPECT_EQ(strip->GetComponent<engine::ui::Image>()->color().r, 0.0f);
  runner.RunSeconds(1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"BANNER loaded", "BANNER revenue "}));
  // Long enough for the automatic refresh, which adds two more lines to the log.
  runner.RunSeconds(30.0f);
  EXPECT_EQ(log.size(), 4u) << "refreshed";
  ads->HideBanner("banner");
  EXPECT_FALSE(ads->BannerVisible());
}

}  // namespace
