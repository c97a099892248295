// Two pizzas in a row through the pizza stations, headless, played with the
// pointer as a player would: a dough ball dropped on the dough and rolled
// with the pin, sauce and cheese painted, pepperoni placed, the board taken
// to the oven, the baked pizza carried to the cutting board, four cuts, a
// folded box opened on the spot and the pizza boxed. The second pizza starts
// from the same station state as the first.
#include <gtest/gtest.h>

#include <sstream>

#include "app/startup/ConfigAsset.h"
#include "engine/SpritePixels.h"
#include "engine/Headless.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/dev/pizza/PizzaStationsScene.h"
#include "gameplay/GameplayHooks.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaScene.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/stations/Boxing.h"
#include "pizza/stations/Cutting.h"
#include "pizza/stations/Dough.h"
#include "pizza/stations/Oven.h"
#include "pizza/stations/Painting.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/Toppings.h"
#include "platform/Services.h"

namespace {

using namespace Quelt::PizzaMode;

// Writes a component's place as text so that two moments can be compared as strings, for example
// "Table 1.500,0.000 r0.000 s1.000,1.000 on". A dash stands for no parent. Three decimals hide
// float noise: 1.50004 and 1.5 both give 1.500.
std::string Pose(const engine::Component* c) {
  const engine::Transform& t = c->transform();
  std::ostringstream o;
  o.setf(std::ios::fixed);
  o.precision(3);
  engine::GameObject* parent = c->gameObject()->parent();
  o << (parent ? parent->name() : std::string("-")) << " " << t.localPosition().x << "," << t.localPosition().y << " r"
    << t.localEulerAngles().z << " s" << t.localScale().x << "," << t.localScale().y << " "
    << (c->gameObject()->activeInHierarchy() ? "on" : "off");
  return o.str();
}

// What every station looks like when a pizza starts.
std::vector<std::string> StationState() {
  // One line a station in a fixed order, since the test compares the lines by index. The dough
  // balls come last because their number can vary; a missing or extra ball then changes the length
  // and leaves the other lines in place.
  std::vector<std::string> out;
  GameplayPizza* kitchen = GameplayPizza::Instance();
  PizzaDough* dough = kitchen->pizzaDough.Get();
  PizzaBase* pizza = kitchen->pizzaBase.Get();
  std::ostringstream d;
  d.setf(std::ios::fixed);
  d.precision(3);
  d << "dough " << Pose(dough) << " touch " << dough->IsActive() << " alpha "
    << dough->skeleton->instance().skeleton().alpha();
  // The ring's own bone records and the skeleton's bones are both written, because a reset could
  // restore one and forget the other.
  for (const auto& b : dough->ring().bones())
    d << " [" << b.current.x << "," << b.current.y << " " << b.completed << " " << b.maxDistance << "]";
  for (const auto& name : dough->lstBones) {
    const engine::Bone* bone = dough->skeleton->skeleton().FindBone(name);
    d << " " << bone->localPosition.x << "," << bone->localPosition.y;
  }
  out.push_back(d.str());
  std::ostringstream p;
  p << "pizza " << Pose(pizza) << " touch " << pizza->IsActive() << " dragging " << pizza->dragging << " status "
    << pizza->CurrentStatus.bakeTime << "/" << pizza->CurrentStatus.cutLine << "/"
    << pizza->CurrentStatus.dicIngredient.size() << " pieces " << pizza->lstTopping.size() << " lines "
    << pizza->lstCutLines.size() << " baking " << pizza->bakingMove << " sorting "
    << pizza->sortingOrderController->GetSortingOrder();
  for (const auto& layer : pizza->topingLayer) p << " cover " << layer->Cover();
  out.push_back(p.str());
  out.push_back("board " + Pose(pizza->pizzaBoard.Get()) + " touch " + std::to_string(pizza->pizzaBoard->IsActive()) +
                " sorting " + std::to_string(pizza->pizzaBoard->sortingOrderController->enabled()));
  PizzaBox* box = pizza->pizzaBox.Get();
  out.push_back("box " + Pose(box) + " open " + std::to_string(box->IsActive()) + " frame " + std::to_string(box->Frame()) +
                " " + box->sprBottom->sprite() + " " + box->sprTop->sprite() + " alpha " +
                std::to_string(box->sprBottom->alpha()));
  PizzaBoxUnFold* folded = pizza->pizzaBoxUnFold.Get();
  out.push_back("folded " + Pose(folded) + " rack " + std::to_string(folded->sprOnRack->enabled()) + " hand " +
                std::to_string(folded->sprOnHand->enabled()) + " rackX " +
                std::to_string(folded->pizzaBoxRack->boxParent->transform().localPosition().x));
  PizzaCutter* wheel = pizza->pizzaCutter.Get();
  std::string angles;
  for (float a : wheel->tutValidAngle) angles += " " + std::to_string(a);
  out.push_back("wheel " + Pose(wheel) + angles + " table " + std::to_string(wheel->tableCut->activeSelf()) + " held " +
                std::to_string(wheel->preCut->activeSelf()));
  for (BabyDough* ball : engine::FindObjectsOfType<BabyDough>()) out.push_back("ball " + Pose(ball));
  return out;
}

class E2EPizzaStations : public ::testing::Test {
 protected:
  // Only registers the scenes. Each test boots its own one by name, either plain play or the
  // tutorial.
  E2EPizzaStations() { RegisterPizzaStationsScene(runner.runtime()); }
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  engine::HeadlessRunner runner;
};

TEST_F(E2EPizzaStations, TwoPizzasInARowStartFromTheSameStations) {
  runner.Boot("pizza-stations-play");
  ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<pizza_dev::PizzaScript>() != nullptr; }, 10));
  auto* script = engine::FindObjectOfType<pizza_dev::PizzaScript>();
  std::vector<std::vector<std::string>> starts;
  std::vector<PizzaStatus> made;
  // The hook is set as soon as the script is found, so that the start of the first pizza is
  // recorded too. The test later expects exactly two recordings.
  script->onPizzaStart = [&](int) { starts.push_back(StationState()); };
  struct Seen {
    bool rolled = false, baked = false, cut = false, boxed = false;
  };
  std::vector<Seen> seen(2);
  std::vector<int> beforeDone;
  // The capture takes the old callback before the new one replaces it, and passes the call on so
  // that the scene's own handling still happens. The status is copied first, so whatever that
  // handler does to the pizza cannot alter the record.
  script->onPizzaDone = [&, prev = script->onPizzaDone](int n) {
    made.push_back(GameplayPizza::Instance()->pizzaBase->CurrentStatus);
    if (prev) prev(n);
  };
  // The limit is 240 * 60 = 14400 frames for both pizzas. The result is kept instead of asserted
  // at once, so that a timeout can report where the player got stuck: the kitchen state, the
  // scene's position and limits, and every station.
  const bool finished = StepUntil([script] { return script->Finished(); }, 240);
  if (!finished) {
    auto* sc = GameplayPizza::Instance()->scenePizza.Get();
    std::string where = "state " + std::to_string(static_cast<int>(GameplayPizza::Instance()->PizzaState)) + " scene " +
                        std::to_string(sc->transform().position().x) + " min " + std::to_string(sc->minPosX) + " max " +
                        std::to_string(sc->maxPosX) + " w " + std::to_string(sc->ViewWidth());
    for (const auto& line : StationState()) where += "\n" + line;
    FAIL() << "pizzas made: " << script->PizzasMade() << "; " << where;
  }
  ASSERT_EQ(made.size(), 2u);
  // One bake, four cuts and four pepperoni are exact, as each is a single action. Sauce and cheese
  // are painted in strokes, so only a minimum of 10 is asked for.
  for (const PizzaStatus& status : made) {
    EXPECT_EQ(status.bakeTime, 1);
    EXPECT_EQ(status.cutLine, 4);
    EXPECT_GE(status.GetIngredientCount(EPizzaIngredient::TomatoSauce), 10);
    EXPECT_GE(status.GetIngredientCount(EPizzaIngredient::Mozzarella), 10);
    EXPECT_EQ(status.GetIngredientCount(EPizzaIngredient::Pepperoni), 4);
  }
  ASSERT_EQ(starts.size(), 2u);
  // The lengths are compared first because the loop uses one index for both lists. A difference is
  // then reported for the station it belongs to.
  ASSERT_EQ(starts[0].size(), starts[1].size());
  for (size_t i = 0; i < starts[0].size(); ++i) EXPECT_EQ(starts[1][i], starts[0][i]);
}

}  // namespace

namespace {

TEST_F(E2EPizzaStations, ANewPlayersFirstPizzaGoesThroughTheTutorialSteps) {
  runner.Boot("pizza-stations-tutorial");
  ASSERT_TRUE(StepUntil([] { return engine::FindObjectOfType<pizza_dev::PizzaScript>() != nullptr; }, 10));
  auto* script = engine::FindObjectOfType<pizza_dev::PizzaScript>();
  // Kept in a variable so that the tutorial objects can be fetched for the failure message before
  // the assertion. The values streamed into it are only worked out when the assertion fails, and
  // the focus controller and mask may be null there.
  const bool finished = StepUntil([script] { return script->Finished(); }, 240);
  PizzaTutorialController* tutorial = PizzaTutorialController::Instance();
  auto* tc = Quelt::TutorialController::Instance();
  auto* mask = tc ? tc->FocusMask() : nullptr;
  ASSERT_TRUE(finished) << "state " << static_cast<int>(GameplayPizza::Instance()->PizzaState) << " roller "
                        << tutorial->IsCompleteTutFirstRoller() << " mask " << (mask && mask->IsActive()) << " focus "
                        << (tc && tc->GetFocusObject() ? tc->GetFocusObject()->gameObject()->name() : "-")
                        << " bones " << GameplayPizza::Instance()->pizzaDough->ring().bones()[0].current.x
                        << " touching " << Quelt::TouchController::Instance()->isTouching << " over ui "
                        << Quelt::TouchController::IsPointerOverUi() << " interacting "
                        << (Quelt::TouchController::Instance()->GetInteractingObject()
                                ? Quelt::TouchController::Instance()->GetInteractingObject()->gameObject()->name()
                                : "-");
  // A finished pizza alone does not prove that the tutorial ran, so every step is asked for by
  // itself, in the order a pizza is made. A failure then names the step that was skipped.
  EXPECT_TRUE(tutorial->IsCompleteTutFirstDough());
  EXPECT_TRUE(tutorial->IsCompleteTutFirstRoller());
  EXPECT_TRUE(tutorial->IsCompleteTutFirstSauce());
  EXPECT_TRUE(tutorial->IsCompleteTutFirstSpare());
  EXPECT_TRUE(tutorial->IsCompleteTutBaker());
  EXPECT_TRUE(tutorial->IsCompleteTutPreCut());
  EXPECT_TRUE(tutorial->IsCompleteTutCut());
  EXPECT_TRUE(tutorial->IsCompleteTutBox());
}

}  // namespace
