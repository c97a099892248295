// The burger kitchen's day set-up and its stations: the station layout by day
// and upgrade, the multipliers, whether food burns, the grids' cell choice and
// the idle help.
#include <cmath>

#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBooster.h"
#include "burger/DataBurgerUpgrade.h"
#include "engine/Log.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace burger_kitchen_test {
namespace {

using U = EBurgerUpgrade;

// One row of the layout table. The day counts from 1, and the name is printed when the row fails.
struct LayoutCase {
  const char* name;
  int day;
  std::vector<U> bought;
  BurgerStationLayout expected;
};

// Fills the layout by position, so the arguments must stay in the order of the fields of
// BurgerStationLayout.
BurgerStationLayout Layout(int grill, int sorting, bool onCooking, int frier, bool sortingTable, bool expanded) {
  return {grill, sorting, onCooking, frier, sortingTable, expanded};
}

// Day 1 has a fixed layout whatever was bought. From day 2 the highest upgrade owned decides,
// without needing the lower one: grill and sorting go 4, 6, 9 cells and friers 1, 2, 3. FirstFrier
// adds nothing, since day 2 already starts with one frier.
TEST(BurgerStationLayoutTable, ByDayAndUpgrade) {
  const LayoutCase cases[] = {
      {"day 1", 1, {}, Layout(4, 4, true, 0, false, false)},
      {"day 1 ignores upgrades", 1,
       {U::ExtraGrillSlot2, U::ExtraSortingSlot2, U::ExtraFrier2}, Layout(4, 4, true, 0, false, false)},
      {"day 2 plain", 2, {}, Layout(4, 4, false, 1, true, true)},
      {"grill slot 1", 2, {U::ExtraGrillSlot1}, Layout(6, 4, false, 1, true, true)},
      {"grill slot 2 alone", 2, {U::ExtraGrillSlot2}, Layout(9, 4, false, 1, true, true)},
      {"grill slots 1 and 2", 2, {U::ExtraGrillSlot1, U::ExtraGrillSlot2}, Layout(9, 4, false, 1, true, true)},
      {"sorting slot 1", 2, {U::ExtraSortingSlot1}, Layout(4, 6, false, 1, true, true)},
      {"sorting slot 2 alone", 2, {U::ExtraSortingSlot2}, Layout(4, 9, false, 1, true, true)},
      {"extra frier", 2, {U::ExtraFrier}, Layout(4, 4, false, 2, true, true)},
      {"extra frier 2 alone", 2, {U::ExtraFrier2}, Layout(4, 4, false, 3, true, true)},
      {"everything", 5,
       {U::ExtraGrillSlot1, U::ExtraGrillSlot2, U::ExtraSortingSlot1, U::ExtraSortingSlot2, U::ExtraFrier,
        U::ExtraFrier2},
       Layout(9, 9, false, 3, true, true)},
      {"first frier alone changes nothing", 2, {U::FirstFrier}, Layout(4, 4, false, 1, true, true)},
  };
  for (const auto& c : cases) {
    // ChooseStationLayout asks about upgrades by their integer value, so the predicate casts back
    // to the enum before it searches the row's list.
    auto bought = [&c](int u) { return std::find(c.bought.begin(), c.bought.end(), static_cast<U>(u)) != c.bought.end(); };
    EXPECT_EQ(ChooseStationLayout(c.day, bought), c.expected) << c.name;
  }
}

class BurgerStations : public BurgerKitchenTest {};

TEST_F(BurgerStations, DayOneShowsTheSmallGrillTheSortingGridOnTheCookingTableAndNoFrier) {
  // Boot counts days from 0 and DayId from 1, so Boot(0) is day 1, Boot(1) day 2 and Boot(2) day
  // 3.
  Boot(0);
  EXPECT_EQ(kitchen->DayId, 1);
  // burgerGrill, burgerSortingGrid and burgerFrier refer to whichever variant was chosen for the
  // day; the variants left out must be inactive. With no frier on day 1, that reference is null
  // and has to be tested before use.
  EXPECT_EQ(kitchen->burgerGrill.Get(), kitchen->burgerGrill4.Get());
  EXPECT_EQ(kitchen->burgerSortingGrid.Get(), kitchen->burgerSortingGrid4CookingTable.Get());
  EXPECT_EQ(kitchen->burgerFrier.Get(), nullptr);
  EXPECT_TRUE(kitchen->burgerGrill4->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->burgerGrill6->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->burgerGrill9->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->burgerFrier1->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->burgerSortingTable->gameObject()->activeSelf());
  EXPECT_TRUE(kitchen->shadowCollapse->activeSelf());
  EXPECT_FALSE(kitchen->shadowExpand->activeSelf());
  EXPECT_EQ(scene->lstActiveTable.size(), 2u) << "the sorting table is left out on day 1";
  EXPECT_EQ(kitchen->burgerGrill->dicValidPos.size(), 4u);
}

TEST_F(BurgerStations, DayTwoShowsTheBoughtVariantsOnThreeTables) {
  // The purchases are passed into Boot instead of being made afterwards, so that the layout chosen
  // for the day already takes them into account.
  Boot(1, [] {
    auto& upgrades = IController<BurgerUpgradeController>::Instance();
    upgrades.PurchaseUpgrade(EBurgerUpgrade::ExtraGrillSlot2);
    upgrades.PurchaseUpgrade(EBurgerUpgrade::ExtraFrier);
  });
  EXPECT_EQ(kitchen->DayId, 2);
  EXPECT_EQ(kitchen->burgerGrill.Get(), kitchen->burgerGrill9.Get());
  // No sorting upgrade was bought, so the grid keeps four cells but is now the one on the sorting
  // table, not the one on the cooking table.
  EXPECT_EQ(kitchen->burgerSortingGrid.Get(), kitchen->burgerSortingGrid4.Get());
  EXPECT_EQ(kitchen->burgerFrier.Get(), kitchen->burgerFrier2.Get());
  EXPECT_TRUE(kitchen->burgerFrier2->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->burgerFrier1->gameObject()->activeSelf());
  EXPECT_FALSE(kitchen->burgerSortingGrid4CookingTable->gameObject()->activeSelf());
  EXPECT_TRUE(kitchen->burgerSortingTable->gameObject()->activeSelf());
  EXPECT_TRUE(kitchen->shadowExpand->activeSelf());
  EXPECT_EQ(scene->lstActiveTable.size(), 3u);
  EXPECT_EQ(kitchen->burgerGrill->dicValidPos.size(), 9u);
  // A cell's x picks the basket, so {1, 0} has the second animation in the list.
  EXPECT_EQ(kitchen->burgerFrier->GetFrierAnim({1, 0}), kitchen->burgerFrier2->lstFrierAnim[1].Get());
}

TEST_F(BurgerStations, MultipliersAreExactlyOneWithoutBonusesAndFloatProductsWithThem) {
  Boot(2);
  // Compared with EXPECT_EQ, not with a tolerance: without bonuses the multiplier has to be
  // exactly 1, so prices and times pass through unchanged.
  EXPECT_EQ(kitchen->GetTipsBonus(), 1.0f);
  EXPECT_EQ(kitchen->GetBonusSatifying(), 1.0f);
  const float patty = DataSystem::Get<DataBurgerIngredient>().GetConfig(EBurgerIngredient::BeefPatty)->progressTime;
  EXPECT_EQ(kitchen->GetCookingTime(EBurgerIngredient::BeefPatty), patty);

  // Works on copies of the shipped tables and puts the changed copies in place, so the expected
  // products below do not depend on the shipped effect values.
  DataBooster boosters = DataSystem::Get<DataBooster>();
  boosters.dicBoosterConfig[EBooster::FastCooking].effectValue = 20;
  boosters.dicBoosterConfig[EBooster::ExtraTips].effectValue = 15;
  ConfigAsset<DataBooster>::Set(boosters);
  DataBurgerUpgrade upgrades = DataSystem::Get<DataBurgerUpgrade>();
  upgrades.dicBurgerUpgradeConfig[EBurgerUpgrade::FasterCooking].effectValue = 10;
  upgrades.dicBurgerUpgradeConfig[EBurgerUpgrade::ExtraTips].effectValue = 5;
  ConfigAsset<DataBurgerUpgrade>::Set(upgrades);
  auto& booster = IController<BoosterController>::Instance();
  booster.cachedData.ActiveBooster(EBooster::FastCooking, 600.0f);
  booster.cachedData.ActiveBooster(EBooster::ExtraTips, 600.0f);
  auto& upgrade = IController<BurgerUpgradeController>::Instance();
  upgrade.PurchaseUpgrade(EBurgerUpgrade::FasterCooking);
  upgrade.PurchaseUpgrade(EBurgerUpgrade::ExtraTips);
  IController<BurgerDecorationController>::Instance().dicAllStatsBonus[EStatsBonus::TipsBonus] = 7.5f;

  // Reductions of 20 and 10 percent multiply instead of adding up: 0.8 * 0.9 leaves 0.72 of the
  // time, not 0.70. The comparison is exact, so the order of the float operations matters too.
  const float cooking = 0.8f * 0.9f;
  EXPECT_EQ(kitchen->GetCookingTime(EBurgerIngredient::BeefPatty), cooking * patty);
  // Booster 15, upgrade 5 and decoration 7.5 percent multiply to about 1.298; added together they
  // would give 1.275. The decoration's share is worked out as (7.5 + 100) / 100, and a rearranged
  // formula could differ in the last bit.
  const float tips = 1.15f * 1.05f * ((7.5f + 100.0f) / 100.0f);
  EXPECT_EQ(kitchen->GetTipsBonus(), tips);
  // The tip bonuses must not leak into the satisfaction multiplier.
  EXPECT_EQ(kitchen->GetBonusSatifying(), 1.0f);
}

TEST_F(BurgerStations, FoodBurnsOnlyAfterTheBurntStepAndNeverWithNoBurnMode) {
  Boot(0);
  struct Case {
    bool noBurn, stepDone, burns;
  };
  // All four combinations: food burns only when the tutorial step is done and the no-burn upgrade
  // is not owned.
  const Case cases[] = {{false, false, false}, {false, true, true}, {true, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    auto& upgrades = IController<BurgerUpgradeController>::Instance().cachedData;
    // The rows share one booted kitchen, so the purchases are cleared and the tutorial flag is
    // overwritten for each; no row inherits from the one before.
    upgrades.lstUpgradePurchased.clear();
    if (c.noBurn) upgrades.lstUpgradePurchased.push_back(engine::EnumToString(EBurgerUpgrade::NoBurnMode));
    tutorial->cachedData.dicTut[engine::EnumToString(EBurgerTutorial::ActiveBurnt)] = c.stepDone;
    EXPECT_EQ(kitchen->GetActiveBurn(), c.burns) << "no-burn " << c.noBurn << ", step done " << c.stepDone;
  }
}

// ---- grids

class BurgerGrids : public BurgerKitchenTest {};

TEST_F(BurgerGrids, CellChoiceRoundsHalvesToEvenAndTiesGoToTheFirstCell) {
  Boot(0);
  engine::GameObject* go = engine::GameObject::Create("Grid");
  // The grid stands away from the origin, so mixing up world and local coordinates would change
  // the results below.
  go->transform().SetPosition({10, 0, 0});
  auto* grid = go->AddComponent<BurgerGrill>();
  grid->GridCount = {3, 3};
  grid->gridSpacing = {1.5f, 1.5f};
  // Builds the cells from GridCount and gridSpacing, so both must be set first.
  grid->GenDic();
  EXPECT_EQ(grid->GetValidPos(), engine::Vector2Int(0, 0));
  // (12.2 - 10) / 1.5 is about 1.47 and 1.6 / 1.5 about 1.07, so both round to 1.
  EXPECT_EQ(grid->GetValidPos({12.2f, 1.6f}), engine::Vector2Int(1, 1));
  grid->TakeGrid({1, 1});
  EXPECT_EQ(grid->GetValidPos({12.2f, 1.6f}), engine::Vector2Int(0, 1)) << "four at distance 1: the first in x-major order";
  // Grid coordinates exactly 0.5, 1.5 and 2.5 round to 0, 2 and 2.
  EXPECT_EQ(grid->GetValidPos({10.75f, 0.0f}), engine::Vector2Int(0, 0));
  // (12.25 - 10) / 1.5 is exactly 1.5 and goes up to the even 2. The 0.5 above goes down to 0,
  // where rounding halves up would have picked 1.
  EXPECT_EQ(grid->GetValidPos({12.25f, 0.0f}), engine::Vector2Int(2, 0));
  EXPECT_EQ(grid->GetValidPos({13.75f, 3.75f}), engine::Vector2Int(2, 2));
  EXPECT_EQ(grid->GetValidPos({-50.0f, 0.0f}), engine::Vector2Int(0, 0)) << "a far drop still gets the nearest cell";

  grid->TakeGrid({0, 0});
  EXPECT_EQ(grid->GetValidPos(), engine::Vector2Int(0, 1)) << "x-major: (0,1) follows (0,0)";
  // With (0,0) taken, (0,1) and (1,0) are equally near, and the x-major order settles it.
  EXPECT_EQ(grid->GetNearestValidPos({0, 0}), engine::Vector2Int(0, 1));
  // Two cells of 1.5 from x = 10 give 13, and one cell up gives 1.5.
  EXPECT_EQ(grid->GetWorldPos({2, 1}), (Vector2{13.0f, 1.5f}));

  // Walks a copy of the map, because TakeGrid changes the original during the loop. Cells already
  // taken are skipped, which leaves (2,2) as the only free one.
  for (const auto& [cell, free] : std::vector<std::pair<engine::Vector2Int, bool>>(grid->dicValidPos.begin(),
                                                                                   grid->dicValidPos.end()))
    if (free && cell != engine::Vector2Int(2, 2)) grid->TakeGrid(cell);
  // The argument says whether a bun is being dropped: a bun needs two free cells, anything else
  // one.
  EXPECT_TRUE(grid->ValidDrop(false));
  EXPECT_FALSE(grid->ValidDrop(true)) << "one free cell is no room for a bun";
  grid->ReleaseGrid({0, 0});
  EXPECT_TRUE(grid->ValidDrop(true)) << "two free cells, wherever they lie";
  // EmptySlot asks for at least that many free cells; here (0,0) and (2,2) are free.
  EXPECT_TRUE(grid->EmptySlot(2));
  EXPECT_FALSE(grid->EmptySlot(3));
}

TEST_F(BurgerGrids, UnknownCellsAreLoggedAndIgnored) {
  Boot(0);
  BurgerGrill* grill = kitchen->burgerGrill.Get();
  engine::LogCapture log;
  // A cell outside the grid must not be added to the map: the free count stays at 4 and the call
  // leaves a log line. The lookup of its position falls back to the zero vector.
  grill->TakeGrid({7, 7});
  EXPECT_EQ(grill->GetLocalPos({7, 7}), (Vector2{0, 0}));
  EXPECT_EQ(grill->FreeCount(), 4);
  EXPECT_TRUE(log.Contains("Grid position (7, 7) does not exist in the dictionary."));
  EXPECT_TRUE(log.Contains("Invalid grid position: (7, 7)"));
  // Each pass has to see the cell taken by the one before, so four passes fill the day 1 grill.
  // After that both forms of GetValidPos answer kNoCell, which callers must check for.
  for (int i = 0; i < 4; ++i) grill->TakeGrid(grill->GetValidPos());
  EXPECT_EQ(grill->GetValidPos(), kNoCell);
  EXPECT_EQ(grill->GetValidPos({0, 0}), kNoCell);
  EXPECT_FALSE(grill->ValidDrop(false));
}

TEST_F(BurgerGrids, FrierCellsBeyondItsBasketsHaveNone) {
  Boot(1);
  engine::GameObject* go = engine::GameObject::Create("Frier");
  auto* frier = go->AddComponent<BurgerFrier>();
  frier->GridCount = {3, 1};
  // Three cells share the animation list of the one-basket frier, so cells 1 and 2 have no entry
  // and the lookup must give null instead of reading past the end.
  frier->lstFrierAnim = kitchen->burgerFrier1->lstFrierAnim;
  frier->GenDic();
  EXPECT_NE(frier->GetFrierAnim({0, 0}), nullptr);
  EXPECT_EQ(frier->GetFrierAnim({1, 0}), nullptr);
  // A cell without a basket can still be taken and released, so the grid's bookkeeping does not
  // depend on an animation.
  frier->TakeGrid({2, 0});
  frier->ReleaseGrid({2, 0});
  EXPECT_TRUE(frier->dicValidPos.at({2, 0}));
}

// ---- idle help

class BurgerIdleHelp : public BurgerKitchenTest {
 protected:
  engine::GameObject* HelpTarget() const { return tutorial->targetSupportAction.Get(); }
  // Reports an action on the object pointed at, then clears the stored target by hand. The next
  // CheckSupportAction has to choose afresh, and a leftover target cannot satisfy the next check.
  void Hide() {
    tutorial->OnAction(HelpTarget());
    tutorial->targetSupportAction = {};
  }
};

TEST_F(BurgerIdleHelp, PointsAtAnIngredientWhoseStationHasRoomThenAtACookedLayer) {
  Boot(1, [] { IController<BurgerIngredientController>::Instance().UnlockIngredient(EBurgerIngredient::FrenchFries); });
  Cook();
  // The list's order decides: the grill has room, so the patty is pointed at although the fries
  // would fit too.
  kitchen->lstNeedCookIngredient = {EBurgerIngredient::BeefPatty, EBurgerIngredient::FrenchFries};
  kitchen->CheckSupportAction();
  EXPECT_EQ(HelpTarget(), Source(EBurgerIngredient::BeefPatty)->gameObject());

  // A full grill is skipped for the frier ingredient listed after it.
  Hide();
  // Takes cells until not even a single one is free, so the patty has nowhere to go while the
  // frier still has room.
  BurgerGrill* grill = kitchen->burgerGrill.Get();
  while (grill->ValidDrop(false)) grill->TakeGrid(grill->GetValidPos());
  kitchen->CheckSupportAction();
  EXPECT_EQ(HelpTarget(), Source(EBurgerIngredient::FrenchFries)->gameObject());

  // With nothing left to cook: the first active cooked layer, while the sorting grid has room.
  Hide();
  // Releases all the cells, free or not; the (void) only silences the unused binding.
  for (const auto& [cell, free] : kitchen->burgerGrill->dicValidPos) (void)free, grill->ReleaseGrid(cell);
  CompleteTut(EBurgerTutorial::CookingActive);
  kitchen->lstNeedCookIngredient.clear();
  SetLocalCoin(100);
  Drag(Center(Source(EBurgerIngredient::BeefPatty)), {0, 0});
  // The layer does not exist until the drop has gone through, so the condition allows for null
  // while frames pass. The ASSERT ends the test if the patty does not get cooked, as the layer is
  // dereferenced below.
  ASSERT_TRUE(StepUntil([this] {
    BurgerCookingLayer* l = LayerOf(EBurgerIngredient::BeefPatty);
    return l && l->IngredientState() == EBurgerIngredientState::Cooked;
  }));
  // Cooking took many frames, in which a target may have been set. Clearing it makes the result
  // come from the explicit check that follows.
  Hide();
  kitchen->CheckSupportAction();
  EXPECT_EQ(HelpTarget(), LayerOf(EBurgerIngredient::BeefPatty)->gameObject());
}

TEST_F(BurgerIdleHelp, NeverShownFromDayThree) {
  Boot(2);
  Cook();
  // The same need and an empty grill as in the day 2 test, where the patty is pointed at; only the
  // day differs.
  kitchen->lstNeedCookIngredient = {EBurgerIngredient::BeefPatty};
  kitchen->CheckSupportAction();
  EXPECT_EQ(HelpTarget(), nullptr);
}

}  // namespace
}  // namespace burger_kitchen_test
