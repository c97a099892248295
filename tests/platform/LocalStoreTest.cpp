/*
 * Drives the local store through initialisation, purchase, failure, redelivery and catalogue
 * loading, and reads the outcome from a listener that logs its callbacks. The store answers on
 * later frames of the headless runner, so the purchase tests make a request, step the runner and
 * only then look at the log. Init brings a store to its ready state and empties the log, which
 * lets a test compare just what its own steps cause. Data that has to outlive a store goes through
 * a state file in a temporary directory of the process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "platform/Store.h"
#include "tests/support/engine/UiTap.h"

using platform::LocalStore;
using platform::PurchaseFailureReason;
using platform::PurchaseProcessingResult;

namespace {

// Records what the store tells it; answers purchases with `answer`.
class Listener : public platform::IStoreListener {
 public:
  void OnInitialized(const std::vector<platform::Product>& p) override {
    products = p;
    log.push_back("initialized");
  }
  void OnInitializeFailed(platform::InitializationFailureReason r, const std::string& m) override {
    log.push_back(std::string("init failed ") + platform::ReasonName(r) + " " + m);
  }
  // The returned answer decides what becomes of the transaction: Complete finishes it, Pending
  // leaves it in the store's Unfinished list until it is confirmed, or delivered again and
  // completed.
  PurchaseProcessingResult ProcessPurchase(const platform::Product& p) override {
    purchases.push_back(p);
    log.push_back("purchase " + p.definition.id);
    return answer;
  }
  // The two overloads log differently: only the one with a description adds ": " and a message, so
  // the expected strings in the tests also show which overload the store called.
  void OnPurchaseFailed(const platform::Product& p, PurchaseFailureReason r) override {
    log.push_back("failed " + p.definition.id + " " + platform::ReasonName(r));
  }
  void OnPurchaseFailed(const platform::Product& p, const platform::PurchaseFailureDescription& d) override {
    log.push_back("failed " + p.definition.id + " " + platform::ReasonName(d.reason) + ": " + d.message);
  }
  std::vector<platform::Product> products, purchases;
  std::vector<std::string> log;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
};

struct LocalStoreFixture : ::testing::Test {
  LocalStoreFixture() {
    // Members are constructed before this body runs, so the runner's runtime already exists to
    // receive the object.
    engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    dir = std::filesystem::temp_directory_path() / ("cg-store-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
  }
  ~LocalStoreFixture() override {
    std::filesystem::remove_all(dir);
  }
  std::shared_ptr<LocalStore> Make(LocalStore::Options o = {}) {
    auto s = std::make_shared<LocalStore>(o);
    // The second entry has an empty price string. Init also requests "not_sold", which is absent
    // here, so three requested products meet two catalogue entries.
    s->SetCatalogue({{"gem_1", "Gems", "$0.99", 0.99, "USD"}, {"no_price", "Mystery", "", 0, ""}});
    return s;
  }
  void Init(LocalStore& s) {
    s.Initialize({{"gem_1"}, {"no_price"}, {"not_sold"}}, listener);
    runner.RunSeconds(0.5f);
    // A failed assertion returns from Init only, not from the calling test, and leaves the log as
    // it was.
    ASSERT_TRUE(s.IsInitialized());
    listener->log.clear();
  }
  engine::HeadlessRunner runner;
  std::shared_ptr<Listener> listener = std::make_shared<Listener>();
  std::filesystem::path dir;
};

TEST_F(LocalStoreFixture, AnswersPricesAfterItsInitialisation) {
  auto store = Make();
  store->Initialize({{"gem_1"}, {"no_price"}, {"not_sold"}}, listener);
  // Initialize only starts the work: the listener hears nothing until frames have run.
  EXPECT_FALSE(store->IsInitialized());
  EXPECT_TRUE(listener->log.empty());
  runner.RunSeconds(0.5f);
  // One product comes back per requested id, in request order. The id the catalogue lacks is
  // included but not available, while an empty price string does not stop a product from being
  // available.
  ASSERT_EQ(listener->products.size(), 3u);
  EXPECT_EQ(listener->products[0].metadata.localizedPriceString, "$0.99");
  EXPECT_EQ(listener->products[0].metadata.isoCurrencyCode, "USD");
  EXPECT_TRUE(listener->products[1].availableToPurchase);
  EXPECT_EQ(listener->products[1].metadata.localizedPriceString, "");
  EXPECT_FALSE(listener->products[2].availableToPurchase);
}

TEST_F(LocalStoreFixture, ConfirmedPurchaseSucceedsWithATransactionId) {
  auto store = Make();
  Init(*store);
  store->InitiatePurchase("gem_1");
  runner.Step();
  // With the default options the store asks the player, so after one step the purchase waits here
  // with its panel open.
  ASSERT_TRUE(store->AwaitingConfirmation());
  engine::GameObject* panel = runner.runtime().FindObject(platform::kStorePanelName);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Find("Box/Price")->GetComponent<engine::ui::Text>()->text(), "$0.99");
  ASSERT_TRUE(uitap::Tap(platform::kStoreBuyButtonName));
  runner.Step();
  ASSERT_EQ(listener->purchases.size(), 1u);
  EXPECT_EQ(listener->purchases[0].definition.id, "gem_1");
  EXPECT_FALSE(listener->purchases[0].transactionID.empty());
  EXPECT_TRUE(listener->purchases[0].hasReceipt);
  EXPECT_TRUE(store->Unfinished().empty()) << "completed by the listener";
  // The panel is gone by the end of the same step that delivered the purchase.
  EXPECT_EQ(runner.runtime().FindObject(platform::kStorePanelName), nullptr);
  // Each purchase has its own transaction.
  store->SetConfirmMode(LocalStore::ConfirmMode::Approve);
  store->InitiatePurchase("gem_1");
  // In Approve mode no tap is needed; two frames are enough for the purchase to arrive.
  runner.Step(2);
  ASSERT_EQ(listener->purchases.size(), 2u);
  EXPECT_NE(listener->purchases[1].transactionID, listener->purchases[0].transactionID);
}

TEST_F(LocalStoreFixture, FailuresAreReportedWithTheirReason) {
  auto store = Make();
  store->InitiatePurchase("gem_1");  // before initialisation
  runner.Step();
  EXPECT_EQ(listener->log, std::vector<std::string>{}) << "no listener yet";
  Init(*store);
  // One request, the answer given while it waits, and the single log line both must lead to.
  // Requests that fail without asking the player have an empty answer.
  struct Case {
    std::string product;
    std::function<void()> answer;
    std::string expected;
  };
  // An id missing from the catalogue and an id never passed to Initialize end with the same
  // reason. In the last two cases the failure is set before Approve, because the approval is what
  // it has to turn into a failure; with no message given, the line ends after the reason.
  std::vector<Case> cases = {
      {"gem_1", [&] { ASSERT_TRUE(uitap::Tap(platform::kStoreCancelButtonName)); },
       "failed gem_1 UserCancelled: The player cancelled the purchase."},
      {"not_sold", [] {}, "failed not_sold ProductUnavailable"},
      {"unknown", [] {}, "failed unknown ProductUnavailable"},
      {"gem_1",
       [&] {
         store->FailNextPurchase(PurchaseFailureReason::PaymentDeclined);
         store->Approve();
       },
       "failed gem_1 PaymentDeclined"},
      {"gem_1",
       [&] {
         store->FailNextPurchase(PurchaseFailureReason::Unknown, "card expired");
         store->Approve();
       },
       "failed gem_1 Unknown: card expired"},
  };
  for (const auto& c : cases) {
    listener->log.clear();
    store->InitiatePurchase(c.product);
    // This step lets the store take up the request, so that the panel exists when the answer taps
    // it; the next one lets the answer take effect.
    runner.Step();
    c.answer();
    runner.Step();
    // Comparing the whole log rather than its last entry also rules out a second report for the
    // same request.
    EXPECT_EQ(listener->log, std::vector<std::string>{c.expected}) << c.expected;
    EXPECT_FALSE(store->AwaitingConfirmation());
  }
  EXPECT_TRUE(listener->purchases.empty());
  // A second purchase while one waits for the player.
  listener->log.clear();
  store->InitiatePurchase("gem_1");
  // The first request stays open and logs nothing, so the one line expected below belongs to this
  // second request.
  store->InitiatePurchase("gem_1");
  runner.Step();
  EXPECT_EQ(listener->log, std::vector<std::string>{"failed gem_1 ExistingPurchasePending"});
}

TEST_F(LocalStoreFixture, InitialisationFailureIsReported) {
  auto store = Make();
  // Set before Initialize, whose outcome it replaces.
  store->FailInitialize(platform::InitializationFailureReason::PurchasingUnavailable, "billing off");
  store->Initialize({{"gem_1"}}, listener);
  runner.RunSeconds(0.5f);
  EXPECT_FALSE(store->IsInitialized());
  EXPECT_EQ(listener->log, std::vector<std::string>{"init failed PurchasingUnavailable billing off"});
}

TEST_F(LocalStoreFixture, APendingPurchaseIsDeliveredAgainAfterARestart) {
  LocalStore::Options o;
  // The state file is what links the three stores of this test: each is built from these same
  // options.
  o.stateFile = dir / "store_state.json";
  o.confirm = LocalStore::ConfirmMode::Approve;
  auto store = Make(o);
  Init(*store);
  listener->answer = PurchaseProcessingResult::Pending;
  store->InitiatePurchase("gem_1");
  runner.Step(2);
  ASSERT_EQ(listener->purchases.size(), 1u);
  const std::string tx = listener->purchases[0].transactionID;
  ASSERT_EQ(store->Unfinished().size(), 1u);

  // The next run's store delivers it again, with the same transaction, after its initialisation.
  store.reset();
  auto next = Make(o);
  auto listener2 = std::make_shared<Listener>();
  next->Initialize({{"gem_1"}}, listener2);
  runner.RunSeconds(0.5f);
  // The order matters: the listener has to know the products before a purchase left from the
  // earlier run reaches it.
  ASSERT_EQ(listener2->log, (std::vector<std::string>{"initialized", "purchase gem_1"}));
  EXPECT_EQ(listener2->purchases[0].transactionID, tx);
  EXPECT_EQ(listener2->purchases[0].metadata.localizedPriceString, "$0.99");
  // listener2 keeps the default answer Complete, so the redelivery itself finishes the
  // transaction.
  EXPECT_TRUE(next->Unfinished().empty());
  // Confirmed now: a third run delivers nothing.
  next.reset();
  auto third = Make(o);
  EXPECT_TRUE(third->Unfinished().empty());
}

TEST_F(LocalStoreFixture, PendingPurchaseIsFinishedByConfirmation) {
  auto store = Make();
  store->SetConfirmMode(LocalStore::ConfirmMode::Approve);
  Init(*store);
  listener->answer = PurchaseProcessingResult::Pending;
  store->InitiatePurchase("gem_1");
  runner.Step(2);
  ASSERT_EQ(store->Unfinished().size(), 1u);
  // Confirmation takes effect at once: no frame runs between this call and the check below.
  store->ConfirmPendingPurchase(listener->purchases[0]);
  EXPECT_TRUE(store->Unfinished().empty());
  // Even a confirmed purchase can be repeated, and it keeps its old transaction id, so a listener
  // can meet the same transaction twice.
  store->RedeliverLast();
  runner.Step();
  ASSERT_EQ(listener->purchases.size(), 2u);
  EXPECT_EQ(listener->purchases[1].transactionID, listener->purchases[0].transactionID);
}

TEST_F(LocalStoreFixture, CatalogueFileWithBadEntriesKeepsTheGoodOnes) {
  const auto file = dir / "StoreCatalogue.json";
  // The temporary stream closes at the end of the statement, so the file is complete before a
  // store reads it. Entry "b" has text for a price and the third has no id; "c" has nothing but an
  // id, which is enough.
  std::ofstream(file) << R"({"products": [{"id": "a", "priceString": "$1", "price": 1},
                                           {"id": "b", "price": "two"}, {"title": "no id"}, {"id": "c"}]})";
  // Has to exist before the store, since it can only hold what is logged after it starts.
  engine::LogCapture cap;
  LocalStore::Options o;
  o.catalogueFile = file;
  LocalStore store(o);
  // A bad entry costs only itself: "a" and "c" remain. The messages count positions in the file
  // from 0, so "b" is products[1].
  ASSERT_EQ(store.catalogue().size(), 2u);
  EXPECT_EQ(store.catalogue()[0].priceString, "$1");
  EXPECT_EQ(store.catalogue()[1].id, "c");
  EXPECT_TRUE(cap.Contains("StoreCatalogue.json: products[1].price: expected a number"));
  EXPECT_TRUE(cap.Contains("StoreCatalogue.json: products[2].id: expected a product id"));
  std::ofstream(file) << "{ not json";
  // Drops the first store's messages, so the last check sees only those about the broken text.
  cap.Clear();
  LocalStore broken(o);
  EXPECT_TRUE(broken.catalogue().empty());
  EXPECT_TRUE(cap.Contains("StoreCatalogue.json: not JSON"));
}

TEST_F(LocalStoreFixture, ShippedCatalogueHasAPackWithoutPriceAndOneMissing) {
  LocalStore::Options o;
  o.catalogueFile = std::filesystem::path(GAME_SOURCE_ASSETS) / "data" / "StoreCatalogue.json";
  engine::LogCapture cap;
  LocalStore store(o);
  EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u) << cap.All();
  // Both flags gather over the whole list: no entry may be gem_pack_5, and at least one must lack
  // a price string.
  bool gem5 = false, noPrice = false;
  for (const auto& e : store.catalogue()) {
    gem5 = gem5 || e.id == "gem_pack_5";
    noPrice = noPrice || e.priceString.empty();
  }
  EXPECT_FALSE(gem5);
  EXPECT_TRUE(noPrice);
}

}  // namespace
