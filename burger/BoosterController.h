#pragma once
// The burger boosters' running times, introductions and promotion timer
// (key "burger_booster_data", change event "ON_BURGER_BOOSTER_UPDATE"). It
// takes no price: the caller has paid (owned count, gems or an ad).
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BoosterCachedData.h"
#include "engine/OrderedMap.h"

class IBoosterController {
 public:
  virtual ~IBoosterController() = default;
};

class BoosterController : public BaseLocalController<BoosterCachedData>,
                          public IController<BoosterController>,
                          public IBoosterController {
 public:
  engine::OrderedMap<EBooster, bool> dicActiveBooster;  // running as of the last check
  std::vector<EBooster> lstBooster;

  std::string KeyData() const override { return "burger_booster_data"; }
  std::string KeyEvent() const override { return "ON_BURGER_BOOSTER_UPDATE"; }
  void OnInitSuccess() override;
  // Introduces every booster whose free welcome ad is gone.
  void OnFirstTick() override;
  // A booster that has just ended reports one change.
  void OnTick() override;

  bool IsBoosterActive(EBooster booster) const { return cachedData.IsBoosterActive(booster); }
  // Starts (or restarts from now) the booster for its configured duration.
  void ActivateBooster(EBooster booster);
  std::string GetBoosterCooldown(EBooster booster) const { return cachedData.GetBoosterCooldown(booster); }
  bool IsBoosterOn(EBooster booster) const { return cachedData.IsBoosterOn(booster); }
  // Reports a change even when the booster was introduced already.
  void SetBoosterOn(EBooster booster);
  bool CanPromotion() const { return cachedData.CanPromotion(); }
  void OnPromotion();
};
