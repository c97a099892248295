// Burgers, boxes and the tray: the stacking anchors and the growing touch
// zone, what a top bun closes, where a dropped burger goes (burger > bin >
// box), the tray's slot layouts as objects come and go, perfect matches of
// identical ordered dishes, the bell, an empty box over a bin, and the
// day-1 and day-2 table layouts.
#include "app/startup/DataSystem.h"
#include "burger/DataBurgerKitchen.h"
#include "burger/kitchen/BurgerMeshes.h"
#include "burger/kitchen/BurgerServing.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/Events.h"
#include "tests/support/burger/BurgerKitchenTestSupport.h"

namespace burger_kitchen_test {
namespace {

using I = EBurgerIngredient;
using S = EBurgerIngredientState;

// Starts on day 2 with cooking under way and the camera on the sorting table, so a test can build
// burgers and drag them at once.
class BurgerServing : public BurgerKitchenTest {
 protected:
  void SetUp() override {
    // The day index counts from zero: 1 is day 2, and the day-1 fixture at the end boots 0.
    Boot(1);
    Cook();
    CompleteTut(EBurgerTutorial::CookingActive);
    SetLocalCoin(100);
    // The sorting table, where burgers are built from day 2 on, in front of the camera.
    scene->SnapToTable(EBurgerTable::Sorting, 0.0f);
    rt().StepFrames(2);
  }
  BurgerSortingGrid* Grid() const { return kitchen->burgerSortingGrid.Get(); }
  // A burger of these layers in that sorting cell, landed.
  BurgerBase* Burger(engine::Vector2Int cell, std::initializer_list<I> layers) {
    // The first layer creates the burger and the others are applied to it, so the list must not be
    // empty. The layers skip CanPlaceIngredient, which lets a test build a stack without going
    // through the drop rules.
    auto it = layers.begin();
    BurgerBase* burger = kitchen->SpawnBurgerBase(cell, *it, S::Cooked, nullptr);
    for (++it; it != layers.end(); ++it) burger->ApplyIngredient(*it, S::Cooked, nullptr);
    StepSeconds(0.6f);
    return burger;
  }
  // The landing animations in flight under a burger, by their local height.
  std::vector<float> LandingHeights(BurgerBase* burger) const {
    // Sorting puts the highest piece last, so back() is the newest layer while a stack is growing.
    // Once the pieces have landed, the list is empty.
    std::vector<float> out;
    for (BurgerDropAnim* anim : burger->gameObject()->GetComponentsInChildren<BurgerDropAnim>())
      out.push_back(anim->transform().localPosition().y);
    std::sort(out.begin(), out.end());
    return out;
  }
  BurgerEmptyBox* TableBox() const { return kitchen->burgerSortingTable->GetEmptyBox(); }
  BurgerTrashBin* Bin() const { return kitchen->burgerSortingTable->trashBin.Get(); }
  // A new box straight onto the tray, as the box stack places one.
  BurgerEmptyBox* BoxOnTray() {
    // The slot is asked for before the box exists, since it decides where the box spawns. SetSlot
    // comes last. Nothing here checks for a full tray, so callers stay within five boxes.
    BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
    const int slot = tray->GetValidId();
    const Vector2 at = tray->GetWorldPos(slot);
    auto* box = ObjectPooler::Spawn(kitchen->burgerEmptyBoxPrefab, {at.x, at.y, 0.0f}, tray->gameObject());
    box->SetSlot(slot);
    return box;
  }
};

// The position relative to the parent, without depth, so that it compares directly with the slot
// and table positions kept in local space.
Vector2 Local(const engine::Component* c) {
  const engine::Vector3 p = c->transform().localPosition();
  return {p.x, p.y};
}

// The tolerance absorbs the small rounding left by animated moves, and the text tells which of
// several positions failed.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(BurgerServing, LayersLandAtTheirAnchorsAndTheTouchZoneGrowsWithTheStack) {
  // Thicknesses in the shipped data: bottom bun 0.26, patty 0.24, cheese 0.05.
  BurgerBase* burger = kitchen->SpawnBurgerBase({0, 0}, I::BurgerBunBottom, S::Cooked, nullptr);
  ASSERT_NE(burger, nullptr);
  EXPECT_EQ(LandingHeights(burger), std::vector<float>{0.0f});
  // The first layer is centred on height 0, so just half its thickness counts: 0.26 / 2 = 0.13.
  // The touch zone's top is 1 above that offset.
  EXPECT_NEAR(burger->layerOffset, 0.13f, 1e-5f);
  EXPECT_NEAR(burger->rectangleTopRight.y, 1.13f, 1e-5f);
  burger->ApplyIngredient(I::BeefPatty, S::Cooked, nullptr);
  // A layer lands with its centre half its thickness above the current top: 0.13 + 0.12 = 0.25.
  // The top then rises by the full 0.24 to 0.37.
  EXPECT_NEAR(LandingHeights(burger).back(), 0.25f, 1e-5f);
  EXPECT_NEAR(burger->layerOffset, 0.37f, 1e-5f);
  EXPECT_NEAR(burger->rectangleTopRight.y, 1.37f, 1e-5f);
  burger->ApplyIngredient(I::Cheese, S::Cooked, nullptr);
  // The same sum for the cheese: 0.37 + 0.025 = 0.395, and the new top is 0.37 + 0.05 = 0.42.
  EXPECT_NEAR(LandingHeights(burger).back(), 0.395f, 1e-5f);
  EXPECT_NEAR(burger->layerOffset, 0.42f, 1e-5f);
  EXPECT_NEAR(burger->rectangleTopRight.y, 1.42f, 1e-5f);
  const engine::Vector3 p = burger->visualLayer->transform().position();
  // The next point is 0.10 above the current top of 0.42, measured in world space from the visual
  // layer.
  ExpectNear(burger->GetNextIngredientPosition(), {p.x, p.y + 0.52f}, "the next layer's point");

  // Once landed, the pieces are one mesh on the burger's one renderer.
  StepSeconds(0.8f);
  EXPECT_TRUE(LandingHeights(burger).empty());
  EXPECT_FLOAT_EQ(burger->visualLayer->GetAlpha(), 1.0f);
  ASSERT_NE(burger->meshShadow.Get(), nullptr);
  // Three layers still give two renderers, so the count does not grow with the stack.
  EXPECT_EQ(burger->gameObject()->GetComponentsInChildren<engine::MeshRenderer>().size(), 2u) << "the mesh and its shadow";
}

TEST_F(BurgerServing, ATopBunClosesTheBurgerWhichStillGoesIntoABox) {
  BurgerBase* closed = Burger({0, 0}, {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop});
  BurgerBase* patty = Burger({1, 0}, {I::BeefPatty});
  BurgerBase* open = Burger({0, 1}, {I::BurgerBunBottom});
  EXPECT_TRUE(closed->IsCompleteBurger());
  // The check has one form for a loose ingredient and one for a whole burger. A closed burger must
  // refuse both.
  EXPECT_FALSE(closed->CanPlaceIngredient(I::Cheese));
  EXPECT_FALSE(closed->CanPlaceIngredient(patty)) << "nothing after a top bun";
  // The direction matters: the argument is what gets put on top. The bun cannot go on the patty,
  // while the next line allows the patty on the bun.
  EXPECT_FALSE(patty->CanPlaceIngredient(open)) << "a burger on a bottom bun cannot be set on another";
  EXPECT_TRUE(open->CanPlaceIngredient(patty));
  EXPECT_FALSE(open->CanPlaceIngredient(I::BurgerBunBottom)) << "a bottom bun only starts a burger";

  // Dropped on the patty, the closed burger is refused and flies back; then it goes into the box.
  Drag(Center(closed), Center(patty));
  // Gives the flight back time to finish, so the next drag can pick the burger up from its own
  // cell.
  StepSeconds(0.6f);
  EXPECT_EQ(patty->LayerCount(), 1);
  // A refused drop must leave the burger registered in its old cell, or that cell would be given
  // away while still in use.
  EXPECT_EQ(closed->gridId, engine::Vector2Int(0, 0));
  BurgerEmptyBox* box = TableBox();
  ASSERT_NE(box, nullptr);
  Drag(Center(closed), Center(box));
  ASSERT_NE(box->GetBurgerBase(), nullptr);
  EXPECT_EQ(box->GetBurgerBase()->LayerCount(), 3);
  EXPECT_TRUE(box->GetBurgerBase()->IsCompleteBurger());
  // True in dicValidPos means the cell is free. Moving into the box is what released it.
  EXPECT_TRUE(Grid()->dicValidPos.at({0, 0})) << "the cell is free again";
  // When the box goes, no sorting cell changes.
  const auto cells = Grid()->dicValidPos;
  // The grid was copied beforehand. The burger inside came from cell (0, 0), and removing it with
  // its box must not release or claim that cell a second time.
  box->Despawn();
  EXPECT_EQ(Grid()->dicValidPos, cells);
}

TEST_F(BurgerServing, ADroppedBurgerGoesOntoABurgerBeforeABinAndIntoABinBeforeABox) {
  BurgerEmptyBox* box = TableBox();
  ASSERT_NE(box, nullptr);
  // The bin over the box: a patty dropped there is thrown away, the box stays empty.
  const engine::Vector3 boxAt = box->transform().position();
  // With both targets at one point, the drop hits the two of them and the order of preference
  // alone decides.
  Bin()->transform().SetPosition(boxAt);
  BurgerBase* patty = Burger({1, 0}, {I::BeefPatty});
  Drag(Center(patty), {boxAt.x, boxAt.y});
  // The throw shows at once as fading, but the object stays active until the fade ends, hence the
  // wait before the next check.
  EXPECT_TRUE(patty->fading);
  EXPECT_EQ(box->GetBurgerBase(), nullptr);
  StepSeconds(0.8f);
  EXPECT_FALSE(patty->gameObject()->activeSelf());
  EXPECT_TRUE(Grid()->dicValidPos.at({1, 0}));

  // The bin over a bun: a patty dropped there goes onto the bun.
  BurgerBase* bun = Burger({0, 0}, {I::BurgerBunBottom});
  const engine::Vector3 bunAt = bun->transform().position();
  Bin()->transform().SetPosition(bunAt);
  BurgerBase* second = Burger({1, 1}, {I::BeefPatty});
  // The bin now lies over the bun, yet the bun wins. Its single layer plus the patty gives 2.
  Drag(Center(second), {bunAt.x, bunAt.y + 0.2f});
  EXPECT_EQ(bun->LayerCount(), 2);
  EXPECT_FALSE(second->gameObject()->activeSelf()) << "merged into the bun";
}

TEST_F(BurgerServing, AnEmptyBoxOverABinReturnsToItsSpot) {
  BurgerEmptyBox* box = TableBox();
  ASSERT_NE(box, nullptr);
  // Remembered before the drag, because the box has to come back to this exact place.
  const Vector2 spot = Local(box);
  Drag(Center(box), Center(Bin()));
  StepSeconds(0.8f);
  // A patty over a bin fades, as the test above shows. An empty box must not.
  EXPECT_FALSE(box->fading);
  EXPECT_TRUE(box->gameObject()->activeSelf());
  ExpectNear(Local(box), spot, "back on its table spot");
  // Comparing pointers shows that it is the same box and not a new one put in its place.
  EXPECT_EQ(TableBox(), box);
  EXPECT_TRUE(kitchen->burgerFinishTray->IsEmpty());
}

TEST_F(BurgerServing, TheTrayLaysItsObjectsOutByCountAsTheyComeAndGo) {
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  int added = 0;
  // The subscription is declared after the counter its callback refers to, so it is destroyed
  // first and the callback cannot outlive the counter.
  engine::EventSubscription listen = engine::Events::Listen(BurgerFinishTray::ON_DELEVERY_DISH_ADDED, [&] { ++added; });
  BurgerEmptyBox* a = BoxOnTray();
  StepSeconds(0.4f);
  ExpectNear(Local(a), tray->lstPos1[0], "one object");
  BurgerEmptyBox* b = BoxOnTray();
  StepSeconds(0.4f);
  // The layout depends on how many objects there are, so the first box moves when the second
  // arrives. The wait before each check lets the boxes slide.
  ExpectNear(Local(a), tray->lstPos2[0], "first of two");
  ExpectNear(Local(b), tray->lstPos2[1], "second of two");
  BurgerEmptyBox* c = BoxOnTray();
  StepSeconds(0.4f);
  for (int i = 0; i < 3; ++i) ExpectNear(Local(std::vector{a, b, c}[static_cast<size_t>(i)]), tray->lstPos3[static_cast<size_t>(i)], "three");
  EXPECT_EQ(added, 3) << "emitted for every object, perfect or not";
  EXPECT_EQ(tray->GetDeleveryDishes().size(), 3u) << "an empty box has its dish too";

  // Removing the middle box closes the gap: the third one moves from index 2 to index 1, and the
  // layout for two applies again.
  tray->RemoveObject(b);
  StepSeconds(0.4f);
  ExpectNear(Local(a), tray->lstPos2[0], "first of the two left");
  ExpectNear(Local(c), tray->lstPos2[1], "second of the two left");
  EXPECT_EQ(tray->GetSortingOrderOffset(1), 103);

  // Five at most: a sixth place is refused.
  BoxOnTray();
  BoxOnTray();
  BoxOnTray();
  // Two boxes were left and three were added, which fills the tray.
  EXPECT_EQ(tray->Count(), 5);
  EXPECT_FALSE(tray->CanAddObject());
  // On a full tray GetValidId still returns something, and GetWorldPos turns it into the origin.
  // Callers should ask CanAddObject first.
  ExpectNear(tray->GetWorldPos(tray->GetValidId()), {0, 0}, "no slot on a full tray");
}

TEST_F(BurgerServing, TwoIdenticalOrderedDishesAreEachMatchedOnceAndABoxFilledOnTheTrayFollowsItsBurger) {
  // Two dishes with equal layers but separate objects, so that matching by content alone could
  // pick the first one twice.
  auto order = std::make_shared<BurgerOrder>();
  for (int i = 0; i < 2; ++i) {
    auto dish = std::make_shared<BurgerDish>();
    const DataBurgerIngredient& data = DataSystem::Get<DataBurgerIngredient>();
    for (I layer : {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}) dish->AddIngredient(*data.GetConfig(layer));
    order->lstDishes.push_back(dish);
  }
  // The order must be in place before boxes reach the tray, since perfect matches are looked up
  // among its dishes.
  kitchen->currentOrder = order;
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  for (int i = 0; i < 2; ++i) {
    BurgerEmptyBox* box = BoxOnTray();
    ASSERT_TRUE(tray->DishOf(box)) << "an empty box on the tray has a dish";
    // Cell (0, 0) can be used again on the next turn because putting a burger into a box frees it.
    box->AddBurgerBase(Burger({0, 0}, {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}));
    EXPECT_EQ(tray->DishOf(box)->Layers().size(), 3u) << "the dish follows the burger put in later";
  }
  // Boxes put on the tray after their burger: each matched to an ordered dish of its own.
  tray->ResetTray(true);
  // The dishes look alike, so identity is what tells them apart. The raw pointers stay valid
  // because the order owns the dishes.
  std::vector<const CookingDish*> matched;
  for (int i = 0; i < 2; ++i) {
    BurgerEmptyBox* box = TableBox();
    // Once the first box has left, the table needs a new one. The condition reassigns the variable
    // each time and accepts a box that is not yet on the tray, within 120 frames.
    ASSERT_TRUE(StepUntil([&] { return (box = TableBox()) && !box->intray; }, 120));
    box->AddBurgerBase(Burger({0, 0}, {I::BurgerBunBottom, I::BeefPatty, I::BurgerBunTop}));
    StepSeconds(0.6f);
    Tap(Center(box));
    ASSERT_TRUE(box->intray);
    matched.push_back(tray->DishOf(box)->perfectMatchDish);
  }
  // The first box takes the first dish. The second must skip it as already taken and get the
  // other.
  EXPECT_EQ(matched[0], order->lstDishes[0].get());
  EXPECT_EQ(matched[1], order->lstDishes[1].get());
}

TEST_F(BurgerServing, TheBellSendsTheTrayOnceAndNeverAnEmptyOne) {
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  BurgerDeleveryBell* bell = kitchen->deleveryBell.Get();
  // The bell is tapped through the camera, so the serving table has to be in view first.
  scene->SnapToTable(EBurgerTable::Serving, 0.0f);
  rt().StepFrames(2);
  Tap(Center(bell));
  EXPECT_FALSE(tray->Delevering()) << "an empty tray stays";
  BoxOnTray();
  // Taken before the bell rings, as the final position is checked as a distance from here.
  const float startX = tray->transform().localPosition().x;
  Tap(Center(bell));
  EXPECT_TRUE(tray->Delevering());
  StepSeconds(0.5f);
  // This tap comes while the tray is sliding. If it started a second trip, the tray would end
  // somewhere other than one sendDistance away.
  Tap(Center(bell));
  StepSeconds(2.0f);
  EXPECT_NEAR(tray->transform().localPosition().x, startX + tray->sendDistance, 1e-3f) << "sent once";
  EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Delivering);
}

TEST_F(BurgerServing, PatienceRunningOutWhileTheTraySlidesScoresOnceAndTheTrayComesBack) {
  // The state is set by hand so that StartOrder can run from here, and the order arrives some
  // frames later.
  kitchen->currentState = EGameplayState::Ordering;
  kitchen->StartOrder();
  ASSERT_TRUE(StepUntil([&] { return kitchen->GetBurgerOrder() != nullptr; }, 300));
  StepSeconds(0.5f);
  Cook();
  BurgerFinishTray* tray = kitchen->burgerFinishTray.Get();
  const float startX = tray->transform().localPosition().x;
  BoxOnTray();
  // Sends the tray directly instead of through the bell, so the camera can stay at the sorting
  // table.
  tray->CompleteOrder();
  StepSeconds(0.5f);
  kitchen->OnTimerEnd();  // the customer gives up while the tray is on its way
  StepSeconds(3.0f);
  // Both the tray's arrival and the timer can end the order. Whichever comes second must not score
  // again.
  EXPECT_EQ(ui->profits, 1) << "scored once";
  EXPECT_FALSE(tray->Delevering());
  // Both flags have to be cleared along with the position, or the tray would be back in place but
  // still count as sent.
  EXPECT_FALSE(tray->HandedOver());
  EXPECT_NEAR(tray->transform().localPosition().x, startX, 1e-3f) << "back in the kitchen";
}

TEST(BurgerKitchenData, NoBakingStagesIsRejected) {
  DataBurgerKitchen data;
  // A layout for n objects needs n points. Filling all five keeps this data valid apart from
  // bakingStages, so that is the problem reported.
  for (size_t n = 1; n <= 5; ++n) data.trayLayouts.emplace_back(n, Vector2{});
  data.bakingStages = 0;
  // An accepted value would give no text at all. The empty fallback turns that into an ordinary
  // mismatch instead of reading an empty optional.
  EXPECT_EQ(DataBurgerKitchen::Validate(data).value_or(""),
            "bakingStages: must be at least 1 (the mesh baker draws that many skins at a time), got 0");
  // The smallest allowed value, which checks the limit from its valid side.
  data.bakingStages = 1;
  EXPECT_EQ(DataBurgerKitchen::Validate(data), std::nullopt);
}

TEST_F(BurgerServing, DayTwoExpandsThreeTablesWithTheBoxOnTheSortingTable) {
  EXPECT_EQ(scene->lstActiveTable.size(), 3u);
  for (BurgerTable* table : {kitchen->burgerCookingTable.Get(), kitchen->burgerSortingTable.Get(),
                             kitchen->burgerDeleveryTable.Get()})
    ExpectNear(Local(table), table->fullExpandPos, engine::EnumToString(table->table));
  // The kitchen holds its tables by their base type, and the cast is not checked at run time. It
  // relies on this member being the cooking table.
  auto* cooking = static_cast<BurgerCookingTable*>(kitchen->burgerCookingTable.Get());
  EXPECT_EQ(cooking->GetEmptyBox(), nullptr);
  EXPECT_NE(TableBox(), nullptr);
  EXPECT_FALSE(cooking->smallTrack->activeSelf());
  EXPECT_TRUE(cooking->fullTrack->activeSelf());
}

// Kept apart from the fixture above, whose set-up already boots day 2.
class BurgerDayOneTables : public BurgerKitchenTest {};

TEST_F(BurgerDayOneTables, DayOneOffersTheCookingAndServingTablesWithTheBoxOnTheCookingTable) {
  Boot(0);
  ASSERT_EQ(scene->lstActiveTable.size(), 2u);
  // -1 is the index of a table that is not active, so a caller must test for it before using the
  // result.
  EXPECT_EQ(scene->ActiveIndex(EBurgerTable::Sorting), -1);
  for (BurgerTable* table : {kitchen->burgerCookingTable.Get(), kitchen->burgerDeleveryTable.Get()})
    ExpectNear(Local(table), table->collapsedPos, engine::EnumToString(table->table));
  // Without a sorting table the empty box has to be offered here, the reverse of day 2, and the
  // short track replaces the full one.
  auto* cooking = static_cast<BurgerCookingTable*>(kitchen->burgerCookingTable.Get());
  EXPECT_NE(cooking->GetEmptyBox(), nullptr);
  EXPECT_TRUE(cooking->smallTrack->activeSelf());
  EXPECT_FALSE(cooking->fullTrack->activeSelf());
  // Copied first, so the comparison covers every dot and not just the one for the sorting table.
  const std::vector<int> dots = scene->lstNoti;
  scene->SetNotiTable(EBurgerTable::Sorting);
  EXPECT_EQ(scene->lstNoti, dots) << "no dot for a table the day does not have";
}

}  // namespace
}  // namespace burger_kitchen_test
