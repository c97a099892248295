/*
 * Turns a pack's reward lines into one package, tells whether a pack is the regular counterpart of
 * the promotion the controller currently offers, and checks that the pack, product id and
 * promotion tables agree with each other.
 */
#include "app/services/DataIAP.h"

#include "app/services/IAPControllerLocal.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

PackageResource IAPConfig::GetReward() const {
  PackageResource package;
  for (const std::string& line : lstReward) {
    // A line for which GetResource yields nothing is skipped; the other lines still reach the
    // package.
    if (auto r = GameResource::GetResource(line)) package.AddResource(std::move(r));
  }
  return package;
}

bool DataIAP::GetPromoted(EIAPPackType packType) const {
  const EIAPPackType promoted = IController<IAPControllerLocal>::Instance().promotePack;
  const EIAPPackType* regular = dicPromotePack.TryGet(promoted);
  // False when the offered promotion has no entry in the table. If Booster_Pack_1_1 is offered and
  // mapped to Booster_Pack_1, only Booster_Pack_1 gives true.
  return regular && *regular == packType;
}

std::optional<std::string> DataIAP::Validate(const DataIAP& data) {
  for (const auto& [type, config] : data.dicConfigs) {
    const std::string where = "dicConfigs." + engine::EnumToString(type);
    if (config.packType != type) return where + ".packType: must be " + engine::EnumToString(type);
    if (config.packID.empty()) return where + ".packID: must not be empty";
    // Two packs that share a product id fail here, since dicId can lead that id back to just one
    // of them.
    const EIAPPackType* back = data.dicId.TryGet(config.packID);
    if (!back || *back != type) return "dicId: \"" + config.packID + "\" must lead to " + engine::EnumToString(type);
  }
  for (const auto& [id, type] : data.dicId)
    if (!data.dicConfigs.contains(type)) return "dicId." + id + ": no pack " + engine::EnumToString(type) + " in dicConfigs";
  for (const auto& [promo, regular] : data.dicPromotePack)
    if (!data.dicConfigs.contains(promo))
      return "dicPromotePack." + engine::EnumToString(promo) + ": no such pack in dicConfigs";
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(IAPConfig, packType, packName, packID, fakePrice, lstReward, salePercent)
JSON_RECORD_DEFINE(DataIAP, dicConfigs, dicId, dicPromotePack, dicShopIAPIcon)
