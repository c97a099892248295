#pragma once
// The link to the app store: registers every pack of DataIAP as a consumable
// product, keeps the store's localized price of each, starts purchases, and
// when the store reports a purchase reports it to attribution and hands it to
// the pack bookkeeping (IAPControllerLocal), which grants the pack. The store
// is told a purchase is complete only once the grant is written; one that
// arrives before the saved data is loaded waits for it, and one of an unknown
// product stays unfinished with the store.
#include <memory>
#include <string>
#include <vector>

#include "app/services/DataIAP.h"
#include "core/Singleton.h"
#include "engine/OrderedMap.h"
#include "platform/Store.h"

class IAPManager : public Singleton<IAPManager> {
 public:
  // Registers the products and starts the store (once per run).
  void InitializePurchasing();
  bool IsInitialized() const { return m_StoreController != nullptr; }
  // Starts the store purchase of the product; nothing before the store has initialised.
  void PurchaseIAP(const std::string& packId);
  // The pack's localized price, or its fakePrice when the store gave none.
  std::string GetPriceString(EIAPPackType packType) const;
  // The product's localized price, or "" when the store gave none.
  std::string GetPriceString(const std::string& packId) const;
  const engine::OrderedMap<std::string, std::string>& DicPriceString() const { return dicPriceString; }

  // ---- the store's listener
  void OnInitialized(const std::vector<platform::Product>& products);
  void OnInitializeFailed(platform::InitializationFailureReason reason);
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message);
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& purchase);
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason);
  void OnPurchaseFailed(const platform::Product& product, const platform::PurchaseFailureDescription& description);
  // Hands the purchase to the bookkeeping; true when it is delivered.
  bool OnPurchaseSuccess(const std::string& packID, const std::string& transactionId);

  // Purchases waiting for the saved data to load.
  size_t WaitingPurchases() const { return waiting_.size(); }

 protected:
  void Update() override;

 private:
  // Grants a purchase and reports it; true when the store may count it complete.
  bool Deliver(const platform::Product& purchase);
  static bool BookkeepingReady();

  std::shared_ptr<platform::IStoreService> m_StoreController;
  engine::OrderedMap<std::string, std::string> dicPriceString;
  std::shared_ptr<platform::IStoreListener> listener_;
  std::vector<platform::Product> waiting_;
};
