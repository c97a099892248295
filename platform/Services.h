#pragma once
// The outside services the game talks to, kept in the current runtime's
// service registry (engine/Services.h). The game's composition code installs
// the local implementations; tests install their own. Each getter gives a
// working default (in memory, no files), made on first use.
#include <memory>

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Browser.h"
#include "platform/Clipboard.h"
#include "platform/Connectivity.h"
#include "platform/Store.h"

namespace platform {

class Services {
 public:
  static IAnalyticsService& Analytics();
  static void SetAnalytics(std::shared_ptr<IAnalyticsService> s);
  static IAdService& Ads();
  static void SetAds(std::shared_ptr<IAdService> s);
  static IAttributionService& Attribution();
  static void SetAttribution(std::shared_ptr<IAttributionService> s);
  static IStoreService& Store();
  // The store as a shared handle, for holders that outlive a call.
  static std::shared_ptr<IStoreService> StoreShared();
  static void SetStore(std::shared_ptr<IStoreService> s);
  // Online by default.
  static IConnectivity& Connectivity();
  static void SetConnectivity(std::shared_ptr<IConnectivity> c);
  // The platform browser (default: LocalBrowser).
  static IBrowser& Browser();
  static void SetBrowser(std::shared_ptr<IBrowser> b);
  // The device clipboard (default: LocalClipboard, in memory).
  static IClipboard& Clipboard();
  static void SetClipboard(std::shared_ptr<IClipboard> c);
};

}  // namespace platform
