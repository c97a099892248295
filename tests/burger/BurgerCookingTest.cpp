// Ingredient sources and cooking items: what each cooking type does on
// release and what it costs, the bun's two cells, the cooking clock's state
// machine (times, holding, flipping, burning, the no-burn upgrade) and the
// day-1 escape from a full grill.
#include "app/player/GameSettingController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace burger_kitchen_test {
namespace {

using I = EBurgerIngredient;
using S = EBurgerIngredientState;

// Costs and times are read from the configuration, so a balance change in the data does not break
// the expectations. The result of GetConfig is dereferenced unchecked, so these helpers need an
// ingredient that has an entry.
int Cost(I ingredient) { return DataSystem::Get<DataBurgerIngredient>().GetConfig(ingredient)->costPerApply; }
float CookTime(I ingredient) { return DataSystem::Get<DataBurgerIngredient>().GetConfig(ingredient)->progressTime; }
float BurnTime(I ingredient) { return DataSystem::Get<DataBurgerIngredient>().GetConfig(ingredient)->overCookTime; }

class BurgerRelease : public BurgerKitchenTest {
 protected:
  void SetUp() override {
    Boot(1, [] {
      auto& unlocks = IController<BurgerIngredientController>::Instance();
      for (I i : {I::FrenchFries, I::Ketchup, I::Lettuce}) unlocks.UnlockIngredient(i);
    });
    Cook();
    // While this step is open, patties land but do not cook, as the day-1 test shows. Completing
    // it here takes the tutorial's hold off the kitchen.
    CompleteTut(EBurgerTutorial::CookingActive);
    SetLocalCoin(100);
  }
  // Releases the source's ingredient at `at` (its own tray when none).
  void Use(I ingredient, std::optional<Vector2> at = std::nullopt) {
    // A failed ASSERT inside a helper leaves only the helper, so a missing source fails the test
    // but the rest of the test body still runs.
    BurgerIngredient* s = Source(ingredient);
    ASSERT_NE(s, nullptr) << engine::EnumToString(ingredient);
    // Without a release point the drag ends where it began, on the source itself, so the item has
    // to find its cell without help from the finger.
    Drag(Center(s), at.value_or(Center(s)));
  }
  int FreeGrill() const { return kitchen->burgerGrill->FreeCount(); }
};

TEST_F(BurgerRelease, GrillAndFrierItemsGoToTheFirstFreeCellWhereverReleasedAndPayOnce) {
  Use(I::BeefPatty, Vector2{-30, 30});
  ASSERT_EQ(Layers().size(), 1u);
  EXPECT_EQ(Layers()[0]->gridId, engine::Vector2Int(0, 0));
  EXPECT_EQ(LocalCoin(), 100 - Cost(I::BeefPatty));
  // Three free cells after one patty means the grill has four here. The bun test below counts down
  // from the same size.
  EXPECT_EQ(FreeGrill(), 3);
  EXPECT_EQ(counter->money.back(), -Cost(I::BeefPatty)) << "the cash register shows the cost";

  Tap(Center(Source(I::BeefPatty)));
  ASSERT_EQ(Layers().size(), 2u) << "a tap places it too";
  EXPECT_EQ(Layers()[1]->gridId, engine::Vector2Int(0, 1));

  Use(I::FrenchFries);
  BurgerCookingLayer* fries = LayerOf(I::FrenchFries);
  ASSERT_NE(fries, nullptr);
  EXPECT_EQ(fries->gridId, engine::Vector2Int(0, 0));
  EXPECT_TRUE(kitchen->burgerFrier->GetFrierAnim({0, 0})->Frying());
  EXPECT_EQ(LocalCoin(), 100 - 2 * Cost(I::BeefPatty) - Cost(I::FrenchFries));

  // The only basket still holds the first fries. The balance is taken just before the second try,
  // so a charge for a refused drop would show.
  const int before = LocalCoin();
  Use(I::FrenchFries);
  EXPECT_EQ(LocalCoin(), before) << "a full one-basket frier refuses without charge";
}

TEST_F(BurgerRelease, ABunTakesTwoCellsForOnePaymentAndIsRefusedWithOneFreeCell) {
  Use(I::BurgerBun);
  EXPECT_EQ(LocalCoin(), 100 - Cost(I::BurgerBun));
  ASSERT_NE(LayerOf(I::BurgerBunBottom), nullptr);
  EXPECT_EQ(LayerOf(I::BurgerBunTop), nullptr) << "the top half follows 0.1 s later";
  // Only the bottom half exists yet, but the count has already gone from 4 to 2. If the top's cell
  // were taken only when the top appears, another drop within the delay could claim it first.
  EXPECT_EQ(FreeGrill(), 2) << "both cells are taken at the drop";
  // A second bun within the 0.1 s cannot take the reserved cell.
  Use(I::BurgerBun);
  // 0.2 s is past the delay of the top halves, so two buns of two halves each give the four layers
  // checked next.
  StepSeconds(0.2f);
  ASSERT_EQ(Layers().size(), 4u);
  std::vector<engine::Vector2Int> cells;
  for (BurgerCookingLayer* l : Layers()) cells.push_back(l->gridId);
  // std::unique only drops neighbours that are equal, so the cells are sorted first. It returns
  // the end of the list only when no cell occurs twice.
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(std::unique(cells.begin(), cells.end()), cells.end()) << "every half has a cell of its own";
  EXPECT_EQ(LocalCoin(), 100 - 2 * Cost(I::BurgerBun));

  // Free exactly one cell: a bun is refused without cost.
  LayerOf(I::BurgerBunTop)->Despawn();
  EXPECT_EQ(FreeGrill(), 1);
  const int before = LocalCoin();
  Use(I::BurgerBun);
  StepSeconds(0.2f);
  EXPECT_EQ(LocalCoin(), before);
  EXPECT_EQ(FreeGrill(), 1);
  // A patty still fits the last cell, which shows that the bun was refused for needing two cells
  // and not because the grill takes nothing more.
  Use(I::BeefPatty);
  EXPECT_EQ(FreeGrill(), 0);
}

TEST_F(BurgerRelease, FreshStartsABurgerUnderTheFingerSauceNeverDoes) {
  BurgerSortingGrid* grid = kitchen->burgerSortingGrid.Get();
  const Vector2 cell11 = grid->GetWorldPos({1, 1});
  int coins = LocalCoin();
  Use(I::Ketchup, cell11);
  EXPECT_EQ(LocalCoin(), coins) << "a sauce over an empty cell does nothing and costs nothing";
  EXPECT_TRUE(kitchen->lstBurgerBases.empty());

  Use(I::Lettuce, cell11);
  ASSERT_EQ(kitchen->lstBurgerBases.size(), 1u);
  BurgerBase* burger = kitchen->lstBurgerBases[0].Get();
  EXPECT_EQ(burger->gridId, engine::Vector2Int(1, 1)) << "the free cell nearest to the finger";
  // A false entry in dicValidPos marks a taken cell. The grill's map is read the same way in the
  // day-1 test.
  EXPECT_FALSE(grid->dicValidPos.at({1, 1}));
  EXPECT_EQ(LocalCoin(), coins - Cost(I::Lettuce));
  coins = LocalCoin();

  StepSeconds(0.5f);
  Use(I::Ketchup, Center(burger));
  EXPECT_EQ(LocalCoin(), coins - Cost(I::Ketchup)) << "over a burger the sauce goes on and is paid";
  ASSERT_EQ(burger->lstIngredient->size(), 2u);
  // Index 0 is the lettuce that started the burger, so the ketchup comes second. It counts as
  // Cooked at once, without any time on the grill.
  EXPECT_EQ((*burger->lstIngredient)[1].ingredient, I::Ketchup);
  EXPECT_EQ((*burger->lstIngredient)[1].ingredientState, S::Cooked);
}

TEST_F(BurgerRelease, ASourceTheKitchenCannotPayForRefusesTheTouch) {
  const int cost = Cost(I::BeefPatty);
  // The two balances sit on either side of the limit: one coin short refuses the source, and
  // exactly the cost is enough and leaves 0.
  SetLocalCoin(cost - 1);
  Use(I::BeefPatty);
  EXPECT_TRUE(Layers().empty());
  EXPECT_EQ(LocalCoin(), cost - 1);
  SetLocalCoin(cost);
  Use(I::BeefPatty);
  EXPECT_EQ(Layers().size(), 1u);
  EXPECT_EQ(LocalCoin(), 0);
}

// ---- the cooking clock

class BurgerCookingClockTest : public BurgerKitchenTest {
 protected:
  // Boot counts days from 0, so 1 is the second day, with burning off, and 2 is the third, with
  // burning on. The layer is handed back once it cooks, so frames counted by the tests do not
  // include the landing.
  BurgerCookingLayer* PlacePatty(bool burning) {
    Boot(burning ? 2 : 1);
    Cook();
    CompleteTut(EBurgerTutorial::CookingActive);
    SetLocalCoin(100);
    Tap(Center(Source(I::BeefPatty)));
    BurgerCookingLayer* layer = LayerOf(I::BeefPatty);
    // EXPECT is used because ASSERT can only leave a function that returns void, and this one
    // returns the layer.
    EXPECT_NE(layer, nullptr);
    EXPECT_TRUE(StepUntil([layer] { return layer->cooking; }, 200)) << "the landing ends";
    return layer;
  }
  // Frames until the predicate holds, or -1.
  int FramesUntil(const std::function<bool()>& done, int maxFrames = 3000) {
    // A frame is stepped before the first check, so a condition that already holds gives 1, not 0.
    // The result is therefore the number of frames that really ran.
    for (int f = 1; f <= maxFrames; ++f) {
      rt().StepFrames(1);
      if (done()) return f;
    }
    return -1;
  }
};

TEST_F(BurgerCookingClockTest, CooksOverItsTimePausesWhileHeldAndFlipsToCookAgain) {
  BurgerCookingLayer* layer = PlacePatty(false);
  auto cooked = [layer] { return layer->IngredientState() == S::Cooked; };
  const int expected = Frames(CookTime(I::BeefPatty));
  // Held for 1 s half-way through.
  rt().StepFrames(expected / 2);
  Down(Center(layer));
  StepSeconds(1.0f);
  EXPECT_TRUE(layer->dragging);
  EXPECT_FALSE(layer->clock->gameObject()->activeSelf()) << "the clock hides while held";
  Up();
  // The half before the hold and the frames after the release must add up to the whole time. If
  // the clock ran on while held, rest would be too small by about a second's worth of frames.
  const int rest = FramesUntil(cooked);
  EXPECT_NEAR(expected / 2 + rest, expected, 1) << "held time does not count";
  EXPECT_TRUE(layer->CheckActionFlip());
  EXPECT_FALSE(layer->clock->gameObject()->activeSelf()) << "burning is off: the clock goes once cooked";

  // Left alone with burning off it stays cooked.
  StepSeconds(BurnTime(I::BeefPatty) + 2.0f);
  EXPECT_EQ(layer->IngredientState(), S::Cooked);

  // A tap over a burger still turns it over first.
  Tap(Center(layer));
  // The flag reads false once the patty has been turned, so false here means that the tap worked.
  // The state falls back to Raw in the same step.
  EXPECT_FALSE(layer->fliped);
  EXPECT_EQ(layer->IngredientState(), S::Raw);
  EXPECT_FALSE(layer->IsActive()) << "inactive while it turns";
  // Counting starts only when the layer is active again; otherwise the frames of the turn would be
  // added to the second side's cooking time.
  ASSERT_TRUE(StepUntil([layer] { return layer->IsActive(); }, 100));
  const int second = FramesUntil(cooked);
  EXPECT_NEAR(second, expected, 1) << "the other side cooks the whole time again";
  EXPECT_FALSE(layer->CheckActionFlip());
}

TEST_F(BurgerCookingClockTest, WithBurningOnACookedItemBurnsAfterItsOverCookTime) {
  BurgerCookingLayer* layer = PlacePatty(true);
  ASSERT_TRUE(kitchen->GetActiveBurn());
  ASSERT_TRUE(StepUntil([layer] { return layer->IngredientState() == S::Cooked; }));
  EXPECT_TRUE(layer->clock->gameObject()->activeSelf()) << "the clock goes on towards burnt";
  // Half of the over-cook time should put the fill at 0.5 and the tick at -180 degrees, half of a
  // full turn. The 8 degree tolerance is close to the fill's 0.02, which is 7.2 degrees.
  StepSeconds(BurnTime(I::BeefPatty) / 2);
  EXPECT_EQ(layer->clock->fillBack->sprite(), layer->clock->fillCooked);
  EXPECT_EQ(layer->clock->fillTop->sprite(), layer->clock->fillBurnt);
  EXPECT_TRUE(layer->clock->fire->gameObject()->activeSelf());
  EXPECT_NEAR(layer->clock->fillTop->material().GetFloat("_Fill"), 0.5f, 0.02f);
  EXPECT_NEAR(layer->clock->tick->transform().localEulerAngles().z, -180.0f, 8.0f);
  // The progress is read before the patty burns and compared as a difference, so earlier progress
  // cannot upset the check.
  const int burnt = IController<AchievementController>::Instance().GetProgress(EQuestAction::BurntIngredient);
  ASSERT_TRUE(StepUntil([layer] { return layer->IngredientState() == S::Burned; }, Frames(BurnTime(I::BeefPatty))));
  EXPECT_FALSE(layer->clock->gameObject()->activeSelf());
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::BurntIngredient), burnt + 1);

  // A burned item is not turned over; a bin takes it and frees its cell.
  Drag(Center(layer), Center(kitchen->burgerCookingTable->trashBin.Get()));
  EXPECT_TRUE(layer->despawning);
  StepSeconds(0.7f);
  EXPECT_TRUE(Layers().empty());
  // The free count is compared with the size of the cell map, so the check holds for any grill
  // size.
  EXPECT_EQ(kitchen->burgerGrill->FreeCount(), static_cast<int>(kitchen->burgerGrill->dicValidPos.size()));
}

TEST_F(BurgerCookingClockTest, NoBurnModeKeepsCookedFoodForEverAndSilencesTheGrill) {
  BurgerCookingLayer* layer = PlacePatty(true);
  // The day has burning on and the upgrade is bought while the patty is already cooking, so the
  // check also covers food that was on the grill before the purchase.
  IController<BurgerUpgradeController>::Instance().PurchaseUpgrade(EBurgerUpgrade::NoBurnMode);
  ASSERT_FALSE(kitchen->GetActiveBurn());
  ASSERT_TRUE(StepUntil([layer] { return layer->IngredientState() == S::Cooked; }));
  Tap(Center(layer));
  // The tap sets the state back to Raw, so both conditions together hold only when the second side
  // is done and no turn is left.
  ASSERT_TRUE(StepUntil([layer] { return layer->IngredientState() == S::Cooked && !layer->fliped; }));
  EXPECT_FALSE(layer->clock->gameObject()->activeSelf());
  kitchen->UpdateKitchenSounds();
  EXPECT_TRUE(kitchen->grillAudio->mute()) << "a cooked item no longer keeps the grill sound on";
  StepSeconds(BurnTime(I::BeefPatty) * 2);
  EXPECT_EQ(layer->IngredientState(), S::Cooked);
}

TEST_F(BurgerCookingClockTest, KitchenSoundsFollowWhatSizzles) {
  BurgerCookingLayer* layer = PlacePatty(false);
  kitchen->UpdateKitchenSounds();
  EXPECT_FALSE(kitchen->grillAudio->mute());
  EXPECT_TRUE(kitchen->fryAudio->mute());
  EXPECT_TRUE(kitchen->pourAudio->mute());
  EXPECT_TRUE(kitchen->grillAudio->isPlaying()) << "muted and unmuted, never stopped";
  // The state is set by hand while the patty still cooks, so the mute can only come from the
  // state. It is put back before the sound setting is tried for the same reason.
  kitchen->currentState = EGameplayState::Delivering;
  kitchen->UpdateKitchenSounds();
  EXPECT_TRUE(kitchen->grillAudio->mute());
  kitchen->currentState = EGameplayState::Cooking;
  IController<GameSettingController>::Instance().ToggleSetting(EGameSetting::Sound);
  kitchen->UpdateKitchenSounds();
  EXPECT_TRUE(kitchen->grillAudio->mute()) << "the sound setting is off";
  // ToggleSetting flips the value, so this second call turns the sound on again. Without it the
  // last check would pass because of the setting and say nothing about cooked food.
  IController<GameSettingController>::Instance().ToggleSetting(EGameSetting::Sound);
  ASSERT_TRUE(StepUntil([layer] { return layer->IngredientState() == S::Cooked; }));
  kitchen->UpdateKitchenSounds();
  EXPECT_TRUE(kitchen->grillAudio->mute()) << "a cooked item does not sizzle while burning is off";
}

// ---- day 1

class BurgerDayOne : public BurgerKitchenTest {};

TEST_F(BurgerDayOne, AFullGrillOfWaitingPattiesCanBeFreedThroughTheBin) {
  Boot(0);
  Cook();
  SetLocalCoin(100);
  // Three patties leave one of the four cells free, too few for a bun. With the tutorial waiting
  // for a bun beside a patty, the bin is the way out that this test proves.
  for (int i = 0; i < 3; ++i) Tap(Center(Source(I::BeefPatty)));
  ASSERT_TRUE(WaitLanded(3));
  StepSeconds(1.0f);
  for (BurgerCookingLayer* l : Layers()) EXPECT_FALSE(l->cooking) << "nothing cooks while CookingActive is open";
  EXPECT_FALSE(tutorial->GetTutComplete(EBurgerTutorial::CookingActive));

  const int coins = LocalCoin();
  Tap(Center(Source(I::BurgerBun)));
  StepSeconds(0.2f);
  EXPECT_EQ(LocalCoin(), coins) << "one free cell is no room for a bun";

  // A waiting patty dropped anywhere else goes back to its cell.
  BurgerCookingLayer* first = Layers()[0];
  // The cell is copied because it is looked up again after the layer has gone into the bin.
  const engine::Vector2Int cell = first->gridId;
  Drag(Center(first), Center(Source(I::Cheese)));
  StepSeconds(0.6f);
  EXPECT_EQ(Layers().size(), 3u);
  EXPECT_FALSE(kitchen->burgerGrill->dicValidPos.at(cell));

  Drag(Center(first), Center(kitchen->burgerCookingTable->trashBin.Get()));
  StepSeconds(0.7f);
  EXPECT_EQ(Layers().size(), 2u);
  EXPECT_TRUE(kitchen->burgerGrill->dicValidPos.at(cell));

  // The binned patty's cell and the one that was free make two, so the same tap that was refused
  // above now succeeds and is paid.
  Tap(Center(Source(I::BurgerBun)));
  StepSeconds(0.2f);
  EXPECT_EQ(LocalCoin(), coins - Cost(I::BurgerBun));
  ASSERT_TRUE(StepUntil([this] { return tutorial->GetTutComplete(EBurgerTutorial::CookingActive); }, 200))
      << "a bun bottom and a patty together complete the step after 1 s";
  ASSERT_TRUE(StepUntil([this] {
    for (BurgerCookingLayer* l : Layers())
      if (!l->cooking) return false;
    return true;
  }, 100));
}

}  // namespace
}  // namespace burger_kitchen_test
