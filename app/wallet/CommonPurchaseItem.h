#pragma once
// A price in one common resource: the base of the shop cells and of the
// decoration and upgrade rows.
#include <cstdint>

#include "app/wallet/GameResource.h"
#include "engine/JsonFwd.h"

struct CommonPurchaseItem {
  ECommonResource costType = ECommonResource::Coin;
  int32_t costValue = 0;

  JSON_RECORD_DECL(CommonPurchaseItem)
};
