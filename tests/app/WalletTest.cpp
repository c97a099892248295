// Resources, packages and the wallet's all-or-nothing change.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/wallet/GameResource.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "tests/support/app/AppTestSupport.h"
#include "tests/support/app/TestVocabulary.h"

using namespace engine;
using apptest::ETestBooster;

namespace {

// Shorthand for building test resources from text. It gives null when the text does not parse, so
// callers that dereference the result need a valid one.
std::shared_ptr<GameResource> R(const char* text) { return GameResource::GetResource(text); }

// ---- parsing

struct ResourceParseCase {
  const char* label;
  // Also searched for in the log when no resource is expected, since the error line ends with the
  // rejected text.
  const char* text;
  const char* written;  // nullptr: no resource
  // Compared only when the result is an ItemResource; rows without a resource carry a 0 that is
  // never read.
  int amount;
};
// Gives failing rows their label instead of a byte dump.
void PrintTo(const ResourceParseCase& c, std::ostream* os) { *os << c.label; }

class ResourceParse : public ::testing::TestWithParam<ResourceParseCase> {};

// Beyond the parse itself this checks a round trip: the written form must parse again, write the
// same text and be of the same type. Stored or passed-on texts can therefore be read back.
TEST_P(ResourceParse, ParsesOrLogsAndWritesBack) {
  LogCapture cap;
  auto r = GameResource::GetResource(GetParam().text);
  if (!GetParam().written) {
    EXPECT_EQ(r, nullptr);
    // For the empty text this looks for the bare prefix, since there is nothing to append.
    EXPECT_TRUE(cap.Contains(std::string("Null Parse Resource, ") + GetParam().text)) << cap.All();
    return;
  }
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(cap.Count(LogLevel::Error), 0u);
  EXPECT_EQ(r->GetRewardDataString(), GetParam().written);
  // The cast guards the amount check, because resourceValue belongs to ItemResource and not to the
  // common base.
  if (auto* item = dynamic_cast<ItemResource*>(r.get())) {
    EXPECT_EQ(item->resourceValue, GetParam().amount);
  }
  auto again = GameResource::GetResource(r->GetRewardDataString());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetRewardDataString(), r->GetRewardDataString());
  EXPECT_TRUE(again->CompareType(r.get()));
}

// Kind and type are strict, the amount is not. An unknown type, a bare number as type or a
// lower-case kind gives no resource, while "abc" or a missing amount gives 0. Fields after the
// third are dropped, so "CommonResource|Coin|5|x|y" is written back as "CommonResource|Coin|5".
INSTANTIATE_TEST_SUITE_P(
    Texts, ResourceParse,
    ::testing::Values(ResourceParseCase{"CoinGrant", "CommonResource|Coin|100", "CommonResource|Coin|100", 100},
                      ResourceParseCase{"GemCost", "CommonResource|Gem|-20", "CommonResource|Gem|-20", -20},
                      ResourceParseCase{"Fame", "CommonResource|Fame|3", "CommonResource|Fame|3", 3},
                      ResourceParseCase{"Booster", "BoosterResource|BigTips|1", "BoosterResource|BigTips|1", 1},
                      ResourceParseCase{"AmountNotANumber", "CommonResource|Coin|abc", "CommonResource|Coin|0", 0},
                      ResourceParseCase{"NoAmountField", "BoosterResource|Haste", "BoosterResource|Haste|0", 0},
                      ResourceParseCase{"ExtraFieldsIgnored", "CommonResource|Coin|5|x|y", "CommonResource|Coin|5", 5},
                      ResourceParseCase{"UnknownType", "CommonResource|Gold|10", nullptr, 0},
                      ResourceParseCase{"NoKind", "Coin|10", nullptr, 0},
                      ResourceParseCase{"ContentHasNoMembers", "ContentActiveResource|X", nullptr, 0},
                      ResourceParseCase{"VirtualHasNoMembers", "VirtualResource|X|1", nullptr, 0},
                      ResourceParseCase{"NumberNamesNoMember", "CommonResource|7|1", nullptr, 0},
                      ResourceParseCase{"KindCaseMatters", "commonresource|Coin|1", nullptr, 0},
                      ResourceParseCase{"Empty", "", nullptr, 0},
                      ResourceParseCase{"KindOnly", "CommonResource", nullptr, 0}),
    [](const auto& info) { return std::string(info.param.label); });

// Pins the fixed answers of each resource kind: rarity, visibility, log names and shown texts.
// Common resources differ by type, so Gem, Fame and Coin each have their own rarity.
TEST(Resource, KindTable) {
  CommonResource gem(ECommonResource::Gem, 5), fame(ECommonResource::Fame, -1);
  BoosterResource tips(ETestBooster::BigTips, 2);
  ExpireableResource exp(EExpireableResource{}, 3);
  VirtualResource virt(EVirtualResource{}, 4);
  ContentActiveResource content(EContentActiveResource{});
  EXPECT_EQ(gem.GetResourceRarity(), ERarity::Epic);
  EXPECT_EQ(fame.GetResourceRarity(), ERarity::Great);
  EXPECT_EQ(CommonResource(ECommonResource::Coin, 1).GetResourceRarity(), ERarity::Common);
  EXPECT_EQ(tips.GetResourceRarity(), ERarity::Rare);
  EXPECT_EQ(exp.GetResourceRarity(), ERarity::Epic);
  EXPECT_EQ(virt.GetResourceRarity(), ERarity::Common);
  EXPECT_EQ(content.GetResourceRarity(), ERarity::Mythical);
  EXPECT_TRUE(gem.VisualReward());
  EXPECT_FALSE(fame.VisualReward());
  EXPECT_FALSE(fame.VisualInventory());
  EXPECT_TRUE(virt.VisualReward());
  EXPECT_FALSE(virt.VisualInventory());
  EXPECT_EQ(exp.GetTextValue(), "");
  EXPECT_EQ(gem.GetLogingString(), "gem");
  // A booster's log name gets the prefix "booster_" and is put in lower case, while a common
  // resource logs its bare type, as "gem" does.
  EXPECT_EQ(tips.GetLogingString(), "booster_bigtips");
  EXPECT_EQ(tips.GetLoggingValue(), 2);
  // Content is built without an amount and logs as 1.
  EXPECT_EQ(content.GetLoggingValue(), 1);
  EXPECT_EQ(CommonResource(ECommonResource::Coin, 100).GetInlineVisualText(), "<sprite name=\"Coin\">x100");
  // Content does not match even itself. Merging in a package needs a match, so content entries
  // stay separate.
  EXPECT_FALSE(content.CompareType(&content));
  EXPECT_FALSE(gem.CompareType(nullptr));
  EXPECT_FALSE(gem.CompareType(&fame));
  // Only the type counts: amounts 5 and -1 still match. The temporary resource lives until the end
  // of the full expression, so the pointer is valid during the call.
  EXPECT_TRUE(gem.CompareType(&*R("CommonResource|Gem|-1")));
  EXPECT_EQ(gem.GetName(), Helper::GetI2Translation("Gem_name"));
  EXPECT_EQ(gem.GetDesc(), Helper::GetI2Translation("Gem_desc"));
  // A booster shows what its kitchen registered for it.
  EXPECT_EQ(tips.GetName(), "The BigTips booster");
  EXPECT_EQ(tips.GetDesc(), "What BigTips does");
  EXPECT_EQ(tips.GetIcon(EUIResourceResolution::x200), "test/booster_BigTips");
}

// ---- packages

TEST(Package, CountedEntriesMergeOthersStaySeparate) {
  PackageResource p;
  p.AddResource(R("CommonResource|Coin|50"));
  p.AddResource(R("CommonResource|Coin|-80"));
  p.AddResource(std::make_shared<ContentActiveResource>(EContentActiveResource{}));
  p.AddResource(std::make_shared<ContentActiveResource>(EContentActiveResource{}));
  p.AddResource(std::shared_ptr<GameResource>());
  p.AddResource(std::shared_ptr<GameResource>());
  p.AddResource(R("BoosterResource|BigTips|1"));
  p.AddResource(R("BoosterResource|BigTips|2"));
  // Six entries remain from eight additions: one Coin, two content, two null and one BigTips. Null
  // pointers are kept as entries, so code walking lstResource has to expect them.
  ASSERT_EQ(p.lstResource.size(), 6u);
  // 50 - 80 = -30: a package may hold a negative sum, which then stands for a cost.
  EXPECT_EQ(p.GetCommonResource(ECommonResource::Coin), -30);
  EXPECT_EQ(p.GetCommonResource(ECommonResource::Gem), 0);
  EXPECT_EQ(p.lstResource.back()->GetRewardDataString(), "BoosterResource|BigTips|3");
}

// Source and target are the same list here, so the merge changes the entry it is reading from. The
// 5 must be added exactly once, giving 10, and no second entry may appear.
TEST(Package, AddingItselfDoublesEveryCountedEntry) {
  PackageResource p;
  p.AddResource(R("CommonResource|Coin|5"));
  p.AddResource(p);
  ASSERT_EQ(p.lstResource.size(), 1u);
  EXPECT_EQ(p.GetCommonResource(ECommonResource::Coin), 10);
}

// GetCost picks the negative entries; GetReward takes the others, including content, which has no
// amount. The results hold the same pointers as the package, so a change made through one is seen
// in the other.
TEST(Package, CostAndRewardShareTheEntries) {
  PackageResource p;
  p.AddResource(R("CommonResource|Coin|50"));
  p.AddResource(R("CommonResource|Gem|-5"));
  p.AddResource(std::make_shared<ContentActiveResource>(EContentActiveResource{}));
  PackageResource cost = p.GetCost();
  PackageResource reward = p.GetReward();
  ASSERT_EQ(cost.lstResource.size(), 1u);
  // Comparing shared pointers tests identity, not equal content.
  EXPECT_EQ(cost.lstResource[0], p.lstResource[1]);
  ASSERT_EQ(reward.lstResource.size(), 2u);
  EXPECT_EQ(reward.lstResource[0], p.lstResource[0]);
  EXPECT_TRUE(p.CanShowResource());
  // A package of costs alone has nothing to show, and neither has an empty one.
  EXPECT_FALSE(cost.CanShowResource());
  EXPECT_FALSE(PackageResource().CanShowResource());
}

// Adding 10 to the largest int would overflow; the merge stops at the limit instead of wrapping to
// a negative amount, which would turn a grant into a cost.
TEST(Package, MergingHoldsAmountsInRange) {
  PackageResource p;
  p.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, std::numeric_limits<int>::max()));
  p.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, 10));
  EXPECT_EQ(p.GetCommonResource(ECommonResource::Coin), std::numeric_limits<int>::max());
}

// ---- the wallet

struct Wallet : ::testing::Test {
  // The wallet is loaded before the listener is added, so changes counts only what happens after
  // the load.
  Wallet() {
    apptest::RunRoutine(rt, wallet().IEInit());
    subs.push_back(Events::Listen("ON_PLAYER_HEARTH_UPDATE", [this] { ++changes; }));
  }
  PlayerResourceLocal& wallet() { return IController<PlayerResourceLocal>::Instance(); }
  // Goes through AddResource, so equal types are merged on the way in. Tests that need two entries
  // of one type build the package from a ResourceList instead.
  PackageResource Pack(std::vector<const char*> texts) {
    PackageResource p;
    for (auto* t : texts) p.AddResource(R(t));
    return p;
  }
  // Sets up a starting balance and then raises the update event, so that no save is left waiting
  // when the real step begins. It also raises a change event and may log analytics, which is why
  // callers reset those counters afterwards.
  void Give(std::vector<const char*> texts) {
    Pack(texts).ReceiveResource(EResourceFrom::Hack);
    Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  }
  Runtime rt;
  apptest::FakeHooks hooks;
  std::vector<EventSubscription> subs;
  int changes = 0;
};

// The first record is stored during the load itself, with no update event needed, and the starting
// coins are not reported as earned.
TEST_F(Wallet, NewPlayerStartsWithExactly100CoinsAndNoEvent) {
  EXPECT_EQ(rt.prefs().GetText("player_resource"),
            R"({"dicCommonResource":{"Coin":100},"dicExpireableResource":{},"dicContentActiveResource":{},"dicBoosterResource":{}})");
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 100);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(hooks.analytics->events.empty());
}

TEST_F(Wallet, ReceiveAppliesEmitsOnceAndSavesAtTheNextUpdate) {
  bool done = false;
  // Starts at -1, so a success action that never ran cannot pass for one that ran before the
  // event.
  int changesAtSuccess = -1;
  Pack({"CommonResource|Coin|25", "CommonResource|Gem|3", "BoosterResource|Haste|2"})
      .ReceiveResource(EResourceFrom::DailyLogin, [&] {
        done = true;
        changesAtSuccess = changes;
      });
  EXPECT_TRUE(done);
  EXPECT_EQ(changesAtSuccess, 1) << "the change event comes before the success action";
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 125);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Gem), 3);
  EXPECT_EQ(wallet().GetBoosterResource(ETestBooster::Haste), 2);
  // Receiving only marks the wallet as waiting to be saved; the text in the store changes with the
  // update event below.
  EXPECT_TRUE(wallet().waitSaveData);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(rt.prefs().GetText("player_resource"),
            R"({"dicCommonResource":{"Coin":125,"Gem":3},"dicExpireableResource":{},"dicContentActiveResource":{},"dicBoosterResource":{"Haste":2}})");
}

// The package mixes grants with a cost of 30 Gem against a balance of 20. The check must cover the
// whole package before anything is applied, or the 100 Coin listed first would already be booked
// when the Gem entry fails.
TEST_F(Wallet, ShortfallChangesNothingEmitsNothingLogsNoAnalytics) {
  Give({"CommonResource|Gem|20"});
  const std::string before = rt.prefs().GetText("player_resource");
  // Giving the 20 Gem has raised a change event of its own, which must not count here.
  changes = 0;
  hooks.analytics->events.clear();
  bool errored = false, succeeded = false;
  Pack({"CommonResource|Coin|100", "CommonResource|Gem|-30", "BoosterResource|BigTips|1"})
      .ReceiveResource(EResourceFrom::SpendIngame, [&] { succeeded = true; }, [&] { errored = true; });
  EXPECT_TRUE(errored);
  EXPECT_FALSE(succeeded);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 100) << "the grant is not applied either";
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Gem), 20);
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(wallet().waitSaveData);
  EXPECT_TRUE(hooks.analytics->events.empty());
  EXPECT_TRUE(hooks.notice->shown.empty()) << "the caller handles it";
  EXPECT_EQ(hooks.progress->spentGem, 0);
  // Runs the update to show that no delayed write follows the refused package.
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(rt.prefs().GetText("player_resource"), before);
}

// 101 against the starting 100 is one too many. With no error action passed, the wallet itself
// tells the player; with one, as in the test before, it stays silent.
TEST_F(Wallet, ShortfallWithoutErrorActionShowsTheNotice) {
  Pack({"CommonResource|Coin|-101"}).ReceiveResource(EResourceFrom::UnlockUpgrade);
  EXPECT_EQ(hooks.notice->shown, std::vector<std::string>{"Not Enough Resources"});
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 100);
}

// Each cost of 60 fits the balance of 100 alone, but together they need 120. CheckResource on one
// entry therefore says yes while CheckListResource on both says no, and a package must be judged
// by the second.
TEST_F(Wallet, TwoCostsOfOneTypeAreSummedBeforeTheCheck) {
  // Not merged: built from a list as it is.
  PackageResource p(ResourceList{R("CommonResource|Coin|-60"), R("CommonResource|Coin|-60")});
  bool errored = false;
  p.ReceiveResource(EResourceFrom::SpendIngame, {}, [&] { errored = true; });
  EXPECT_TRUE(errored);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 100);
  EXPECT_FALSE(wallet().CheckListResource(p.lstResource));
  EXPECT_TRUE(wallet().CheckResource(p.lstResource[0].get()));

  // 40 + 60 is exactly the balance, so the summed check must let a result of zero through.
  PackageResource fits(ResourceList{R("CommonResource|Coin|-40"), R("CommonResource|Coin|-60")});
  fits.ReceiveResource(EResourceFrom::SpendIngame);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 0);
}

// Costs are stored as negative amounts but reported as positive ones: -30 becomes a quantity of
// 30. Gem spending sends an event while Coin spending sends none; both are added to the progress
// totals.
TEST_F(Wallet, PayingExactlyTheBalanceLeavesZeroAndReportsThePositiveAmount) {
  Give({"CommonResource|Gem|30"});
  hooks.analytics->events.clear();
  Pack({"CommonResource|Gem|-30", "CommonResource|Coin|-100"}).ReceiveResource(EResourceFrom::BuyBooster);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Gem), 0);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 0);
  ASSERT_EQ(hooks.analytics->events.size(), 1u);
  EXPECT_EQ(hooks.analytics->events[0].name, "spend_gem");
  EXPECT_EQ(hooks.analytics->events[0].Param("placement"), "BuyBooster");
  EXPECT_EQ(hooks.analytics->events[0].Param("quantity"), "int:30");
  EXPECT_EQ(hooks.progress->spentGem, 30);
  EXPECT_EQ(hooks.progress->spentCoin, 100);
}

// Two boosters and a Coin grant give two events, in package order; the grant of 2 BigTips is one
// event with value 2, not two events.
TEST_F(Wallet, BoosterGrantsSendOneEventEachWithTheOrderNumber) {
  hooks.kitchen->orderId = 7;
  Pack({"BoosterResource|BigTips|2", "BoosterResource|Haste|1", "CommonResource|Coin|5"})
      .ReceiveResource(EResourceFrom::AdsReward);
  ASSERT_EQ(hooks.analytics->events.size(), 2u);
  const auto& e = hooks.analytics->events[0];
  EXPECT_EQ(e.name, "booster_earn");
  EXPECT_EQ(e.Param("booster_name"), "BigTips");
  EXPECT_EQ(e.Param("order_id"), "7");
  EXPECT_EQ(e.Param("placement"), "AdsReward");
  EXPECT_EQ(e.Param("value"), "int:2");
  EXPECT_EQ(hooks.analytics->events[1].Param("booster_name"), "Haste");

  // Without a current order in the kitchen, the number comes from the progress count plus one: 41
  // gives "42".
  hooks.kitchen->orderId.reset();
  hooks.progress->orderId = 41;
  hooks.analytics->events.clear();
  Pack({"BoosterResource|Calm|1"}).ReceiveResource(EResourceFrom::IAP);
  ASSERT_EQ(hooks.analytics->events.size(), 1u);
  EXPECT_EQ(hooks.analytics->events[0].Param("order_id"), "42");
}

// A package that alters no balance still counts as received: it runs the success action, raises
// the change event and asks for a save. A virtual resource passes the check but is booked nowhere.
TEST_F(Wallet, EmptyOrVirtualPackagePassesAndStillAnnounces) {
  bool done = false;
  PackageResource().ReceiveResource(EResourceFrom::Hack, [&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(wallet().waitSaveData);
  PackageResource virt(ResourceList{std::make_shared<VirtualResource>(EVirtualResource{}, 5)});
  virt.ReceiveResource(EResourceFrom::Hack);
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(hooks.analytics->events.empty());
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 100);
}

// Content that is already active fails the check, so a second attempt ends like a shortfall, with
// the same notice.
TEST_F(Wallet, ContentIsReceivedOnce) {
  PackageResource p(ResourceList{std::make_shared<ContentActiveResource>(EContentActiveResource{})});
  p.ReceiveResource(EResourceFrom::UnlockDecoration);
  EXPECT_TRUE(wallet().GetContentActive(EContentActiveResource{}));
  p.ReceiveResource(EResourceFrom::UnlockDecoration);
  EXPECT_EQ(hooks.notice->shown, std::vector<std::string>{"Not Enough Resources"});
}

// The caller's action runs before the popup opens, so the caller's own state is up to date when
// the reward is shown. If the package is refused, neither of them runs.
TEST_F(Wallet, ReceiveAndShowOpensThePopupAfterTheCallersAction) {
  std::vector<std::string> order;
  struct Popup : IRewardPopup {
    std::vector<std::string>* order;
    void ShowPopupReward(const PackageResource&) override { order->push_back("popup"); }
  };
  auto popup = std::make_shared<Popup>();
  // Both the popup and the caller's action write to this one list, which is what makes their order
  // visible.
  popup->order = &order;
  AppServices::SetRewardPopup(popup);
  Pack({"CommonResource|Coin|10"}).ReceiveAndShow(EResourceFrom::DailyQuest, [&] { order.push_back("caller"); });
  EXPECT_EQ(order, (std::vector<std::string>{"caller", "popup"}));

  order.clear();
  Pack({"CommonResource|Coin|-1000"}).ReceiveAndShow(EResourceFrom::DailyQuest, [&] { order.push_back("caller"); });
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(hooks.notice->shown, std::vector<std::string>{"Not Enough Resources"});
}

// Reading a type without an entry gives 0 or false rather than an error, so callers need no check
// beforehand.
TEST_F(Wallet, NeverStoredReadsAsZeroOrFalse) {
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Fame), 0);
  EXPECT_EQ(wallet().GetBoosterResource(ETestBooster::Calm), 0);
  EXPECT_EQ(wallet().GetExpireableResource(EExpireableResource{}), 0);
  EXPECT_FALSE(wallet().GetContentActive(EContentActiveResource{}));
}

// The player already owns 100 Coin, so adding the largest int would overflow; the balance stays at
// the limit. This is the wallet's own limit, apart from the one used when packages merge.
TEST_F(Wallet, HugeGrantsHoldAtTheLargestBalance) {
  PackageResource big(ResourceList{std::make_shared<CommonResource>(ECommonResource::Coin, std::numeric_limits<int>::max())});
  big.ReceiveResource(EResourceFrom::Hack);
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), std::numeric_limits<int>::max());
}

// The fixture has already loaded a new player's wallet, so this second load must replace the 100
// Coin with the stored 9 rather than add to it. Gem stays ahead of Coin as stored, missing groups
// are written as empty ones, and the unknown field "other" is dropped.
TEST_F(Wallet, StoredWalletLoadsAndKeepsItsOrder) {
  rt.prefs().Set("player_resource",
                 R"({"dicCommonResource":{"Gem":4,"Coin":9},"dicBoosterResource":{"BigTips":1},"other":1})");
  apptest::RunRoutine(rt, wallet().IEInit());
  EXPECT_EQ(wallet().GetCommonResource(ECommonResource::Coin), 9);
  EXPECT_EQ(rt.prefs().GetText("player_resource"),
            R"({"dicCommonResource":{"Gem":4,"Coin":9},"dicExpireableResource":{},"dicContentActiveResource":{},"dicBoosterResource":{"BigTips":1}})");
}

}  // namespace
