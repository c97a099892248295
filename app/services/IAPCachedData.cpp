/*
 * Seeds the purchase counts from the configured packs and answers from the record how many packs
 * were bought in all and whether a store transaction was already granted.
 */
#include "app/services/IAPCachedData.h"

#include <algorithm>

#include "app/startup/ConfigAsset.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

void IAPCachedData::InitFirstTime() {
  for (const auto& [type, config] : ConfigAsset<DataIAP>::Get().dicConfigs) {
    const std::string name = engine::EnumToString(type);
    // A stored count stays: a pack with 3 purchases keeps 3, and a missing one starts at 0.
    if (!dicPackBought.contains(name)) dicPackBought[name] = 0;
  }
}

// Sums every stored entry, including one whose pack is no longer configured: counts 2, 0 and 1
// give 3.
int IAPCachedData::GetTotalPackBought() const {
  int total = 0;
  for (const auto& [name, count] : dicPackBought) total += count;
  return total;
}

bool IAPCachedData::IsTransactionGranted(const std::string& transactionId) const {
  return std::find(lstGrantedTransaction.begin(), lstGrantedTransaction.end(), transactionId) !=
         lstGrantedTransaction.end();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(IAPCachedData, dicPackBought, dicPlacement, lstGrantedTransaction)
