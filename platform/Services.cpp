#include "platform/Services.h"

namespace platform {

namespace {
std::shared_ptr<IAnalyticsService>& AnalyticsSlot() {
  static std::shared_ptr<IAnalyticsService> s;
  return s;
}
std::shared_ptr<IConnectivity>& ConnectivitySlot() {
  static std::shared_ptr<IConnectivity> c;
  return c;
}
}  // namespace

IAnalyticsService& Services::Analytics() {
  auto& s = AnalyticsSlot();
  if (!s) s = std::make_shared<LocalAnalytics>(LocalAnalytics::Options{});
  return *s;
}

void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> s) { AnalyticsSlot() = std::move(s); }

IConnectivity& Services::Connectivity() {
  auto& c = ConnectivitySlot();
  if (!c) c = std::make_shared<LocalConnectivity>();
  return *c;
}

void Services::SetConnectivity(std::shared_ptr<IConnectivity> c) { ConnectivitySlot() = std::move(c); }

void Services::Reset() {
  AnalyticsSlot().reset();
  ConnectivitySlot().reset();
}

}  // namespace platform
