// Soda machines and glasses: the fill time follows the drink's cooking time
// (a booster switched on mid-fill re-times it at once), a second glass on a
// filling machine restarts and pays again, a full glass goes onto the tray and
// comes back to its slot, or into a bin.
#include "app/player/TimerSystem.h"
#include "app/startup/DataSystem.h"
#include "engine/Log.h"
#include "burger/BoosterController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/DataBooster.h"
#include "app/startup/ConfigAsset.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace burger_kitchen_test {
namespace {

using I = EBurgerIngredient;
using S = EBurgerIngredientState;

class BurgerDrinks : public BurgerKitchenTest {
 protected:
  void SetUp() override {
    Boot(2, [] { IController<BurgerIngredientController>::Instance().UnlockIngredient(I::Coca); });
    Cook();
    SetLocalCoin(100);
    machine = Machine(I::Coca);
    ASSERT_NE(machine, nullptr);
    // The serving table in front of the camera.
    scene->SnapToTable(EBurgerTable::Serving, 0.0f);
    rt().StepFrames(2);
  }
  void PourGlass() { Drag(Center(kitchen->burgerEmptyGlassDrag.Get()), Center(machine)); }
  int FramesUntilFull(int maxFrames = 2000) {
    for (int f = 1; f <= maxFrames; ++f) {
      rt().StepFrames(1);
      if (machine->drinkState == S::Cooked) return f;
    }
    return -1;
  }
  int Cost() const { return DataSystem::Get<DataBurgerIngredient>().GetConfig(I::Coca)->costPerApply; }
  float FillTime() const { return DataSystem::Get<DataBurgerIngredient>().GetConfig(I::Coca)->progressTime; }

  BurgerSodaMachine* machine = nullptr;
};

TEST_F(BurgerDrinks, AFillLastsTheDrinksCookingTimeAndIsPaidOnce) {
  PourGlass();
  EXPECT_TRUE(machine->Filling());
  EXPECT_EQ(LocalCoin(), 100 - Cost());
  EXPECT_FLOAT_EQ(machine->GetTimeScale(), machine->fillingAnimBaseTime / FillTime());
  kitchen->UpdateKitchenSounds();
  EXPECT_FALSE(kitchen->pourAudio->mute());
  EXPECT_NEAR(FramesUntilFull(), Frames(FillTime()), 2);
  EXPECT_FALSE(machine->Filling());
  kitchen->UpdateKitchenSounds();
  EXPECT_TRUE(kitchen->pourAudio->mute());
  const int coins = LocalCoin();
  PourGlass();
  EXPECT_EQ(LocalCoin(), coins) << "a machine holding a full glass takes no glass";
}

TEST_F(BurgerDrinks, ABoosterSwitchedOnMidFillSpeedsItUpAtOnce) {
  DataBooster boosters = DataSystem::Get<DataBooster>();
  boosters.dicBoosterConfig[EBooster::FastCooking].effectValue = 50;
  ConfigAsset<DataBooster>::Set(boosters);
  PourGlass();
  const int half = Frames(FillTime() / 2.0f);
  rt().StepFrames(half);
  IController<BoosterController>::Instance().ActivateBooster(EBooster::FastCooking);
  ASSERT_TRUE(IController<BoosterController>::Instance().IsBoosterActive(EBooster::FastCooking));
  EXPECT_FLOAT_EQ(machine->skeletonAnimation->timeScale, machine->fillingAnimBaseTime / (0.5f * FillTime()));
  // The second half at double speed.
  EXPECT_NEAR(FramesUntilFull(), Frames(FillTime() / 4.0f), 2);
}

TEST_F(BurgerDrinks, ASecondGlassOnAFillingMachineRestartsAndPaysAgain) {
  PourGlass();
  rt().StepFrames(Frames(FillTime() / 2.0f));
  PourGlass();
  EXPECT_EQ(LocalCoin(), 100 - 2 * Cost());
  EXPECT_NEAR(FramesUntilFull(), Frames(FillTime()), 2) << "the fill starts over";
}

TEST_F(BurgerDrinks, TooFewCoinsChargeNothing) {
  SetLocalCoin(Cost() - 1);
  PourGlass();
  EXPECT_FALSE(machine->Filling());
  EXPECT_EQ(LocalCoin(), Cost() - 1);
}

TEST_F(BurgerDrinks, AFullGlassGoesOnTheTrayReturnsToItsSlotAndCanBeBinned) {
  PourGlass();
  ASSERT_GT(FramesUntilFull(), 0);
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  auto* full = machine->gameObject()->GetComponentInChildren<BurgerFilledGlassDrag>();
  ASSERT_NE(full, nullptr);

  // Dropped off the tray, the glass goes back and the machine shows full again.
  Drag(Center(machine), Center(kitchen->burgerEmptyGlassDrag.Get()));
  StepSeconds(0.6f);
  EXPECT_EQ(machine->drinkState, S::Cooked);
  EXPECT_TRUE(tray->IsEmpty());

  Drag(Center(machine), Center(tray));
  StepSeconds(0.6f);
  ASSERT_EQ(tray->Count(), 1);
  EXPECT_EQ(machine->drinkState, S::Raw);
  EXPECT_FALSE(machine->Filling());

  // A second glass: both move to the two-slot layout.
  PourGlass();
  ASSERT_GT(FramesUntilFull(), 0);
  Drag(Center(machine), Center(tray));
  StepSeconds(0.6f);
  ASSERT_EQ(tray->Count(), 2);
  std::vector<BurgerFilledGlass*> glasses;
  for (BurgerFilledGlass* g : tray->gameObject()->GetComponentsInChildren<BurgerFilledGlass>()) glasses.push_back(g);
  ASSERT_EQ(glasses.size(), 2u);
  BurgerFilledGlass* first = glasses[0]->slotId == 0 ? glasses[0] : glasses[1];
  const engine::Vector3 slot = first->transform().localPosition();
  EXPECT_NEAR(slot.x, tray->lstPos2[0].x, 1e-3f);

  // Dragged off and let go over the table: back to its slot on the tray.
  Drag(Center(first), Center(tray) + Vector2{0, 3});
  StepSeconds(0.6f);
  EXPECT_NEAR(first->transform().localPosition().x, tray->lstPos2[0].x, 1e-3f);
  EXPECT_EQ(tray->Count(), 2);

  // Over a bin: off the tray and back to the pool.
  Drag(Center(first), Center(kitchen->burgerDeleveryTable->trashBin.Get()));
  StepSeconds(0.6f);
  EXPECT_EQ(tray->Count(), 1);
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(BurgerDrinks, AGlassStackShowsOnlyForAnUnlockedCocaWhileAMachineTakesATrialDrink) {
  EXPECT_TRUE(kitchen->burgerEmptyGlassDrag->IsActive());
  BurgerSodaMachine* soda = Machine(I::Soda);
  ASSERT_NE(soda, nullptr);
  EXPECT_FALSE(soda->IsActive()) << "Soda is neither unlocked nor on a trial";
  IController<BurgerIngredientController>::Instance().AdsUnlockIngredient(I::Soda);
  EXPECT_TRUE(soda->IsActive());
}

TEST(BurgerDrinkData, ADrinkThatPoursInNoTimeIsRejected) {
  DataBurgerIngredient data;
  BurgerIngredientConfig coca;
  coca.ingredient = I::Coca;
  coca.ingredientType = EBurgerIngredientType::Drink;
  coca.cookingType = EBurgerCookingType::Liquid;
  coca.priceInOrder = 4;
  data.dicBurgerIngredientConfig[I::Coca] = coca;
  data.dicIngredientType[EBurgerIngredientType::Drink] = {I::Coca};
  EXPECT_EQ(DataBurgerIngredient::Validate(data).value_or(""),
            "dicBurgerIngredientConfig.Coca.progressTime: a drink must take some time to pour, got 0.000000");
  data.dicBurgerIngredientConfig[I::Coca].progressTime = 3.0f;
  EXPECT_EQ(DataBurgerIngredient::Validate(data), std::nullopt);
}

}  // namespace
}  // namespace burger_kitchen_test
