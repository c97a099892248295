#pragma once
// The bought kitchen upgrades (key "burger_upgrade", change event
// "ON_BURGER_UPGRADE_UPDATE") and the shop's "can buy now" badges, which
// every wallet change re-computes. It takes no price: the shop pays first.
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BurgerUpgradeCachedData.h"
#include "burger/DataBurgerUpgrade.h"
#include "engine/Events.h"
#include "engine/OrderedMap.h"

class IBurgerUpgradeController {
 public:
  virtual ~IBurgerUpgradeController() = default;
  virtual bool IsUpgradePurchased(EBurgerUpgrade upgrade) const = 0;
  virtual void PurchaseUpgrade(EBurgerUpgrade upgrade) = 0;
  virtual int GetTotalUpgradePurchased() const = 0;
  virtual bool NotiUpgrade() const = 0;
  virtual bool NotiUpgradeByType(EBurgerUpgradeType type) const = 0;
  virtual bool NotiUpgrade(EBurgerUpgrade upgrade) const = 0;
};

class BurgerUpgradeController : public BaseLocalController<BurgerUpgradeCachedData>,
                                public IController<BurgerUpgradeController>,
                                public IBurgerUpgradeController {
 public:
  bool notiUpgrade = false;
  engine::OrderedMap<EBurgerUpgradeType, bool> dicNotiUpgradeType;
  engine::OrderedMap<EBurgerUpgrade, bool> dicNotiUpgrade;

  std::string KeyData() const override { return "burger_upgrade"; }
  std::string KeyEvent() const override { return "ON_BURGER_UPGRADE_UPDATE"; }
  void OnInitSuccess() override;

  bool IsUpgradePurchased(EBurgerUpgrade upgrade) const override;
  // Records the upgrade, counts it for the quests, logs it and announces it.
  void PurchaseUpgrade(EBurgerUpgrade upgrade) override;
  // The saved names, old ones included.
  int GetTotalUpgradePurchased() const override { return static_cast<int>(cachedData.lstUpgradePurchased.size()); }
  bool NotiUpgrade() const override { return notiUpgrade; }
  bool NotiUpgradeByType(EBurgerUpgradeType type) const override;
  bool NotiUpgrade(EBurgerUpgrade upgrade) const override;
  void CheckNoti();

 private:
  engine::EventSubscription walletChange_;
};
