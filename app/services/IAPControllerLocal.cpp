/*
 * Starts pack purchases, grants them when the store reports them, and keeps the promotion on offer
 * in step with the purchase counts. PurchasePack hands the product id to the store manager and
 * records the placement. The grant comes through OnPurchaseSuccess, which pays out, raises the
 * count, keeps the transaction id and writes both the record and the wallet. Changes to placements
 * and counts pass through OnValueChange, which picks the promotion again before the base class
 * handles the change.
 */
#include "app/services/IAPControllerLocal.h"

#include <algorithm>

#include "app/quests/AchievementController.h"
#include "app/AppHooks.h"
#include "app/startup/ConfigAsset.h"
#include "app/services/IAPManager.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "engine/Enum.h"
#include "engine/Log.h"

namespace {
const DataIAP& Data() { return ConfigAsset<DataIAP>::Get(); }
AchievementController& Achievements() { return IController<AchievementController>::Instance(); }
}  // namespace

void IAPControllerLocal::OnInitSuccess() {
  // Comes first so that promotePack is already chosen while the base set-up runs.
  CheckPromotePack();
  BaseDataController::OnInitSuccess();
}

void IAPControllerLocal::OnValueChange() {
  // Renewed before the base call, so code run by that call sees the promotion that fits the new
  // counts.
  CheckPromotePack();
  BaseDataController::OnValueChange();
}

void IAPControllerLocal::CheckPromotePack() {
  // The list depends on the configuration alone and is built once; the purchase counts change, so
  // the choice below is made on every call.
  if (!promoteListBuilt_) {
    promoteListBuilt_ = true;
    lstPromotePack.clear();
    for (const auto& [promo, regular] : Data().dicPromotePack) lstPromotePack.push_back(promo);
    std::sort(lstPromotePack.begin(), lstPromotePack.end(),
              [](EIAPPackType a, EIAPPackType b) { return static_cast<int>(a) < static_cast<int>(b); });
  }
  promotePack = EIAPPackType::None;
  // The lowest-numbered pack without a purchase wins: with packs 10, 11 and 12 bought 1, 0 and 0
  // times, the offer is 11. When all were bought, the None set above remains.
  for (EIAPPackType pack : lstPromotePack) {
    if (GetPackBought(pack) == 0) {
      promotePack = pack;
      break;
    }
  }
}

int IAPControllerLocal::GetPackBought(EIAPPackType packType) const {
  // Counts are keyed by the enum's text, not its number, so a changed text would no longer find
  // the stored count and the pack would read as 0.
  const int32_t* n = cachedData.dicPackBought.TryGet(engine::EnumToString(packType));
  return n ? *n : 0;
}

std::string IAPControllerLocal::GetPlacement(EIAPPackType packType) const {
  const std::string* p = cachedData.dicPlacement.TryGet(engine::EnumToString(packType));
  return p ? *p : "Shop";
}

void IAPControllerLocal::SetPlacement(EIAPPackType packType, const std::string& placement) {
  cachedData.dicPlacement[engine::EnumToString(packType)] = placement;
  OnValueChange();
}

void IAPControllerLocal::PurchasePack(EIAPPackType packType, const std::string& placement) {
  const IAPConfig* config = Data().dicConfigs.TryGet(packType);
  if (!config) {
    engine::Log::Error("Purchase of pack " + engine::EnumToString(packType) + ": no such pack in DataIAP");
    return;
  }
  // Without a store manager no purchase starts, but the placement and the click are still
  // recorded.
  if (IAPManager* store = IAPManager::Instance()) store->PurchaseIAP(config->packID);
  SetPlacement(packType, placement);
  AppServices::Analytics().LogEventByParameters(
      "iap_click", {{"level", std::to_string(Achievements().GetProgress(EQuestAction::DayCompleted) + 1)},
                    {"order_id", std::to_string(Achievements().GetOrderId() + 1)},
                    {"placement", placement},
                    {"pack_id", config->packID},
                    {"pack_name", engine::EnumToString(packType)},
                    {"day_retention", Achievements().GetProgress(EQuestAction::Login)}});
}

bool IAPControllerLocal::OnPurchaseSuccess(const std::string& packId, const std::string& transactionID) {
  // Looks up product id to pack, then pack to config; a miss in either step leaves config null, so
  // one test covers both.
  const EIAPPackType* found = Data().dicId.TryGet(packId);
  const IAPConfig* config = found ? Data().dicConfigs.TryGet(*found) : nullptr;
  if (!config) {
    engine::Log::Error("Purchase of unknown product \"" + packId + "\" (transaction " + transactionID +
                       "): nothing granted");
    return false;
  }
  // An empty transaction id is neither tested here nor stored below, because it cannot tell one
  // purchase from another.
  if (!transactionID.empty() && IsTransactionGranted(transactionID)) {
    engine::Log::Warning("Purchase of \"" + packId + "\" (transaction " + transactionID +
                         ") was granted before: not granted again");
    return true;
  }
  PlayerResourceLocal& wallet = IController<PlayerResourceLocal>::Instance();
  // Tested before anything is paid out, so a refusal leaves the wallet and the counts unchanged
  // and the purchase can still be granted later.
  if (!Loaded() || !wallet.firstTimeInited) {
    engine::Log::Error("Purchase of \"" + packId + "\" arrived before the saved data was loaded: not granted yet");
    return false;
  }
  const EIAPPackType packType = *found;
  // Must be read before the count is raised below; after that the total is at least 1.
  const bool isFirst = GetTotalPackBought() == 0;
  config->GetReward().ReceiveAndShow(EResourceFrom::IAP);
  AppServices::Analytics().LogEventByParameters(
      "iap_click", {{"level", std::to_string(Achievements().GetProgress(EQuestAction::DayCompleted) + 1)},
                    {"order_id", std::to_string(Achievements().GetOrderId() + 1)},
                    {"placement", GetPlacement(packType)},
                    {"pack_id", packId},
                    {"pack_name", engine::EnumToString(packType)},
                    {"day_retention", std::to_string(Achievements().GetProgress(EQuestAction::Login))},
                    {"winstreak", IController<PlayerInfoController>::Instance().GetWinStreak()},
                    {"isfirst", isFirst}});
  cachedData.dicPackBought[engine::EnumToString(packType)] += 1;
  if (!transactionID.empty()) cachedData.lstGrantedTransaction.push_back(transactionID);
  // Comes after the count is raised, so a promotion just bought makes way for the next: once pack
  // 10 is bought, 11 is offered if it has no purchase.
  OnValueChange();
  // Written now: the store counts the purchase as delivered once this returns.
  SaveData();
  // Cleared once the data has been written directly; the wallet is treated the same way.
  waitSaveData = false;
  wallet.SaveData();
  wallet.waitSaveData = false;
  return true;
}
