// Tutorial focus and hands: the focus mask's window values from the start of
// its close-in to its end, focus requests with and without the mask, the
// tutorial circle's steps, the hand's drag demonstration and the home
// screen's panel.
#include <set>

#include "engine/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutCircle.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/tutorial/TutorialHand.h"
#include "gameplay/tutorial/TutorialHandV2.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "tests/gameplay/CounterTestSupport.h"

namespace {

using countertest::CounterTest;
using engine::GameObject;
using engine::Vector2;

// The fixture builds a mask from a sprite renderer and a child sprite mask, the window. Tests read
// the focus rectangle back from the material's shader values, so a test has to call MakeMask
// first.
class GameplayFocusMask : public CounterTest {
 protected:
  // With start false the component is wired but no frame has run, which leaves its material null.
  // The default runs one frame, after which the material exists and the mask is hidden.
  Quelt::TutorialFocusMask* MakeMask(bool start = true) {
    GameObject* go = GameObject::Create("Focus Mask");
    auto* spr = go->AddComponent<engine::SpriteRenderer>();
    mask = go->AddComponent<Quelt::TutorialFocusMask>();
    mask->spr = engine::Ref<engine::SpriteRenderer>(spr);
    GameObject* w = GameObject::Create("Window", go);
    mask->window = engine::Ref<engine::SpriteMask>(w->AddComponent<engine::SpriteMask>());
    if (start) Step();
    return mask;
  }
  // Reads through the material without a null check, so it may be called only once the mask has
  // started. The same holds for Scale.
  Vector2 Position() const { return mask->Material()->GetVector("_FocusPosition"); }
  Vector2 Scale() const { return mask->Material()->GetVector("_FocusScale"); }
  Quelt::TutorialFocusMask* mask = nullptr;
};

TEST_F(GameplayFocusMask, HiddenFromItsStart) {
  MakeMask();
  EXPECT_FALSE(mask->IsActive());
  EXPECT_NE(mask->Material(), nullptr);
}

TEST_F(GameplayFocusMask, TheWindowClosesInFromTwoAndAHalfToOnePointTwoTimes) {
  MakeMask();
  mask->SetFocus({1, 2, 3, 4});  // centre (2.5, 4)
  EXPECT_TRUE(mask->IsActive());
  EXPECT_EQ(Position(), (Vector2{2.5f, 4.0f}));
  // The window opens at 2.5 times the focus size: 3 x 2.5 = 7.5 wide and 4 x 2.5 = 10 high.
  EXPECT_FLOAT_EQ(Scale().x, 7.5f);
  EXPECT_FLOAT_EQ(Scale().y, 10.0f);
  StepSeconds(0.25f);
  // A quarter of a second in, the width has to lie strictly between both ends, which a jump
  // straight to the final size would fail.
  EXPECT_LT(Scale().x, 7.5f);
  EXPECT_GT(Scale().x, 3.6f);
  StepSeconds(0.3f);
  // After 0.55 seconds in all the close-in is over and the window rests at 1.2 times the focus: 3
  // x 1.2 = 3.6 and 4 x 1.2 = 4.8.
  EXPECT_FLOAT_EQ(Scale().x, 3.6f);
  EXPECT_FLOAT_EQ(Scale().y, 4.8f);
  StepSeconds(2.0f);
  EXPECT_FLOAT_EQ(Scale().x, 3.6f);  // and stays there
  Step();
  // The child sprite mask must agree with the shader values, in both centre and size, or the two
  // would show different windows.
  EXPECT_EQ(mask->window->transform().position(), (engine::Vector3{2.5f, 4.0f, 0}));
  EXPECT_FLOAT_EQ(mask->window->size().x, 3.6f);
  EXPECT_FLOAT_EQ(mask->window->size().y, 4.8f);
  mask->Hide();
  EXPECT_FALSE(mask->IsActive());
}

TEST_F(GameplayFocusMask, AFocusBeforeTheMaskStartedDoesNothing) {
  MakeMask(false);
  // The request is dropped, not kept for later: the frame that follows starts the mask, and it is
  // still hidden.
  mask->SetFocus({0, 0, 1, 1});
  EXPECT_EQ(mask->Material(), nullptr);
  Step();
  EXPECT_FALSE(mask->IsActive());
}

// A touch object that ignores touches, so the one thing that varies in the test is its answer to
// NeedFocusTut.
class QuietObject : public Quelt::TouchObject {
 public:
  bool wantsMask = true;
  void OnTouchDown(Vector2) override {}
  void OnDrag(Vector2) override {}
  void OnEndTouch(Vector2) override {}
  bool NeedFocusTut() override { return wantsMask; }
};

TEST_F(GameplayFocusMask, AFocusRequestShowsTheMaskOnlyWhenTheObjectWantsIt) {
  MakeMask();
  GameObject* managers = GameObject::Create("Managers");
  managers->AddComponent<Quelt::TouchController>();
  auto* tutorial = managers->AddComponent<Quelt::TutorialController>();
  GameObject* go = GameObject::Create("Station");
  go->transform().SetPosition({4, 1, 0});
  auto* station = go->AddComponent<QuietObject>();
  // The focus rectangle is the square around the touch circle: a radius of 0.5 gives a side of 1,
  // and the opening factor of 2.5 makes the first scale 2.5.
  station->rangeCheckTouch = 0.5f;
  Step();

  station->wantsMask = false;
  station->SetFocusTut(ETutFocusAction::Tap);  // through the kitchen loop's hook
  // The controller records the focus object even when that object declines the mask; the two
  // results are independent.
  EXPECT_EQ(tutorial->GetFocusObject(), station);
  EXPECT_FALSE(mask->IsActive());

  station->wantsMask = true;
  // The second request goes straight to the controller, so both ways in are covered. The same
  // object now gets a mask centred on its own position.
  tutorial->SetFocusObject(station, ETutFocusAction::Tap);
  EXPECT_TRUE(mask->IsActive());
  EXPECT_EQ(Position(), (Vector2{4, 1}));
  EXPECT_FLOAT_EQ(Scale().x, 2.5f);  // 2.5 x the one-unit circle's square
}

// ---- the circle

class Steps : public ITutorialSteps {
 public:
  // Holds the completed steps in memory. As a set it takes a repeated completion without change,
  // and tests can fill it beforehand to stand for earlier progress.
  std::set<int> done;
  bool GetTutComplete(int step) const override { return done.count(step) != 0; }
  void SetTutComplete(int step) override { done.insert(step); }
};

class GameplayTutCircle : public CounterTest {
 protected:
  // The steps are handed over through a static setter, so they outlast a single circle; each test
  // replaces them with its own empty set before the circle runs its first frame.
  void SetUp() override {
    TutCircle::SetSteps(steps);
    GameObject* go = GameObject::Create("Tut Circle");
    skel = go->AddComponent<engine::SkeletonAnimation>("tutorial/circle");
    circle = go->AddComponent<TutCircle>();
    circle->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
    GameObject* icon = GameObject::Create("Icon", go);
    circle->spriteRenderer = engine::Ref<engine::SpriteRenderer>(icon->AddComponent<engine::SpriteRenderer>());
    station = GameObject::Create("Station");
    Step();
  }
  bool Shown() const { return circle->gameObject()->activeSelf(); }

  // Created with the fixture object, hence already valid when SetUp passes it on. The circle's
  // code and the test share this one instance.
  std::shared_ptr<Steps> steps = std::make_shared<Steps>();
  engine::SkeletonAnimation* skel = nullptr;
  TutCircle* circle = nullptr;
  GameObject* station = nullptr;
};

TEST_F(GameplayTutCircle, FadesInOverTheStationAndOutWhenItsStepCompletes) {
  EXPECT_FALSE(Shown());
  circle->ActiveTut(3, {2, 1}, "hud/coin", nullptr, station);
  EXPECT_TRUE(Shown());
  // Showing the circle also moves it under the station in the hierarchy, while its position comes
  // from the point passed in.
  EXPECT_EQ(circle->gameObject()->parent(), station);
  EXPECT_EQ(circle->transform().position(), (engine::Vector3{2, 1, 0}));
  EXPECT_EQ(circle->spriteRenderer->sprite(), "hud/coin");
  EXPECT_EQ(circle->spriteRenderer->alpha(), 0.0f);
  StepSeconds(0.25f);
  // The picture starts at alpha 0 and reaches 0.75 after 0.25 seconds, an average of 3 per second.
  // Picture and skeleton must fade together.
  EXPECT_FLOAT_EQ(circle->spriteRenderer->alpha(), 0.75f);
  EXPECT_FLOAT_EQ(skel->skeleton().alpha(), 0.75f);
  circle->CompleteTut(4);  // not its step
  StepSeconds(0.25f);
  EXPECT_TRUE(Shown());
  circle->CompleteTut(3);
  // Completing the circle's own step does two things: the step is recorded at once in the shared
  // steps, and the circle goes inactive within the next quarter second.
  EXPECT_TRUE(steps->GetTutComplete(3));
  StepSeconds(0.25f);
  EXPECT_FALSE(Shown());
}

TEST_F(GameplayTutCircle, ACircleAskedForACompletedStepStaysHidden) {
  steps->done.insert(5);
  circle->ActiveTut(5, {0, 0}, "hud/coin", nullptr, station);
  StepSeconds(0.3f);
  EXPECT_FALSE(Shown());
  // The step number is taken over even though nothing is shown, so CurrentTut alone does not tell
  // whether the circle is visible.
  EXPECT_EQ(circle->CurrentTut(), 5);
}

// ---- the hands

class GameplayTutorialHand : public CounterTest {
 protected:
  // The single frame at the end lets the hand start before a test calls SetTut.
  void SetUp() override {
    GameObject* go = GameObject::Create("Hand");
    skel = go->AddComponent<engine::SkeletonAnimation>("tutorial/hand");
    hand = go->AddComponent<Quelt::TutorialHandV2>();
    hand->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(skel);
    Step();
  }
  engine::Vector3 Pos() const { return hand->transform().position(); }
  engine::SkeletonAnimation* skel = nullptr;
  Quelt::TutorialHandV2* hand = nullptr;
};

TEST_F(GameplayTutorialHand, DragDemonstrationRepeatsFromStartToEnd) {
  hand->SetTut(Quelt::ETutHandAction::Drag, ESortingLayer::CookingSceneFly, {0, 0}, {5, 0});
  EXPECT_EQ(Pos(), (engine::Vector3{0, 0, 0}));
  // Each round has a lead-in before the hand moves: idle at the start point, then hold by 0.35
  // seconds, and movement visible by 0.85 seconds.
  EXPECT_EQ(skel->state().GetCurrent(0)->animationName, "idle");
  StepSeconds(0.35f);
  EXPECT_EQ(skel->state().GetCurrent(0)->animationName, "hold");
  StepSeconds(0.5f);
  EXPECT_GT(Pos().x, 0.0f);
  StepSeconds(0.6f);  // 5 units at 5 per second
  // Starts above any x on the path, which ends at 5, so the first sample replaces it. Sampling
  // frame by frame catches the return to 0 without fixing the exact moment of the restart.
  float seen = 10.0f;
  for (int i = 0; i < 30; ++i) {
    Step();
    seen = std::min(seen, Pos().x);
  }
  EXPECT_EQ(seen, 0.0f);  // back at the start for the next round
}

TEST_F(GameplayTutorialHand, DeactivatingEndsTheDemonstration) {
  hand->SetTut(Quelt::ETutHandAction::Drag, ESortingLayer::CookingSceneFly, {0, 0}, {5, 0});
  StepSeconds(0.2f);
  hand->gameObject()->SetActive(false);
  hand->gameObject()->SetActive(true);
  // The position is taken after reactivation, so the test does not depend on where the hand
  // stopped. Two seconds is well past the 0.85 by which a running demonstration has moved.
  const engine::Vector3 at = Pos();
  StepSeconds(2.0f);
  EXPECT_EQ(Pos().x, at.x);  // needs a new SetTut
}

TEST_F(GameplayTutorialHand, TapLoopsTheTapAnimation) {
  hand->SetTut(Quelt::ETutHandAction::Tap, ESortingLayer::CookingSceneFly, {1, 2}, {5, 5});
  // A tap stands at the first point; the second one, here {5, 5}, plays no part in the placement.
  EXPECT_EQ(Pos(), (engine::Vector3{1, 2, 0}));
  EXPECT_EQ(skel->state().GetCurrent(0)->animationName, "tap");
  EXPECT_TRUE(skel->state().GetCurrent(0)->loop);
}

TEST_F(GameplayTutorialHand, OnTheUiLayerItsPictureOverTheCanvasesTakesThePlaceOfTheSkeleton) {
  GameObject* canvas = engine::ui::CreateUiObject("Tutorial Canvas");
  canvas->AddComponent<engine::ui::Canvas>()->SetSortingOrder(200);
  // The picture is a child of the canvas and not of the hand, so switching the hand's object off
  // does not reach it through the hierarchy.
  GameObject* picture = engine::ui::CreateUiObject("Hand Picture", canvas);
  picture->SetActive(false);
  hand->uiHand = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(picture));
  GameObject* camGo = GameObject::Create("Main Camera");
  // Camera::main finds the camera by this tag. Standing at z -10 puts the world plane z = 0, where
  // the hand's points lie, in front of it.
  camGo->SetTag("MainCamera");
  camGo->transform().SetPosition({0, 0, -10});
  camGo->AddComponent<engine::Camera>()->SetOrthographicSize(8.0f);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  // Converts a world point to the screen position where the picture is expected; the comparison
  // below allows half a pixel.
  auto screen = [cam](engine::Vector2 w) { return cam->WorldToScreenPoint({w.x, w.y, 0}); };

  hand->SetTut(Quelt::ETutHandAction::Tap, ESortingLayer::UIFx, {1, 2}, {1, 2});
  ASSERT_TRUE(picture->activeInHierarchy());
  EXPECT_FALSE(skel->enabled());
  const engine::Vector3 at = picture->transform().position(), want = screen({1, 2});
  EXPECT_NEAR(at.x, want.x, 0.5f);
  EXPECT_NEAR(at.y, want.y, 0.5f);
  // A drag on the display goes on while a popup pauses the game.
  engine::Time::SetTimeScale(0.0f);
  hand->SetTut(Quelt::ETutHandAction::Drag, ESortingLayer::UIFx, {0, 0}, {2, 0});
  StepSeconds(0.5f);
  // Measured in screen pixels from the start point, and read before the time scale is restored.
  const float moved = picture->transform().position().x - screen({0, 0}).x;
  // The time scale is global state, so it must go back to 1 or the steps and tests that follow
  // would run paused.
  engine::Time::SetTimeScale(1.0f);
  EXPECT_GT(moved, 1.0f) << "on real time";
  // A hand on the kitchen is the skeleton again; hiding the hand hides its picture.
  hand->SetTut(Quelt::ETutHandAction::Tap, ESortingLayer::CookingSceneFly, {1, 2}, {1, 2});
  EXPECT_FALSE(picture->activeSelf());
  EXPECT_TRUE(skel->enabled());
  // Shows the picture again first; otherwise it would already be hidden and the check after
  // deactivation would prove nothing.
  hand->SetTut(Quelt::ETutHandAction::Tap, ESortingLayer::UIFx, {1, 2}, {1, 2});
  hand->gameObject()->SetActive(false);
  EXPECT_FALSE(picture->activeSelf());
}

TEST_F(GameplayTutorialHand, TheOlderHandSetsItsTrack) {
  GameObject* go = GameObject::Create("Old Hand");
  auto* s = go->AddComponent<engine::SkeletonAnimation>("tutorial/hand");
  auto* old = go->AddComponent<Quelt::TutorialHand>();
  old->skeletonAnimation = engine::Ref<engine::SkeletonAnimation>(s);
  // Called before any frame has run on this object, so the tap must be on the track at once. The
  // hold follows by itself within 0.9 seconds.
  old->PlayTapHold();
  EXPECT_EQ(s->state().GetCurrent(0)->animationName, "tap");
  StepSeconds(0.9f);
  EXPECT_EQ(s->state().GetCurrent(0)->animationName, "hold");
  // Idle replaces the hold immediately, with no frame in between.
  old->PlayIdle();
  EXPECT_EQ(s->state().GetCurrent(0)->animationName, "idle");
}

// ---- the home screen's panel

class GameplayTutorialPanel : public CounterTest {
 protected:
  void SetUp() override {
    GameObject* canvas = engine::ui::CreateUiObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    GameObject* go = engine::ui::CreateUiObject("Tutorial Panel", canvas);
    panel = go->AddComponent<TutorialPanel>();
    panel->btnFocus = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(engine::ui::CreateUiObject("Focus", go)));
    // A one by one base size makes the local scale equal to the focus size, which is what the
    // close-in test compares.
    panel->btnFocus->SetSizeDelta({1, 1});
    panel->tutHand = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(engine::ui::CreateUiObject("Hand", go)));
    panel->txtBg = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(engine::ui::CreateUiObject("Banner", go)));
    panel->txtTut = engine::Ref<engine::ui::Text>(panel->txtBg->gameObject()->AddComponent<engine::ui::Text>());
    GameObject* b = engine::ui::CreateUiObject("Target", canvas);
    target = engine::ui::RectTransform::Of(b);
    target->SetSizeDelta({200, 100});
    target->SetAnchoredPosition({100, 300});
    button = b->AddComponent<engine::ui::Button>();
    button->onClick.AddListener([this] { ++clicks; });
    Step();
    // Lays the canvas out now, so that world corners and positions are valid when a test reads
    // them straight after SetUp.
    engine::ui::Canvas::ForceUpdateCanvases();
  }
  Vector2 Scale() const { return panel->Material()->GetVector("_FocusScale"); }
  TutorialPanel* panel = nullptr;
  engine::ui::RectTransform* target = nullptr;
  engine::ui::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(GameplayTutorialPanel, TheWindowClosesInAndThenBreathes) {
  panel->SetFocus(target);
  auto c = target->GetWorldCorners();
  // Corners run from bottom left clockwise, so 3 minus 0 gives the width and 1 minus 0 the height.
  // Measuring them keeps the test independent of the canvas scale.
  const float w = c[3].x - c[0].x, h = c[1].y - c[0].y;
  EXPECT_FLOAT_EQ(Scale().x, 10.0f * w);
  EXPECT_FLOAT_EQ(Scale().y, 10.0f * h);
  EXPECT_EQ(panel->btnFocus->transform().localScale(), (engine::Vector3{w, h, 1}));
  StepSeconds(0.5f);
  // The close-in goes from 10 times to 1.5 times the target within half a second; for a width of
  // 200 that is 2000 down to 300.
  EXPECT_NEAR(Scale().x, 1.5f * w, 1e-3f);
  // Both start outside the expected range, so the first sample sets them. The frames then have to
  // reach both ends of the breathing, 1.2 and 1.5 times, with a tolerance because a frame seldom
  // lands exactly on an extreme.
  float lo = 10.0f * w, hi = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Step();
    lo = std::min(lo, Scale().x);
    hi = std::max(hi, Scale().x);
  }
  EXPECT_NEAR(lo, 1.2f * w, 0.05f * w);
  EXPECT_NEAR(hi, 1.5f * w, 0.05f * w);
}

TEST_F(GameplayTutorialPanel, AClickPassesThroughToTheButton) {
  panel->SetButton(button);
  EXPECT_EQ(panel->tutHand->transform().position(), button->transform().position());
  // The click on the panel is forwarded to the button's own listeners, and the panel hides itself
  // afterwards or before; both must hold once the call returns.
  panel->OnClick();
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
}

TEST_F(GameplayTutorialPanel, AClickWithoutAButtonOnlyHides) {
  panel->SetFocus(target);
  panel->OnClick();
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // The breathing repeats, so hiding has to stop its tween too, or it would go on running for a
  // hidden panel.
  EXPECT_FALSE(panel->RunningTween().IsActive());
}

TEST_F(GameplayTutorialPanel, TheBannerGoesToItsHeight) {
  panel->SetText("Tap here", EBanerPosition::Top);
  EXPECT_EQ(panel->txtTut->text(), "Tap here");
  EXPECT_EQ(panel->txtBg->anchoredPosition().y, panel->topY);
  panel->SetText("Now here", EBanerPosition::Bottom);
  EXPECT_EQ(panel->txtBg->anchoredPosition().y, panel->bottomY);
  // A value that is neither Top nor Bottom leaves the banner where the previous call put it, at
  // the bottom height.
  panel->SetText("Stay", static_cast<EBanerPosition>(7));
  EXPECT_EQ(panel->txtBg->anchoredPosition().y, panel->bottomY);
}

}  // namespace
