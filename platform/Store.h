#pragma once
// The app store's in-app purchasing: products registered by id, an
// asynchronous initialisation that answers each product's localized price,
// purchases by product id answered through a listener, and acknowledgement of
// delivered purchases. On a phone this is an outside SDK; `LocalStore` stands
// in for it with a local catalogue of prices. A purchase shows a confirmation
// panel (or is answered by a test), then succeeds with a transaction id or
// fails with a reason. A purchase the listener has not completed stays
// unfinished and is delivered again at the next initialisation, as a real
// store does; with a state file this survives restarts.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;  // "$0.99"; empty when the store has no price
  std::string localizedTitle;
  std::string localizedDescription;
  std::string isoCurrencyCode;
  double localizedPrice = 0;
};

struct Product {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string transactionID;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown
};
enum class PurchaseProcessingResult { Complete, Pending };

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

const char* ReasonName(InitializationFailureReason r);
const char* ReasonName(PurchaseFailureReason r);

class IStoreListener {
 public:
  virtual ~IStoreListener() = default;
  virtual void OnInitialized(const std::vector<Product>& products) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
  // Delivers a purchase; Complete acknowledges it, Pending keeps it
  // unfinished until ConfirmPendingPurchase.
  virtual PurchaseProcessingResult ProcessPurchase(const Product& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
};

class IStoreService {
 public:
  virtual ~IStoreService() = default;
  // Answers the listener later: OnInitialized or OnInitializeFailed, then
  // every unfinished purchase through ProcessPurchase.
  virtual void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::vector<Product> Products() const = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Acknowledges a purchase its ProcessPurchase left pending.
  virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// Object names of the confirmation panel.
inline constexpr const char* kStorePanelName = "Store Confirm Panel";
inline constexpr const char* kStoreBuyButtonName = "BtnBuy";
inline constexpr const char* kStoreCancelButtonName = "BtnCancel";

class LocalStore : public IStoreService, public std::enable_shared_from_this<LocalStore> {
 public:
  struct CatalogueEntry {
    std::string id;
    std::string title;
    std::string priceString;  // empty: the store knows the product but shows no price
    double price = 0;
    std::string currency;
  };
  enum class ConfirmMode { Ask, Approve, Decline };
  struct Options {
    // A JSON file {"products": [{"id", "title", "priceString", "price", "currency"}]};
    // products missing from it are unavailable.
    std::optional<std::filesystem::path> catalogueFile;
    // Where unfinished purchases are kept between runs; none keeps them in memory.
    std::optional<std::filesystem::path> stateFile;
    float initSeconds = 0.5f;  // real seconds until the store answers
    // Ask shows the confirmation panel; Approve and Decline answer at once.
    ConfirmMode confirm = ConfirmMode::Ask;
  };
  LocalStore();
  explicit LocalStore(Options options);
  ~LocalStore() override;

  void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) override;
  bool IsInitialized() const override { return initialized_; }
  std::vector<Product> Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const Product& product) override;

  // ---- test and scenario controls
  void SetCatalogue(std::vector<CatalogueEntry> entries) { catalogue_ = std::move(entries); }
  const std::vector<CatalogueEntry>& catalogue() const { return catalogue_; }
  // The next initialisation fails.
  void FailInitialize(InitializationFailureReason reason, std::string message = "");
  // The next approved purchase fails with `reason` instead of succeeding.
  void FailNextPurchase(PurchaseFailureReason reason, std::string message = "");
  void SetConfirmMode(ConfirmMode mode) { options_.confirm = mode; }
  // The player's answer on the confirmation panel.
  void Approve();
  void Decline();
  bool AwaitingConfirmation() const { return !asking_.empty(); }
  // Delivers the last purchase again with the same transaction id (as a store
  // does when it was not sure the delivery arrived).
  void RedeliverLast();
  // Purchases paid for but not yet completed by the listener.
  const std::vector<Product>& Unfinished() const { return unfinished_; }
  const std::string& LastTransactionId() const { return lastDelivered_.transactionID; }
  int DeliveryCount() const { return deliveries_; }

 private:
  void Later(float seconds, std::function<void(LocalStore&)> fn);
  const CatalogueEntry* FindEntry(const std::string& id) const;
  Product* FindProduct(const std::string& id);
  void Decide(bool approved);
  void Deliver(Product purchase);
  void Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message);
  std::string NewTransactionId();
  void ShowPanel(const Product& product);
  void ClosePanel();
  void LoadState();
  void SaveState() const;

  Options options_;
  std::vector<CatalogueEntry> catalogue_;
  std::vector<Product> products_;
  std::weak_ptr<IStoreListener> listener_;
  bool initialized_ = false;
  std::optional<std::pair<InitializationFailureReason, std::string>> initFailure_;
  std::optional<std::pair<PurchaseFailureReason, std::string>> purchaseFailure_;
  std::string asking_;  // product id on the confirmation panel
  engine::Ref<engine::GameObject> panel_;
  std::vector<Product> unfinished_;
  Product lastDelivered_;
  int deliveries_ = 0;
  uint64_t sequence_ = 0;
};

}  // namespace platform
