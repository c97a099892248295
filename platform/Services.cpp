#include "platform/Services.h"

namespace platform {

namespace {
template <typename I, typename Default>
struct Slot {
  std::shared_ptr<I> service;
  std::shared_ptr<I>& Get() {
    if (!service) service = std::make_shared<Default>(typename Default::Options{});
    return service;
  }
};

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
std::shared_ptr<IConnectivity>& ConnectivitySlot() {
  static std::shared_ptr<IConnectivity> c;
  return c;
}
}  // namespace

IAnalyticsService& Services::Analytics() { return *AnalyticsSlot().Get(); }
void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> s) { AnalyticsSlot().service = std::move(s); }
IAdService& Services::Ads() { return *AdsSlot().Get(); }
void Services::SetAds(std::shared_ptr<IAdService> s) { AdsSlot().service = std::move(s); }
IAttributionService& Services::Attribution() { return *AttributionSlot().Get(); }
void Services::SetAttribution(std::shared_ptr<IAttributionService> s) { AttributionSlot().service = std::move(s); }
IStoreService& Services::Store() { return *StoreSlot().Get(); }
std::shared_ptr<IStoreService> Services::StoreShared() { return StoreSlot().Get(); }
void Services::SetStore(std::shared_ptr<IStoreService> s) { StoreSlot().service = std::move(s); }

void Services::Reset() {
  AnalyticsSlot().service.reset();
  AdsSlot().service.reset();
  AttributionSlot().service.reset();
  StoreSlot().service.reset();
  ConnectivitySlot().reset();
}

IConnectivity& Services::Connectivity() {
  auto& c = ConnectivitySlot();
  if (!c) c = std::make_shared<LocalConnectivity>();
  return *c;
}

void Services::SetConnectivity(std::shared_ptr<IConnectivity> c) { ConnectivitySlot() = std::move(c); }

}  // namespace platform
