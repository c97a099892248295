#pragma once
// The lucky wheel's spins (key "lucky_wheel", change event "ON_LUCKY_SPIN"):
// a free spin every `NextFreeSpin` hours, otherwise one for a rewarded ad.
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "meta/LuckyWheelCacheData.h"

class LuckyWheelControllerLocal : public BaseLocalController<LuckyWheelCacheData>,
                                  public IController<LuckyWheelControllerLocal> {
 public:
  static constexpr int NextFreeSpin = 8;

  std::string KeyData() const override { return "lucky_wheel"; }
  std::string KeyEvent() const override { return "ON_LUCKY_SPIN"; }

  // The free spin is due.
  bool FreeSpin() const { return DateTime::UtcNow() > cachedData.nextFree; }
};
