/*
 * Connects the platform store to the pack bookkeeping: it registers the configured products,
 * caches their prices, starts purchases and delivers what the store reports. InitializePurchasing
 * has to come first, since the store controller is set only when the store reports success and
 * purchase requests before that do nothing. Store calls arrive through a listener that forwards
 * them while the manager still exists. ProcessPurchase delivers at once when the saved data is
 * ready; otherwise it answers Pending and parks the purchase in waiting_, which Update later
 * empties. Both routes run Deliver.
 */
#include "app/services/IAPManager.h"

#include <algorithm>
#include <charconv>

#include "app/startup/ConfigAsset.h"
#include "app/services/IAPControllerLocal.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "engine/Log.h"
#include "platform/Services.h"

namespace {

// Forwards the store's calls to the manager while it lives.
class StoreListener : public platform::IStoreListener {
 public:
  explicit StoreListener(IAPManager* m) : manager_(m) {}
  void OnInitialized(const std::vector<platform::Product>& products) override {
    if (IAPManager* m = manager_.Get()) m->OnInitialized(products);
  }
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) override {
    IAPManager* m = manager_.Get();
    if (!m) return;
    // Without a message the shorter overload is used, so the log has no empty "More details" part.
    if (message.empty()) m->OnInitializeFailed(reason);
    else m->OnInitializeFailed(reason, message);
  }
  platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& purchase) override {
    IAPManager* m = manager_.Get();
    // With the manager gone nothing can grant the purchase, so the answer is Pending; Complete
    // would tell the store it had been delivered.
    return m ? m->ProcessPurchase(purchase) : platform::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override {
    if (IAPManager* m = manager_.Get()) m->OnPurchaseFailed(product, reason);
  }
  void OnPurchaseFailed(const platform::Product& product,
                        const platform::PurchaseFailureDescription& description) override {
    if (IAPManager* m = manager_.Get()) m->OnPurchaseFailed(product, description);
  }

 private:
  engine::Ref<IAPManager> manager_;
};

// The decimal price as the store writes it ("0.99", "4.99", "0").
std::string DecimalText(double v) {
  char buf[64];
  // to_chars ignores the locale and writes the shortest digits that read back as the same double,
  // so 4.99 gives "4.99". It adds no terminator, hence the end taken from res.ptr, and 64 bytes
  // hold any double in this form.
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, res.ptr);
}

}  // namespace

void IAPManager::InitializePurchasing() {
  // listener_ doubles as the mark that initialisation was started, so a second call neither
  // registers the products again nor replaces the listener.
  if (listener_) return;
  std::vector<platform::ProductDefinition> products;
  for (const auto& [type, config] : ConfigAsset<DataIAP>::Get().dicConfigs)
    products.push_back({config.packID, platform::ProductType::Consumable});
  listener_ = std::make_shared<StoreListener>(this);
  platform::Services::Store().Initialize(std::move(products), listener_);
}

void IAPManager::OnInitialized(const std::vector<platform::Product>& products) {
  engine::Log::Info("In-App Purchasing successfully initialized");
  m_StoreController = platform::Services::StoreShared();
  // Keyed by product id, so a later report for the same product overwrites its price.
  for (const auto& p : products) dicPriceString[p.definition.id] = p.metadata.localizedPriceString;
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
  engine::Log::Error(std::string("Purchasing failed to initialize. Reason: ") + platform::ReasonName(reason) + ".");
}

void IAPManager::OnInitializeFailed(platform::InitializationFailureReason reason, const std::string& message) {
  engine::Log::Error(std::string("Purchasing failed to initialize. Reason: ") + platform::ReasonName(reason) + "." +
                     " More details: " + message);
}

void IAPManager::PurchaseIAP(const std::string& packId) {
  if (m_StoreController) m_StoreController->InitiatePurchase(packId);
}

// The store's localised price wins; fakePrice fills in while the store has reported no price or an
// empty one. A pack missing from the configuration gives an empty string.
std::string IAPManager::GetPriceString(EIAPPackType packType) const {
  const IAPConfig* config = ConfigAsset<DataIAP>::Get().dicConfigs.TryGet(packType);
  if (!config) return "";
  std::string price = GetPriceString(config->packID);
  return price.empty() ? config->fakePrice : price;
}

// Gives an empty string for an id without a cached price, which the overload above relies on to
// choose fakePrice.
std::string IAPManager::GetPriceString(const std::string& packId) const {
  const std::string* price = dicPriceString.TryGet(packId);
  return price ? *price : "";
}

bool IAPManager::BookkeepingReady() {
  // While the saved data is cleared and loaded again (the game manager is not
  // initialised), a grant would write the old records back.
  if (GameManager* gm = GameManager::Instance(); gm && !gm->Initilized()) return false;
  // These are the same two conditions the controller's OnPurchaseSuccess demands, so a purchase
  // that passes here is not refused there for unloaded data. Without a GameManager instance they
  // alone decide.
  return IController<IAPControllerLocal>::Instance().Loaded() &&
         IController<PlayerResourceLocal>::Instance().firstTimeInited;
}

platform::PurchaseProcessingResult IAPManager::ProcessPurchase(const platform::Product& purchase) {
  if (!BookkeepingReady()) {
    // The store delivered it before the saved data was loaded: kept for then.
    const bool known = std::any_of(waiting_.begin(), waiting_.end(), [&](const platform::Product& p) {
      // A purchase reported again while it waits must not be queued twice. Transaction id and
      // product id together identify it, so two products with equal transaction ids still get an
      // entry each.
      return p.transactionID == purchase.transactionID && p.definition.id == purchase.definition.id;
    });
    if (!known) waiting_.push_back(purchase);
    return platform::PurchaseProcessingResult::Pending;
  }
  return Deliver(purchase) ? platform::PurchaseProcessingResult::Complete : platform::PurchaseProcessingResult::Pending;
}

bool IAPManager::Deliver(const platform::Product& purchase) {
  const std::string& id = purchase.definition.id;
  IAPControllerLocal& bookkeeping = IController<IAPControllerLocal>::Instance();
  // Tested before the attribution event below, so a transaction reported again does not count its
  // revenue twice. Returning true lets the store finish it.
  if (!purchase.transactionID.empty() && bookkeeping.IsTransactionGranted(purchase.transactionID)) {
    engine::Log::Warning("Purchase of \"" + id + "\" (transaction " + purchase.transactionID +
                         ") was granted before: completed without granting it again");
    return true;
  }
  // The controller makes the same test, but only after the revenue event would have gone out; here
  // an unknown product is refused before that.
  if (!ConfigAsset<DataIAP>::Get().dicId.contains(id)) {
    engine::Log::Error("Purchase of unknown product \"" + id + "\" (transaction " + purchase.transactionID +
                       "): nothing granted, left unfinished with the store");
    return false;
  }
  // Values go out as text: a localizedPrice of 4.99 is sent as "4.99", and the quantity is fixed
  // at "1".
  platform::Services::Attribution().SendEvent("af_purchase",
                                              {{"af_revenue", DecimalText(purchase.metadata.localizedPrice)},
                                               {"af_currency", purchase.metadata.isoCurrencyCode},
                                               {"af_content_id", id},
                                               {"af_quantity", "1"}});
  if (!OnPurchaseSuccess(id, purchase.transactionID)) return false;
  engine::Log::Info("Purchase Complete - Product: " + id);
  return true;
}

bool IAPManager::OnPurchaseSuccess(const std::string& packID, const std::string& transactionId) {
  return IController<IAPControllerLocal>::Instance().OnPurchaseSuccess(packID, transactionId);
}

void IAPManager::Update() {
  if (waiting_.empty() || !BookkeepingReady()) return;
  // Moved out before the loop, so a purchase queued during a delivery lands in waiting_ and not in
  // the vector being walked. The clear() then gives the moved-from vector a definite empty state.
  std::vector<platform::Product> ready = std::move(waiting_);
  waiting_.clear();
  // These purchases were answered with Pending, so each delivered one needs an explicit
  // confirmation to the store. One that Deliver refuses is not confirmed.
  for (const auto& purchase : ready)
    if (Deliver(purchase) && m_StoreController) m_StoreController->ConfirmPendingPurchase(purchase);
}

// Logging is enough here: PurchaseIAP keeps no state about a running purchase, so this class has
// nothing to undo.
void IAPManager::OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) {
  engine::Log::Info("Purchase failed - Product: '" + product.definition.id +
                    "', PurchaseFailureReason: " + platform::ReasonName(reason));
}

// Takes the reason from the description and adds the store's own message; as above, no state
// changes.
void IAPManager::OnPurchaseFailed(const platform::Product& product,
                                  const platform::PurchaseFailureDescription& description) {
  engine::Log::Info("Purchase failed - Product: '" + product.definition.id + "'," + " Purchase failure reason: " +
                    platform::ReasonName(description.reason) + "," + " Purchase failure details: " +
                    description.message);
}
