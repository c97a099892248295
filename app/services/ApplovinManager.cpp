/*
 * Drives app-open, banner, interstitial and rewarded ads through the platform ad service. Start
 * initializes the SDK, whose callback sets up each active format: its handlers are registered,
 * then the interstitial and rewarded formats load their first ad. Those two reload after an ad is
 * hidden or fails to display, and retry failed loads with growing delays. A caller's action waits
 * in one slot per format until the matching callback runs it. Handlers hold a Ref and test it,
 * because the SDK may call back after this component is gone.
 */
#include "app/services/ApplovinManager.h"

#include <algorithm>

#include "app/services/AdsController.h"
#include "core/Helper.h"
#include "engine/Log.h"
#include "engine/Timers.h"
#include "platform/Services.h"

using platform::AdFormat;
using platform::AdInfo;

void ApplovinManager::Awake() {
  Singleton<ApplovinManager>::Awake();
  if (!isDestroy) engine::KeepAlive(gameObject());
}

void ApplovinManager::Start() {
  engine::Ref<ApplovinManager> self(this);
  auto& ads = platform::Services::Ads();
  // Registered before InitializeSdk, so that even an immediate completion finds its handler.
  ads.SetInitializedCallback([self] {
    if (ApplovinManager* m = self.Get()) m->OnSdkInitialized();
  });
  ads.InitializeSdk();
}

void ApplovinManager::OnSdkInitialized() {
  InitializeAppOpenAds();
  InitializeBannerAds();
  InitializeInterstitialAds();
  InitializeRewardedAds();
  // Set last, once all four setup steps have run.
  applovinReady_ = true;
}

// Empties the slot before calling the action. An action that requests another ad can then store
// its successor there without having it wiped afterwards, and no action runs twice. An empty slot
// is ignored.
void ApplovinManager::RunPending(std::function<void()>& slot) {
  std::function<void()> fn = std::move(slot);
  slot = nullptr;
  if (fn) fn();
}

float ApplovinManager::RetryDelay(int attempt) {
  // Doubles with each failure and stops growing at the sixth: attempt 1 gives 2, attempt 3 gives
  // 8, and attempt 6 or later gives 64. The clamp also keeps the shift in range.
  int exponent = std::clamp(attempt, 0, 6);
  return static_cast<float>(1 << exponent);
}

void ApplovinManager::LogAdsEvent(const std::string& eventName) {
  platform::Services::Attribution().SendEvent(eventName, {});
}

// Reports one paid ad to both analytics and attribution. It uses no instance state, so handlers
// can call it even when the manager no longer exists.
void ApplovinManager::LogAdRevenue(const AdInfo& adInfo) {
  platform::Services::Analytics().LogEvent({"ad_impression",
                                             {{"ad_platform", std::string("AppLovin")},
                                              {"ad_source", adInfo.networkName},
                                              {"ad_unit_name", adInfo.adUnitIdentifier},
                                              {"ad_format", adInfo.adFormat},
                                              {"value", adInfo.revenue},
                                              {"currency", std::string("USD")}}});
  platform::AdRevenueRecord record;
  record.monetizationNetwork = adInfo.networkName;
  record.mediationNetwork = platform::MediationNetwork::ApplovinMax;
  record.currencyIso4217Code = "USD";
  record.eventRevenue = adInfo.revenue / 1000000;
  platform::Services::Attribution().LogAdRevenue(record, {{"country", Helper::GetDeviceCountryCode()},
                                                          {"ad_unit", adInfo.adUnitIdentifier},
                                                          {"ad_type", adInfo.adFormat},
                                                          {"placement", adInfo.placement}});
}

// ---- app open

void ApplovinManager::InitializeAppOpenAds() {
  if (!activeAOA) return;
  engine::Ref<ApplovinManager> self(this);
  platform::AdCallbacks cb;
  cb.onHidden = [self](const std::string&, const AdInfo&) {
    // Loads the next ad right away, so that a later ShowAppOpenAd finds one ready.
    if (ApplovinManager* m = self.Get()) m->LoadAOA();
  };
  cb.onRevenuePaid = [](const std::string&, const AdInfo& info) { LogAdRevenue(info); };
  platform::Services::Ads().SetCallbacks(AdFormat::AppOpen, std::move(cb));
  ShowAppOpenAd();
}

// Either shows or loads, never both. The call made during setup normally finds nothing ready and
// only starts a load; the loaded ad then waits for a later call, such as the one from
// OnApplicationPause.
void ApplovinManager::ShowAppOpenAd() {
  if (!activeAOA) return;
  auto& ads = platform::Services::Ads();
  if (ads.IsAdReady(AdFormat::AppOpen, AppOpenAdUnitId())) ads.ShowAd(AdFormat::AppOpen, AppOpenAdUnitId());
  else ads.LoadAd(AdFormat::AppOpen, AppOpenAdUnitId());
}

void ApplovinManager::LoadAOA() {
  if (activeAOA) platform::Services::Ads().LoadAd(AdFormat::AppOpen, AppOpenAdUnitId());
}

void ApplovinManager::OnApplicationPause(bool) { ShowAppOpenAd(); }

// ---- banner

void ApplovinManager::InitializeBannerAds() {
  engine::Log::Info("Initializing Banner Ads with ID: " + BannerAdUnitId());
  if (!activeBaner) return;
  auto& ads = platform::Services::Ads();
  // The banner has to exist before its colour is set and it is shown, as those calls refer to it
  // by its ID.
  ads.CreateBanner(BannerAdUnitId(), platform::BannerPosition::BottomCenter);
  ads.SetBannerBackgroundColor(BannerAdUnitId(), engine::Color(0, 0, 0, 1));
  platform::AdCallbacks cb;
  cb.onLoaded = [](const std::string&, const AdInfo&) { LogAdsEvent("af_banner_displayed"); };
  cb.onRevenuePaid = [](const std::string&, const AdInfo& info) { LogAdRevenue(info); };
  ads.SetCallbacks(AdFormat::Banner, std::move(cb));
  ShowBannerAd();
  ads.StartBannerAutoRefresh(BannerAdUnitId());
}

void ApplovinManager::ShowBannerAd() {
  if (activeBaner) platform::Services::Ads().ShowBanner(BannerAdUnitId());
}

// Clearing the flag also turns later ShowBannerAd calls into no-ops for as long as it stays false.
void ApplovinManager::HideBannerAd() {
  activeBaner = false;
  platform::Services::Ads().HideBanner(BannerAdUnitId());
}

// ---- interstitial

void ApplovinManager::InitializeInterstitialAds() {
  engine::Log::Info("Initializing Interstitial Ads with ID: " + InterstitialAdUnitId());
  if (!activeInterstitial) return;
  engine::Ref<ApplovinManager> self(this);
  platform::AdCallbacks cb;
  cb.onLoaded = [self](const std::string&, const AdInfo&) {
    LogAdsEvent("af_inters_successfullyloaded");
    // A successful load ends the run of failures, so the next failure starts again from the
    // shortest delay.
    if (ApplovinManager* m = self.Get()) m->retryAttemptInter = 0;
  };
  cb.onLoadFailed = [self](const std::string&, const platform::AdError&) {
    ApplovinManager* m = self.Get();
    if (!m) return;
    // Raised before the delay is computed, so the first failure waits 2 and not 1.
    m->retryAttemptInter += 1;
    engine::Timers::After(
        RetryDelay(m->retryAttemptInter),
        [self] {
          // The Ref is tested again because the manager may be destroyed while the timer runs.
          if (ApplovinManager* mm = self.Get()) mm->LoadInterstitial();
        },
        engine::TimeKind::Real, m->gameObject());
  };
  cb.onDisplayed = [](const std::string&, const AdInfo&) { LogAdsEvent("af_inters_displayed"); };
  cb.onDisplayFailed = [self](const std::string&, const platform::AdError&, const AdInfo&) {
    ApplovinManager* m = self.Get();
    if (!m) return;
    // The reload comes before the action because the action may destroy this component. The action
    // runs although no ad was seen, so the caller's flow goes on.
    m->LoadInterstitial();
    RunPending(m->actionOnShowInterAdsSuccess);
  };
  cb.onHidden = [self](const std::string&, const AdInfo&) {
    ApplovinManager* m = self.Get();
    if (!m) return;
    RunPending(m->actionOnShowInterAdsSuccess);
    IController<AdsController>::Instance().OnAdsInterClose();
    // The action run above may have destroyed the manager, so the pointer is fetched again before
    // it is used.
    if ((m = self.Get())) m->LoadInterstitial();
  };
  cb.onRevenuePaid = [](const std::string&, const AdInfo& info) { LogAdRevenue(info); };
  platform::Services::Ads().SetCallbacks(AdFormat::Interstitial, std::move(cb));
  LoadInterstitial();
}

void ApplovinManager::LoadInterstitial() {
  platform::Services::Ads().LoadAd(AdFormat::Interstitial, InterstitialAdUnitId());
}

// Runs the action after the ad is hidden or fails to display, or at once when interstitials are
// switched off. The request is counted before readiness is known, so the total covers requests and
// not ads shown.
void ApplovinManager::ShowInterstitialAd(std::function<void()> action) {
  IController<AdsController>::Instance().StartAdsInter();
  // Stored before ShowAd, since the callbacks take the action from this slot. It holds one action,
  // and a later call replaces it.
  actionOnShowInterAdsSuccess = std::move(action);
  if (activeInterstitial) {
    auto& ads = platform::Services::Ads();
    if (ads.IsAdReady(AdFormat::Interstitial, InterstitialAdUnitId()))
      ads.ShowAd(AdFormat::Interstitial, InterstitialAdUnitId());
  } else {
    RunPending(actionOnShowInterAdsSuccess);
  }
}

// ---- rewarded

void ApplovinManager::InitializeRewardedAds() {
  engine::Log::Info("Initializing Rewarded Ads with ID: " + RewardedAdUnitId());
  if (!activeRewarded) return;
  engine::Ref<ApplovinManager> self(this);
  platform::AdCallbacks cb;
  cb.onLoaded = [self](const std::string&, const AdInfo&) {
    LogAdsEvent("af_rewarded_successfullyloaded");
    if (ApplovinManager* m = self.Get()) m->retryAttemptRewarded = 0;
  };
  cb.onLoadFailed = [self](const std::string&, const platform::AdError&) {
    ApplovinManager* m = self.Get();
    if (!m) return;
    m->retryAttemptRewarded += 1;
    engine::Timers::After(
        RetryDelay(m->retryAttemptRewarded),
        [self] {
          if (ApplovinManager* mm = self.Get()) mm->LoadRewardedAd();
        },
        engine::TimeKind::Real, m->gameObject());
  };
  cb.onDisplayed = [](const std::string&, const AdInfo&) { LogAdsEvent("af_rewarded_displayed"); };
  cb.onDisplayFailed = [self](const std::string&, const platform::AdError&, const AdInfo&) {
    // Unlike the interstitial handler, this one does not run the pending action, so a failed
    // display grants nothing.
    if (ApplovinManager* m = self.Get()) m->LoadRewardedAd();
  };
  cb.onReceivedReward = [self](const std::string&, const platform::AdReward&, const AdInfo& info) {
    // Only marks the reward as earned. The action waits for onHidden, so it does not run while the
    // ad still covers the game.
    if (ApplovinManager* m = self.Get()) m->rewadedAdReceivedReward = true;
    LogAdRevenue(info);
  };
  cb.onHidden = [self](const std::string&, const AdInfo&) {
    ApplovinManager* m = self.Get();
    if (!m) return;
    IController<AdsController>::Instance().OnAdsRewardClose();
    if (m->rewadedAdReceivedReward) {
      // Cleared before the action runs, because the action may request another ad or destroy this
      // component.
      m->rewadedAdReceivedReward = false;
      RunPending(m->actionOnShowRewardedAdsSuccess);
    } else {
      engine::Log::Warning("Rewarded ad was hidden without receiving a reward.");
    }
    // Reloads whether or not a reward was earned, after checking that the manager survived the
    // action.
    if ((m = self.Get())) m->LoadRewardedAd();
  };
  platform::Services::Ads().SetCallbacks(AdFormat::Rewarded, std::move(cb));
  LoadRewardedAd();
}

void ApplovinManager::LoadRewardedAd() {
  platform::Services::Ads().LoadAd(AdFormat::Rewarded, RewardedAdUnitId());
}

// The action runs only once the ad has both reported a reward and been hidden. With rewarded ads
// switched off it runs at once, without an ad.
void ApplovinManager::ShowRewardedAd(std::function<void()> action, const std::string& placement) {
  // A mark left by an earlier ad must not pay for this one.
  rewadedAdReceivedReward = false;
  IController<AdsController>::Instance().StartAdsReward();
  actionOnShowRewardedAdsSuccess = std::move(action);
  if (activeRewarded) {
    auto& ads = platform::Services::Ads();
    if (ads.IsAdReady(AdFormat::Rewarded, RewardedAdUnitId()))
      ads.ShowAd(AdFormat::Rewarded, RewardedAdUnitId(), placement);
  } else {
    RunPending(actionOnShowRewardedAdsSuccess);
  }
}
