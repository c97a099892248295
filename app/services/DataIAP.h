#pragma once
// The store packs sold for real money (asset "DataIAP"): each pack's product
// id, shown price, rewards and sale percent, the product id -> pack lookup and
// the promotional packs with the regular pack each stands in for.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/wallet/PackageResource.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

enum class EIAPPackType : int {
  None = 0,
  Gem_Pack_1 = 1,
  Gem_Pack_2 = 2,
  Gem_Pack_3 = 3,
  Gem_Pack_4 = 4,
  Gem_Pack_5 = 5,
  Booster_Pack_1 = 6,
  Booster_Pack_2 = 7,
  Booster_Pack_3 = 8,
  Booster_Pack_4 = 9,
  Booster_Pack_1_1 = 10,
  Booster_Pack_2_1 = 11,
  Booster_Pack_3_1 = 12,
  Booster_Pack_4_1 = 13,
};

struct IAPConfig {
  EIAPPackType packType = EIAPPackType::None;
  std::string packName;
  std::string packID;     // the store's product id
  std::string fakePrice;  // shown when the store gives no price
  std::vector<std::string> lstReward;  // "Kind|Type|Amount"
  int32_t salePercent = 0;

  // A new package of every reward line, same kind and type merged.
  PackageResource GetReward() const;

  JSON_RECORD_DECL(IAPConfig)
};

struct DataIAP {
  static constexpr const char* kAssetName = "DataIAP";

  engine::OrderedMap<EIAPPackType, IAPConfig> dicConfigs;
  engine::OrderedMap<std::string, EIAPPackType> dicId;
  engine::OrderedMap<EIAPPackType, EIAPPackType> dicPromotePack;  // promotional pack -> the regular pack it stands in for
  engine::OrderedMap<EIAPPackType, std::string> dicShopIAPIcon;    // sprite of each pack's cell

  // The pack is the regular pack that the promotion on offer stands in for
  // (its cell is hidden while this holds).
  bool GetPromoted(EIAPPackType packType) const;

  // Every pack keyed under its own type with a product id that leads back to it.
  static std::optional<std::string> Validate(const DataIAP& data);

  JSON_RECORD_DECL(DataIAP)
};
