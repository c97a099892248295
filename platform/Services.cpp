#include "platform/Services.h"

#include "engine/HookSlot.h"

namespace platform {

namespace {
template <typename I, typename Default>
using Slot = engine::HookSlot<I, Default>;

Slot<IAnalyticsService, LocalAnalytics>& AnalyticsSlot() {
  static Slot<IAnalyticsService, LocalAnalytics> s;
  return s;
}
Slot<IAdService, LocalAdService>& AdsSlot() {
  static Slot<IAdService, LocalAdService> s;
  return s;
}
Slot<IAttributionService, LocalAttribution>& AttributionSlot() {
  static Slot<IAttributionService, LocalAttribution> s;
  return s;
}
Slot<IStoreService, LocalStore>& StoreSlot() {
  static Slot<IStoreService, LocalStore> s;
  return s;
}
Slot<IBrowser, LocalBrowser>& BrowserSlot() {
  static Slot<IBrowser, LocalBrowser> s;
  return s;
}
std::shared_ptr<IConnectivity>& ConnectivitySlot() {
  static std::shared_ptr<IConnectivity> c;
  return c;
}
std::shared_ptr<IClipboard>& ClipboardSlot() {
  static std::shared_ptr<IClipboard> c;
  return c;
}
}  // namespace

IAnalyticsService& Services::Analytics() { return AnalyticsSlot().Get(); }
void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> s) { AnalyticsSlot().hook = std::move(s); }
IAdService& Services::Ads() { return AdsSlot().Get(); }
void Services::SetAds(std::shared_ptr<IAdService> s) { AdsSlot().hook = std::move(s); }
IAttributionService& Services::Attribution() { return AttributionSlot().Get(); }
void Services::SetAttribution(std::shared_ptr<IAttributionService> s) { AttributionSlot().hook = std::move(s); }
IStoreService& Services::Store() { return StoreSlot().Get(); }
std::shared_ptr<IStoreService> Services::StoreShared() { return StoreSlot().Shared(); }
void Services::SetStore(std::shared_ptr<IStoreService> s) { StoreSlot().hook = std::move(s); }

IBrowser& Services::Browser() { return BrowserSlot().Get(); }
void Services::SetBrowser(std::shared_ptr<IBrowser> b) { BrowserSlot().hook = std::move(b); }

void Services::Reset() {
  AnalyticsSlot().hook.reset();
  AdsSlot().hook.reset();
  AttributionSlot().hook.reset();
  StoreSlot().hook.reset();
  BrowserSlot().hook.reset();
  ConnectivitySlot().reset();
  ClipboardSlot().reset();
}

IConnectivity& Services::Connectivity() {
  auto& c = ConnectivitySlot();
  if (!c) c = std::make_shared<LocalConnectivity>();
  return *c;
}

void Services::SetConnectivity(std::shared_ptr<IConnectivity> c) { ConnectivitySlot() = std::move(c); }

IClipboard& Services::Clipboard() {
  auto& c = ClipboardSlot();
  if (!c) c = std::make_shared<LocalClipboard>();
  return *c;
}

void Services::SetClipboard(std::shared_ptr<IClipboard> c) { ClipboardSlot() = std::move(c); }

}  // namespace platform
