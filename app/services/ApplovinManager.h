#pragma once
// The link to the ad-mediation service: initialises it at its first frame,
// loads each format that is on and reloads it after failures with a growing
// delay (2, 4, ... 64 real seconds), shows an ad when one is ready, turns the
// service's callbacks into the game's one-shot completions, and reports ad
// revenue to analytics and attribution. The flags and unit ids are the
// configuration of the manager's scene object.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "platform/Ads.h"

// Where an interstitial was asked for.
enum class EAdsInterPlacement : int { CompleteOrder = 0, CompleteDay = 1 };

class ApplovinManager : public Singleton<ApplovinManager> {
 public:
  bool ApplovinReady() const { return applovinReady_; }

  bool activeAOA = false;
  std::string AppOpenAdUnitIdAndroid = "local-app-open-android";
  std::string AppOpenAdUnitIdIOS = "local-app-open-ios";
  bool activeBaner = false;
  std::string bannerAdUnitIdAndroid = "local-banner-android";
  std::string bannerAdUnitIdIOS = "local-banner-ios";
  bool activeInterstitial = true;
  std::string interstitialAdUnitIdAndroid = "local-interstitial-android";
  std::string interstitialAdUnitIdIOS = "local-interstitial-ios";
  int retryAttemptInter = 0;
  std::function<void()> actionOnShowInterAdsSuccess;
  bool activeRewarded = true;
  std::string rewardedAdUnitIdAndroid = "local-rewarded-android";
  std::string rewardedAdUnitIdIOS = "local-rewarded-ios";
  int retryAttemptRewarded = 0;
  std::function<void()> actionOnShowRewardedAdsSuccess;
  bool rewadedAdReceivedReward = false;

  const std::string& AppOpenAdUnitId() const { return AppOpenAdUnitIdAndroid; }
  const std::string& BannerAdUnitId() const { return bannerAdUnitIdAndroid; }
  const std::string& InterstitialAdUnitId() const { return interstitialAdUnitIdAndroid; }
  const std::string& RewardedAdUnitId() const { return rewardedAdUnitIdAndroid; }

  // Shows a rewarded ad when one is ready; `action` runs once its reward is
  // earned (at once when rewarded ads are off). The placement is passed on to
  // the service and comes back in the revenue report.
  void ShowRewardedAd(std::function<void()> action, const std::string& placement);
  // Shows an interstitial when one is ready; `action` runs once it has closed
  // or failed to display (at once when interstitials are off).
  void ShowInterstitialAd(std::function<void()> action);
  void ShowAppOpenAd();
  void LoadAOA();
  void ShowBannerAd();
  void HideBannerAd();
  void LoadInterstitial();
  void LoadRewardedAd();
  // The application was paused or resumed (the front end calls this).
  void OnApplicationPause(bool paused);

  static void LogAdRevenue(const platform::AdInfo& adInfo);
  // An attribution event with no values.
  static void LogAdsEvent(const std::string& eventName);
  // Seconds before the reload after `attempt` consecutive failed loads.
  static float RetryDelay(int attempt);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnSdkInitialized();
  void InitializeAppOpenAds();
  void InitializeBannerAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  // Runs a pending completion once: the slot is emptied before it runs.
  static void RunPending(std::function<void()>& slot);

  bool applovinReady_ = false;
};
