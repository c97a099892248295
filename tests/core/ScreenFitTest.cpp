/*
 * Checks how the camera, the background and spine event callbacks react to the screen and to time.
 * A shared fixture sets up a 1080 by 1920 screen, a camera and a resolution manager that measures
 * once at its first step; later size changes are noticed at the next step and passed on through
 * onResolutionChange. The background tests extend that fixture with scene edges and a kitchen that
 * can be made ready. The match formula and the spine trigger are tested without it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CoreHooks.h"
#include "core/screen/BGScale.h"
#include "core/screen/ResolutionManager.h"
#include "core/screen/SpineAnimationTrigger.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/ui/Screen.h"

using namespace engine;

namespace {

// The two screens hold their sizes separately, so both are set together to keep them in agreement.
void SetScreens(int w, int h) {
  Screen::SetSize(w, h);
  ui::Screen::SetSize(w, h);
}

// One flag answers both questions, so the kitchen comes into existence and is initialised at the
// same moment.
struct FakeKitchen : IKitchenLoopState {
  bool ready = false;
  bool Exists() const override { return ready; }
  bool IsInitialized() const override { return ready; }
};

class FakeScroller : public Component, public ISceneCameraEdges {
 public:
  float left = -5.0f, right = 5.0f;
  float CameraLeftEdge() const override { return left; }
  float CameraRightEdge() const override { return right; }
};

struct CoreScreenFit : ::testing::Test {
  // The kitchen hook and the main camera are set before the manager is activated. The listener is
  // added before the first step, so the measurement at start is already counted and notified is 1
  // when a test begins.
  void SetUp() override {
    SetScreens(1080, 1920);
    CoreHooks::SetKitchenLoop(kitchen);
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    cam = camGo->AddComponent<Camera>();
    cam->SetOrthographicSize(9.6f);
    auto* go = GameObject::CreateInactive("ResolutionManager");
    rm = go->AddComponent<ResolutionManager>();
    rm->mainCam = Ref<Camera>(cam);
    go->SetActive(true);
    rm->onResolutionChange.Add([this] { ++notified; });
    rt.Step();  // starts: measures once
  }
  // The screen size is static and outlives the fixture, so it is put back for the tests that
  // follow.
  void TearDown() override {
    SetScreens(1080, 1920);
  }
  Runtime rt;
  std::shared_ptr<FakeKitchen> kitchen = std::make_shared<FakeKitchen>();
  Camera* cam = nullptr;
  ResolutionManager* rm = nullptr;
  int notified = 0;
};

TEST(CoreCanvasMatch, ScreenShapesAgainstTheReference) {
  struct Case { int w, h; float match; };
  // The match grows from 0 at the reference shape to 1 at a shape 50 percent wider. For 1440 by
  // 1920 the aspect is 0.75 against 0.5625; the difference of 0.1875 divided by 0.5625 x 0.5 gives
  // 0.6667. Wider shapes stay at 1 and taller ones at 0.
  const Case cases[] = {{1080, 1920, 0.0f}, {1440, 1920, 0.6666667f}, {1536, 2048, 0.6666667f},
                        {1620, 1920, 1.0f}, {2160, 1920, 1.0f},       {1080, 2400, 0.0f},
                        {720, 1280, 0.0f}};
  for (const auto& c : cases)
    EXPECT_NEAR(ResolutionManager::CalculateMatch(static_cast<float>(c.w), static_cast<float>(c.h), 1080, 1920, 0.5f),
                c.match, 1e-5f)
        << c.w << "x" << c.h;
}

TEST_F(CoreScreenFit, MeasuresTheCameraWhenItStarts) {
  EXPECT_EQ(notified, 1);
  EXPECT_FLOAT_EQ(rm->CamHeight(), 19.2f);
  EXPECT_FLOAT_EQ(rm->CamWidth(), 10.8f);
  EXPECT_FLOAT_EQ(rm->camAspectRatio, 0.5625f);
  EXPECT_FLOAT_EQ(rm->CanvasMatch(), 0.0f);
}

TEST_F(CoreScreenFit, ResizingTheViewIsMeasuredAtTheNextFrame) {
  rt.Step();
  EXPECT_EQ(notified, 1);  // nothing changed
  SetScreens(1440, 1920);
  rt.Step();
  EXPECT_EQ(notified, 2);
  EXPECT_NEAR(rm->CanvasMatch(), 0.6666667f, 1e-5f);
  // The height stays 19.2 and the aspect is 1440 / 1920 = 0.75, so the width is 14.4.
  EXPECT_FLOAT_EQ(rm->CamWidth(), 19.2f * 0.75f);
  SetScreens(1080, 2400);
  rt.Step();
  EXPECT_EQ(notified, 3);
  EXPECT_FLOAT_EQ(rm->CanvasMatch(), 0.0f);
  SetScreens(1620, 1920);
  rt.Step();
  EXPECT_FLOAT_EQ(rm->CanvasMatch(), 1.0f);
}

TEST_F(CoreScreenFit, FitScreenZoomsToTheTablesOnce) {
  rm->FitScreen(rm->CamWidth());
  EXPECT_EQ(notified, 1);  // the current width: nothing happens
  EXPECT_FLOAT_EQ(cam->orthographicSize(), 9.6f);

  int refits = 0;
  rm->onResolutionChange.Add([&] {
    ++refits;
    rm->FitScreen(16.2f);  // a listener fitting again with the same width returns at once
  });
  // The listener runs inside this call. It is counted once because its own call asks for the width
  // already reached; without that early return the two would call each other endlessly. At aspect
  // 0.5625 a width of 16.2 needs a height of 28.8, so an orthographic size of 14.4.
  rm->FitScreen(16.2f);
  EXPECT_EQ(refits, 1);
  EXPECT_NEAR(rm->CamWidth(), 16.2f, 1e-4f);
  EXPECT_NEAR(cam->orthographicSize(), 14.4f, 1e-4f);
  EXPECT_NEAR(rm->CamHeight(), 28.8f, 1e-4f);
}

struct CoreBackground : CoreScreenFit {
  // The scene edges and the renderer are assigned while the object is inactive, so they are in
  // place when it starts. Tiled mode lets the renderer's size be set apart from the sprite's own.
  BGScale* MakeBackground(Vector2 startSize) {
    auto* go = GameObject::CreateInactive("BG");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("bg/kitchen_wall");
    sr->SetDrawMode(SpriteDrawMode::Tiled);
    sr->SetSize(startSize);
    auto* bg = go->AddComponent<BGScale>();
    bg->spr = Ref<SpriteRenderer>(sr);
    bg->SetParentScene(scroller);
    go->SetActive(true);
    return bg;
  }
  void Ready() {
    kitchen->ready = true;
    rt.StepFrames(3 + 30 + 1);  // both waits, then half a second of game time
  }
  // Base class members are constructed first, so the runtime already exists when this initializer
  // creates an object.
  FakeScroller* scroller = GameObject::Create("Scroller")->AddComponent<FakeScroller>();
};

TEST_F(CoreBackground, CoversTheScrollRangeOnceTheKitchenIsReady) {
  BGScale* bg = MakeBackground({1, 1});
  rt.StepFrames(60);
  EXPECT_EQ(bg->spr->size(), Vector2(1, 1));  // no kitchen yet
  Ready();
  EXPECT_FLOAT_EQ(bg->spr->size().x, 12.0f);  // 2 x 5 + 2 beats the camera's 10.8
  // The camera's height of 19.2 also gets a margin of 2.
  EXPECT_FLOAT_EQ(bg->spr->size().y, 21.2f);
  scroller->right = 3.0f;
  scroller->left = -1.0f;
  SetScreens(1620, 1920);  // wider camera: 19.2 x 0.84375 = 16.2
  rt.Step();
  EXPECT_FLOAT_EQ(bg->spr->size().x, 16.2f);
  EXPECT_FLOAT_EQ(bg->spr->size().y, 21.2f);
}

TEST_F(CoreBackground, NeverShrinks) {
  BGScale* bg = MakeBackground({30, 25});
  // The needed size is 12 by 21.2, below the starting size on both sides, so nothing changes.
  Ready();
  EXPECT_EQ(bg->spr->size(), Vector2(30, 25));
  rm->FitScreen(8.0f);  // zoom in
  EXPECT_EQ(bg->spr->size(), Vector2(30, 25));
  rm->FitScreen(40.0f);  // zoom out: wider than before, but the height stays at least 25
  EXPECT_FLOAT_EQ(bg->spr->size().x, 40.0f);
  EXPECT_GE(bg->spr->size().y, 25.0f);
  // Zooming in again leaves the width of 40 reached before.
  rm->FitScreen(8.0f);
  EXPECT_FLOAT_EQ(bg->spr->size().x, 40.0f);
}

TEST_F(CoreBackground, GrowingOneSideKeepsTheOther) {
  // The range needs 2 x 19 + 2 = 40, more than the 30 the background starts with, while its height
  // of 100 is more than enough.
  scroller->left = -19.0f;
  scroller->right = 19.0f;
  BGScale* bg = MakeBackground({30, 100});
  Ready();
  EXPECT_EQ(bg->spr->size(), Vector2(40, 100));  // wider, and still as tall as before
}

TEST_F(CoreBackground, StopsListeningWhenDestroyed) {
  BGScale* bg = MakeBackground({1, 1});
  Ready();
  size_t listeners = rm->onResolutionChange.Count();
  DestroyImmediate(bg->gameObject());
  EXPECT_EQ(rm->onResolutionChange.Count(), listeners - 1);
  // Notifies the listeners that are left. One still bound to the destroyed background would be
  // called here.
  rm->FitScreen(30.0f);
}

TEST(CoreSpineTrigger, NamedEventsRunTheirCallbacksInListOrder) {
  Runtime rt;
  auto* go = GameObject::Create("Bear");
  auto* anim = go->AddComponent<SkeletonAnimation>("customers/bear");
  ASSERT_TRUE(anim->valid());
  auto* trigger = go->AddComponent<SpineAnimationTrigger>();
  std::vector<std::string> heard;
  // Names are compared with their case, an empty callback is skipped, and two entries with the
  // same name both run.
  trigger->listEventTrigger = {
      {"step", {[&] { heard.push_back("step-1"); }, nullptr}},
      {"Step", {[&] { heard.push_back("wrong case"); }}},
      {"other", {[&] { heard.push_back("other"); }}},
      {"step", {[&] { heard.push_back("step-2"); }}},
  };
  rt.Step();  // starts: takes the animation from its own object
  EXPECT_EQ(trigger->skeletonAnimation.Get(), anim);
  anim->state().SetAnimation(0, "appear", false);
  // The animation must raise "step" exactly once within these 0.4 s, since each matching callback
  // is expected to be heard once.
  anim->Advance(0.4f);
  EXPECT_EQ(heard, (std::vector<std::string>{"step-1", "step-2"}));
  // The vector is destroyed before the runtime, which was declared first. Destroying the object
  // here ends the callbacks while what they capture still exists.
  DestroyImmediate(trigger->gameObject());
}

TEST(CoreSpineTrigger, WithoutAnAnimationItDoesNothing) {
  Runtime rt;
  // There is no skeleton on this object to take, so the start must leave the reference empty
  // without failing.
  auto* trigger = GameObject::Create("Lonely")->AddComponent<SpineAnimationTrigger>();
  rt.Step();
  EXPECT_FALSE(trigger->skeletonAnimation);
}

}  // namespace
