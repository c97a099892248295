#include "platform/Services.h"

namespace platform {

namespace {
std::shared_ptr<IAnalyticsService>& AnalyticsSlot() {
  static std::shared_ptr<IAnalyticsService> s;
  return s;
}
}  // namespace

IAnalyticsService& Services::Analytics() {
  auto& s = AnalyticsSlot();
  if (!s) s = std::make_shared<LocalAnalytics>(LocalAnalytics::Options{});
  return *s;
}

void Services::SetAnalytics(std::shared_ptr<IAnalyticsService> s) { AnalyticsSlot() = std::move(s); }

void Services::Reset() { AnalyticsSlot().reset(); }

}  // namespace platform
