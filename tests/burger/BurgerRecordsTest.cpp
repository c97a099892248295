// The saved form of the burger kitchen's progression controllers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/ConfigAsset.h"
#include "app/data/ControllerRegistry.h"
#include "burger/BoosterController.h"
#include "burger/BurgerLayer.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "engine/Assets.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

// Builds one decoration row. The bonus arguments default to none and zero, so a caller passes them
// just for an item that has one, and any member not set here keeps its default.
DecorationItemConfig Item(EDecorPosition position, int id, int cost, EStatsBonus bonus = EStatsBonus::None,
                          float value = 0.0f) {
  DecorationItemConfig item;
  item.costValue = cost;
  item.position = position;
  item.id = id;
  item.statsBonus = {bonus, value};
  return item;
}

// Wall: one free and one paid item; CellingLamp: paid only; Door: two free items.
void SmallDecorationAsset() {
  // Ids follow list order from 0. ShippedAssetsLoadAndPassTheirChecks shows a list whose first
  // item has id 1 being refused by Validate.
  DataBurgerDecoration data;
  // Item 0 costs nothing, so a fresh record owns it and equips it. A stored list of [1] is saved
  // again as [1,0]: the stored id stays in front, the free one is appended, and the equipped item
  // stays 1.
  data.dicDecorItem[EDecorPosition::Wall] = {Item(EDecorPosition::Wall, 0, 0),
                                            Item(EDecorPosition::Wall, 1, 500, EStatsBonus::TipsBonus, 3.0f)};
  // With no free item, the saved unlock list stays empty and the equipped id is -1, which stands
  // for an empty spot.
  data.dicDecorItem[EDecorPosition::CellingLamp] = {Item(EDecorPosition::CellingLamp, 0, 300)};
  // Both items are free, so both are owned at once, and the equipped one is item 0.
  data.dicDecorItem[EDecorPosition::Door] = {Item(EDecorPosition::Door, 0, 0), Item(EDecorPosition::Door, 1, 0)};
  // Replaces the asset for the whole type, so it has to run before the controller loads and works
  // out its free items.
  ConfigAsset<DataBurgerDecoration>::Set(data);
}

std::vector<RecordCase> Cases() {
  // Each row gives the names, a loader, the text a fresh record writes, a stored text, and the
  // text expected after loading it. The stored text has an unknown member, such as "recipes" or
  // "tier", which must vanish. Absent members come back with defaults. In the ingredient row,
  // BeefPatty is already stored, so just the other four starters are appended. In the upgrade row,
  // CheatMeal joins the stored MoreOrderPrice, although a fresh record lists nothing. Trailing
  // hooks may be left out.
  return {
      {"BurgerIngredientController", "burger_ingredient_data", "ON_BURGER_INGREDIENT_UPDATE",
       Loader<BurgerIngredientController>(),
       R"({"lstUnlockedIngredient":["BurgerBun","BurgerBunBottom","BurgerBunTop","Cheese","BeefPatty"],)"
       R"("lstUnlockRecipe":[],"dicAdsUnlocked":{},"promoteDelay":0})",
       R"({"lstUnlockedIngredient":["Truffle","BeefPatty"],"dicAdsUnlocked":{"Lettuce":5},"recipes":3})",
       R"({"lstUnlockedIngredient":["Truffle","BeefPatty","BurgerBun","BurgerBunBottom","BurgerBunTop","Cheese"],)"
       R"("lstUnlockRecipe":[],"dicAdsUnlocked":{"Lettuce":5},"promoteDelay":0})",
       [] {},
       [] {
         // The runtime list is checked apart from the text, because the two can differ, as the
         // stored case below shows.
         auto& d = IController<BurgerIngredientController>::Instance().cachedData;
         EXPECT_EQ(d.lstIngredient,
                   (std::vector<EBurgerIngredient>{EBurgerIngredient::BurgerBun, EBurgerIngredient::BurgerBunBottom,
                                                   EBurgerIngredient::BurgerBunTop, EBurgerIngredient::Cheese,
                                                   EBurgerIngredient::BeefPatty}));
       },
       [] {
         // The saved text keeps six names, but Truffle has no row and drops out here. That leaves
         // BeefPatty in front of the four appended starters, five in all.
         auto& d = IController<BurgerIngredientController>::Instance().cachedData;
         EXPECT_EQ(d.lstIngredient.front(), EBurgerIngredient::BeefPatty) << "stored unlocks first, in asset order";
         EXPECT_EQ(d.lstIngredient.size(), 5u) << "a name without a row is kept, not unlocked";
       }},
      {"BoosterController", "burger_booster_data", "ON_BURGER_BOOSTER_UPDATE", Loader<BoosterController>(),
       R"({"dicBoosterActive":{},"lstBoosterOn":[],"nextPromotion":0})",
       R"({"dicBoosterActive":{"ExtraTips":1767262200},"boostLevel":1})",
       R"({"dicBoosterActive":{"ExtraTips":1767262200},"lstBoosterOn":[],"nextPromotion":0})", [] {},
       [] {
         auto& d = IController<BoosterController>::Instance().cachedData;
         // The delay is not part of the saved text, so it must have its value without any stored
         // member.
         EXPECT_EQ(d.promotionDelay, 3);
         // A saved nextPromotion of 0 is zero Unix seconds, which is the epoch and not MinValue.
         EXPECT_EQ(d._nextPromotionTime, DateTime::UnixEpoch());
         // The saved dictionary is empty, yet the runtime one needs an entry for each booster,
         // since at() throws on a missing key. MinValue marks one that was never started.
         for (EBooster b : {EBooster::FastCooking, EBooster::ChillCustomer, EBooster::ExtraTips})
           EXPECT_EQ(d._dicBoosterActiveTime.at(b), DateTime::MinValue());
       },
       [] {
         auto& d = IController<BoosterController>::Instance().cachedData;
         // The stored 1767262200 is in Unix seconds: 1767225600 is midnight UTC on 1 January 2026,
         // and the remaining 36600 seconds are 10 hours and 10 minutes.
         EXPECT_EQ(d._dicBoosterActiveTime.at(EBooster::ExtraTips), DateTime(2026, 1, 1, 10, 10, 0));
         EXPECT_EQ(d._dicBoosterActiveTime.at(EBooster::FastCooking), DateTime::MinValue());
       }},
      {"BurgerDecorationController", "data_burger_decoration", "ON_BURGER_DECORATION_UPDATE",
       Loader<BurgerDecorationController>(),
       R"({"dicDecorUnlocked":{"Wall":[0],"CellingLamp":[],"Door":[0,1]},)"
       R"("dicCurrentDecoration":{"Wall":0,"CellingLamp":-1,"Door":0}})",
       R"({"dicCurrentDecoration":{"Wall":1},"dicDecorUnlocked":{"Wall":[1]},"theme":"sea"})",
       R"({"dicDecorUnlocked":{"Wall":[1,0],"CellingLamp":[],"Door":[0,1]},)"
       R"("dicCurrentDecoration":{"Wall":1,"CellingLamp":-1,"Door":0}})",
       SmallDecorationAsset},
      {"BurgerUpgradeController", "burger_upgrade", "ON_BURGER_UPGRADE_UPDATE", Loader<BurgerUpgradeController>(),
       R"({"lstUpgradePurchased":[]})", R"({"lstUpgradePurchased":["MoreOrderPrice"],"tier":2})",
       R"({"lstUpgradePurchased":["MoreOrderPrice","CheatMeal"]})"},
  };
}

// TEST_P needs a fixture that carries the parameter, so the shared controller set-up is joined
// with gtest's parameter interface here.
class BurgerRecords : public ControllerTest, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(BurgerRecords, FreshRecordWritesItsExactText) { CheckFreshRecord(GetParam()); }
TEST_P(BurgerRecords, StoredRecordWithUnknownAndMissingMembersLoads) { CheckStoredRecord(GetParam()); }

// gtest calls Cases() while registering tests, before a fixture exists. Work that needs live
// controllers or assets therefore sits in the rows as callables.
INSTANTIATE_TEST_SUITE_P(Controllers, BurgerRecords, ::testing::ValuesIn(Cases()), RecordCaseName);

class BurgerRecordLoads : public ControllerTest {};

TEST_F(BurgerRecordLoads, APaidStarterIngredientIsReportedOnceWhenFirstUnlocked) {
  // Edits a copy and sets it back before the load, because loading is what unlocks the starters
  // and reports them.
  DataBurgerIngredient data = ConfigAsset<DataBurgerIngredient>::Get();
  // With this price Cheese is the one starter expected to be reported, so the single event below
  // also shows that free starters stay silent.
  data.dicBurgerIngredientConfig[EBurgerIngredient::Cheese].unlockPrice = 50;
  ConfigAsset<DataBurgerIngredient>::Set(data);
  Load<BurgerIngredientController>();
  auto events = analytics->Named("unlock_ingredient");
  // Must stop the test on failure, since the next lines index the first event.
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(*events[0].Get<std::string>("level"), "1");
  EXPECT_EQ(*events[0].Get<std::string>("ingridient_type"), "Toping");
  EXPECT_EQ(*events[0].Get<std::string>("ingridient_name"), "Cheese");
  EXPECT_EQ(*events[0].Get<int32_t>("value"), 50);
  Restart();
  Load<BurgerIngredientController>();
  // The log still holds the event from the first load. A second report after the restart would
  // make the count 2.
  EXPECT_TRUE(analytics->Named("unlock_ingredient").size() == 1u) << "already unlocked at the next load";
}

TEST_F(BurgerRecordLoads, ShippedDecorationsOwnAndEquipTheirFreeItems) {
  // No small asset is set here, so the controller works on the shipped decorations.
  auto& c = Load<BurgerDecorationController>();
  const auto& asset = ConfigAsset<DataBurgerDecoration>::Get();
  ASSERT_EQ(asset.dicDecorItem.size(), 15u);
  for (const auto& [position, config] : asset.dicDecorPosition) {
    // The record keys its dictionaries by the enum's name, not its number, so the position is
    // converted before the lookup.
    const std::string name = engine::EnumToString(position);
    const int equipped = c.cachedData.dicCurrentDecoration.at(name);
    // Item 0 is the free item of a default spot. The other spots start at -1, like CellingLamp in
    // the small asset.
    if (config.isDefault) EXPECT_EQ(equipped, 0) << name << ": a default spot shows its free item";
    else EXPECT_EQ(equipped, -1) << name;
  }
}

TEST(BurgerAssets, ShippedAssetsLoadAndPassTheirChecks) {
  engine::Assets assets;
  auto ingredients = assets.LoadAsset<DataBurgerIngredient>("DataBurgerIngredient");
  ASSERT_TRUE(ingredients) << ingredients.Error();
  // A starter without a row would be saved but never become usable, as Truffle shows in the record
  // cases.
  for (EBurgerIngredient starter : BurgerIngredientCachedData::kStarterSet)
    EXPECT_NE(ingredients->GetConfig(starter), nullptr) << engine::EnumToString(starter);
  auto decorations = assets.LoadAsset<DataBurgerDecoration>("DataBurgerDecoration");
  ASSERT_TRUE(decorations) << decorations.Error();

  DataBurgerDecoration bad;
  // The item sits at index 0 but has id 1. The problem text must name the exact path, index
  // included, so that a bad row can be found.
  bad.dicDecorItem[EDecorPosition::Door] = {Item(EDecorPosition::Door, 1, 0)};
  auto problem = DataBurgerDecoration::Validate(bad);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("dicDecorItem.Door[0].id"), std::string::npos) << *problem;
}

TEST(BurgerRegistration, RegistersEachControllerUnderItsClassName) {
  RegisterBurgerControllers();
  for (const char* name : {"BurgerIngredientController", "BoosterController", "BurgerDecorationController",
                           "BurgerUpgradeController"}) {
    EXPECT_TRUE(ControllerRegistry::Has(name)) << name;
    // The registry is shared by the whole process, so the names are taken out again and do not
    // reach tests that run later.
    ControllerRegistry::Unregister(name);
  }
}

}  // namespace
