#pragma once
// The bought kitchen upgrades (key "burger_upgrade", change event "ON_BURGER_UPGRADE_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BurgerUpgradeCachedData.h"

class BurgerUpgradeController : public BaseLocalController<BurgerUpgradeCachedData>,
                                public IController<BurgerUpgradeController> {
 public:
  std::string KeyData() const override { return "burger_upgrade"; }
  std::string KeyEvent() const override { return "ON_BURGER_UPGRADE_UPDATE"; }
};
