#pragma once
// The burger boosters' running times, introductions and promotion timer
// (key "burger_booster_data", change event "ON_BURGER_BOOSTER_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BoosterCachedData.h"

class BoosterController : public BaseLocalController<BoosterCachedData>, public IController<BoosterController> {
 public:
  std::string KeyData() const override { return "burger_booster_data"; }
  std::string KeyEvent() const override { return "ON_BURGER_BOOSTER_UPDATE"; }
};
