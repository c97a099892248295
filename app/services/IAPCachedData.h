#pragma once
// The store-pack record (key "data_iap"): purchases per pack and where the
// last purchase of each pack was started, and the store transactions already
// granted (so a purchase the store reports again is not granted twice).
#include <cstdint>
#include <string>
#include <vector>

#include "app/services/DataIAP.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct IAPCachedData : IControllerCachedData {
  engine::OrderedMap<std::string, int32_t> dicPackBought;  // pack name -> purchases
  engine::OrderedMap<std::string, std::string> dicPlacement;  // pack name -> placement; "Shop" when missing
  std::vector<std::string> lstGrantedTransaction;             // store transaction ids already granted

  // Adds a 0 count for every configured pack that has none.
  void InitFirstTime() override;
  void OnNewData() override {}

  int GetTotalPackBought() const;
  bool IsTransactionGranted(const std::string& transactionId) const;

  JSON_RECORD_DECL(IAPCachedData)
};
