/*
 * Simulates a store: it offers catalogue products, asks for confirmation and reports the outcome
 * to a listener. Initialize builds products_ and delivers leftovers again; InitiatePurchase marks
 * the request in asking_, and Decide settles it. An approved purchase is saved in unfinished_,
 * passed to the listener by Deliver, and removed by ConfirmPendingPurchase. Delayed steps go
 * through Later, which works only if a shared_ptr owns the store.
 */
#include "platform/Store.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Timers.h"
#include "engine/WallClock.h"
#include "platform/LocalPanels.h"

namespace platform {

namespace {
constexpr int kStorePanelOrder = 32500;

// A problem with the file as a whole gives an empty catalogue, while a bad entry costs only that
// entry. Each case is logged with its position, such as products[2].
std::vector<LocalStore::CatalogueEntry> ReadCatalogue(const std::filesystem::path& file) {
  std::vector<LocalStore::CatalogueEntry> out;
  std::ifstream in(file);
  const std::string where = file.filename().string();
  if (!in) {
    engine::Log::Error("Store catalogue " + file.string() + " could not be opened; no product has a price");
    return out;
  }
  engine::Json j;
  try {
    j = engine::Json::parse(in);
  } catch (const std::exception& e) {
    engine::Log::Error(where + ": not JSON (" + e.what() + "); no product has a price");
    return out;
  }
  if (!j.is_object() || !j.contains("products") || !j["products"].is_array()) {
    engine::Log::Error(where + ": products: expected an array; no product has a price");
    return out;
  }
  const auto& products = j["products"];
  for (size_t i = 0; i < products.size(); ++i) {
    const auto& p = products[i];
    const std::string at = where + ": products[" + std::to_string(i) + "]";
    // The tests run left to right, and each relies on the one before: p is const, so [] can't add
    // a missing key, and contains must come first.
    if (!p.is_object() || !p.contains("id") || !p["id"].is_string() || p["id"].get<std::string>().empty()) {
      engine::Log::Error(at + ".id: expected a product id; entry skipped");
      continue;
    }
    LocalStore::CatalogueEntry e;
    e.id = p["id"].get<std::string>();
    // A missing or null field counts as fine and leaves the entry's initial value. Only a wrong
    // type returns false, and the caller then skips the entry at the first such field.
    auto text = [&](const char* key, std::string& field) {
      if (!p.contains(key) || p[key].is_null()) return true;
      if (!p[key].is_string()) {
        engine::Log::Error(at + "." + key + ": expected a text; entry skipped");
        return false;
      }
      field = p[key].get<std::string>();
      return true;
    };
    if (!text("title", e.title) || !text("priceString", e.priceString) || !text("currency", e.currency)) continue;
    if (p.contains("price") && !p["price"].is_null()) {
      if (!p["price"].is_number()) {
        engine::Log::Error(at + ".price: expected a number; entry skipped");
        continue;
      }
      e.price = p["price"].get<double>();
    }
    out.push_back(std::move(e));
  }
  return out;
}
}  // namespace

const char* ReasonName(InitializationFailureReason r) {
  switch (r) {
    case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

const char* ReasonName(PurchaseFailureReason r) {
  switch (r) {
    case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown: return "Unknown";
  }
  return "Unknown";
}

LocalStore::LocalStore() : LocalStore(Options{}) {}

// Unfinished purchases are only loaded here; they wait for Initialize, which brings the listener
// they are delivered to.
LocalStore::LocalStore(Options options) : options_(std::move(options)) {
  if (options_.catalogueFile) catalogue_ = ReadCatalogue(*options_.catalogueFile);
  LoadState();
}

// The panel's overlay survives scene loads, so it has to be removed with the store. Without a
// current runtime, the panel is left alone.
LocalStore::~LocalStore() {
  if (engine::Runtime::CurrentOrNull())
    if (auto* p = panel_.Get()) engine::Destroy(p);
}

// Runs fn later if the store still exists then, and keeps it alive while fn runs. The closure gets
// the store as an argument, so no callback holds a raw this. Without a current runtime fn runs at
// once, inside the caller, so callers must set their state before calling this. It can't be used
// from the constructor, where weak_from_this is still empty.
void LocalStore::Later(float seconds, std::function<void(LocalStore&)> fn) {
  std::weak_ptr<LocalStore> weak = weak_from_this();
  auto run = [weak, fn = std::move(fn)] {
    if (auto s = weak.lock()) fn(*s);
  };
  if (engine::Runtime::CurrentOrNull()) engine::Timers::After(seconds, std::move(run), engine::TimeKind::Real);
  else run();
}

const LocalStore::CatalogueEntry* LocalStore::FindEntry(const std::string& id) const {
  for (const auto& e : catalogue_)
    if (e.id == id) return &e;
  return nullptr;
}

// The pointer goes into products_ and is invalid once Initialize rebuilds that list, so a delayed
// step copies the product or looks it up again.
Product* LocalStore::FindProduct(const std::string& id) {
  for (auto& p : products_)
    if (p.definition.id == id) return &p;
  return nullptr;
}

// Applies to one initialization only; a second call before that replaces the first.
void LocalStore::FailInitialize(InitializationFailureReason reason, std::string message) {
  initFailure_ = std::make_pair(reason, std::move(message));
}

// Used up by the next approved purchase. Requests that are refused or cancelled before that leave
// it in place.
void LocalStore::FailNextPurchase(PurchaseFailureReason reason, std::string message) {
  purchaseFailure_ = std::make_pair(reason, std::move(message));
}

// The listener is held weakly and looked up when the delayed step runs, so the caller must keep it
// alive. A later call replaces it for purchases too.
void LocalStore::Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) {
  listener_ = std::move(listener);
  Later(options_.initSeconds, [products = std::move(products)](LocalStore& s) {
    auto l = s.listener_.lock();
    if (s.initFailure_) {
      auto failure = *s.initFailure_;
      // Cleared before the listener is told, so a retry made from the callback isn't failed again
      // by the same setting.
      s.initFailure_.reset();
      if (l) l->OnInitializeFailed(failure.first, failure.second);
      return;
    }
    s.products_.clear();
    for (const auto& def : products) {
      Product p;
      p.definition = def;
      // A product without a catalogue entry is still listed, but with no price or title filled in.
      if (const CatalogueEntry* e = s.FindEntry(def.id)) {
        p.availableToPurchase = true;
        p.metadata.localizedPriceString = e->priceString;
        p.metadata.localizedTitle = e->title;
        p.metadata.isoCurrencyCode = e->currency;
        p.metadata.localizedPrice = e->price;
      }
      s.products_.push_back(std::move(p));
    }
    // Set before the callback, so the listener may start a purchase from inside OnInitialized.
    s.initialized_ = true;
    if (l) l->OnInitialized(s.products_);
    // Loops over a copy because Deliver can erase from unfinished_ when the listener completes a
    // purchase.
    for (Product p : std::vector<Product>(s.unfinished_)) {
      // A purchase loaded from disk carries just its ids, so the current product details are
      // filled in around the saved transaction ID. One whose product is no longer offered is
      // delivered as it was loaded.
      if (Product* known = s.FindProduct(p.definition.id)) {
        const std::string tx = p.transactionID;
        p = *known;
        p.transactionID = tx;
        p.hasReceipt = true;
      }
      s.Deliver(std::move(p));
    }
  });
}

// Reports through Later, looking up the product at that moment. An unknown id gives a bare product
// holding only that id. An empty message selects the overload that takes the reason alone.
void LocalStore::Fail(const std::string& productId, PurchaseFailureReason reason, const std::string& message) {
  Later(0, [productId, reason, message](LocalStore& s) {
    auto l = s.listener_.lock();
    if (!l) return;
    Product p;
    if (Product* known = s.FindProduct(productId)) p = *known;
    else p.definition.id = productId;
    if (message.empty()) l->OnPurchaseFailed(p, reason);
    else l->OnPurchaseFailed(p, PurchaseFailureDescription{productId, reason, message});
  });
}

// The checks have a fixed order that decides the reason: while one purchase is being asked about,
// a request for an unknown product reports ExistingPurchasePending, not ProductUnavailable.
void LocalStore::InitiatePurchase(const std::string& productId) {
  if (!initialized_) {
    Fail(productId, PurchaseFailureReason::PurchasingUnavailable, "");
    return;
  }
  if (!asking_.empty()) {
    Fail(productId, PurchaseFailureReason::ExistingPurchasePending, "");
    return;
  }
  Product* product = FindProduct(productId);
  if (!product || !product->availableToPurchase) {
    Fail(productId, PurchaseFailureReason::ProductUnavailable, "");
    return;
  }
  // Must come before the switch: without a runtime Later runs Decide immediately, and Decide
  // ignores the call when asking_ is empty.
  asking_ = productId;
  switch (options_.confirm) {
    case ConfirmMode::Ask: ShowPanel(*product); break;
    case ConfirmMode::Approve: Later(0, [](LocalStore& s) { s.Decide(true); }); break;
    case ConfirmMode::Decline: Later(0, [](LocalStore& s) { s.Decide(false); }); break;
  }
}

void LocalStore::Approve() {
  if (!asking_.empty()) Decide(true);
}

void LocalStore::Decline() {
  if (!asking_.empty()) Decide(false);
}

// The single end point for panel buttons, direct calls and automatic modes. The first decision
// clears asking_, so a second press does nothing.
void LocalStore::Decide(bool approved) {
  if (asking_.empty()) return;
  // Copied before clearing, as the id is still needed below, and cleared before any report so that
  // the listener can request another purchase.
  const std::string id = asking_;
  asking_.clear();
  ClosePanel();
  if (!approved) {
    Fail(id, PurchaseFailureReason::UserCancelled, "The player cancelled the purchase.");
    return;
  }
  if (purchaseFailure_) {
    auto failure = *purchaseFailure_;
    purchaseFailure_.reset();
    Fail(id, failure.first, failure.second);
    return;
  }
  Product* known = FindProduct(id);
  if (!known) return;
  Product purchase = *known;
  purchase.transactionID = NewTransactionId();
  purchase.hasReceipt = true;
  // Saved before delivery: if the program stops before the listener has finished, the next
  // Initialize delivers the purchase again.
  unfinished_.push_back(purchase);
  SaveState();
  Later(0, [purchase](LocalStore& s) { s.Deliver(purchase); });
}

// Without a living listener the purchase simply stays in unfinished_ and isn't counted. A listener
// that doesn't answer Complete has to call ConfirmPendingPurchase itself later.
void LocalStore::Deliver(Product purchase) {
  auto l = listener_.lock();
  if (!l) return;
  ++deliveries_;
  // Stored before the listener is called, so RedeliverLast already works from inside
  // ProcessPurchase.
  lastDelivered_ = purchase;
  if (l->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete) ConfirmPendingPurchase(purchase);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
  const auto before = unfinished_.size();
  // Matching by transaction keeps two purchases of the same product apart. Confirming one twice
  // removes nothing the second time and skips the write.
  std::erase_if(unfinished_, [&](const Product& p) { return p.transactionID == product.transactionID; });
  if (unfinished_.size() != before) SaveState();
}

// Sends the same transaction ID again, even if it was already confirmed, and doesn't put it back
// in unfinished_. The listener therefore sees a true duplicate.
void LocalStore::RedeliverLast() {
  if (lastDelivered_.transactionID.empty()) return;
  Later(0, [purchase = lastDelivered_](LocalStore& s) { s.Deliver(purchase); });
}

std::string LocalStore::NewTransactionId() {
  // Unique across runs: the time, a counter and a random part.
  static std::random_device device;
  std::uniform_int_distribution<uint32_t> draw;
  // Eight hexadecimal digits and the terminator: a draw of 42 becomes "0000002a".
  char nonce[9];
  std::snprintf(nonce, sizeof nonce, "%08x", draw(device));
  return "LOCAL." + std::to_string(engine::Clock::UtcNowSeconds()) + "." + std::to_string(++sequence_) + "." + nonce;
}

void LocalStore::ShowPanel(const Product& product) {
  using namespace panels;
  // Keeps at most one panel open, since panel_ can track only one.
  ClosePanel();
  engine::GameObject* root = MakeOverlay(kStorePanelName, kStorePanelOrder);
  MakeFill("Dim", root, engine::Color(0, 0, 0, 0.6f));
  engine::GameObject* box = MakeBox("Box", root, {0, 0}, {820, 620}, engine::Color::FromHex("#FFF8E7"));
  const engine::Color ink = engine::Color::FromHex("#4A2C1A");
  MakeLabel("Title", box, {0, 220}, {760, 90}, "Confirm purchase", 56, ink);
  const std::string title = product.metadata.localizedTitle.empty() ? product.definition.id : product.metadata.localizedTitle;
  MakeLabel("Product", box, {0, 90}, {760, 80}, title, 44, ink);
  const std::string price =
      product.metadata.localizedPriceString.empty() ? "Price unavailable" : product.metadata.localizedPriceString;
  MakeLabel("Price", box, {0, -10}, {760, 80}, price, 48, ink);
  // The buttons hold the store weakly, so an open panel doesn't keep it alive, and a press after
  // it is gone does nothing.
  std::weak_ptr<LocalStore> weak = weak_from_this();
  MakeButton(kStoreBuyButtonName, box, {-190, -200}, {320, 130}, engine::Color::FromHex("#4CAF50"), "Buy", [weak] {
    if (auto s = weak.lock()) s->Approve();
  });
  MakeButton(kStoreCancelButtonName, box, {190, -200}, {320, 130}, engine::Color::FromHex("#9E9E9E"), "Cancel",
             [weak] {
               if (auto s = weak.lock()) s->Decline();
             });
  panel_ = engine::Ref<engine::GameObject>(root);
}

void LocalStore::ClosePanel() {
  if (auto* p = panel_.Get()) engine::Destroy(p);
  panel_.Reset();
}

// No file means no unfinished purchases and isn't an error. Loading is all or nothing: one entry
// without its id or transactionID throws, and the entries read before it are dropped too.
void LocalStore::LoadState() {
  if (!options_.stateFile) return;
  std::ifstream in(*options_.stateFile);
  if (!in) return;
  try {
    engine::Json j = engine::Json::parse(in);
    for (const auto& u : j.at("unfinished")) {
      Product p;
      p.definition.id = u.at("id").get<std::string>();
      p.transactionID = u.at("transactionID").get<std::string>();
      p.hasReceipt = true;
      unfinished_.push_back(std::move(p));
    }
  } catch (const std::exception& e) {
    unfinished_.clear();
    engine::Log::Error("Store state " + options_.stateFile->string() + " could not be read (" + e.what() +
                       "); no unfinished purchase is delivered again");
  }
}

// Writes the whole list each time, replacing the old content, so confirming the last purchase
// leaves an empty list in the file. Only the two ids are kept; Initialize restores the rest from
// the catalogue. A failed write is logged, and the list in memory stays valid.
void LocalStore::SaveState() const {
  if (!options_.stateFile) return;
  engine::Json list = engine::Json::array();
  for (const auto& p : unfinished_) list.push_back({{"id", p.definition.id}, {"transactionID", p.transactionID}});
  std::error_code ec;
  std::filesystem::create_directories(options_.stateFile->parent_path(), ec);
  std::ofstream out(*options_.stateFile, std::ios::trunc);
  if (out) out << engine::Json{{"unfinished", list}}.dump() << '\n';
  else engine::Log::Error("Store state " + options_.stateFile->string() + " could not be written");
}

}  // namespace platform
