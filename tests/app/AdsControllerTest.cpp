// The rewarded-ad limits: counted windows per placement, the free first
// rewards, the button captions and the request totals.
#include <gtest/gtest.h>

#include <string>

#include "app/services/AdsButton.h"
#include "app/services/AdsController.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

// Drives the rewarded-ad limits with a clock that is set by hand. A placement has three counted
// ads in a window of 120 minutes, which opens with the first counted ad and is released by a tick,
// not by the clock passing its end. The tests therefore set the time, watch ads or tick, and then
// compare the captions, the counters in cachedData and the end times kept by placement name. The
// last tests carry the same state through a restart, the analytics events and a button.
constexpr int64_t k1000 = 1767261600;  // 2026-01-01 10:00:00 UTC
// Times are whole seconds, so 120 * kMinute is the 7200 s window.
constexpr int64_t kMinute = 60;

const std::string kIcon = "<sprite name=\"Ads\">";

class AdsLimits : public ControllerTest {
 protected:
  // Looked up at each call, so no test holds a reference across Restart().
  AdsController& ads() { return IController<AdsController>::Instance(); }
  void Watch(EAdsRewardPlacement p, int64_t at) {
    // The clock comes first because a window's end is worked out from the time of the ad that
    // opens it.
    SetNow(at);
    ads().OnWatchAds(p);
  }
  // Moves the clock before the tick, so that this tick already sees a window that ends at this
  // time.
  void TickAt(int64_t at) {
    SetNow(at);
    Tick();
  }
};

TEST_F(AdsLimits, ThreeCountedAdsLockThePlacementUntilTheFirstTickAfterTheWindow) {
  Load<AdsController>();
  const auto p = EAdsRewardPlacement::FreeSpin;
  EXPECT_EQ(ads().GetTextAds(p), kIcon + " 3/3");
  Watch(p, k1000);
  // The caption shows the ads left, not the ads watched. This one opens the window at 10:00, and
  // the next two at 10:30 and 11:00 use it up.
  EXPECT_EQ(ads().GetTextAds(p), kIcon + " 2/3");
  Watch(p, k1000 + 30 * kMinute);
  Watch(p, k1000 + 60 * kMinute);
  EXPECT_FALSE(ads().CanWatchAds(p));
  // 10:00 plus 120 minutes is 12:00. Counting from the last ad would give 13:00.
  EXPECT_EQ(ads().cachedData.dicAdsCooldown.at("FreeSpin"), k1000 + 120 * kMinute) << "the first ad opened the window";
  // The clock still stands at 11:00 from the last Watch, so 3600 s are left.
  EXPECT_EQ(ads().GetTextAds(p), "01:00:00");
  // Ticks inside the window change nothing; the last second still counts down.
  TickAt(k1000 + 119 * kMinute + 59);
  EXPECT_FALSE(ads().CanWatchAds(p));
  EXPECT_EQ(ads().GetTextAds(p), "00:01");
  // The window has ended, but only a tick resets it.
  SetNow(k1000 + 120 * kMinute);
  EXPECT_FALSE(ads().CanWatchAds(p));
  Tick();
  // The clock is exactly at the window's end, so the reset includes that second.
  EXPECT_TRUE(ads().CanWatchAds(p));
  EXPECT_EQ(ads().GetTextAds(p), kIcon + " 3/3");
  // A fourth ad opens a new window from its own time.
  Watch(p, k1000 + 150 * kMinute);
  // 150 + 120 = 270 minutes: the new window has no tie to the old one.
  EXPECT_EQ(ads().cachedData.dicAdsCooldown.at("FreeSpin"), k1000 + 270 * kMinute);
  // The limit count started again at the reset, while the watched count below runs on through it:
  // 1 against 4.
  EXPECT_EQ(ads().cachedData.GetAdsLimit(p), 1);
  EXPECT_EQ(ads().cachedData.GetAdsWatched(p), 4);
  // Other placements were never touched.
  EXPECT_TRUE(ads().CanWatchAds(EAdsRewardPlacement::ExtraDayProfit));
}

TEST_F(AdsLimits, FreeFirstRewardForTheFreePlacementsOnly) {
  Load<AdsController>();
  for (auto p : {EAdsRewardPlacement::FreeCoin, EAdsRewardPlacement::FreeGem, EAdsRewardPlacement::BoosterFasterCooking,
                 EAdsRewardPlacement::BoosterCustomer, EAdsRewardPlacement::BoosterTips}) {
    EXPECT_TRUE(ads().CanFreeAds(p)) << engine::EnumToString(p);
    EXPECT_EQ(ads().GetTextAds(p), "Free");
  }
  for (auto p : {EAdsRewardPlacement::FreeSpin, EAdsRewardPlacement::ExtraOrderProfit,
                 EAdsRewardPlacement::TrialIngredient, EAdsRewardPlacement::None})
    EXPECT_FALSE(ads().CanFreeAds(p)) << engine::EnumToString(p);

  // The free reward is used up without a window or a count.
  Watch(EAdsRewardPlacement::FreeCoin, k1000);
  EXPECT_FALSE(ads().CanFreeAds(EAdsRewardPlacement::FreeCoin));
  EXPECT_EQ(ads().cachedData.GetAdsWatched(EAdsRewardPlacement::FreeCoin), 1);
  EXPECT_EQ(ads().cachedData.GetAdsLimit(EAdsRewardPlacement::FreeCoin), 0);
  // The entry exists with an end of 0, which stands for no open window.
  EXPECT_EQ(ads().cachedData.dicAdsCooldown.at("FreeCoin"), 0);
  EXPECT_EQ(ads().cachedData.rewardAdsWatched, 0);
  // Nothing was counted, so the placement gives one free reward and then still has its full three
  // ads.
  EXPECT_EQ(ads().GetTextAds(EAdsRewardPlacement::FreeCoin), kIcon + " 3/3");
  // The next one is a counted ad.
  Watch(EAdsRewardPlacement::FreeCoin, k1000);
  EXPECT_EQ(ads().cachedData.GetAdsLimit(EAdsRewardPlacement::FreeCoin), 1);
  EXPECT_EQ(ads().cachedData.rewardAdsWatched, 1);

  // A placement outside the list counts its very first ad.
  Watch(EAdsRewardPlacement::FreeSpin, k1000);
  EXPECT_EQ(ads().cachedData.GetAdsLimit(EAdsRewardPlacement::FreeSpin), 1);
}

TEST_F(AdsLimits, CaptionCountdownAtExactSeconds) {
  Load<AdsController>();
  const auto p = EAdsRewardPlacement::ExtraOrderProfit;
  // Three ads at one instant share one window and lock the placement, which switches the caption
  // to the countdown.
  for (int i = 0; i < 3; ++i) Watch(p, k1000);
  const int64_t end = k1000 + 120 * kMinute;
  // The hours part appears from 3600 s up: 3600 gives "01:00:00", 3599 gives "59:59".
  struct Case {
    int64_t secondsLeft;
    const char* caption;
  } cases[] = {
      {7200, "02:00:00"}, {3601, "01:00:01"}, {3600, "01:00:00"}, {3599, "59:59"},
      {60, "01:00"},      {59, "00:59"},      {1, "00:01"},       {0, "00:00"},
  };
  for (const auto& c : cases) {
    // No tick runs in this loop, so even 0 s left shows the countdown and not the reset caption.
    SetNow(end - c.secondsLeft);
    EXPECT_EQ(ads().GetTextAds(p), c.caption) << c.secondsLeft << " s left";
  }
  // Past the end and before the tick the caption does not count up again.
  SetNow(end + 5);
  // Five seconds past the end would be -5, which is held at zero.
  EXPECT_EQ(ads().GetTextAds(p), "00:00");
}

TEST_F(AdsLimits, WindowsSurviveARestartAndAnEndedOneResetsAtTheFirstTick) {
  Load<AdsController>();
  const auto p = EAdsRewardPlacement::DoubleDailyReward;
  for (int i = 0; i < 3; ++i) Watch(p, k1000);
  Update();  // written
  SetNow(k1000 + 60 * kMinute);
  Restart();
  Load<AdsController>();
  // Set again after the restart, so that the hour left below is measured from 11:00.
  SetNow(k1000 + 60 * kMinute);
  EXPECT_FALSE(ads().CanWatchAds(p));
  EXPECT_EQ(ads().GetTextAds(p), "01:00:00");
  // One minute past the end at 12:00, so the window runs out between the two runs.
  SetNow(k1000 + 121 * kMinute);
  Restart();
  Load<AdsController>();
  EXPECT_FALSE(ads().CanWatchAds(p)) << "the reset waits for the tick";
  Tick();
  EXPECT_TRUE(ads().CanWatchAds(p));
}

TEST_F(AdsLimits, RequestTotalsAndTheirAnalytics) {
  Load<AdsController>();
  int changes = 0;
  // The handler holds a reference to changes, which is declared first and so outlives the
  // subscription.
  engine::EventSubscription sub = engine::Events::Listen("ON_ADS_UPDATE", [&changes] { ++changes; });
  // A paid rewarded ad that is earned: the request, the close, the count.
  ads().StartAdsReward();
  ads().OnAdsRewardClose();
  ads().OnWatchAds(EAdsRewardPlacement::ExtraDayProfit);
  // An earned ad adds two: one for its request and one for the watched reward. The close adds
  // nothing.
  EXPECT_EQ(ads().cachedData.rewardAdsWatched, 2);
  // One hidden without its reward counts only its request.
  ads().StartAdsReward();
  ads().OnAdsRewardClose();
  EXPECT_EQ(ads().cachedData.rewardAdsWatched, 3);
  EXPECT_EQ(ads().cachedData.GetAdsLimit(EAdsRewardPlacement::ExtraDayProfit), 1);
  // An interstitial: both events report the same total.
  ads().StartAdsInter();
  ads().OnAdsInterClose();
  EXPECT_EQ(ads().cachedData.interAdsWatched, 1);
  // Seven calls were made, but the event count equals the steps of the totals: 3 rewarded and 1
  // interstitial.
  EXPECT_EQ(changes, 4);

  auto reward = analytics->Named("quelt_reward_action");
  ASSERT_EQ(reward.size(), 4u);
  EXPECT_EQ(*reward[0].Get<int>("open_count"), 1);
  EXPECT_EQ(*reward[1].Get<int>("complete_count"), 1);
  // Jumps from 1 to 3 because the watched reward raised the total in between without sending an
  // event of its own.
  EXPECT_EQ(*reward[2].Get<int>("open_count"), 3);
  EXPECT_EQ(*reward[3].Get<int>("complete_count"), 3);
  auto inter = analytics->Named("quelt_inter_action");
  ASSERT_EQ(inter.size(), 2u);
  EXPECT_EQ(*inter[0].Get<int>("open_count"), 1);
  EXPECT_EQ(*inter[1].Get<int>("complete_count"), 1);
  Update();
  EXPECT_NE(Stored("ads_data").find("\"rewardAdsWatched\":3,\"interAdsWatched\":1"), std::string::npos);
}

TEST_F(AdsLimits, ButtonFollowsThePlacementEveryTick) {
  Load<AdsController>();
  const auto p = EAdsRewardPlacement::ExtraOrderProfit;
  engine::GameObject* go = engine::ui::CreateUiObject("AdsButton");
  auto* image = go->AddComponent<engine::ui::Image>();
  auto* button = go->AddComponent<engine::ui::Button>();
  auto* label = engine::ui::CreateUiObject("Text", go)->AddComponent<engine::ui::Text>();
  engine::GameObject* dot = engine::ui::CreateUiObject("Noti", go);
  // The button gets just its placement, sprites and dot below. It finds the image, the button and
  // the label itself, from its own object and the child.
  auto* ab = go->AddComponent<AdsButton>();
  ab->adsPlacement = p;
  ab->btnOn = "ui/button_green";
  ab->btnOff = "ui/button_grey";
  ab->noti = engine::Ref<engine::GameObject>(dot);
  // Draws the first state without waiting for a tick.
  ab->UpdateVisual();
  EXPECT_EQ(image->sprite(), "ui/button_green");
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(dot->activeSelf());
  EXPECT_EQ(label->text(), kIcon + " 3/3");
  for (int i = 0; i < 3; ++i) Watch(p, k1000);
  EXPECT_EQ(label->text(), kIcon + " 3/3") << "until the next tick";
  TickAt(k1000 + 1);
  EXPECT_EQ(image->sprite(), "ui/button_grey");
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(dot->activeSelf());
  // 7200 - 1 = 7199 s, which is 1 h 59 min 59 s.
  EXPECT_EQ(label->text(), "01:59:59");
  // One tick has to do both steps in order: the controller resets the window, then the button
  // reads the new count. In the other order the label would show "00:00".
  TickAt(k1000 + 120 * kMinute);
  EXPECT_EQ(label->text(), kIcon + " 3/3");
  EXPECT_TRUE(button->interactable());
}

}  // namespace
