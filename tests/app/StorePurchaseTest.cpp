// Store purchases: prices, the purchase flow from the click to the grant, the
// once-only grant of a transaction, failures, the promotional pack chain and
// the shop cells paid in coins or gems.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/services/IAPControllerLocal.h"
#include "app/services/IAPManager.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/wallet/ShopItem.h"
#include "engine/Log.h"
#include "platform/Services.h"
#include "tests/support/app/AppTestSupport.h"
#include "tests/support/app/ControllerTestSupport.h"
#include "tests/support/app/TestVocabulary.h"

using apptest::ETestBooster;
using platform::LocalStore;

namespace {

// The shipped catalogue, its booster lines granting the test boosters in turn
// with the same amounts (the shipped lines name the burger's boosters, which
// tests/burger checks).
DataIAP TestCatalogue() {
  const char* boosters[] = {"Haste", "Calm", "BigTips"};
  // A copy, so the shared catalogue stays as it is until the caller passes the result to Set.
  DataIAP d = ConfigAsset<DataIAP>::Get();
  for (auto& [type, config] : d.dicConfigs) {
    // Starts again for each pack: its first booster line becomes Haste, the second Calm, the third
    // BigTips, the fourth Haste again. Applying the function to its own result therefore changes
    // nothing.
    size_t next = 0;
    for (std::string& line : config.lstReward) {
      if (!line.starts_with("BoosterResource|")) continue;
      // The tail from the last bar carries the amount, so a line ending in "|2" becomes
      // "BoosterResource|Haste|2".
      line = std::string("BoosterResource|") + boosters[next++ % 3] + line.substr(line.rfind('|'));
    }
  }
  return d;
}

// Puts a local store, a fake notice, a fake popup and a local attribution service behind the
// purchase code. The fixture holds them, so what they recorded is still there after a Restart().
class StorePurchases : public ControllerTest {
 protected:
  StorePurchases() {
    // Services and catalogue are set for a run, so they are given again for each one, Restart()
    // included.
    EveryRun([this] {
      ConfigAsset<DataIAP>::Set(TestCatalogue());
      AppServices::SetNotice(notice);
      AppServices::SetRewardPopup(popup);
      platform::Services::SetAttribution(attribution);
      // The pointer is still empty until MakeStore has run at the end of the constructor;
      // MakeStore then registers the store itself.
      if (store) platform::Services::SetStore(store);
    });
    MakeStore({});
  }

  void MakeStore(LocalStore::Options o) {
    // The store answers after a short delay, so there is a time before it is ready, which the
    // price test uses.
    o.initSeconds = 0.1f;
    store = std::make_shared<LocalStore>(o);
    // Gem_Pack_2 is not sold; Booster_Pack_1 has no price.
    store->SetCatalogue({{"gem_pack_1", "Handful of Gems", "1,09 €", 1.09, "EUR"},
                         {"booster_pack_1", "Starter Boosters", "", 0, ""},
                         {"booster_pack_1_1", "Starter Offer", "0,99 €", 0.99, "EUR"},
                         {"booster_pack_3_1", "Kitchen Offer", "5,99 €", 5.99, "EUR"}});
    // A test may call MakeStore again to swap the store, but before it starts the manager.
    platform::Services::SetStore(store);
  }
  // To be called again after Restart(). The purchase controller is loaded last, after the wallet
  // that receives its grants.
  void LoadData() {
    Load<PlayerResourceLocal>();
    Load<AchievementController>();
    Load<PlayerInfoController>();
    Load<IAPControllerLocal>();
  }
  IAPManager* MakeManager() {
    return engine::GameObject::Create("IAPManager")->AddComponent<IAPManager>();
  }
  // Steps the runtime until the store has answered, within a bound. The ASSERTs leave this helper
  // and not the test that called it.
  void InitStore(IAPManager* m) {
    m->InitializePurchasing();
    rt().RunUntil([m] { return m->IsInitialized(); }, 60);
    ASSERT_TRUE(m->IsInitialized());
  }
  IAPControllerLocal& iap() { return IController<IAPControllerLocal>::Instance(); }
  int Gems() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem); }

  std::shared_ptr<apptest::FakeNotice> notice = std::make_shared<apptest::FakeNotice>();
  std::shared_ptr<apptest::FakeRewardPopup> popup = std::make_shared<apptest::FakeRewardPopup>();
  std::shared_ptr<platform::LocalAttribution> attribution = std::make_shared<platform::LocalAttribution>();
  std::shared_ptr<LocalStore> store;
};

TEST_F(StorePurchases, PricesFallBackToTheFakePriceUntilTheStoreGivesOne) {
  LoadData();
  IAPManager* m = MakeManager();
  // The two overloads differ. By pack type the configured fake price fills in; by product id the
  // answer is the store's price or an empty text.
  EXPECT_EQ(m->GetPriceString(EIAPPackType::Gem_Pack_1), "$0.99") << "before the store answers";
  EXPECT_EQ(m->GetPriceString("gem_pack_1"), "");
  // A tap before the store answers starts no purchase.
  m->InitializePurchasing();
  // Initialisation has been requested but not answered, so the tap must be dropped and not kept
  // for later.
  iap().PurchasePack(EIAPPackType::Gem_Pack_1, "shop");
  EXPECT_FALSE(store->AwaitingConfirmation());
  // Requests initialisation a second time while the first is still under way, which has to be
  // harmless.
  InitStore(m);
  EXPECT_EQ(m->GetPriceString(EIAPPackType::Gem_Pack_1), "1,09 €");
  EXPECT_EQ(m->GetPriceString("gem_pack_1"), "1,09 €");
  // No price from the store, and a product the store does not sell.
  EXPECT_EQ(m->GetPriceString(EIAPPackType::Booster_Pack_1), "$1.99");
  EXPECT_EQ(m->GetPriceString("booster_pack_1"), "");
  // gem_pack_2 is absent from the store's catalogue and still shows its fake price, just like a
  // pack sold without a price.
  EXPECT_EQ(m->GetPriceString(EIAPPackType::Gem_Pack_2), "$4.99");
  EXPECT_EQ(m->GetPriceString("gem_pack_2"), "");
  // Products the store does not sell have an entry too, so the table matches the configuration and
  // not the store's answer.
  EXPECT_EQ(m->DicPriceString().size(), ConfigAsset<DataIAP>::Get().dicConfigs.size()) << "one per registered product";
  // Now a tap asks the player.
  iap().PurchasePack(EIAPPackType::Gem_Pack_1, "shop");
  EXPECT_TRUE(store->AwaitingConfirmation());
}

TEST_F(StorePurchases, StoreThatFailsToInitialiseKeepsTheFakePrices) {
  LoadData();
  // Has to be set before InitializePurchasing, since that call is the one to fail.
  store->FailInitialize(platform::InitializationFailureReason::AppNotKnown, "no such app");
  engine::LogCapture cap;
  IAPManager* m = MakeManager();
  m->InitializePurchasing();
  rt().StepFrames(20);
  EXPECT_FALSE(m->IsInitialized());
  EXPECT_TRUE(cap.Contains("Purchasing failed to initialize. Reason: AppNotKnown. More details: no such app"));
  EXPECT_EQ(m->GetPriceString(EIAPPackType::Gem_Pack_1), "$0.99");
  // Calls the manager directly, past the controller, to show that it also refuses while there is
  // no store.
  m->PurchaseIAP("gem_pack_1");
  EXPECT_FALSE(store->AwaitingConfirmation());
}

TEST_F(StorePurchases, ACompletedPurchaseIsGrantedOnceEvenWhenReportedTwice) {
  LoadData();
  // The store confirms by itself in this mode, so the test does not call Approve() and a few
  // frames are enough.
  store->SetConfirmMode(LocalStore::ConfirmMode::Approve);
  IAPManager* m = MakeManager();
  InitStore(m);
  const int gems = Gems();
  iap().PurchasePack(EIAPPackType::Gem_Pack_1, "shop");
  rt().StepFrames(3);
  EXPECT_EQ(Gems(), gems + 60);
  EXPECT_EQ(iap().GetPackBought(EIAPPackType::Gem_Pack_1), 1);
  ASSERT_EQ(popup->shown.size(), 1u);
  EXPECT_EQ(popup->shown[0].GetCommonResource(ECommonResource::Gem), 60);
  // A purchase leaves the unfinished list when the manager reports it complete; until then the
  // store still holds it.
  EXPECT_TRUE(store->Unfinished().empty()) << "acknowledged";
  const std::string tx = store->LastTransactionId();
  // The transaction id, not the product, marks a grant, so the same pack can be bought again under
  // a new id.
  EXPECT_TRUE(iap().IsTransactionGranted(tx));
  auto af = attribution->EventsNamed("af_purchase");
  ASSERT_EQ(af.size(), 1u);
  EXPECT_EQ(af[0].values, (platform::AttributionValues{
                              {"af_revenue", "1.09"}, {"af_currency", "EUR"}, {"af_content_id", "gem_pack_1"},
                              {"af_quantity", "1"}}));

  // The store reports the same transaction again: acknowledged, not granted.
  engine::LogCapture cap;
  // Delivers the same transaction a second time. Gems, pack count, popup and attribution must stay
  // put, yet the store has to be told it is complete or it would keep the purchase as unfinished.
  store->RedeliverLast();
  rt().StepFrames(2);
  EXPECT_EQ(store->DeliveryCount(), 2);
  EXPECT_EQ(Gems(), gems + 60);
  EXPECT_EQ(iap().GetPackBought(EIAPPackType::Gem_Pack_1), 1);
  EXPECT_EQ(popup->shown.size(), 1u);
  EXPECT_EQ(attribution->EventsNamed("af_purchase").size(), 1u);
  EXPECT_TRUE(cap.Contains("was granted before"));
  EXPECT_TRUE(store->Unfinished().empty());
  // True means the purchase is dealt with, not that something was added: a known transaction
  // answers true and changes nothing.
  EXPECT_TRUE(iap().OnPurchaseSuccess("gem_pack_1", tx)) << "delivered before";
  EXPECT_EQ(Gems(), gems + 60);

  // Across a restart too: the granted transaction is in the saved record.
  Restart();
  LoadData();
  EXPECT_TRUE(iap().OnPurchaseSuccess("gem_pack_1", tx));
  EXPECT_EQ(Gems(), gems + 60);
  EXPECT_EQ(iap().GetPackBought(EIAPPackType::Gem_Pack_1), 1);
}

TEST_F(StorePurchases, TheRecordAndTheWalletAreWrittenBeforeThePurchaseIsReportedDelivered) {
  LoadData();
  // Writes what loading left pending, so a later difference in the wallet text comes from the
  // purchase.
  Update();
  const std::string walletBefore = Stored("player_resource");
  // Goes straight to the controller without the store. If the purchase were reported delivered
  // before these writes, a stop in between would lose a pack that was paid for.
  ASSERT_TRUE(iap().OnPurchaseSuccess("booster_pack_2", "T-1"));
  // No frame has passed: the writes happened inside the call.
  EXPECT_NE(Stored("player_resource"), walletBefore);
  EXPECT_NE(Stored("player_resource").find("\"Gem\":100"), std::string::npos) << Stored("player_resource");
  EXPECT_NE(Stored("data_iap").find("\"Booster_Pack_2\":1"), std::string::npos);
  EXPECT_NE(Stored("data_iap").find("\"lstGrantedTransaction\":[\"T-1\"]"), std::string::npos);
  // No save is left waiting for the next update, because the record was written at once.
  EXPECT_FALSE(iap().waitSaveData);
}

TEST_F(StorePurchases, AFailedOrCancelledPurchaseChangesNothing) {
  LoadData();
  IAPManager* m = MakeManager();
  InitStore(m);
  Update();
  const std::string wallet = Stored("player_resource");
  engine::LogCapture cap;
  iap().PurchasePack(EIAPPackType::Gem_Pack_1, "shop");
  // The player's refusal arrives as UserCancelled, with details in the log line.
  store->Decline();
  rt().StepFrames(2);
  // Armed before the tap, so the purchase fails although Approve() confirms it; this covers a
  // failure after the player agreed.
  store->FailNextPurchase(platform::PurchaseFailureReason::PaymentDeclined);
  iap().PurchasePack(EIAPPackType::Gem_Pack_1, "shop");
  store->Approve();
  rt().StepFrames(2);
  // Lets pending writes through, so an unchanged wallet text means that nothing changed and not
  // that it was yet to be saved.
  Update();
  EXPECT_TRUE(cap.Contains("Purchase failed - Product: 'gem_pack_1', Purchase failure reason: UserCancelled, "
                           "Purchase failure details: The player cancelled the purchase."));
  EXPECT_TRUE(cap.Contains("Purchase failed - Product: 'gem_pack_1', PurchaseFailureReason: PaymentDeclined"));
  EXPECT_EQ(Stored("player_resource"), wallet);
  EXPECT_EQ(iap().GetTotalPackBought(), 0);
  EXPECT_TRUE(popup->shown.empty());
  EXPECT_TRUE(attribution->EventsNamed("af_purchase").empty());
  EXPECT_EQ(iap().GetPlacement(EIAPPackType::Gem_Pack_1), "shop") << "the placement stays";
}

TEST_F(StorePurchases, AnUnknownProductGrantsNothingAndStaysWithTheStore) {
  LoadData();
  IAPManager* m = MakeManager();
  InitStore(m);
  const int gems = Gems();
  engine::LogCapture cap;
  // Made by hand and handed to the manager, since the local store has no such product to deliver.
  platform::Product mystery;
  mystery.definition.id = "mystery_pack";
  mystery.transactionID = "T-9";
  // Pending leaves the purchase unfinished at the store. Complete would close a paid purchase for
  // which nothing was given.
  EXPECT_EQ(m->ProcessPurchase(mystery), platform::PurchaseProcessingResult::Pending);
  EXPECT_TRUE(cap.Contains("Purchase of unknown product \"mystery_pack\" (transaction T-9)"));
  // The controller refuses on its own as well, and the false is what separates this from a
  // transaction granted before.
  EXPECT_FALSE(iap().OnPurchaseSuccess("mystery_pack", "T-9"));
  EXPECT_EQ(Gems(), gems);
  EXPECT_EQ(iap().GetTotalPackBought(), 0);
  EXPECT_FALSE(iap().IsTransactionGranted("T-9"));
  EXPECT_TRUE(attribution->events().empty());
}

TEST_F(StorePurchases, APurchaseDeliveredBeforeTheSavedDataLoadsIsGrantedOnceItHas) {
  // The last run left a paid purchase unfinished.
  const auto dir = std::filesystem::temp_directory_path() / ("cg-iap-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // store reads it.
  std::ofstream(dir / "store_state.json") << R"({"unfinished":[{"id":"gem_pack_1","transactionID":"T-7"}]})";
  LocalStore::Options o;
  o.stateFile = dir / "store_state.json";
  // Replaces the store made in the constructor with one that reads the state file.
  MakeStore(o);
  ASSERT_EQ(store->Unfinished().size(), 1u);
  // The store starts before the data controllers, as at start-up.
  IAPManager* m = MakeManager();
  InitStore(m);
  // The delivery is held by the manager while the controllers are not loaded, and it stays
  // unfinished at the store, so stopping now would not lose it.
  EXPECT_EQ(m->WaitingPurchases(), 1u);
  EXPECT_EQ(store->Unfinished().size(), 1u);
  LoadData();
  rt().StepFrames(2);
  EXPECT_EQ(m->WaitingPurchases(), 0u);
  // A new wallet has no gems, so the 60 all come from the held purchase.
  EXPECT_EQ(Gems(), 60);
  EXPECT_TRUE(iap().IsTransactionGranted("T-7"));
  EXPECT_TRUE(store->Unfinished().empty());
  std::filesystem::remove_all(dir);
}

TEST_F(StorePurchases, ClickAndGrantAreReportedWithTheirPlacement) {
  LoadData();
  IAPManager* m = MakeManager();
  InitStore(m);
  iap().PurchasePack(EIAPPackType::Booster_Pack_1, "shop");
  auto clicks = analytics->Named("iap_click");
  ASSERT_EQ(clicks.size(), 1u);
  // Level and order are sent as text, both "1" for a new player.
  EXPECT_EQ(*clicks[0].Get<std::string>("level"), "1");
  EXPECT_EQ(*clicks[0].Get<std::string>("order_id"), "1");
  EXPECT_EQ(*clicks[0].Get<std::string>("placement"), "shop");
  EXPECT_EQ(*clicks[0].Get<std::string>("pack_id"), "booster_pack_1");
  EXPECT_EQ(*clicks[0].Get<std::string>("pack_name"), "Booster_Pack_1");
  // Get<T> returns a pointer that is null when the value has another type, so these checks fix the
  // type as well as the presence.
  EXPECT_NE(clicks[0].Get<int>("day_retention"), nullptr);
  // Completed after a restart: the stored placement is reported.
  Update();
  Restart();
  LoadData();
  ASSERT_TRUE(iap().OnPurchaseSuccess("booster_pack_1", "T-1"));
  ASSERT_TRUE(iap().OnPurchaseSuccess("gem_pack_3", "T-2"));
  // A grant is reported under the same event name as the click, so one click and two grants make
  // three.
  clicks = analytics->Named("iap_click");
  ASSERT_EQ(clicks.size(), 3u);
  EXPECT_EQ(*clicks[1].Get<std::string>("placement"), "shop");
  EXPECT_EQ(*clicks[1].Get<std::string>("pack_id"), "booster_pack_1");
  EXPECT_NE(clicks[1].Get<std::string>("day_retention"), nullptr) << "a text here";
  EXPECT_NE(clicks[1].Get<int>("winstreak"), nullptr);
  // The first purchase of all sets isfirst. The second is a different pack, bought for the first
  // time itself, and reports false.
  EXPECT_TRUE(*clicks[1].Get<bool>("isfirst"));
  // A pack without a stored placement reports "Shop" with a capital, which differs from the "shop"
  // the cells pass.
  EXPECT_EQ(*clicks[2].Get<std::string>("placement"), "Shop") << "never started from a cell";
  EXPECT_FALSE(*clicks[2].Get<bool>("isfirst"));
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetBoosterResource(ETestBooster::BigTips), 2);
}

TEST_F(StorePurchases, BoosterPackPurchaseReportsAttributionThenGrantsWithThePopup) {
  LoadData();
  store->SetConfirmMode(LocalStore::ConfirmMode::Approve);
  IAPManager* m = MakeManager();
  InitStore(m);
  iap().PurchasePack(EIAPPackType::Booster_Pack_1, "shop");
  rt().StepFrames(3);
  auto af = attribution->EventsNamed("af_purchase");
  ASSERT_EQ(af.size(), 1u);
  EXPECT_EQ(af[0].values.at("af_quantity"), "1");
  EXPECT_EQ(af[0].values.at("af_content_id"), "booster_pack_1");
  // Attribution takes the store's price and not the fake "$1.99" shown to the player, so a pack
  // without a price reports 0.
  EXPECT_EQ(af[0].values.at("af_revenue"), "0") << "the store has no price for it";
  ASSERT_EQ(popup->shown.size(), 1u);
  // One entry for each of the pack's three booster lines.
  EXPECT_EQ(popup->shown[0].lstResource.size(), 3u);
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  EXPECT_EQ(wallet.GetBoosterResource(ETestBooster::Haste), 2);
  EXPECT_EQ(wallet.GetBoosterResource(ETestBooster::Calm), 2);
}

DataIAP TwoPromotions() {
  DataIAP d = ConfigAsset<DataIAP>::Get();
  d.dicPromotePack.clear();
  // Maps a promotional pack to the regular pack it stands in for. The higher one is added first,
  // while the offer is expected to start with the lowest.
  d.dicPromotePack[EIAPPackType::Booster_Pack_3_1] = EIAPPackType::Booster_Pack_3;
  d.dicPromotePack[EIAPPackType::Booster_Pack_1_1] = EIAPPackType::Booster_Pack_1;
  return d;
}

TEST_F(StorePurchases, PromotionsAreOfferedOneAtATimeLowestFirstUntilBought) {
  // The promotion list is built while the controller loads, so the catalogue has to be in place
  // before that.
  ConfigAsset<DataIAP>::Set(TwoPromotions());
  LoadData();
  const DataIAP& data = ConfigAsset<DataIAP>::Get();
  EXPECT_EQ(iap().lstPromotePack,
            (std::vector<EIAPPackType>{EIAPPackType::Booster_Pack_1_1, EIAPPackType::Booster_Pack_3_1}));
  EXPECT_EQ(iap().GetPromotePack(), EIAPPackType::Booster_Pack_1_1);
  EXPECT_TRUE(data.GetPromoted(EIAPPackType::Booster_Pack_1)) << "its regular pack is hidden";
  EXPECT_FALSE(data.GetPromoted(EIAPPackType::Booster_Pack_3));
  // Buying the offered pack moves the offer on: Booster_Pack_1_1 gives way to Booster_Pack_3_1,
  // and the regular pack hidden changes from Booster_Pack_1 to Booster_Pack_3.
  ASSERT_TRUE(iap().OnPurchaseSuccess("booster_pack_1_1", "T-1"));
  EXPECT_EQ(iap().GetPromotePack(), EIAPPackType::Booster_Pack_3_1);
  EXPECT_FALSE(data.GetPromoted(EIAPPackType::Booster_Pack_1)) << "shown again";
  EXPECT_TRUE(data.GetPromoted(EIAPPackType::Booster_Pack_3));
  // Buying a regular pack does not move the promotion.
  ASSERT_TRUE(iap().OnPurchaseSuccess("booster_pack_3", "T-2"));
  EXPECT_EQ(iap().GetPromotePack(), EIAPPackType::Booster_Pack_3_1);
  ASSERT_TRUE(iap().OnPurchaseSuccess("booster_pack_3_1", "T-3"));
  // None says that the list is used up, and with it no regular pack is hidden.
  EXPECT_EQ(iap().GetPromotePack(), EIAPPackType::None);
  EXPECT_FALSE(data.GetPromoted(EIAPPackType::Booster_Pack_3));
  // Chosen again from the saved counts at the next start.
  Update();
  Restart();
  // Restart() puts the test catalogue back through EveryRun, so the two promotions have to be set
  // again before loading.
  ConfigAsset<DataIAP>::Set(TwoPromotions());
  LoadData();
  EXPECT_EQ(iap().GetPromotePack(), EIAPPackType::None);
}

TEST_F(StorePurchases, ShippedPromotionsRunInPackOrder) {
  LoadData();
  const char* ids[] = {"booster_pack_1_1", "booster_pack_2_1", "booster_pack_3_1", "booster_pack_4_1"};
  // Entry i is the offer expected once ids[i] has been bought; the last purchase leaves None.
  const EIAPPackType next[] = {EIAPPackType::Booster_Pack_2_1, EIAPPackType::Booster_Pack_3_1,
                               EIAPPackType::Booster_Pack_4_1, EIAPPackType::None};
  EXPECT_EQ(iap().GetPromotePack(), EIAPPackType::Booster_Pack_1_1);
  for (int i = 0; i < 4; ++i) {
    // Each purchase needs an id of its own. A repeated one would be taken for a grant already
    // made, and the promotion would not move.
    ASSERT_TRUE(iap().OnPurchaseSuccess(ids[i], std::string("T-") + ids[i]));
    EXPECT_EQ(iap().GetPromotePack(), next[i]) << ids[i];
  }
}

TEST(IAPConfigReward, ReadsEveryLineAndMergesTheSameKindAndType) {
  IAPConfig c;
  c.lstReward = {"CommonResource|Gem|10", "BoosterResource|BigTips|2", "CommonResource|Gem|5"};
  PackageResource p = c.GetReward();
  // Three lines give two entries, as the gem lines merge: 10 + 5 = 15.
  ASSERT_EQ(p.lstResource.size(), 2u);
  EXPECT_EQ(p.GetCommonResource(ECommonResource::Gem), 15);
  // Still 15 and not 30, so a second call does not add to the first package.
  EXPECT_EQ(c.GetReward().GetCommonResource(ECommonResource::Gem), 15) << "a new package each time";
}

TEST_F(StorePurchases, ShopCellPaysFirstAndGrantsOnlyWhenPaid) {
  LoadData();
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  CommonShopItem booster;
  booster.costType = ECommonResource::Coin;
  // A new wallet has 100 coins, so the first purchase leaves 40 and the second cannot be paid.
  booster.costValue = 60;
  booster.rewardStrings = {"BoosterResource|Haste|1"};
  int done = 0;
  booster.BuyItem([&] { ++done; }, EResourceFrom::BuyBoosterCooking);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), 40);
  EXPECT_EQ(wallet.GetBoosterResource(ETestBooster::Haste), 1);
  EXPECT_EQ(done, 1);
  // The cost is taken without a popup; a second entry here would mean that the payment was shown
  // as a reward.
  ASSERT_EQ(popup->shown.size(), 1u) << "the rewards only";
  EXPECT_EQ(popup->shown[0].lstResource.size(), 1u);
  // Not enough coins the second time: the notice, nothing else.
  booster.BuyItem([&] { ++done; }, EResourceFrom::BuyBoosterCooking);
  EXPECT_EQ(notice->shown, std::vector<std::string>{"Not Enough Resources"});
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), 40);
  EXPECT_EQ(wallet.GetBoosterResource(ETestBooster::Haste), 1);
  // The callback is not run for a purchase that was not paid, so callers may treat it as success.
  EXPECT_EQ(done, 1);
  EXPECT_EQ(popup->shown.size(), 1u);
  // A gem-priced cell with no gems.
  CommonShopItem gems;
  gems.costType = ECommonResource::Gem;
  gems.costValue = 10;
  gems.rewardStrings = {"CommonResource|Coin|500"};
  // The price is checked in the cell's own currency: the player has 40 coins but no gems, and the
  // notice comes up again.
  gems.BuyItem([&] { ++done; }, EResourceFrom::DailyShop);
  EXPECT_EQ(notice->shown.size(), 2u);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), 40);
  // A cost is a resource with a negative amount, so 10 gems read as -10.
  EXPECT_EQ(gems.GetCost()->GetRewardDataString(), "CommonResource|Gem|-10");
}

}  // namespace
