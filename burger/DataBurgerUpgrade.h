#pragma once
// The kitchen upgrades (asset "DataBurgerUpgrade"): per upgrade its price, shop
// tab, the upgrade it is listed after, its fame gate and its effect in
// percent; the shop tabs' contents; the icons (sprite keys) of the upgrades
// and of the kitchen's own unlock announcements.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/wallet/CommonPurchaseItem.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

enum class EBurgerUpgrade : int {
  None = 0,
  FasterCooking = 1,
  NoBurnMode = 2,
  FirstFrier = 3,
  ExtraFrier = 4,
  ExtraFrier2 = 5,
  ExtraGrillSlot1 = 6,
  ExtraGrillSlot2 = 7,
  ExtraSortingSlot1 = 8,
  ExtraSortingSlot2 = 9,
  RelaxingCustomer = 10,
  CheatMeal = 11,
  ExtraTips = 12,
};

enum class EBurgerUpgradeType : int {
  Kitchen = 0,
  Order = 1,
};

enum class EUnlockItem : int {
  SodaMachine = 0,
  Fryer = 1,
};

struct BurgerUpgradeConfig : CommonPurchaseItem {
  EBurgerUpgrade upgrade = EBurgerUpgrade::None;
  EBurgerUpgradeType upgradeType = EBurgerUpgradeType::Kitchen;
  EBurgerUpgrade visualAfter = EBurgerUpgrade::None;  // listed once that one is bought
  int32_t fameRequire = 0;
  int32_t effectValue = 0;  // percent

  // Translation of "{0}_burger_upgrade_name".
  std::string GetName() const;
  // Translation of "{0}_burger_upgrade_desc" filled with the effect value.
  std::string GetDesc() const;

  JSON_RECORD_DECL(BurgerUpgradeConfig)
};

struct DataBurgerUpgrade {
  static constexpr const char* kAssetName = "DataBurgerUpgrade";

  engine::OrderedMap<EBurgerUpgrade, BurgerUpgradeConfig> dicBurgerUpgradeConfig;
  engine::OrderedMap<EBurgerUpgradeType, std::vector<EBurgerUpgrade>> dicUpgradeType;
  engine::OrderedMap<EBurgerUpgrade, std::string> dicUpgradeIcon;
  engine::OrderedMap<EUnlockItem, std::string> dicUnlockItem;

  const BurgerUpgradeConfig* GetConfig(EBurgerUpgrade upgrade) const { return dicBurgerUpgradeConfig.TryGet(upgrade); }
  // The upgrade's effect in percent (0 without a row).
  int EffectValue(EBurgerUpgrade upgrade) const;
  int GetMaxUpgradeCanUnlock() const { return static_cast<int>(dicBurgerUpgradeConfig.size()); }
  std::string GetUpgradeName(EBurgerUpgrade upgrade) const;
  std::string GetUpgradeDesc(EBurgerUpgrade upgrade) const;
  std::string GetUpgradeIcon(EBurgerUpgrade upgrade) const;

  // Rows keyed under their own upgrade with no negative price; tabs that list
  // configured upgrades; faster cooking below 100 percent.
  static std::optional<std::string> Validate(const DataBurgerUpgrade& data);

  JSON_RECORD_DECL(DataBurgerUpgrade)
};
