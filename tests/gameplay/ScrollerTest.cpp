// The kitchen scroller: bounds from the tables and the camera, snapping and
// its buttons and dots, the slide in and out over the counter, and the finger
// drag with inertia (only while cooking, no slide running and the tutorial
// mask hidden).
#include <cmath>

#include "core/screen/ResolutionManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/counter/OrderScene.h"
#include "gameplay/scroller/CookingScene.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "tests/gameplay/CounterTestSupport.h"

namespace {

using countertest::CounterTest;
using engine::GameObject;

// One table as the tests describe it: x is the local centre and width the sprite's width, so {10,
// 6} covers 7 to 13 in scene units.
struct TableSpec {
  float x, width;
};

class GameplayScroller : public CounterTest {
 protected:
  void SetUp() override {
    cam = MakeCamera();
    // The touch controller and the resolution manager share one object, and the resolution manager
    // gets the camera by hand.
    GameObject* managers = GameObject::Create("Managers");
    managers->AddComponent<ResolutionManager>()->mainCam = engine::Ref<engine::Camera>(cam);
    touch = managers->AddComponent<Quelt::TouchController>();
    kitchen = MakeKitchen(EGameplayState::Cooking);
    // Set by hand, because touch objects register only once the kitchen has initialised.
    kitchen->initialized = true;
  }

  // The scene is built inactive, so its tables, touch area and buttons are in place before it
  // first runs. The result is also kept in the scene field, which X() and the tests read.
  kitchen_test::TestCookingScene* MakeScene(const std::vector<TableSpec>& tables, float cameraStart = 0.0f) {
    GameObject* go = GameObject::CreateInactive("Cooking Scene");
    scene = go->AddComponent<kitchen_test::TestCookingScene>();
    scene->cameraStart = cameraStart;
    // The touch area moves with the scene. It is wide enough that a touch at the origin still hits
    // when the scene stands at -20, where the area runs from -70 to 30.
    scene->rectangleBottomLeft = {-50, -20};
    scene->rectangleTopRight = {50, 20};
    scene->velocity = 0.0f;
    for (size_t i = 0; i < tables.size(); ++i) {
      GameObject* t = GameObject::Create("Table " + std::to_string(i), go);
      t->transform().SetLocalPosition({tables[i].x, -4, 0});
      auto* sr = t->AddComponent<engine::SpriteRenderer>();
      sr->SetDrawMode(engine::SpriteDrawMode::Sliced);
      sr->SetSize({tables[i].width, 2});
      auto* ct = t->AddComponent<CookingTable>();
      ct->spriteRenderer = engine::Ref<engine::SpriteRenderer>(sr);
      // The order of this list gives the table ids that SnapToTable takes, and the first and last
      // entries decide the slide bounds.
      scene->lstCookingTable.push_back(engine::Ref<CookingTable>(ct));
    }
    GameObject* canvas = engine::ui::CreateUiObject("HUD");
    canvas->AddComponent<engine::ui::Canvas>();
    auto button = [&](const std::string& name) {
      GameObject* b = engine::ui::CreateUiObject(name, canvas);
      auto* ssb = b->AddComponent<SceneSelectButton>();
      ssb->icon = engine::Ref<engine::ui::Image>(b->AddComponent<engine::ui::Image>());
      ssb->notiObj = engine::Ref<GameObject>(engine::ui::CreateUiObject("Noti", b));
      return ssb;
    };
    scene->previousSelectedButton = engine::Ref<SceneSelectButton>(button("Prev"));
    scene->nextSelectedButton = engine::Ref<SceneSelectButton>(button("Next"));
    go->SetActive(true);
    // A few frames let the scene start and work out its bounds, which tests read straight after
    // this call.
    Step(3);
    return scene;
  }

  // Builds a counter that fills its canvas. With stretched anchors and no extra size,
  // anchorMax().x alone is its share of the width: 1 is full, 0 is closed. The slide tests measure
  // exactly that.
  OrderScene* MakeCounter() {
    GameObject* canvas = engine::ui::CreateUiObject("Counter Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* rect = engine::ui::CreateUiObject("Order Scene", canvas);
    auto* rt = engine::ui::RectTransform::Of(rect);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* counter = rect->AddComponent<OrderScene>();
    counter->screenBorder = engine::Ref<GameObject>(GameObject::Create("Border"));
    Step();
    return counter;
  }

  // The scene moves against the tables: to centre a table at 10, X() has to be -10.
  float X() const { return scene->transform().localPosition().x; }
  // Reads the button's own flag, so the state of the canvas above it does not matter.
  bool Shown(const engine::Ref<SceneSelectButton>& b) const { return b->gameObject()->activeSelf(); }
  bool Dot(const engine::Ref<SceneSelectButton>& b) const { return b->notiObj->activeSelf(); }
  const std::string& Icon(const engine::Ref<SceneSelectButton>& b) const { return b->icon->sprite(); }

  engine::Camera* cam = nullptr;
  Quelt::TouchController* touch = nullptr;
  kitchen_test::TestKitchen* kitchen = nullptr;
  kitchen_test::TestCookingScene* scene = nullptr;
};

TEST_F(GameplayScroller, OneTableSlidesUntilEitherEdgeReachesTheCentre) {
  MakeScene({{0, 8}});
  // The table covers -4 to 4, so moving the scene by 4 either way brings one edge to the centre.
  // Half a view of 5 beyond those edges gives the camera edges: -4 - 5 = -9 and 4 + 5 = 9.
  EXPECT_NEAR(scene->ViewWidth(), 10.0f, 1e-3f);  // the widest table plus one unit each side
  EXPECT_NEAR(scene->maxPosX, 4.0f, 1e-3f);
  EXPECT_NEAR(scene->minPosX, -4.0f, 1e-3f);
  EXPECT_NEAR(scene->cameraLeftEdge, -9.0f, 1e-3f);
  EXPECT_NEAR(scene->cameraRightEdge, 9.0f, 1e-3f);
}

TEST_F(GameplayScroller, SeveralTablesBoundTheSlideByTheOuterEdges) {
  MakeScene({{0, 8}, {10, 6}, {20, 8}});
  // The widest table is 8. The outer edges are 0 - 4 = -4 and 20 + 4 = 24, which negated give the
  // bounds 4 and -24; the narrower middle table plays no part.
  EXPECT_NEAR(scene->maxTableX, 8.0f, 1e-4f);
  EXPECT_NEAR(scene->maxPosX, 4.0f, 1e-3f);
  EXPECT_NEAR(scene->minPosX, -24.0f, 1e-3f);
  // The target lies far outside the bounds, so the scene must stop at 4. The wait is twice the
  // move time, so the move is over when X() is read.
  scene->MoveTo(100.0f, nullptr, 0.1f);
  StepSeconds(0.2f);
  EXPECT_NEAR(X(), 4.0f, 1e-3f);
  scene->MoveTo(-100.0f, nullptr, 0.1f);
  StepSeconds(0.2f);
  EXPECT_NEAR(X(), -24.0f, 1e-3f);
}

TEST_F(GameplayScroller, CrossedTablesPinTheSceneAtZero) {
  // The first table's left edge is at 9 and the last one's right edge at 1, which would give an
  // upper bound of -9 below a lower bound of -1. Such a crossed range collapses to zero instead of
  // being used for clamping.
  MakeScene({{10, 2}, {0, 2}});
  EXPECT_EQ(scene->maxPosX, 0.0f);
  EXPECT_EQ(scene->minPosX, 0.0f);
  StepSeconds(0.2f);
  EXPECT_EQ(X(), 0.0f);
}

TEST_F(GameplayScroller, SnappingCentresTheTableAndSetsTheButtons) {
  MakeScene({{0, 8}, {10, 8}, {20, 8}});
  // A snap time of zero places the scene within the call, so X() is right without stepping a
  // frame.
  scene->SnapToTable(1, 0.0f);
  EXPECT_EQ(X(), -10.0f);
  EXPECT_EQ(scene->currentTable, 1);
  EXPECT_TRUE(Shown(scene->previousSelectedButton));
  EXPECT_TRUE(Shown(scene->nextSelectedButton));
  EXPECT_EQ(Icon(scene->previousSelectedButton), "hud/table_cook");
  EXPECT_EQ(Icon(scene->nextSelectedButton), "hud/table_serve");
  // A timed snap needs frames: 0.4 s covers the 0.3 s slide.
  scene->SnapToTable(2, 0.3f);
  StepSeconds(0.4f);
  EXPECT_NEAR(X(), -20.0f, 1e-4f);
  EXPECT_FALSE(Shown(scene->nextSelectedButton));  // the buttons never offer the wrap
  scene->SnapToTable(0, 0.0f);
  EXPECT_FALSE(Shown(scene->previousSelectedButton));
  EXPECT_TRUE(Shown(scene->nextSelectedButton));
}

TEST_F(GameplayScroller, NextAndPreviousWrapAround) {
  MakeScene({{0, 8}, {10, 8}, {20, 8}});
  scene->SnapToTable(2, 0.0f);
  // From the last of three tables, next gives 0, and from 0 previous gives 2. The current table
  // changes within the call, while the scene itself needs the following wait to get there.
  scene->NextTable();
  EXPECT_EQ(scene->currentTable, 0);
  StepSeconds(0.4f);
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  scene->PreviousTable();
  EXPECT_EQ(scene->currentTable, 2);
  StepSeconds(0.4f);
  EXPECT_NEAR(X(), -20.0f, 1e-4f);
}

TEST_F(GameplayScroller, ASnapOutsideTheTablesIsLoggedAndChangesNothing) {
  MakeScene({{0, 8}, {10, 8}});
  // Starts from table 1 rather than 0, so a refused snap that reset the table or the position
  // would show.
  scene->SnapToTable(1, 0.0f);
  engine::LogCapture log;
  scene->SnapToTable(5, 0.0f);
  scene->SnapToTable(-1, 0.0f);
  EXPECT_TRUE(log.Contains("No table id : 5 in Cooking Scene"));
  EXPECT_TRUE(log.Contains("No table id : -1 in Cooking Scene"));
  EXPECT_EQ(scene->currentTable, 1);
  EXPECT_EQ(X(), -10.0f);
}

TEST_F(GameplayScroller, WithoutTablesNextAndPreviousOnlyLog) {
  // With no tables there is no count to wrap around, so the call must end in the same message as a
  // bad snap, with id 0.
  MakeScene({});
  engine::LogCapture log;
  scene->NextTable();
  scene->PreviousTable();
  EXPECT_TRUE(log.Contains("No table id : 0 in Cooking Scene"));
}

TEST_F(GameplayScroller, DotsNeverForTheCurrentTableAndGoOnArrival) {
  MakeScene({{0, 8}, {10, 8}, {20, 8}});
  scene->SetNotiTable(0);  // the current table
  scene->SetNotiTable(1);
  scene->SetNotiTable(1);
  scene->SetNotiTable(7);  // no such table
  // The list keeps duplicates: two requests for table 1 leave two entries, while the current table
  // and the unknown id 7 add none.
  EXPECT_EQ(scene->lstNoti, (std::vector<int>{1, 1}));
  EXPECT_TRUE(Dot(scene->nextSelectedButton));
  // Arriving must remove both entries for table 1. Removing just the first would leave the list
  // non-empty after the visit.
  scene->SnapToTable(1, 0.0f);
  EXPECT_TRUE(scene->lstNoti.empty());
  EXPECT_FALSE(Dot(scene->previousSelectedButton));
  EXPECT_FALSE(Dot(scene->nextSelectedButton));
}

TEST_F(GameplayScroller, SlideInNarrowsTheCounterAndOpensThePreview) {
  OrderScene* counter = MakeCounter();
  MakeScene({{0, 8}, {10, 8}}, 0.0f);
  // The counter must be known before StartScene, since the slide drives its right anchor and its
  // border.
  scene->orderScene = engine::Ref<OrderScene>(counter);
  scene->StartScene();
  EXPECT_TRUE(scene->SceneActive());
  EXPECT_TRUE(scene->changingScene);
  EXPECT_NEAR(X(), 10.0f, 1e-4f);  // one screen to the right
  EXPECT_TRUE(counter->screenBorder->activeSelf());
  // Starts above any anchor value the slide can give, so the first comparison passes. The small
  // tolerance also lets equal frames through.
  float last = 2.0f;
  bool falling = true;
  // At 60 frames a second, 70 frames are about 1.17 s, a little more than the slide needs. The
  // loop leaves as soon as the slide reports its end, so the limit only stops an endless wait.
  for (int i = 0; i < 70 && scene->changingScene; ++i) {
    Step();
    float m = counter->rectTransform->anchorMax().x;
    falling = falling && m <= last + 1e-5f;
    last = m;
  }
  EXPECT_TRUE(falling);
  EXPECT_FALSE(scene->changingScene);
  EXPECT_NEAR(counter->rectTransform->anchorMax().x, 0.0f, 1e-4f);
  EXPECT_NEAR(X(), 0.0f, 1e-4f);
  EXPECT_FALSE(counter->IsActive);
  EXPECT_FALSE(counter->screenBorder->activeSelf());
  // The slide ends by waiting for the order preview; closing it is what starts the kitchen timer.
  EXPECT_TRUE(scene->waitPreviewOrderClosed);
}

TEST_F(GameplayScroller, SlideOutWidensTheCounterAgain) {
  OrderScene* counter = MakeCounter();
  MakeScene({{0, 8}, {10, 8}});
  scene->orderScene = engine::Ref<OrderScene>(counter);
  scene->StartScene();
  StepSeconds(1.1f);
  // Moves the scene to -10 first, so the slide out is measured from where the scene stands: -10
  // plus a view width of 10 ends at 0.
  scene->SnapToTable(1, 0.0f);
  scene->EndScene();
  EXPECT_FALSE(scene->SceneActive());
  EXPECT_TRUE(scene->changingScene);
  // Only asks that the counter is partly open midway, so the easing curve may change without
  // breaking the test.
  StepSeconds(0.5f);
  const float half = counter->rectTransform->anchorMax().x;
  EXPECT_GT(half, 0.0f);
  EXPECT_LT(half, 1.0f);
  StepSeconds(0.6f);
  EXPECT_NEAR(counter->rectTransform->anchorMax().x, 1.0f, 1e-4f);
  EXPECT_NEAR(X(), 0.0f, 1e-4f);  // from -10, one screen to the right
  EXPECT_TRUE(counter->IsActive);
  EXPECT_FALSE(scene->changingScene);
}

TEST_F(GameplayScroller, EndingAKitchenThatIsOutOnlyReportsTheCounter) {
  OrderScene* counter = MakeCounter();
  MakeScene({{0, 8}});
  scene->orderScene = engine::Ref<OrderScene>(counter);
  // Cleared by hand, so the true read below can only come from EndScene. The scene was never
  // started, hence no slide runs and the counter is reported without a frame in between.
  counter->IsActive = false;
  scene->EndScene();
  EXPECT_TRUE(counter->IsActive);
  EXPECT_FALSE(scene->changingScene);
}

TEST_F(GameplayScroller, EveryPreviewCloseAfterTheSlideStartsTheTimer) {
  MakeScene({{0, 8}});
  // Before the kitchen has slid in, a preview closing must not start the timer.
  scene->OnPreviewOrderClose();
  EXPECT_FALSE(kitchen->canCountTimer);
  scene->StartScene();
  StepSeconds(1.1f);
  scene->OnPreviewOrderClose();
  EXPECT_TRUE(kitchen->canCountTimer);
  // Resets the flag to show that the permission is not used up: a second close after the same
  // slide starts the timer again.
  kitchen->canCountTimer = false;
  scene->OnPreviewOrderClose();
  EXPECT_TRUE(kitchen->canCountTimer);
}

TEST_F(GameplayScroller, TheKitchenLoopSlidesItThroughItsHook) {
  // No order scene is set here, so both slides must also work without a counter.
  MakeScene({{0, 8}});
  GameplayServices::Scroller().StartScene();
  EXPECT_TRUE(scene->SceneActive());
  StepSeconds(1.1f);
  GameplayServices::Scroller().EndScene();
  EXPECT_FALSE(scene->SceneActive());
}

// ---- finger drag

class GameplayScrollerDrag : public GameplayScroller {
 protected:
  void SetUp() override {
    GameplayScroller::SetUp();
    MakeScene({{0, 8}, {10, 8}, {20, 8}});
    // The middle table leaves room both ways: the bounds are -24 and 4 and the scene stands at
    // -10, so short drags are not clamped.
    scene->SnapToTable(1, 0.0f);
    // Moves to the place the scene is already at; the two frames outlast the 0.01 s move, so no
    // move is running when a drag begins.
    scene->MoveTo(-10.0f, nullptr, 0.01f);
    Step(2);
  }
  // Talks to the controller directly in world units. The finger goes down at the origin, so dx is
  // both its new position and the distance moved. The touch stays open, and the caller must end
  // it.
  void Drag(float dx) {
    touch->HandleTouchDown({0, 0});
    Step();
    touch->HandleDrag({dx, 0});
    StepSeconds(0.15f);
  }
};

TEST_F(GameplayScrollerDrag, FollowsTheFingerWhileCooking) {
  Drag(-1.5f);
  EXPECT_TRUE(scene->draging);
  EXPECT_NEAR(X(), -11.5f, 1e-3f);
  // The speed is the offset over one frame's time: -1.5 in 1/60 s is -90 units a second.
  EXPECT_NEAR(scene->velocity, -1.5f * 60.0f, 1e-2f);
  touch->HandleEndTouch({-1.5f, 0});
  EXPECT_FALSE(scene->draging);
  EXPECT_EQ(touch->GetInteractingObject(), nullptr);
}

TEST_F(GameplayScrollerDrag, CoastsAfterReleaseAndStopsWithinTheBounds) {
  Drag(-1.0f);
  touch->HandleEndTouch({-1.0f, 0});
  // Long enough for the coasting to end. The speed must be exactly zero, not merely small, and the
  // scene must have passed the -11 the finger left it at.
  StepSeconds(5.0f);
  EXPECT_EQ(scene->velocity, 0.0f);
  EXPECT_LT(X(), -11.0f);  // it went on after the finger
  EXPECT_GE(X(), scene->minPosX - 1e-4f);
}

TEST_F(GameplayScrollerDrag, TakesNoTouchOutsideCookingOrDuringASlide) {
  kitchen->currentState = EGameplayState::Ordering;
  Drag(-2.0f);
  EXPECT_FALSE(scene->draging);
  EXPECT_NEAR(X(), -10.0f, 1e-4f);
  // Closes the controller's touch before the second half. There the state is Cooking again, so the
  // running slide is the only new reason to refuse.
  touch->HandleEndTouch({0, 0});
  kitchen->currentState = EGameplayState::Cooking;
  scene->changingScene = true;
  EXPECT_FALSE(scene->ValidTouch({0, 0}));
}

TEST_F(GameplayScrollerDrag, TakesNoTouchWhileTheTutorialMaskIsShown) {
  GameObject* go = GameObject::Create("Focus Mask");
  auto* spr = go->AddComponent<engine::SpriteRenderer>();
  auto* mask = go->AddComponent<Quelt::TutorialFocusMask>();
  mask->spr = engine::Ref<engine::SpriteRenderer>(spr);
  Step();
  // Guards the test: a mask that exists but has no focus must not block touches, otherwise the
  // refusal below would prove nothing.
  ASSERT_TRUE(scene->ValidTouch({0, 0}));
  mask->SetFocus({0, 0, 1, 1});
  EXPECT_FALSE(scene->ValidTouch({0, 0}));
  mask->Hide();
  EXPECT_TRUE(scene->ValidTouch({0, 0}));
}

TEST_F(GameplayScrollerDrag, StationsAreAskedBeforeTheScene) {
  GameObject* go = GameObject::Create("Station");
  auto* station = go->AddComponent<kitchen_test::DeliveryBell>();
  // The station's circle and the scene's area both cover the origin. The station is added later
  // yet takes the touch, so the order of creation does not decide.
  station->rangeCheckTouch = 3.0f;
  Step(4);  // registered once the kitchen has initialised
  touch->HandleTouchDown({0, 0});
  EXPECT_EQ(touch->GetInteractingObject(), station);
  EXPECT_FALSE(scene->draging);
}

TEST_F(GameplayScrollerDrag, AZeroFrameStepKeepsTheSpeedFinite) {
  touch->HandleTouchDown({0, 0});
  Step();
  // With the time scale at zero a frame lasts no time, and dividing the drag by it would give an
  // infinite speed.
  engine::Time::SetTimeScale(0.0f);
  Step();
  touch->HandleDrag({-1.0f, 0});
  EXPECT_TRUE(std::isfinite(scene->velocity));
  // The time scale is global, so it must be restored. The check above is an EXPECT, so this line
  // runs even when it fails.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
