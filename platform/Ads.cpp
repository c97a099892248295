/*
 * Simulates an ad network on timers. InitializeSdk must finish before LoadAd starts a load; a load
 * that succeeds marks its format ready, ShowAd spends that mark and builds the panel, and the
 * AdPanel component counts down and reports to OnCountdownEnd, which grants the reward and may
 * close the ad. formats_ keeps the state and callbacks of each format, while showing_ describes
 * the single full-screen ad that can be up at a time. The banner runs beside this with its own
 * state and no ready mark.
 */
#include "platform/Ads.h"

#include <algorithm>
#include <cmath>

#include "engine/Runtime.h"
#include "engine/Timers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/LocalPanels.h"

namespace platform {

namespace {
constexpr int kAdPanelOrder = 32000;
constexpr int kBannerOrder = 31000;

const char* PanelTitle(AdFormat f) {
  switch (f) {
    case AdFormat::Rewarded: return "Rewarded ad";
    case AdFormat::AppOpen: return "Welcome back ad";
    default: return "Advertisement";
  }
}
}  // namespace

// The countdown of the shown ad, on real time.
class AdPanel : public engine::Component {
 public:
  std::weak_ptr<LocalAdService> service;
  float remaining = 0;
  bool rewardedAd = false;
  engine::ui::Text* countdown = nullptr;
  bool ended = false;

  void ShowCount() {
    if (!countdown) return;
    if (ended) {
      countdown->SetText(rewardedAd ? "Reward earned!" : "Thanks for watching");
      return;
    }
    // Rounded up, so 2.1 seconds left reads as 3 and 0 is not shown while time remains.
    const int secs = static_cast<int>(std::ceil(remaining));
    countdown->SetText((rewardedAd ? "Reward in " : "Ad ends in ") + std::to_string(secs));
  }

 protected:
  void Update() override {
    if (ended) return;
    remaining -= engine::Time::unscaledDeltaTime();
    if (remaining <= 0) {
      remaining = 0;
      // The end state and its text are set before the service is told, because OnCountdownEnd may
      // close the ad and destroy this panel.
      ended = true;
      ShowCount();
      if (auto s = service.lock()) s->OnCountdownEnd();
      return;
    }
    ShowCount();
  }
};

LocalAdService::LocalAdService() : LocalAdService(Options{}) {}
LocalAdService::LocalAdService(Options options) : options_(std::move(options)) {}

LocalAdService::~LocalAdService() {
  if (engine::Runtime::CurrentOrNull()) {
    if (auto* p = showing_.panel.Get()) engine::Destroy(p);
    if (auto* b = banner_.Get()) engine::Destroy(b);
  }
}

const char* LocalAdService::FormatName(AdFormat format) {
  switch (format) {
    case AdFormat::AppOpen: return "APPOPEN";
    case AdFormat::Banner: return "BANNER";
    case AdFormat::Interstitial: return "INTER";
    case AdFormat::Rewarded: return "REWARDED";
  }
  return "";
}

AdInfo LocalAdService::MakeInfo(AdFormat format, const std::string& unitId, const std::string& placement) const {
  AdInfo info;
  info.adUnitIdentifier = unitId;
  info.adFormat = FormatName(format);
  info.networkName = options_.networkName;
  info.placement = placement;
  info.revenue = options_.revenue;
  return info;
}

void LocalAdService::Later(float seconds, std::function<void(LocalAdService&)> fn) {
  // weak_from_this() works only when a shared_ptr owns the service; otherwise the lock fails and
  // fn never runs. It also drops calls still pending when the service is destroyed.
  std::weak_ptr<LocalAdService> weak = weak_from_this();
  auto run = [weak, fn = std::move(fn)] {
    if (auto s = weak.lock()) fn(*s);
  };
  if (engine::Runtime::CurrentOrNull()) engine::Timers::After(seconds, std::move(run), engine::TimeKind::Real);
  else run();
}

void LocalAdService::SetInitializedCallback(std::function<void()> onInitialized) {
  onInitialized_ = std::move(onInitialized);
}

void LocalAdService::InitializeSdk() {
  if (initialized_ || initializing_) return;
  initializing_ = true;
  Later(options_.initSeconds, [](LocalAdService& s) {
    s.initializing_ = false;
    s.initialized_ = true;
    if (s.onInitialized_) s.onInitialized_();
  });
}

void LocalAdService::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
  formats_[Index(format)].callbacks = std::move(callbacks);
}

void LocalAdService::LoadAd(AdFormat format, const std::string& unitId) {
  double now = engine::Runtime::CurrentOrNull() ? engine::Time::unscaledTimeAsDouble() : 0.0;
  loadCalls_[Index(format)].push_back(now);
  FormatState& st = formats_[Index(format)];
  if (!initialized_ || st.loading || st.ready) return;
  // Set before Later, which runs FinishLoad at once when there is no runtime; the other order
  // would leave the flag stuck on true.
  st.loading = true;
  Later(options_.loadSeconds, [format, unitId](LocalAdService& s) { s.FinishLoad(format, unitId); });
}

void LocalAdService::FinishLoad(AdFormat format, std::string unitId) {
  FormatState& st = formats_[Index(format)];
  // Cleared before the callbacks, so onLoadFailed may call LoadAd again. With failLoads at 2, two
  // loads fail and the third succeeds.
  st.loading = false;
  if (st.failLoads > 0) {
    --st.failLoads;
    if (st.callbacks.onLoadFailed) st.callbacks.onLoadFailed(unitId, AdError{204, st.failLoadMessage});
    return;
  }
  st.ready = true;
  if (st.callbacks.onLoaded) st.callbacks.onLoaded(unitId, MakeInfo(format, unitId, ""));
}

// Readiness is kept per format, not per unit id, so one loaded unit answers for any id of its
// format.
bool LocalAdService::IsAdReady(AdFormat format, const std::string&) const { return formats_[Index(format)].ready; }

bool LocalAdService::IsShowing() const { return showing_.active && showing_.panel.Get() != nullptr; }

float LocalAdService::CountdownLeft() const {
  auto* p = showing_.panel.Get();
  if (!showing_.active || !p) return 0;
  auto* panel = p->GetComponent<AdPanel>();
  return panel ? panel->remaining : 0;
}

void LocalAdService::ShowAd(AdFormat format, const std::string& unitId, const std::string& placement) {
  FormatState& st = formats_[Index(format)];
  AdInfo info = MakeInfo(format, unitId, placement);
  if (!st.ready || IsShowing() || st.failShow) {
    // An injected failure takes precedence with its own message. Otherwise a loaded ad refused
    // because another is up stays ready and can be shown later.
    AdError err{-1, st.failShow ? st.failShowMessage : (st.ready ? "Another ad is on show" : "No ad is ready")};
    if (st.failShow) {
      st.failShow = false;
      st.ready = false;  // the loaded ad is used up by the failed attempt
    }
    Later(0, [format, unitId, err, info](LocalAdService& s) {
      const auto& cb = s.formats_[Index(format)].callbacks;
      if (cb.onDisplayFailed) cb.onDisplayFailed(unitId, err, info);
    });
    return;
  }
  // One load pays for one show; the next needs a new LoadAd.
  st.ready = false;
  showing_ = Showing{};
  showing_.active = true;
  showing_.format = format;
  showing_.info = info;
  BuildPanel(format);
  // Revenue is reported when the ad appears, not when it has been watched, so closing early does
  // not cancel it. The callbacks are looked up when the timer fires, so a SetCallbacks in between
  // takes effect.
  Later(0, [format, unitId, info](LocalAdService& s) {
    const auto& cb = s.formats_[Index(format)].callbacks;
    if (cb.onDisplayed) cb.onDisplayed(unitId, info);
    if (cb.onRevenuePaid) cb.onRevenuePaid(unitId, info);
  });
}

void LocalAdService::BuildPanel(AdFormat format) {
  using namespace panels;
  engine::GameObject* root = MakeOverlay(kAdPanelName, kAdPanelOrder);
  MakeFill("Background", root, engine::Color(0.08f, 0.08f, 0.12f, 0.97f));
  MakeLabel("Title", root, {0, 600}, {900, 120}, PanelTitle(format), 64);
  MakeLabel("Network", root, {0, 200}, {900, 100}, options_.networkName, 44,
            engine::Color(0.8f, 0.8f, 0.8f, 1));
  auto* panel = root->AddComponent<AdPanel>();
  panel->service = weak_from_this();
  panel->rewardedAd = format == AdFormat::Rewarded;
  panel->remaining = format == AdFormat::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
  panel->countdown = MakeLabel("Countdown", root, {0, 0}, {900, 120}, "", 56);
  panel->ShowCount();
  std::weak_ptr<LocalAdService> weak = weak_from_this();
  MakeButton(kAdCloseButtonName, root, {440, 860}, {120, 120}, engine::Color(0.3f, 0.3f, 0.35f, 1), "X", [weak] {
    if (auto s = weak.lock()) s->Close();
  });
  showing_.panel = engine::Ref<engine::GameObject>(root);
}

void LocalAdService::OnCountdownEnd() {
  if (!IsShowing()) return;
  // Format and info are copied, because the reward callback may close the ad and reset showing_
  // while they are still in use.
  const AdFormat format = showing_.format;
  const AdInfo info = showing_.info;
  if (format == AdFormat::Rewarded && !showing_.rewarded) {
    // Set before the callback so the reward is granted once per show, even if the callback leads
    // back here.
    showing_.rewarded = true;
    const auto& cb = formats_[Index(format)].callbacks;
    if (cb.onReceivedReward) cb.onReceivedReward(info.adUnitIdentifier, AdReward{"reward", 1}, info);
  }
  // Closing after the grant makes the reward arrive before onHidden.
  if (options_.autoClose) Close();
}

void LocalAdService::Close() {
  // With no live panel only the flag is reset, and onHidden is not called.
  if (!IsShowing()) {
    showing_.active = false;
    return;
  }
  // Saved before showing_ is reset. The reset comes before onHidden is queued, so its handler can
  // show another ad that is ready.
  const AdFormat format = showing_.format;
  const AdInfo info = showing_.info;
  if (auto* p = showing_.panel.Get()) engine::Destroy(p);
  showing_ = Showing{};
  Later(0, [format, info](LocalAdService& s) {
    const auto& cb = s.formats_[Index(format)].callbacks;
    if (cb.onHidden) cb.onHidden(info.adUnitIdentifier, info);
  });
}

void LocalAdService::Click() {
  if (!IsShowing()) return;
  const AdFormat format = showing_.format;
  const AdInfo info = showing_.info;
  const auto& cb = formats_[Index(format)].callbacks;
  if (cb.onClicked) cb.onClicked(info.adUnitIdentifier, info);
}

void LocalAdService::FailNextLoads(AdFormat format, int count, std::string message) {
  formats_[Index(format)].failLoads = std::max(0, count);
  formats_[Index(format)].failLoadMessage = std::move(message);
}

void LocalAdService::FailNextShow(AdFormat format, std::string message) {
  // Stays set until the next ShowAd of the format, which fails even with a loaded ad and uses that
  // ad up.
  formats_[Index(format)].failShow = true;
  formats_[Index(format)].failShowMessage = std::move(message);
}

// ---- banner

void LocalAdService::CreateBanner(const std::string& unitId, BannerPosition position) {
  bannerUnit_ = unitId;
  bannerPosition_ = position;
  // Before initialisation only the unit and position are remembered; no load is scheduled.
  if (!initialized_) return;
  Later(options_.loadSeconds, [](LocalAdService& s) { s.RefreshBanner(); });
}

void LocalAdService::SetBannerBackgroundColor(const std::string&, engine::Color color) {
  bannerColor_ = color;
  if (auto* b = banner_.Get())
    if (auto* bg = b->Find("Strip"))
      if (auto* img = bg->GetComponent<engine::ui::Graphic>()) img->SetColor(color);
}

void LocalAdService::EnsureBanner() {
  if (banner_.Get()) return;
  using namespace panels;
  engine::GameObject* root = MakeOverlay(kAdBannerName, kBannerOrder);
  engine::GameObject* strip = MakeBox("Strip", root, {0, 0}, {0, 150}, bannerColor_);
  auto* r = engine::ui::RectTransform::Of(strip);
  const bool top = bannerPosition_ == BannerPosition::TopCenter;
  // Both anchors share y 1 or 0 and span x 0 to 1, so a size delta of 0 by 150 gives a strip as
  // wide as the overlay and 150 high. The matching pivot keeps it inside the edge.
  r->SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  r->SetPivot({0.5f, top ? 1.0f : 0.0f});
  r->SetSizeDelta({0, 150});
  r->SetAnchoredPosition({0, 0});
  MakeLabel("Text", strip, {0, 0}, {900, 100}, "Ad - " + options_.networkName, 40);
  root->SetActive(bannerShown_);
  banner_ = engine::Ref<engine::GameObject>(root);
}

void LocalAdService::ShowBanner(const std::string&) {
  bannerShown_ = true;
  if (bannerUnit_.empty()) return;
  EnsureBanner();
  if (auto* b = banner_.Get()) b->SetActive(true);
}

void LocalAdService::HideBanner(const std::string&) {
  bannerShown_ = false;
  if (auto* b = banner_.Get()) b->SetActive(false);
}

void LocalAdService::StartBannerAutoRefresh(const std::string&) {
  // One timer is enough, as each tick refreshes whichever unit is stored by then; ticks after the
  // service is gone do nothing.
  if (bannerRefresh_) return;
  bannerRefresh_ = true;
  std::weak_ptr<LocalAdService> weak = weak_from_this();
  if (!engine::Runtime::CurrentOrNull()) return;
  engine::Timers::Interval(
      options_.bannerRefreshSeconds,
      [weak] {
        if (auto s = weak.lock()) s->RefreshBanner();
      },
      engine::TimeKind::Real);
}

void LocalAdService::RefreshBanner() {
  if (bannerUnit_.empty()) return;
  const AdInfo info = MakeInfo(AdFormat::Banner, bannerUnit_, "");
  const auto& cb = formats_[Index(AdFormat::Banner)].callbacks;
  if (cb.onLoaded) cb.onLoaded(bannerUnit_, info);
  // Each refresh counts as a load, but it earns only while the banner is shown: with the defaults,
  // 60 seconds of auto-refresh on show is two ticks, 2 * 0.0025 = 0.005.
  if (bannerShown_ && cb.onRevenuePaid) cb.onRevenuePaid(bannerUnit_, info);
}

bool LocalAdService::BannerVisible() const {
  auto* b = banner_.Get();
  return b && b->activeInHierarchy();
}

}  // namespace platform
