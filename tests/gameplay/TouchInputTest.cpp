// Touch routing through the "TouchLock" action: priorities and the
// interacting object, zone edges, the end at the last drag position, a second
// finger, paused and destroyed objects, and a drag that flies back.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "gameplay/touch/DragingObject.h"
#include "tests/gameplay/KitchenTestSupport.h"

namespace kitchentest {
namespace {

using engine::Vector2;

// Records where each touch event lands and does nothing else, so tests see what the controller
// routes.
class ProbeTouch : public Quelt::TouchObject {
 public:
  std::vector<Vector2> downs, drags, ends;
  void OnTouchDown(Vector2 p) override { downs.push_back(p); }
  void OnDrag(Vector2 p) override { drags.push_back(p); }
  void OnEndTouch(Vector2 p) override { ends.push_back(p); }
};

// Counts the touch and then passes it to the drag code, so the real drag behaviour stays under
// test.
class ProbeDrag : public Quelt::DragingObject {
 public:
  int downs = 0;
  void OnTouchDown(Vector2 p) override {
    ++downs;
    DragingObject::OnTouchDown(p);
  }
};

class TouchInput : public KitchenTest {
 protected:
  // A day without customers: once it has closed the loop stays in Ordering.
  void SetUp() override {
    Boot();
    // The first summary marks the end of the day. A fatal failure in SetUp makes the test
    // framework skip the test body.
    ASSERT_TRUE(StepUntil([this] { return !ui->summaries.empty(); }, 200));
  }

  // Builds the object inactive, so priority, radius and end action are set before it starts and
  // registers. By default the object gives up the interaction when the touch ends.
  template <typename T>
  T* Make(const std::string& name, Vector2 at, int priority, float radius = 0.5f,
          Quelt::EEndSelecthAction end = Quelt::EEndSelecthAction::UnTouch) {
    engine::GameObject* go = engine::GameObject::CreateInactive(name);
    go->transform().SetLocalPosition({at.x, at.y, 0});
    T* t = go->AddComponent<T>();
    t->priority = priority;
    t->rangeCheckTouch = radius;
    t->endSelectAction = end;
    go->SetActive(true);
    return t;
  }
  // Call this before sending touches: an object registers some frames after it is made and hears
  // nothing until then. The count is the whole list, not just the newest objects.
  void Registered(size_t count) {
    ASSERT_TRUE(StepUntil([&] { return touch->lstTouchObjectIngame.size() == count; }, 10));
  }
  // The input system works in screen points while the tests think in world units, so points go
  // through the camera first.
  Vector2 Screen(Vector2 world) {
    engine::Vector3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void Down(Vector2 world) { engine::Input::PointerDown(Screen(world)); }
  void Move(Vector2 world) { engine::Input::PointerMove(Screen(world)); }
  void Up(Vector2 world) { engine::Input::PointerUp(Screen(world)); }
};

// The tolerance absorbs the rounding from turning world points into screen points and back.
void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(TouchInput, OverlappingObjectsBothHearTheDownAndTheLowerPriorityWins) {
  auto* late = Make<ProbeDrag>("Late", {0, 0}, 5, 1.0f);
  // Made second but with the lower priority number, so its first place in the list comes from
  // sorting and not from creation order.
  auto* early = Make<ProbeTouch>("Early", {0.2f, 0}, 1, 1.0f, Quelt::EEndSelecthAction::None);
  Registered(2);
  EXPECT_EQ(touch->lstTouchObjectIngame[0].Get(), early) << "kept sorted by priority";

  // The point is 0.1 from both centres, well inside both circles of radius 1.
  Down({0.1f, 0});
  EXPECT_EQ(early->downs.size(), 1u);
  EXPECT_EQ(late->downs, 1);
  EXPECT_EQ(touch->GetInteractingObject(), early);
  EXPECT_FALSE(late->dragging) << "a drag object that is not interacting ignores the touch";
  Up({0.1f, 0});
  EXPECT_EQ(touch->GetInteractingObject(), early) << "end action None keeps the interaction";

  // It is 0.9 from Late's centre but 1.1 from Early's, so just Late is hit. Late hears the touch,
  // yet the interaction stays with Early, whose end action never gave it up.
  Down({-0.9f, 0});  // only the drag object is under the finger
  EXPECT_EQ(late->downs, 2);
  EXPECT_EQ(touch->GetInteractingObject(), early) << "no other object can take the interaction";
  Up({-0.9f, 0});
}

// One world point to test against one zone shape, with the expected answer. The name tells which
// case failed.
struct ZoneCase {
  const char* name;
  Quelt::EInteractionZone zone;
  Vector2 point;
  bool inside;
};

TEST_F(TouchInput, ZoneEdgesAreOutside) {
  auto* t = Make<ProbeTouch>("Zone", {1, 2}, 0);
  // The centre is an offset from the object: 1 + 0.5 puts it at 1.5, 2. With radius 0.5 the circle
  // runs from 1 to 2 across and 1.5 to 2.5 upwards.
  t->circleCenter = {0.5f, 0};
  // These corners are offsets too, so the rectangle covers 0 to 2 across and 1.5 to 2.5 upwards.
  t->rectangleBottomLeft = {-1, -0.5f};
  t->rectangleTopRight = {1, 0.5f};
  using Z = Quelt::EInteractionZone;
  // Points exactly on an edge are outside, so the comparisons must be strict: 2.0 misses the
  // circle and 1.999 hits it.
  const ZoneCase cases[] = {
      {"circle right edge", Z::Circle, {2.0f, 2}, false},   {"circle left edge", Z::Circle, {1.0f, 2}, false},
      {"circle top edge", Z::Circle, {1.5f, 2.5f}, false},  {"circle inside", Z::Circle, {1.999f, 2}, true},
      {"circle centre", Z::Circle, {1.5f, 2}, true},        {"rect left edge", Z::Rectangle, {0, 2}, false},
      {"rect right edge", Z::Rectangle, {2, 2}, false},     {"rect bottom edge", Z::Rectangle, {1, 1.5f}, false},
      {"rect top edge", Z::Rectangle, {1, 2.5f}, false},    {"rect inside", Z::Rectangle, {0.01f, 1.51f}, true},
      {"rect far", Z::Rectangle, {3, 2}, false},
  };
  for (const auto& c : cases) {
    t->interactionZoneType = c.zone;
    EXPECT_EQ(t->ValidPosition(c.point), c.inside) << c.name;
  }
  t->interactionZoneType = Z::Circle;
  ExpectNear(t->GetInteractionCenter(), {1.5f, 2});
  // For a circle the rectangle is its bounding square, written as corner and size: corner 1, 1.5
  // and sides of twice the radius.
  EXPECT_EQ(t->GetInteractionRect(), (engine::Rect{1.0f, 1.5f, 1.0f, 1.0f}));
  t->interactionZoneType = Z::Rectangle;
  ExpectNear(t->GetInteractionCenter(), {1, 2});
  EXPECT_EQ(t->GetInteractionRect(), (engine::Rect{0, 1.5f, 2, 1}));
  // The point asked for next is the middle of the rectangle, so only the object being inactive can
  // refuse it.
  t->SetActive(false);
  EXPECT_FALSE(t->ValidTouch({1, 2})) << "an inactive object takes no touch";
}

TEST_F(TouchInput, TheEndArrivesAtTheLastDragPosition) {
  auto* t = Make<ProbeTouch>("T", {0, 0}, 0, 1.0f);
  Registered(1);
  Down({0, 0});
  Move({0.3f, 0.2f});
  // Released far from the last move, so the recorded end shows which of the two points the
  // controller passes on.
  Up({3, 3});
  ASSERT_EQ(t->ends.size(), 1u);
  ExpectNear(t->ends[0], {0.3f, 0.2f});
  ExpectNear(touch->lastPos, {0.3f, 0.2f});
  EXPECT_FALSE(touch->isTouching);
  EXPECT_EQ(touch->GetInteractingObject(), nullptr) << "UnTouch releases the interaction";
}

TEST_F(TouchInput, ASecondFingerIsIgnoredUntilTheFirstEnds) {
  auto* t = Make<ProbeTouch>("T", {0, 0}, 0, 1.0f);
  Registered(1);
  engine::InputAction& action = engine::Input::TouchLock();
  action.Trigger(engine::InputActionPhase::Started, Screen({0, 0}));
  // The first touch is still open, so this start must be dropped; a second entry in downs would
  // mean two touches overlap.
  action.Trigger(engine::InputActionPhase::Started, Screen({0.1f, 0}));
  EXPECT_EQ(t->downs.size(), 1u);
  action.Trigger(engine::InputActionPhase::Canceled, Screen({0, 0}));
  action.Trigger(engine::InputActionPhase::Started, Screen({0.1f, 0}));
  EXPECT_EQ(t->downs.size(), 2u);
  // Ends the touch, so the pointer feed below begins with none open. Two ends have been recorded
  // by then.
  action.Trigger(engine::InputActionPhase::Canceled, Screen({0, 0}));

  // Fingers from the pointer feed: the second one never reaches the action.
  engine::ui::PointerInput::Down(0, Screen({0, 0}));
  engine::ui::PointerInput::Down(1, Screen({0.2f, 0}));
  engine::ui::PointerInput::Up(1, Screen({0.2f, 0}));
  EXPECT_EQ(t->downs.size(), 3u);
  EXPECT_EQ(t->ends.size(), 2u) << "the second finger's release ends nothing";
  engine::ui::PointerInput::Up(0, Screen({0, 0}));
  EXPECT_EQ(t->ends.size(), 3u);
}

TEST_F(TouchInput, PausedTouchesAreDroppedButTheReleaseIsRouted) {
  auto* t = Make<ProbeTouch>("T", {0, 0}, 0, 1.0f);
  Registered(1);
  kitchen->SetState(EGameplayState::Pause);  // a state change ends any touch
  // Counted after pausing, because the state change may itself have sent an end to the object.
  const size_t ends = t->ends.size();
  Down({0, 0});
  Move({0.2f, 0});
  EXPECT_TRUE(t->downs.empty());
  EXPECT_TRUE(t->drags.empty());
  // The release still goes through while paused, so objects can finish a touch that the pause has
  // overtaken.
  Up({0, 0});
  EXPECT_EQ(t->ends.size(), ends + 1);
  // Returns to the state before the pause, after which touches are routed again.
  kitchen->SetState(kitchen->LastState);
  Down({0, 0});
  EXPECT_EQ(t->downs.size(), 1u);
}

TEST_F(TouchInput, AStateChangeEndsTheTouch) {
  auto* t = Make<ProbeTouch>("T", {0, 0}, 0, 1.0f);
  Registered(1);
  Down({0, 0});
  // Setting the current state again counts as no change; without that rule a drag would be cut off
  // for nothing.
  kitchen->SetState(EGameplayState::Ordering);  // unchanged: the touch goes on
  EXPECT_TRUE(t->ends.empty());
  // No finger was lifted here: the change of state alone ends the touch and clears isTouching.
  kitchen->SetState(EGameplayState::Delivering);
  EXPECT_EQ(t->ends.size(), 1u);
  EXPECT_FALSE(touch->isTouching);
}

// A release that changes the game state (a button opening a pausing popup)
// ends the touch again from inside its own end: that inner end is the same
// touch and is not routed a second time.
class StateChangingTouch : public Quelt::TouchObject {
 public:
  // ends counts every end received, interactingEnds just those that arrive while this object holds
  // the interaction.
  int ends = 0, interactingEnds = 0;
  void OnTouchDown(Vector2) override {}
  void OnDrag(Vector2) override {}
  void OnEndTouch(Vector2) override {
    // Counted before the state change, so an end routed again from inside SetState would show up
    // as 2.
    ++ends;
    if (!Interacting()) return;
    ++interactingEnds;
    if (GameplayManager* gm = GameplayManager::Instance()) gm->SetState(EGameplayState::Pause);
  }
};

TEST_F(TouchInput, AReleaseThatChangesTheStateIsRoutedOnce) {
  auto* button = Make<StateChangingTouch>("Button", {0, 0}, 0, 1.0f);
  // Lies out of the finger's reach, yet it still hears the release, because ends are not limited
  // to the object touched. Its count of 1 shows the inner end was not routed to the others either.
  auto* other = Make<ProbeTouch>("Other", {3, 0}, 1, 1.0f);
  Registered(2);
  Down({0, 0});
  Up({0, 0});
  EXPECT_EQ(button->interactingEnds, 1);
  EXPECT_EQ(button->ends, 1);
  EXPECT_EQ(other->ends.size(), 1u);
  EXPECT_EQ(kitchen->CurrentState(), EGameplayState::Pause);
  EXPECT_EQ(touch->GetInteractingObject(), nullptr);
  EXPECT_FALSE(touch->isTouching);
}

TEST_F(TouchInput, ObjectsRegisterOnlyOnceTheKitchenHasStarted) {
  auto* t = Make<ProbeTouch>("T", {0, 0}, 0);
  EXPECT_TRUE(touch->lstTouchObjectIngame.empty()) << "registration waits at least a frame";
  Registered(1);
  // Assigning an object that is already listed must leave the list alone; a double entry would
  // send it each event twice.
  touch->AssignTouchObject(t);
  EXPECT_EQ(touch->lstTouchObjectIngame.size(), 1u) << "registered once";
}

TEST_F(TouchInput, ADestroyedObjectIsSkipped) {
  // Has the lower priority number, so the dead entry comes first in the list and must be passed
  // over before Kept is reached.
  auto* gone = Make<ProbeTouch>("Gone", {0, 0}, 0, 1.0f);
  auto* kept = Make<ProbeTouch>("Kept", {0, 0}, 1, 1.0f);
  Registered(2);
  engine::DestroyImmediate(gone->gameObject());
  Down({0, 0});
  Move({0.1f, 0});
  Up({0, 0});
  EXPECT_EQ(kept->downs.size(), 1u);
  EXPECT_EQ(kept->ends.size(), 1u);
  // The dead entry stays in the list, so code that walks it must check that an object still
  // exists.
  EXPECT_EQ(touch->lstTouchObjectIngame.size(), 2u) << "objects are never removed";
}

TEST_F(TouchInput, ADropWithoutTargetFliesBackInHalfASecond) {
  engine::GameObject* go = engine::GameObject::CreateInactive("Drag");
  auto* sorting = go->AddComponent<SortingOrderController>();
  // Set before activation, because the object records its layer when it starts and later returns
  // to that one.
  sorting->sortingLayer = ESortingLayer::CookingSceneObject;
  auto* d = go->AddComponent<ProbeDrag>();
  d->dragEulerZ = 15.0f;
  d->endSelectAction = Quelt::EEndSelecthAction::UnTouch;
  engine::GameObject* shadowGo = engine::GameObject::Create("Shadow");
  shadowGo->transform().SetLocalPosition({0.1f, -0.1f, 0});
  auto* shadow = shadowGo->AddComponent<ShadowObject>();
  shadow->parentTransform = engine::Ref<engine::GameObject>(go);
  d->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  d->shadow = engine::Ref<ShadowObject>(shadow);
  go->SetActive(true);
  Registered(1);
  EXPECT_EQ(d->startSortingLayer, ESortingLayer::CookingSceneObject);

  // Picking up lifts the object to the flying layer, moves the shadow's target away from it and
  // plays the pickup sound once.
  Down({0, 0});
  EXPECT_TRUE(d->dragging);
  EXPECT_EQ(sorting->sortingLayer, ESortingLayer::CookingSceneFly);
  ExpectNear(shadow->targetOffset, {-0.5f, 1.0f});
  EXPECT_EQ(scene->Count(ESfx::SoundPickup), 1);
  Move({1.0f, 0.5f});
  // Gives the object time to reach the finger and to finish its turn to the 15 degrees set above.
  StepSeconds(0.6f);
  ExpectNear({d->transform().position().x, d->transform().position().y}, {1.0f, 0.5f});
  EXPECT_NEAR(d->transform().eulerAngles().z, 15.0f, 1e-3f);

  Up({1.0f, 0.5f});
  EXPECT_FALSE(d->dragging);
  // An ASSERT, because the next line reads the last sound and needs the list to hold one.
  ASSERT_EQ(scene->Count(ESfx::SoundDrop), 1);
  EXPECT_EQ(scene->sounds.back().frame, engine::Time::frameCount()) << "the drop sound plays at once";
  ExpectNear(shadow->targetOffset, {0, 0});
  // Halfway through the 0.5 s flight the object is still moving and must stay on the flying layer.
  StepSeconds(0.25f);
  EXPECT_GT(d->transform().position().x, 0.01f) << "still on its way";
  EXPECT_EQ(sorting->sortingLayer, ESortingLayer::CookingSceneFly);
  // Disturbed by hand, so the zero read at the end shows that the landing resets the offset.
  shadow->dynamicOffset = {5, 5};
  // Brings the total to 0.52 s, just past the end of the flight.
  StepSeconds(0.27f);
  ExpectNear({d->transform().localPosition().x, d->transform().localPosition().y}, {0, 0});
  EXPECT_NEAR(d->transform().eulerAngles().z, 0.0f, 1e-3f);
  EXPECT_EQ(sorting->sortingLayer, ESortingLayer::CookingSceneObject) << "back on its layer when the turn ends";
  ExpectNear(shadow->dynamicOffset, {0, 0});
}

TEST_F(TouchInput, ACarriedObjectOverTheCounterKeepsItsLayer) {
  engine::GameObject* go = engine::GameObject::CreateInactive("Tray");
  auto* sorting = go->AddComponent<SortingOrderController>();
  // An object already on the counter's flying layer must keep it both on pickup and on return.
  // There is no shadow here, so dragging has to work without one.
  sorting->sortingLayer = ESortingLayer::OrderSceneFly;
  auto* d = go->AddComponent<ProbeDrag>();
  d->endSelectAction = Quelt::EEndSelecthAction::UnTouch;
  d->sortingOrderController = engine::Ref<SortingOrderController>(sorting);
  go->SetActive(true);
  Registered(1);
  Down({0, 0});
  EXPECT_EQ(sorting->sortingLayer, ESortingLayer::OrderSceneFly);
  Up({0, 0});
  StepSeconds(0.6f);
  EXPECT_EQ(sorting->sortingLayer, ESortingLayer::OrderSceneFly);
}

TEST_F(TouchInput, ReturnToStartRunsTheCompletionWhenTheTurnEnds) {
  auto* d = Make<ProbeDrag>("Drag", {0, 0}, 0);
  Registered(1);
  // Moved directly, with no touch involved, so the return is shown to work without a drag before
  // it.
  d->transform().SetLocalPosition({2, 0, 0});
  int done = 0;
  d->ReturnToStartPos([&done] { ++done; });
  // The return takes 0.5 s: at 0.4 s the completion must not have run, and at 0.55 s it must have
  // run exactly once.
  StepSeconds(0.4f);
  EXPECT_EQ(done, 0);
  StepSeconds(0.15f);
  EXPECT_EQ(done, 1);
  ExpectNear({d->transform().localPosition().x, d->transform().localPosition().y}, {0, 0});
}

TEST_F(TouchInput, ResetToStartRestoresTheRecordedPose) {
  engine::GameObject* parent = engine::GameObject::Create("Table");
  // The parent's offset keeps local and world positions apart: local 1, 1 is world 6, 1. Restoring
  // the wrong kind would fail the check.
  parent->transform().SetLocalPosition({5, 0, 0});
  auto* t = Make<ProbeTouch>("T", {1, 1}, 0);
  t->gameObject()->SetParent(parent, false);
  t->transform().SetLocalPosition({1, 1, 0});
  t->transform().SetLocalScale({2, 2, 1});
  // The pose is recorded when the object starts.
  Registered(1);
  // From here parent, position, scale and active flag are all changed, so each one has to be
  // restored by ResetToStart.
  t->gameObject()->SetParent(nullptr, true);
  t->transform().SetLocalPosition({9, 9, 3});
  t->transform().SetLocalScale({1, 1, 1});
  t->SetActive(false);
  t->ResetToStart();
  EXPECT_EQ(t->gameObject()->parent(), parent);
  EXPECT_EQ(t->transform().localPosition(), (engine::Vector3{1, 1, 0}));
  EXPECT_EQ(t->transform().localScale(), (engine::Vector3{2, 2, 1}));
  EXPECT_TRUE(t->IsActive());
}

TEST_F(TouchInput, ATouchStartingOverSelectedUiIsNoTouchDownButItsDragsAndReleaseAre) {
  auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
  engine::GameObject* canvasGo = engine::ui::CreateUiObject("Canvas");
  auto* canvas = canvasGo->AddComponent<engine::ui::Canvas>();
  canvasGo->AddComponent<engine::ui::CanvasScaler>();
  // Lays the canvas out by hand, because the touch below comes before the test steps a frame.
  canvas->UpdateCanvas();
  engine::ui::RectTransform* r = engine::ui::RectTransform::Of(engine::ui::CreateUiObject("Button", canvasGo));
  r->SetSizeDelta({300, 200});
  r->SetAnchoredPosition({0, 400});
  r->gameObject()->AddComponent<engine::ui::Image>();
  r->gameObject()->AddComponent<engine::ui::Button>();

  auto* t = Make<ProbeTouch>("T", {0, 0}, 0, 1.0f);
  Registered(1);
  // With the screen centre at 540, 960, the anchored offset of 400 upwards puts the button's
  // middle at 540, 1360.
  const Vector2 overButton{540, 1360};
  const Vector2 overKitchen = Screen({0, 0});
  engine::Input::PointerDown(overButton);
  // The rest depends on this selection: it is what keeps the touch from reaching the kitchen
  // object.
  ASSERT_EQ(es->currentSelectedGameObject(), r->gameObject());
  EXPECT_TRUE(t->downs.empty());
  EXPECT_TRUE(t->drags.empty());
  // Leaving the button must not produce a late touch down. The object gets the drag and the
  // release alone, so its handlers must cope with a drag that had no start.
  engine::Input::PointerMove(overKitchen);
  EXPECT_TRUE(t->downs.empty());
  ASSERT_EQ(t->drags.size(), 1u) << "off the UI the drag is routed";
  engine::Input::PointerUp(overKitchen);
  EXPECT_EQ(t->ends.size(), 1u);
}

}  // namespace
}  // namespace kitchentest
