#pragma once
// The store-pack bookkeeping (key "data_iap", change event
// "EVENT_ON_IAP_CHANGE"): starts pack purchases, grants a pack when the store
// reports its purchase, counts purchases per pack, remembers where each was
// started, and chooses the promotional pack on offer (the lowest one never
// bought). A store transaction is granted once: its id is kept in the record.
#include <string>
#include <vector>

#include "app/services/IAPCachedData.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"

class IIAPController {
 public:
  virtual ~IIAPController() = default;
  virtual int GetPackBought(EIAPPackType packType) const = 0;
  virtual void PurchasePack(EIAPPackType packType, const std::string& placement) = 0;
  virtual bool OnPurchaseSuccess(const std::string& packId, const std::string& transactionID) = 0;
  virtual std::string GetPlacement(EIAPPackType packType) const = 0;
  virtual void SetPlacement(EIAPPackType packType, const std::string& placement) = 0;
  virtual int GetTotalPackBought() const = 0;
};

class IAPControllerLocal : public BaseLocalController<IAPCachedData>,
                           public IController<IAPControllerLocal>,
                           public IIAPController {
 public:
  // The promotional pack on offer; None when every promotion was bought.
  EIAPPackType promotePack = EIAPPackType::None;
  // The promotional packs in ascending order, built once.
  std::vector<EIAPPackType> lstPromotePack;

  std::string KeyData() const override { return "data_iap"; }
  std::string KeyEvent() const override { return "EVENT_ON_IAP_CHANGE"; }
  // Chooses the promotion, then the framework's set-up and save.
  void OnInitSuccess() override;
  // Chooses the promotion again, then the change.
  void OnValueChange() override;

  int GetPackBought(EIAPPackType packType) const override;
  // Asks the store to buy the pack's product, remembers the placement and
  // reports the click. It does not wait for the store.
  void PurchasePack(EIAPPackType packType, const std::string& placement) override;
  // The store reports a purchase of the product. Grants the pack's rewards
  // (with the reward popup), reports it, counts it and writes the record and
  // the wallet at once. A transaction granted before is not granted again; an
  // unknown product id, or a purchase before the saved data is loaded, grants
  // nothing. True when the purchase is delivered (now or before), so the
  // store may count it as complete.
  bool OnPurchaseSuccess(const std::string& packId, const std::string& transactionID) override;
  std::string GetPlacement(EIAPPackType packType) const override;
  void SetPlacement(EIAPPackType packType, const std::string& placement) override;
  int GetTotalPackBought() const override { return cachedData.GetTotalPackBought(); }

  EIAPPackType GetPromotePack() const { return promotePack; }
  void CheckPromotePack();
  bool IsTransactionGranted(const std::string& transactionId) const {
    return cachedData.IsTransactionGranted(transactionId);
  }
  // The record has been loaded in this run.
  bool Loaded() const { return firstTimeInited; }

 private:
  bool promoteListBuilt_ = false;
};
