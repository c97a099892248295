#pragma once
// The outside services the game talks to, reached through one registry. The
// game's composition code installs the local implementations; tests install
// their own. Each getter gives a working default (in memory, no files).
#include <memory>

#include "platform/Analytics.h"
#include "platform/Connectivity.h"

namespace platform {

class Services {
 public:
  static IAnalyticsService& Analytics();
  static void SetAnalytics(std::shared_ptr<IAnalyticsService> s);
  // Online by default.
  static IConnectivity& Connectivity();
  static void SetConnectivity(std::shared_ptr<IConnectivity> c);
  // Drops every installed service (back to the defaults).
  static void Reset();
};

}  // namespace platform
