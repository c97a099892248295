#pragma once
// The ad-mediation service: app-open, banner, interstitial and rewarded ads by
// ad-unit id, with per-format callbacks. On a phone this is an outside SDK;
// `LocalAdService` stands in for it. It loads after a simulated delay (with
// injectable load and show failures), shows an ad as a full-screen panel with
// a countdown and a close button, grants a rewarded ad's reward when its
// countdown ends, reports revenue, and draws the banner as a strip at the
// bottom of the screen. All callbacks arrive later on the main thread, never
// inside the call that caused them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"

namespace platform {

enum class AdFormat { AppOpen, Banner, Interstitial, Rewarded };

// What the service tells about one ad.
struct AdInfo {
  std::string adUnitIdentifier;
  std::string adFormat;  // "APPOPEN", "BANNER", "INTER", "REWARDED"
  std::string networkName;
  std::string placement;
  double revenue = 0;  // USD
};

struct AdError {
  int code = 0;
  std::string message;
};

struct AdReward {
  std::string label;
  int amount = 0;
};

// One format's callbacks; unset ones are not called.
struct AdCallbacks {
  std::function<void(const std::string& unit, const AdInfo&)> onLoaded;
  std::function<void(const std::string& unit, const AdError&)> onLoadFailed;
  std::function<void(const std::string& unit, const AdInfo&)> onDisplayed;
  std::function<void(const std::string& unit, const AdError&, const AdInfo&)> onDisplayFailed;
  std::function<void(const std::string& unit, const AdInfo&)> onClicked;
  std::function<void(const std::string& unit, const AdInfo&)> onHidden;
  std::function<void(const std::string& unit, const AdInfo&)> onRevenuePaid;
  std::function<void(const std::string& unit, const AdReward&, const AdInfo&)> onReceivedReward;  // rewarded
  std::function<void(const std::string& unit, const AdInfo&)> onExpanded;                         // banner
  std::function<void(const std::string& unit, const AdInfo&)> onCollapsed;                        // banner
};

enum class BannerPosition { TopCenter, BottomCenter };

class IAdService {
 public:
  virtual ~IAdService() = default;
  virtual void SetInitializedCallback(std::function<void()> onInitialized) = 0;
  virtual void InitializeSdk() = 0;
  virtual bool IsInitialized() const = 0;
  // Replaces the format's callbacks.
  virtual void SetCallbacks(AdFormat format, AdCallbacks callbacks) = 0;

  // App-open, interstitial and rewarded ads.
  virtual void LoadAd(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsAdReady(AdFormat format, const std::string& unitId) const = 0;
  virtual void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement = "") = 0;

  virtual void CreateBanner(const std::string& unitId, BannerPosition position) = 0;
  virtual void SetBannerBackgroundColor(const std::string& unitId, engine::Color color) = 0;
  virtual void ShowBanner(const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
};

// Object names of the panels, for tests and scenario scripts.
inline constexpr const char* kAdPanelName = "Ad Panel";
inline constexpr const char* kAdCloseButtonName = "BtnCloseAd";
inline constexpr const char* kAdBannerName = "Ad Banner";

class LocalAdService : public IAdService, public std::enable_shared_from_this<LocalAdService> {
 public:
  struct Options {
    float initSeconds = 0.2f;           // real seconds until the SDK reports itself initialised
    float loadSeconds = 1.0f;           // real seconds per load
    float rewardedSeconds = 5.0f;       // countdown before a rewarded ad grants its reward
    float interstitialSeconds = 3.0f;   // countdown of interstitials and app-open ads
    // Closes the panel by itself when its countdown ends (nobody presses close
    // in a headless run); when false the close button must be pressed.
    bool autoClose = true;
    float bannerRefreshSeconds = 30.0f;
    double revenue = 0.0025;            // USD per impression
    std::string networkName = "Local Network";
  };
  LocalAdService();
  explicit LocalAdService(Options options);
  ~LocalAdService() override;

  void SetInitializedCallback(std::function<void()> onInitialized) override;
  void InitializeSdk() override;
  bool IsInitialized() const override { return initialized_; }
  void SetCallbacks(AdFormat format, AdCallbacks callbacks) override;
  void LoadAd(AdFormat format, const std::string& unitId) override;
  bool IsAdReady(AdFormat format, const std::string& unitId) const override;
  void ShowAd(AdFormat format, const std::string& unitId, const std::string& placement = "") override;
  void CreateBanner(const std::string& unitId, BannerPosition position) override;
  void SetBannerBackgroundColor(const std::string& unitId, engine::Color color) override;
  void ShowBanner(const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  void StartBannerAutoRefresh(const std::string& unitId) override;

  // ---- test and scenario controls
  // The next `count` loads of the format fail with `message`.
  void FailNextLoads(AdFormat format, int count, std::string message = "No fill");
  // The next show of the format fails to display.
  void FailNextShow(AdFormat format, std::string message = "Failed to display the ad");
  // The player presses close on the ad on show (before the countdown's end
  // this ends a rewarded ad without its reward).
  void Close();
  // The player taps the ad.
  void Click();
  bool IsShowing() const;
  AdFormat ShowingFormat() const { return showing_.format; }
  // Seconds left on the shown ad's countdown.
  float CountdownLeft() const;
  // Real times (engine::Time::unscaledTimeAsDouble) of every load call of the format.
  const std::vector<double>& LoadCalls(AdFormat format) const { return loadCalls_[Index(format)]; }
  bool BannerVisible() const;
  engine::Color BannerColor() const { return bannerColor_; }
  const Options& options() const { return options_; }

  // The format's name in ad infos ("INTER", ...).
  static const char* FormatName(AdFormat format);

 private:
  friend class AdPanel;
  struct FormatState {
    bool loading = false;
    bool ready = false;
    int failLoads = 0;
    std::string failLoadMessage;
    bool failShow = false;
    std::string failShowMessage;
    AdCallbacks callbacks;
  };
  struct Showing {
    bool active = false;
    AdFormat format = AdFormat::Interstitial;
    AdInfo info;
    bool rewarded = false;  // the reward has been granted
    engine::Ref<engine::GameObject> panel;
  };
  static int Index(AdFormat f) { return static_cast<int>(f); }
  AdInfo MakeInfo(AdFormat format, const std::string& unitId, const std::string& placement) const;
  // Runs `fn` at a later point of the frame loop (at once when no runtime runs).
  void Later(float seconds, std::function<void(LocalAdService&)> fn);
  void FinishLoad(AdFormat format, std::string unitId);
  void BuildPanel(AdFormat format);
  void OnCountdownEnd();
  void EnsureBanner();
  void RefreshBanner();

  Options options_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::function<void()> onInitialized_;
  FormatState formats_[4];
  mutable std::vector<double> loadCalls_[4];
  Showing showing_;
  // Banner
  std::string bannerUnit_;
  BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
  engine::Color bannerColor_{0, 0, 0, 1};
  bool bannerShown_ = false;
  bool bannerRefresh_ = false;
  engine::Ref<engine::GameObject> banner_;
};

}  // namespace platform
