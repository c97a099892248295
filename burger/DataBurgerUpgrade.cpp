/*
 * Turns upgrade rows into the names, descriptions, icons and effect values shown to the player,
 * and checks the asset's rows and tabs. The lookups answer an upgrade without an entry with 0 or
 * an empty string, so callers need no check of their own. Translation keys are built from the
 * enumerator's name, which ties the enum to the translation table.
 */
#include "burger/DataBurgerUpgrade.h"

#include "burger/BurgerText.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

std::string BurgerUpgradeConfig::GetName() const {
  return Helper::GetI2Translation(engine::EnumToString(upgrade) + "_burger_upgrade_name");
}

std::string BurgerUpgradeConfig::GetDesc() const {
  // An effectValue of 20 is passed on as the bare text "20", so a percent sign has to come from
  // the translation.
  return burger_text::FillFirst(Helper::GetI2Translation(engine::EnumToString(upgrade) + "_burger_upgrade_desc"),
                                std::to_string(effectValue));
}

int DataBurgerUpgrade::EffectValue(EBurgerUpgrade upgrade) const {
  const BurgerUpgradeConfig* config = GetConfig(upgrade);
  return config ? config->effectValue : 0;
}

std::string DataBurgerUpgrade::GetUpgradeName(EBurgerUpgrade upgrade) const {
  const BurgerUpgradeConfig* config = GetConfig(upgrade);
  return config ? config->GetName() : "";
}

std::string DataBurgerUpgrade::GetUpgradeDesc(EBurgerUpgrade upgrade) const {
  const BurgerUpgradeConfig* config = GetConfig(upgrade);
  return config ? config->GetDesc() : "";
}

std::string DataBurgerUpgrade::GetUpgradeIcon(EBurgerUpgrade upgrade) const {
  const std::string* icon = dicUpgradeIcon.TryGet(upgrade);
  return icon ? *icon : "";
}

std::optional<std::string> DataBurgerUpgrade::Validate(const DataBurgerUpgrade& data) {
  for (const auto& [upgrade, config] : data.dicBurgerUpgradeConfig) {
    const std::string where = "dicBurgerUpgradeConfig." + engine::EnumToString(upgrade);
    // GetName and GetDesc build their keys from the row's own field, so a mismatch would show
    // another upgrade's text.
    if (config.upgrade != upgrade) return where + ".upgrade: must be " + engine::EnumToString(upgrade);
    if (config.costValue < 0) return where + ".costValue: must not be negative";
  }
  // The row may be absent; when present, 99 passes and 100 is rejected.
  if (const BurgerUpgradeConfig* faster = data.GetConfig(EBurgerUpgrade::FasterCooking))
    if (faster->effectValue >= 100) return "dicBurgerUpgradeConfig.FasterCooking.effectValue: must be below 100";
  // The message names the tab and the position of the first entry without a row.
  for (const auto& [type, list] : data.dicUpgradeType)
    for (size_t i = 0; i < list.size(); ++i)
      if (!data.GetConfig(list[i]))
        return "dicUpgradeType." + engine::EnumToString(type) + "[" + std::to_string(i) + "]: " +
               engine::EnumToString(list[i]) + " has no row";
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerUpgradeConfig, costType, costValue, upgrade, upgradeType, visualAfter, fameRequire,
                   effectValue)
JSON_RECORD_DEFINE(DataBurgerUpgrade, dicBurgerUpgradeConfig, dicUpgradeType, dicUpgradeIcon, dicUnlockItem)
