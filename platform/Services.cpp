/*
 * Maps each service interface to an entry in the engine's registry, with a local class as the
 * fallback that Get creates.
 */
#include "platform/Services.h"

#include "engine/Services.h"

namespace platform {

namespace {
// Looked up again on each call, not cached, so the getters and setters follow a change of current
// runtime.
engine::Services& Registry() { return engine::Services::Current(); }
}  // namespace

IAnalyticsService& Services::Analytics() { return Registry().Get<IAnalyticsService, LocalAnalytics>(); }
// Set and Get must name the same interface type to meet at the same entry. A reference taken from
// a getter earlier isn't redirected to the new service.
void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> s) { Registry().Set<IAnalyticsService>(std::move(s)); }
IAdService& Services::Ads() { return Registry().Get<IAdService, LocalAdService>(); }
void Services::SetAds(std::shared_ptr<IAdService> s) { Registry().Set<IAdService>(std::move(s)); }
IAttributionService& Services::Attribution() { return Registry().Get<IAttributionService, LocalAttribution>(); }
void Services::SetAttribution(std::shared_ptr<IAttributionService> s) { Registry().Set<IAttributionService>(std::move(s)); }
IStoreService& Services::Store() { return Registry().Get<IStoreService, LocalStore>(); }
std::shared_ptr<IStoreService> Services::StoreShared() { return Registry().GetShared<IStoreService, LocalStore>(); }
// A LocalStore needs shared ownership, because its delayed steps reach it through weak_from_this.
void Services::SetStore(std::shared_ptr<IStoreService> s) { Registry().Set<IStoreService>(std::move(s)); }
IConnectivity& Services::Connectivity() { return Registry().Get<IConnectivity, LocalConnectivity>(); }
void Services::SetConnectivity(std::shared_ptr<IConnectivity> c) { Registry().Set<IConnectivity>(std::move(c)); }
IBrowser& Services::Browser() { return Registry().Get<IBrowser, LocalBrowser>(); }
void Services::SetBrowser(std::shared_ptr<IBrowser> b) { Registry().Set<IBrowser>(std::move(b)); }
IClipboard& Services::Clipboard() { return Registry().Get<IClipboard, LocalClipboard>(); }
void Services::SetClipboard(std::shared_ptr<IClipboard> c) { Registry().Set<IClipboard>(std::move(c)); }

}  // namespace platform
