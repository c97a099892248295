// The burger progressions: boosters, ingredient unlocks and trials, kitchen
// upgrades, decorations, the tutorial record and the multipliers they make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BoosterController.h"
#include "burger/BurgerBonus.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerDayConfig.h"
#include "burger/DataBurgerUpgrade.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

using I = EBurgerIngredient;
using Quelt::BurgerMode::BurgerTutorialController;
using Quelt::BurgerMode::EBurgerTutorial;

// Runs the burger progression controllers against a controlled clock and a readable store, then
// compares their state, saved JSON, events and analytics. A test loads the wallet and achievements
// first, then the controllers it needs, changes days, coins or time, and calls Update where a
// pending record has to be written. Completed days drive trials, promotions and the end of
// tutorial logging. Some tests change a shared config asset through a copy that is set back, and
// the last groups cover the tutorial record and unreadable saves.
class BurgerProgression : public ControllerTest {
 protected:
  // Takes a total, not an increment: a call with 4 after one with 3 means four completed days.
  // AchievementController must be loaded before.
  void SetDaysCompleted(int days) {
    IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, days, true);
  }
  // Counts what is sent while action runs; an event sent later is missed. The subscription is
  // declared after n and so destroyed before it, which keeps the captured reference valid.
  int Count(const std::string& event, const std::function<void()>& action) {
    int n = 0;
    engine::EventSubscription sub = engine::Events::Listen(event, [&n] { ++n; });
    action();
    return n;
  }
  // Leaves out PlayerInfoController, which tests load themselves when play level matters.
  void LoadAll() {
    Load<PlayerResourceLocal>();
    Load<AchievementController>();
  }
};

// ---------------------------------------------------------------- boosters

TEST_F(BurgerProgression, ABoosterRestartsFromNowAndShowsItsCooldown) {
  LoadAll();
  auto& boosters = Load<BoosterController>();
  const BoosterConfig* fast = ConfigAsset<DataBooster>::Get().GetBoosterConfig(EBooster::FastCooking);
  ASSERT_TRUE(fast);
  ASSERT_FLOAT_EQ(fast->effectDuration, 300.0f);
  EXPECT_FALSE(boosters.IsBoosterActive(EBooster::FastCooking));
  EXPECT_TRUE(boosters.CanPromotion());

  boosters.ActivateBooster(EBooster::FastCooking);
  SetNow(kStartUtc + 270);  // 30 s left
  boosters.ActivateBooster(EBooster::FastCooking);
  // The first run would have ended at +300 s. The second call at +270 s moves the end to +570 s,
  // so the 30 s left are replaced and not added.
  EXPECT_EQ(boosters.cachedData.dicBoosterActive.at("FastCooking"), kStartUtc + 270 + 300) << "not 330 s";
  // Restarting a running booster still counts as a use and logs its own event.
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::UseBooster), 2);
  auto events = analytics->Named("active_booster");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(*events[0].Get<std::string>("booster"), "FastCooking");
  EXPECT_EQ(*events[0].Get<int32_t>("level"), 0) << "no kitchen runs";
  EXPECT_EQ(*events[0].Get<std::string>("order_id"), "0");

  // Writes to the record directly to choose the remaining seconds. 3725 s is 1 h 2 min 5 s; below
  // an hour the hour field is dropped, and 90000 s, a day and an hour, gains a day field in front.
  boosters.cachedData.ActiveBooster(EBooster::ExtraTips, 3725.0f);
  EXPECT_EQ(boosters.GetBoosterCooldown(EBooster::ExtraTips), "01:02:05");
  boosters.cachedData.ActiveBooster(EBooster::ExtraTips, 59.0f);
  EXPECT_EQ(boosters.GetBoosterCooldown(EBooster::ExtraTips), "00:59");
  boosters.cachedData.ActiveBooster(EBooster::ExtraTips, 90000.0f);
  EXPECT_EQ(boosters.GetBoosterCooldown(EBooster::ExtraTips), "01:01:00:00");
}

TEST_F(BurgerProgression, ARunningBoosterSurvivesARestartAndEndsWithOneChange) {
  LoadAll();
  Load<BoosterController>().ActivateBooster(EBooster::ChillCustomer);
  // The record reaches the store on Update, not at activation, so reading it earlier would miss
  // the booster.
  Update();
  const std::string saved = Stored("burger_booster_data");
  // The end is saved as an absolute time, which is why time spent between sessions counts against
  // the booster.
  EXPECT_EQ(saved, "{\"dicBoosterActive\":{\"ChillCustomer\":" + std::to_string(kStartUtc + 300) +
                       "},\"lstBoosterOn\":[],\"nextPromotion\":0}");
  SetNow(kStartUtc + 100);
  Restart();
  LoadAll();
  auto& boosters = Load<BoosterController>();
  EXPECT_TRUE(boosters.IsBoosterActive(EBooster::ChillCustomer));
  // The map of running boosters is not in the saved text; it has to be rebuilt from the end times
  // on load.
  EXPECT_TRUE(boosters.dicActiveBooster.at(EBooster::ChillCustomer));
  SetNow(kStartUtc + 299);
  EXPECT_EQ(Count("ON_BURGER_BOOSTER_UPDATE", [&] { boosters.OnTick(); }), 0);
  SetNow(kStartUtc + 301);
  // Two ticks after the end give one event, because the first one already records the change and
  // the second finds nothing new.
  EXPECT_EQ(Count("ON_BURGER_BOOSTER_UPDATE", [&] { boosters.OnTick(); boosters.OnTick(); }), 1);
}

TEST_F(BurgerProgression, IntroductionsAndPromotions) {
  LoadAll();
  auto& boosters = Load<BoosterController>();
  // Repeating the call leaves one name in the list but still sends the event, so listeners must
  // tolerate repeats.
  EXPECT_EQ(Count("ON_BURGER_BOOSTER_UPDATE", [&] { boosters.SetBoosterOn(EBooster::ExtraTips); }), 1);
  EXPECT_EQ(Count("ON_BURGER_BOOSTER_UPDATE", [&] { boosters.SetBoosterOn(EBooster::ExtraTips); }), 1)
      << "an introduced booster still reports";
  EXPECT_EQ(boosters.cachedData.lstBoosterOn, std::vector<std::string>{"ExtraTips"});
  // Moves the next promotion to 180 s from now. The initial 0 lies in the past, so a new player
  // can get a promotion at once.
  boosters.OnPromotion();
  EXPECT_FALSE(boosters.CanPromotion());
  SetNow(kStartUtc + 181);
  EXPECT_TRUE(boosters.CanPromotion());
  Update();
  EXPECT_EQ(Stored("burger_booster_data"), "{\"dicBoosterActive\":{},\"lstBoosterOn\":[\"ExtraTips\"],\"nextPromotion\":" +
                                               std::to_string(kStartUtc + 180) + "}");
}

// ---------------------------------------------------------------- ingredients

TEST_F(BurgerProgression, ATrialLastsTheConfiguredDaysAndIsOfferedForExtension) {
  LoadAll();
  auto& ingredients = Load<BurgerIngredientController>();
  EXPECT_EQ(ingredients.GetTotalUnlockedIngredient(), 5);
  SetDaysCompleted(3);
  ingredients.AdsUnlockIngredient(I::Avocado);
  // The trial also moves the promotion delay up to the completed days, which holds back the next
  // offer.
  EXPECT_EQ(ingredients.cachedData.promoteDelay, 3);
  struct Case {
    int days;
    bool available;
  };
  // The trial taken after 3 days is stored as 5, and the ingredient is usable while fewer days
  // than that are completed: 3 and 4 pass, 5 does not. It never becomes a permanent unlock on the
  // way.
  for (Case c : {Case{3, true}, Case{4, true}, Case{5, false}}) {
    SetDaysCompleted(c.days);
    EXPECT_EQ(ingredients.IngredientAvailable(I::Avocado), c.available) << c.days << " days completed";
    EXPECT_FALSE(ingredients.IsIngredientUnlocked(I::Avocado));
  }
  // The extension check compares completed days with the play level, so the player info has to be
  // loaded before it is asked.
  Load<PlayerInfoController>();
  EXPECT_EQ(ingredients.CheckHomePromoteAdsIngredient(), I::Avocado) << "five days done, day 6 not tried";
  IController<PlayerInfoController>::Instance().SetPlayLevel(6);
  EXPECT_EQ(ingredients.CheckHomePromoteAdsIngredient(), I::None) << "the next day was tried";
  Update();
  // The expired trial stays in the record with its end day; expiry is worked out when asked and
  // does not remove the entry.
  EXPECT_EQ(Stored("burger_ingredient_data"),
            R"({"lstUnlockedIngredient":["BurgerBun","BurgerBunBottom","BurgerBunTop","Cheese","BeefPatty"],)"
            R"("lstUnlockRecipe":[],"dicAdsUnlocked":{"Avocado":5},"promoteDelay":3})");

  SetDaysCompleted(4);
  // Bought while the trial still runs, then checked on the day it ends, so the result can come
  // from the purchase alone.
  ingredients.UnlockIngredient(I::Avocado);
  SetDaysCompleted(5);
  EXPECT_TRUE(ingredients.IngredientAvailable(I::Avocado)) << "unlocked for good";
  EXPECT_EQ(ingredients.CheckHomePromoteAdsIngredient(), I::None);
}

TEST_F(BurgerProgression, ABaseIngredientIsWithdrawnOnceItsImprovedFormIsUsable) {
  LoadAll();
  auto& ingredients = Load<BurgerIngredientController>();
  EXPECT_TRUE(ingredients.IngredientAvailable(I::BeefPatty));
  // Taken with no day completed, this trial ends at day 2, where the base patty returns below.
  ingredients.AdsUnlockIngredient(I::GoldBeefPatty);
  EXPECT_TRUE(ingredients.IngredientAvailable(I::GoldBeefPatty));
  EXPECT_FALSE(ingredients.IngredientAvailable(I::BeefPatty));
  // The list has to agree with the single check, or the kitchen could offer both forms of the
  // patty.
  auto available = ingredients.GetListAvailableIngredient();
  EXPECT_EQ(std::count(available.begin(), available.end(), I::BeefPatty), 0);
  EXPECT_EQ(std::count(available.begin(), available.end(), I::GoldBeefPatty), 1);
  SetDaysCompleted(2);
  EXPECT_TRUE(ingredients.IngredientAvailable(I::BeefPatty)) << "back once the trial is over";
  ingredients.AdsUnlockIngredient(I::BurgerBunTop);
  EXPECT_TRUE(ingredients.IngredientAvailable(I::BurgerBunTop));
  // Written into the record directly. The end day 10 is well past the 2 completed days, so the day
  // count is not what keeps the tomato unavailable.
  ingredients.cachedData.dicAdsUnlocked["Tomato"] = 10;
  EXPECT_FALSE(ingredients.IngredientAvailable(I::Tomato)) << "an ingredient with an improved form never runs on a trial";
}

TEST_F(BurgerProgression, FreeUnlocksAreCountedButNotLoggedAndPromotionsArePaced) {
  LoadAll();
  Load<PlayerInfoController>();
  // Get is copied, changed and set back as a whole; editing the copy alone would leave the
  // controllers with the old price.
  DataBurgerIngredient data = ConfigAsset<DataBurgerIngredient>::Get();
  data.dicBurgerIngredientConfig[I::Tomato].unlockPrice = 0;
  ConfigAsset<DataBurgerIngredient>::Set(data);
  auto& ingredients = Load<BurgerIngredientController>();
  ingredients.UnlockIngredient(I::BeefPatty);
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::UnlockIngredient), 1)
      << "also when it was unlocked already";
  ingredients.UnlockIngredient(I::Tomato);
  EXPECT_TRUE(analytics->Named("unlock_ingredient").empty());
  EXPECT_TRUE(analytics->Named("first_action").empty());
  // The first unlock with a price is the one that logs, and it also sends the single first_action
  // event. The two before it left no trace in analytics.
  ingredients.UnlockIngredient(I::Shrimp);
  ASSERT_EQ(analytics->Named("unlock_ingredient").size(), 1u);
  EXPECT_EQ(*analytics->Named("unlock_ingredient")[0].Get<int32_t>("value"), 450);
  EXPECT_EQ(analytics->Named("first_action").size(), 1u);

  EXPECT_FALSE(ingredients.ShowAdsPromoteIngredient()) << "not before day 3";
  SetDaysCompleted(3);
  EXPECT_TRUE(ingredients.ShowAdsPromoteIngredient());
  // Two skips stay below the three completed days and the offer remains; the third equals them and
  // stops it.
  ingredients.OnSkipPromote();
  ingredients.OnSkipPromote();
  EXPECT_TRUE(ingredients.ShowAdsPromoteIngredient());
  ingredients.OnSkipPromote();
  EXPECT_FALSE(ingredients.ShowAdsPromoteIngredient()) << "three skips reach the completed days";
}

TEST_F(BurgerProgression, AWalletChangeRechecksTheBadgesWithoutRewritingAnUnchangedRecord) {
  LoadAll();
  auto& ingredients = Load<BurgerIngredientController>();
  // Writes the record created on load, so that a pending save seen later must come from the wallet
  // event or the trial.
  Update();
  EXPECT_FALSE(ingredients.NotiByCookingType(EBurgerCookingType::Fried)) << "100 coins buy no fried food";
  int changes = Count("ON_BURGER_INGREDIENT_UPDATE", [&] {
    CommonResource coins(ECommonResource::Coin, 900);
    IController<PlayerResourceLocal>::Instance().cachedData.AddResource(&coins);
    // The coins went straight into the wallet record, so the event is sent by hand to make the
    // controller look at its badges again.
    engine::Events::Emit("ON_PLAYER_HEARTH_UPDATE");
  });
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(ingredients.NotiIngredient());
  EXPECT_TRUE(ingredients.NotiByCookingType(EBurgerCookingType::Fried));
  // Badges are derived from the wallet and are not saved. Marking the record as changed here would
  // cause a write for every coin movement.
  EXPECT_FALSE(ingredients.waitSaveData) << "the record is as written";
  ingredients.AdsUnlockIngredient(I::Avocado);
  EXPECT_TRUE(ingredients.waitSaveData);
}

// ---------------------------------------------------------------- upgrades and decorations

TEST_F(BurgerProgression, UpgradePurchasesAndTheOldNameMigration) {
  // Stored before the controller is loaded, since the rename takes place on load.
  Store("burger_upgrade", R"({"lstUpgradePurchased":["MoreOrderPrice"]})");
  LoadAll();
  Load<PlayerInfoController>();
  auto& upgrades = Load<BurgerUpgradeController>();
  EXPECT_TRUE(upgrades.IsUpgradePurchased(EBurgerUpgrade::CheatMeal));
  // The old name is kept next to the new one and both are counted, so this total is 2 for one
  // upgrade the player bought. The result is stored without waiting for Update.
  EXPECT_EQ(upgrades.GetTotalUpgradePurchased(), 2);
  EXPECT_EQ(Stored("burger_upgrade"), R"({"lstUpgradePurchased":["MoreOrderPrice","CheatMeal"]})");

  EXPECT_EQ(Count("ON_BURGER_UPGRADE_UPDATE", [] { engine::Events::Emit("ON_PLAYER_HEARTH_UPDATE"); }), 1);
  EXPECT_TRUE(upgrades.NotiUpgrade(EBurgerUpgrade::FirstFrier)) << "100 coins buy the first frier";
  EXPECT_FALSE(upgrades.NotiUpgrade(EBurgerUpgrade::ExtraGrillSlot1)) << "fame gate";
  // A type has a badge as soon as one upgrade in it can be bought; here the frier is enough
  // although the grill slot is blocked.
  EXPECT_TRUE(upgrades.NotiUpgradeByType(EBurgerUpgradeType::Kitchen));
  EXPECT_FALSE(upgrades.NotiUpgradeByType(EBurgerUpgradeType::Order));

  upgrades.PurchaseUpgrade(EBurgerUpgrade::FirstFrier);
  // The repeated purchase adds no second entry to the saved list, yet it is logged and counted
  // again, so the caller has to prevent repeats if they matter.
  upgrades.PurchaseUpgrade(EBurgerUpgrade::FirstFrier);
  Update();
  EXPECT_EQ(Stored("burger_upgrade"), R"({"lstUpgradePurchased":["MoreOrderPrice","CheatMeal","FirstFrier"]})");
  EXPECT_FALSE(upgrades.NotiUpgrade(EBurgerUpgrade::FirstFrier));
  auto events = analytics->Named("upgrade_restaurant");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(*events[0].Get<std::string>("level"), "1");
  EXPECT_EQ(*events[0].Get<std::string>("upgrade_type"), "Kitchen");
  EXPECT_EQ(*events[0].Get<std::string>("upgrade_name"), "FirstFrier");
  EXPECT_EQ(*events[0].Get<std::string>("value"), "coin_100");
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::UnlockUpgrade), 2);
}

TEST_F(BurgerProgression, DecorationsOwnTheirFreeItemsAndSumTheEquippedBonuses) {
  LoadAll();
  Load<PlayerInfoController>();
  auto& decorations = Load<BurgerDecorationController>();
  // Each position either owns its item 0 or has nothing equipped, which is written as -1.
  for (EDecorPosition p : decorations.lstDecorPosition) EXPECT_TRUE(decorations.IsDecorationUnlocked(p, 0) ||
                                                                      decorations.GetDecorationEquipped(p) == -1);
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::Wall), 0);
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::CellingLamp), -1);
  EXPECT_EQ(decorations.GetStatsBonus(EStatsBonus::TipsBonus), 0.0f);

  // One purchase sends two updates and leaves the new item equipped in place of the free one.
  EXPECT_EQ(Count("ON_BURGER_DECORATION_UPDATE", [&] { decorations.UnlockDecoration(EDecorPosition::Counter, 2); }), 2);
  EXPECT_EQ(decorations.GetDecorationEquipped(EDecorPosition::Counter), 2);
  decorations.UnlockDecoration(EDecorPosition::VendorMachine, 0);
  // Counter item 2 gives 6 and vendor machine item 0 gives 3. Equipped items count, owned ones do
  // not, so taking the counter off leaves 3 while the item stays unlocked.
  EXPECT_FLOAT_EQ(decorations.GetStatsBonus(EStatsBonus::TipsBonus), 6.0f + 3.0f);
  decorations.UnEquipDecoration(EDecorPosition::Counter);
  EXPECT_FLOAT_EQ(decorations.GetStatsBonus(EStatsBonus::TipsBonus), 3.0f);
  EXPECT_TRUE(decorations.IsDecorationUnlocked(EDecorPosition::Counter, 2));
  EXPECT_EQ(decorations.GetTotalDecorationItemUnlocked(), 6 + 2) << "six free items, two bought";
  auto events = analytics->Named("unlock_decor");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(*events[0].Get<std::string>("decor_type"), "Counter");
  EXPECT_EQ(*events[0].Get<std::string>("decor_id"), "2");
  EXPECT_EQ(*events[0].Get<std::string>("value"), "gem_40");
  Update();
  const std::string saved = Stored("data_burger_decoration");
  // The same key occurs in two maps: the list holds the owned items, the number the equipped one.
  EXPECT_NE(saved.find(R"("Counter":[0,2])"), std::string::npos) << saved;
  EXPECT_NE(saved.find(R"("Counter":-1)"), std::string::npos) << saved;
  // Searching backwards from position 0 can match at the start alone, so this tests the beginning
  // of the text and with it the order of the keys.
  EXPECT_EQ(saved.rfind(R"({"dicDecorUnlocked":{"Wall":[0],)", 0), 0u) << saved;
}

TEST_F(BurgerProgression, TheMultipliersOfBoostersUpgradesAndDecorationsMultiply) {
  LoadAll();
  Load<PlayerInfoController>();
  auto& boosters = Load<BoosterController>();
  auto& upgrades = Load<BurgerUpgradeController>();
  auto& decorations = Load<BurgerDecorationController>();
  EXPECT_EQ(BurgerBonus::TipsBonus(), 1.0f);
  EXPECT_EQ(BurgerBonus::SatisfyingBonus(), 1.0f);
  EXPECT_EQ(BurgerBonus::CookingTimeFactor(), 1.0f);
  EXPECT_EQ(BurgerBonus::PriceBonus(), 1.0f);

  // The values are set before anything is activated or bought, so the factors below come from
  // round percentages and not from the shipped config.
  DataBooster booster = ConfigAsset<DataBooster>::Get();
  booster.dicBoosterConfig[EBooster::ExtraTips].effectValue = 10;
  booster.dicBoosterConfig[EBooster::FastCooking].effectValue = 20;
  ConfigAsset<DataBooster>::Set(booster);
  DataBurgerUpgrade upgrade = ConfigAsset<DataBurgerUpgrade>::Get();
  upgrade.dicBurgerUpgradeConfig[EBurgerUpgrade::ExtraTips].effectValue = 20;
  upgrade.dicBurgerUpgradeConfig[EBurgerUpgrade::FasterCooking].effectValue = 10;
  upgrade.dicBurgerUpgradeConfig[EBurgerUpgrade::CheatMeal].effectValue = 50;
  ConfigAsset<DataBurgerUpgrade>::Set(upgrade);
  boosters.ActivateBooster(EBooster::ExtraTips);
  boosters.ActivateBooster(EBooster::FastCooking);
  upgrades.PurchaseUpgrade(EBurgerUpgrade::ExtraTips);
  upgrades.PurchaseUpgrade(EBurgerUpgrade::FasterCooking);
  decorations.UnlockDecoration(EDecorPosition::VendorMachine, 0);  // TipsBonus 3
  decorations.UnlockDecoration(EDecorPosition::TableDecor, 0);     // CustomerPatient 2
  DataBurgerDecoration decor = ConfigAsset<DataBurgerDecoration>::Get();
  decor.dicDecorItem[EDecorPosition::VendorMachine][0].statsBonus.valueBonus = 5.0f;
  ConfigAsset<DataBurgerDecoration>::Set(decor);
  // The config changed after the item was equipped with a bonus of 3; this call makes the
  // controller sum the bonuses again, so 5 is used below.
  decorations.OnValueChange();

  const float b = 1.1f, u = 1.2f, d = 1.05f;
  // Compared exactly, so the factors must be multiplied in this order: 1.1 x 1.2 x 1.05 is about
  // 1.386, not the 1.35 that adding the percentages would give.
  EXPECT_EQ(BurgerBonus::TipsBonus(), b * u * d);
  // Reductions multiply as well: 20 and 10 percent leave 0.72 of the time, not 0.7.
  EXPECT_EQ(BurgerBonus::CookingTimeFactor(), 0.8f * 0.9f);
  EXPECT_EQ(BurgerBonus::SatisfyingBonus(), 1.0f * 1.0f * 1.02f);

  upgrades.PurchaseUpgrade(EBurgerUpgrade::CheatMeal);
  EXPECT_EQ(BurgerBonus::PriceBonus(), 1.5f);
  DataBurgerDayConfig days;
  days.lstDayConfig = {{0, 101, 2, 2, 4}, {1, 103, 2, 2, 4}};
  // The price bonus is applied to the day's total and halves go to the even number: 101 x 1.5 =
  // 151.5 becomes 152, while 103 x 1.5 = 154.5 becomes 154.
  EXPECT_EQ(days.GetDayConfig(0).totalPirce, 152);
  EXPECT_EQ(days.GetDayConfig(1).totalPirce, 154);
}

// ---------------------------------------------------------------- tutorial

class BurgerTutorial : public BurgerProgression {
 protected:
  // Puts the controller and its hand into the scene and runs one frame with the hand already
  // assigned. The scene owns both objects; the returned pointer is for use within the test.
  BurgerTutorialController* Make() {
    engine::GameObject* obj = engine::GameObject::Create("Burger Tutorial");
    auto* c = obj->AddComponent<BurgerTutorialController>();
    engine::GameObject* hand = engine::GameObject::Create("Hand");
    c->tutHand = engine::Ref<Quelt::TutorialHandV2>(hand->AddComponent<Quelt::TutorialHandV2>());
    rt().Step();
    return c;
  }
};

TEST_F(BurgerTutorial, StepsAreRecordedAtOnceAndLoggedOnce) {
  LoadAll();
  BurgerTutorialController* tut = Make();
  EXPECT_EQ(BurgerTutorialController::_Instance(), tut);
  tut->InitFirstTime();
  EXPECT_EQ(Stored("BurgerTutorialCachedData"), R"({"dicTut":{}})");
  EXPECT_FALSE(tut->GetTutComplete(EBurgerTutorial::BeefOnBun));
  tut->SetTutComplete(EBurgerTutorial::BeefOnBun);
  tut->SetTutComplete(EBurgerTutorial::BeefOnBun);
  EXPECT_EQ(Stored("BurgerTutorialCachedData"), R"({"dicTut":{"BeefOnBun":true}})") << "written at once";
  auto events = analytics->Named("quelt_complete_tut");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(*events[0].Get<std::string>("tut_name"), "BeefOnBun");
  EXPECT_EQ(*events[0].Get<int32_t>("time_play"), 0);

  tut->ActiveTutHand(EBurgerTutorial::TopBun, Quelt::ETutHandAction::Drag, {0, 0}, {1, 1}, ESortingLayer::CookingSceneFly);
  // Hiding a step that does not own the hand completes that step but leaves the hand where it is,
  // so a late call cannot remove another step's hint.
  tut->HideTutHand(EBurgerTutorial::AddCheese);
  EXPECT_TRUE(tut->GetTutComplete(EBurgerTutorial::AddCheese));
  EXPECT_TRUE(tut->IsActiveTutHand(EBurgerTutorial::TopBun)) << "the hand stays on its own step";
  tut->HideTutHand(EBurgerTutorial::TopBun);
  EXPECT_FALSE(tut->IsShowingActionSupport());

  engine::GameObject* source = engine::GameObject::Create("Source");
  engine::GameObject* other = engine::GameObject::Create("Other");
  tut->ShowActionSupport(source, Quelt::ETutHandAction::Tap, {0, 0}, {0, 0}, ESortingLayer::CookingSceneFly);
  EXPECT_TRUE(tut->IsShowingActionSupport());
  // A support hint belongs to the object it was shown for, and an action on that object ends it.
  // It completes no step, which is why the log below still holds three.
  tut->OnAction(other);
  EXPECT_TRUE(tut->IsShowingActionSupport()) << "another object does not hide it";
  tut->OnAction(source);
  EXPECT_FALSE(tut->IsShowingActionSupport());

  const size_t logged = analytics->Named("quelt_complete_tut").size();
  EXPECT_EQ(logged, 3u) << "hiding a step's hand completes it";
  SetDaysCompleted(2);
  // This step was not set by the test: once two days are completed, it reads as done without an
  // entry in the record.
  EXPECT_TRUE(tut->GetTutComplete(EBurgerTutorial::GlassToDeleveryTray));
  EXPECT_TRUE(tut->ActiveBooster());
  tut->SetTutComplete(EBurgerTutorial::NextScene);
  EXPECT_EQ(analytics->Named("quelt_complete_tut").size(), logged) << "nothing more is logged after day 2";
}

TEST_F(BurgerTutorial, AnUnreadableRecordIsKeptAsideAndAFreshOneUsed) {
  LoadAll();
  // One value of the wrong type is enough to reject the whole record. The original text is copied
  // to a second key before the empty one replaces it.
  Store("BurgerTutorialCachedData", R"({"dicTut":{"BeefOnBun":"yes"}})");
  engine::LogCapture log;
  BurgerTutorialController* tut = Make();
  tut->InitFirstTime();
  EXPECT_EQ(Stored("BurgerTutorialCachedData.corrupt"), R"({"dicTut":{"BeefOnBun":"yes"}})");
  EXPECT_EQ(Stored("BurgerTutorialCachedData"), R"({"dicTut":{}})");
  EXPECT_TRUE(log.Contains("BurgerTutorialCachedData"));

  Store("BurgerTutorialCachedData", R"({"dicTut":{"OldStep":true,"TapToBell":true}})");
  // A second call reads the store again, so the same controller can pick up the replaced record.
  tut->InitFirstTime();
  EXPECT_TRUE(tut->GetTutComplete(EBurgerTutorial::TapToBell));
  tut->SetTutComplete(EBurgerTutorial::TapToBox);
  EXPECT_EQ(Stored("BurgerTutorialCachedData"), R"({"dicTut":{"OldStep":true,"TapToBell":true,"TapToBox":true}})")
      << "an unknown name is kept";
}

}  // namespace

namespace {

TEST_F(BurgerProgression, UnreadableProgressionRecordsAreKeptAsideAndStartFresh) {
  LoadAll();
  // Load must run after the broken text is stored, so each entry holds a function instead of a
  // loaded controller.
  const std::vector<std::pair<std::string, std::function<void()>>> records = {
      {"burger_booster_data", [this] { Load<BoosterController>(); }},
      {"burger_ingredient_data", [this] { Load<BurgerIngredientController>(); }},
      {"burger_upgrade", [this] { Load<BurgerUpgradeController>(); }},
      {"data_burger_decoration", [this] { Load<BurgerDecorationController>(); }},
  };
  // Shares its prefix with a real key and must survive, which shows that setting a record aside
  // touches exact keys.
  Store("burger_ingredient_data.keep", "untouched");
  for (const auto& [key, load] : records) {
    // One text serves four controllers: it holds a number, an array or an object where each of
    // them expects another kind of value.
    Store(key, R"({"lstUpgradePurchased":7,"dicBoosterActive":[],"lstUnlockedIngredient":{},"dicDecorUnlocked":1})");
    engine::LogCapture log;
    load();
    // The first 22 characters are the opening brace and the first quoted name, enough to recognise
    // the broken text.
    EXPECT_EQ(Stored(key + ".corrupt").substr(0, 22), R"({"lstUpgradePurchased")") << key;
    EXPECT_TRUE(log.Contains(key)) << key;
    // The digit 7 occurs in the broken text and not in a fresh record, so its absence shows that
    // the key was rewritten.
    EXPECT_EQ(Stored(key).find("7"), std::string::npos) << key << ": a fresh record";
  }
  EXPECT_EQ(Stored("burger_ingredient_data.keep"), "untouched");
  EXPECT_EQ(IController<BurgerIngredientController>::Instance().GetTotalUnlockedIngredient(), 5);
}

}  // namespace
