/*
 * Steps a simulated game and reads the UI manager between steps to check three things: queued
 * actions held back until a scene's set-up is over, batches of icons flying to the resource bars,
 * and a text that stays and then fades. Checks placed right after a call, with no step between,
 * cover what that call does at once. The icon fixtures register a home screen first, because its
 * bars are the targets, and most waits are sized to fall just before or after a limit.
 */
#include <gtest/gtest.h>

#include "core/ui/UIFlyingObject.h"
#include "core/ui/UiDialog.h"
#include "engine/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/support/core/PopupTestSupport.h"

using namespace popuptest;

namespace {

// Runs the manager's set-up routines as the scene flow does, from another object.
class SceneFlowStandIn : public engine::Component {
 public:
  // Set only after the awaited set-up returns, so false covers both not started and still waiting.
  bool done = false;
  engine::Routine IERun(bool homeScene) {
    UIManager* m = UIManager::Instance();
    if (homeScene) co_await m->IEHomeInit();
    else co_await m->IEGamgeInit();
    done = true;
  }
};

struct PendingActions : PopupFixture {
  SceneFlowStandIn* flow = engine::GameObject::Create("Flow")->AddComponent<SceneFlowStandIn>();
  void Tick() { engine::Events::Emit(UIManager::EVENT_TIMER_TICK); }
};

// Readiness and the timer tick are both needed: a tick before the set-up is done leaves the queue
// alone, and finishing the set-up runs nothing until the next tick.
TEST_F(PendingActions, ActionQueuedDuringASceneLoadRunsAtTheFirstTickAfterTheSetUp) {
  int runs = 0;
  manager->PendingAction([&runs] { ++runs; });
  // A null action adds no run and does not stop the draining tick below from emptying the list.
  manager->PendingAction(nullptr);
  Tick();
  EXPECT_EQ(runs, 0);

  manager->uIHome = nullptr;
  flow->StartRoutine(flow->IERun(true));
  StepSeconds(0.3f);
  Tick();
  EXPECT_EQ(runs, 0) << "the home screen has not registered";
  RegisterHome();
  StepSeconds(0.5f);
  Tick();
  EXPECT_EQ(runs, 0) << "the set-up waits 1 s after the home screen";
  // Together 0.5 s and 0.7 s make 1.2 s since the home screen registered, past the 1 s wait that
  // the previous check fell short of.
  StepSeconds(0.7f);
  ASSERT_TRUE(flow->done);
  EXPECT_TRUE(manager->Initialized());
  EXPECT_EQ(home->initHomeCalls, 1);
  EXPECT_EQ(runs, 0) << "ready, but the queue waits for the tick";
  Tick();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(manager->lstPendingUI.empty());
  Tick();
  EXPECT_EQ(runs, 1);

  manager->PendingAction([&runs] { ++runs; });
  EXPECT_EQ(runs, 2) << "once ready an action runs at once";
}

// The three checks straight after StartRoutine come before any step, so the old popups and the
// dialog are dropped before the routine first waits. It then stays unfinished until a gameplay
// screen is there, even with the safe area restored.
TEST_F(PendingActions, KitchenSetUpForgetsThePreviousScenesPopupsAndWaitsForTheDisplay) {
  RegisterPopup("Popup A");
  Open("Popup A");
  manager->uIDialog->ShowDialog("hello");
  manager->uISafeZone.Reset();

  class Hud : public engine::Component, public IGameplayScreen {
   public:
    engine::GameObject* CoinBarTarget() const override { return nullptr; }
    engine::GameObject* FameBarTarget() const override { return nullptr; }
  };
  flow->StartRoutine(flow->IERun(false));
  EXPECT_TRUE(manager->OpenPopups().empty());
  EXPECT_TRUE(manager->dicUsedUI.empty());
  EXPECT_FALSE(manager->uIDialog->gameObject()->activeSelf());
  StepSeconds(0.3f);
  manager->uISafeZone = engine::Ref<engine::ui::RectTransform>(engine::ui::RectTransform::Of(canvas));
  StepSeconds(0.3f);
  EXPECT_FALSE(flow->done);
  Hud* hud = canvas->AddComponent<Hud>();
  manager->uIGameplay = ScreenRef<IGameplayScreen>(hud);
  rt.Step();
  EXPECT_FALSE(flow->done) << "one frame more after the display";
  rt.Step();
  EXPECT_TRUE(flow->done);
  EXPECT_TRUE(manager->Initialized());
}

// Nothing clears uIHome here: the reference itself turns false once the object is destroyed and a
// frame has passed.
TEST_F(PendingActions, DestroyedScreenCountsAsAbsent) {
  RegisterHome();
  EXPECT_TRUE(manager->uIHome);
  engine::Destroy(home);
  rt.Step();
  EXPECT_FALSE(manager->uIHome);
}

// ---- flying icons ------------------------------------------------------------

struct FlyCountCase {
  ECommonResource type;
  int count;
  int icons;
};

class CommonFlyCount : public ::testing::TestWithParam<FlyCountCase> {};

// The cases stay within 1 to 5: 37 coins give 3 icons, 200 are held to 5, and 0 or -40 still give
// 1. The share depends on the type, as 4 gems give 1 icon but 3 fame give 3.
TEST_P(CommonFlyCount, IsTheShareOfTheResourceHeldToOneToFive) {
  EXPECT_EQ(UIManager::CommonFlyCount(GetParam().type, GetParam().count), GetParam().icons);
}

INSTANTIATE_TEST_SUITE_P(Batches, CommonFlyCount,
                         ::testing::Values(FlyCountCase{ECommonResource::Coin, 37, 3},
                                           FlyCountCase{ECommonResource::Coin, 200, 5},
                                           FlyCountCase{ECommonResource::Coin, 5, 1},
                                           FlyCountCase{ECommonResource::Coin, 0, 1},
                                           FlyCountCase{ECommonResource::Coin, -40, 1},
                                           FlyCountCase{ECommonResource::Gem, 12, 2},
                                           FlyCountCase{ECommonResource::Gem, 4, 1},
                                           FlyCountCase{ECommonResource::Gem, 100, 5},
                                           FlyCountCase{ECommonResource::Fame, 3, 3},
                                           FlyCountCase{ECommonResource::Fame, 9, 5}));

struct FlyingIcons : PopupFixture {
  // The default frame of 0.1 s matches the launch interval, so each step lets out one icon of a
  // batch and the counts are exact.
  explicit FlyingIcons(float frame = 0.1f) : PopupFixture(frame) { RegisterHome(); }
  // Picks icons by direct parent. An icon that has landed is detached to the top level, so it
  // drops out of its bar's count.
  std::vector<UIFlyingObject*> Flying(engine::GameObject* under) {
    std::vector<UIFlyingObject*> out;
    for (auto* f : rt.FindObjectsOfType<UIFlyingObject>())
      if (f->gameObject()->parent() == under) out.push_back(f);
    return out;
  }
};

// 37 coins make 3 icons: the first leaves on the first step, the other two in the next 0.2 s. The
// key is listed as soon as the request is made, before any step.
TEST_F(FlyingIcons, ACoinBatchLaunchesOneIconEveryTenthOfASecondToTheCoinBar) {
  manager->ShowCommonObjectFly(ECommonResource::Coin, 37, nullptr);
  EXPECT_EQ(manager->lstWaitFlying, (std::vector<std::string>{"ui/icon_coin_100"}));
  rt.Step();
  EXPECT_EQ(Flying(home->coinBar).size(), 1u);
  StepSeconds(0.2f);
  EXPECT_EQ(Flying(home->coinBar).size(), 3u);
  EXPECT_TRUE(manager->lstWaitFlying.empty()) << "the key goes once the last icon is out";
  manager->ShowCommonObjectFly(ECommonResource::Gem, 12, nullptr);
  StepSeconds(0.2f);
  EXPECT_EQ(Flying(home->gemBar).size(), 2u);
}

// The same batch at the game's own frame length.
struct FlyingIconsAt60 : FlyingIcons {
  FlyingIconsAt60() : FlyingIcons(1.0f / 60.0f) {}
};

TEST_F(FlyingIconsAt60, ACoinBatchLaunchesOneIconEveryTenthOfASecond) {
  manager->ShowCommonObjectFly(ECommonResource::Coin, 37, nullptr);
  std::vector<float> launchedAt;
  // 60 frames are one second, so a launch that fails to happen ends in the size assertion and not
  // in an endless loop. Two icons let out in one frame would record equal times and fail the 0.1 s
  // gap.
  for (int frame = 0; frame < 60 && launchedAt.size() < 3; ++frame) {
    rt.Step();
    while (Flying(home->coinBar).size() > launchedAt.size()) launchedAt.push_back(engine::Time::time());
  }
  ASSERT_EQ(launchedAt.size(), 3u);
  // Launches fall on frame boundaries, so a gap may be off by one frame; the extra 1e-4 absorbs
  // float rounding.
  EXPECT_NEAR(launchedAt[1] - launchedAt[0], 0.1f, 1.0f / 60.0f + 1e-4f);
  EXPECT_NEAR(launchedAt[2] - launchedAt[1], 0.1f, 1.0f / 60.0f + 1e-4f);
  EXPECT_TRUE(manager->lstWaitFlying.empty());
}

// The first request makes 5 icons, one on the first step and four in the next 0.4 s. A count of 5
// then shows that the second request added nothing.
TEST_F(FlyingIcons, ASecondBatchOfTheSameIconIsDroppedWhileTheFirstIsLaunching) {
  manager->ShowCommonObjectFly(ECommonResource::Coin, 200, nullptr);
  rt.Step();
  manager->ShowCommonObjectFly(ECommonResource::Coin, 200, nullptr);
  StepSeconds(0.4f);
  EXPECT_EQ(Flying(home->coinBar).size(), 5u);
  // 20 coins make 2 more icons, and 7 also requires that the first five have not landed yet.
  manager->ShowCommonObjectFly(ECommonResource::Coin, 20, nullptr);
  StepSeconds(0.2f);
  EXPECT_EQ(Flying(home->coinBar).size(), 7u) << "a new batch may start while icons are in the air";
}

// Each refusal is tested alone: loading is switched off before the home screen is removed. Refused
// requests must leave no key in lstWaitFlying.
TEST_F(FlyingIcons, NothingLaunchesWhileLoadingOrWithoutAScreen) {
  loading->playing = true;
  manager->ShowCommonObjectFly(ECommonResource::Coin, 50, nullptr);
  StepSeconds(0.5f);
  EXPECT_TRUE(rt.FindObjectsOfType<UIFlyingObject>().empty());
  loading->playing = false;
  manager->uIHome = nullptr;
  manager->ShowCommonObjectFly(ECommonResource::Coin, 50, nullptr);
  StepSeconds(0.5f);
  EXPECT_TRUE(rt.FindObjectsOfType<UIFlyingObject>().empty());
  EXPECT_TRUE(manager->lstWaitFlying.empty());
}

// The request survives the pause: nothing leaves during 1 s of stepping at scale 0, and icons
// appear within 0.2 s once the scale is back to 1.
TEST_F(FlyingIcons, LaunchingHaltsWhileGameTimeStandsStill) {
  engine::Time::SetTimeScale(0);
  manager->ShowCommonObjectFly(ECommonResource::Coin, 50, nullptr);
  StepSeconds(1.0f);
  EXPECT_TRUE(rt.FindObjectsOfType<UIFlyingObject>().empty());
  engine::Time::SetTimeScale(1);
  StepSeconds(0.2f);
  EXPECT_FALSE(rt.FindObjectsOfType<UIFlyingObject>().empty());
}

TEST_F(FlyingIcons, AnIconStartsAtTheRequestsStartAndEndsAtItsParentsOriginBackInThePool) {
  engine::GameObject* start = engine::ui::CreateUiObject("Start", canvas);
  engine::ui::RectTransform::Of(start)->SetAnchoredPosition({100, -200});
  engine::Vector3 startPos = start->transform().position();
  manager->ShowObjectFly("ui/icon_gem_100", 1, start, home->gemBar, 1.5f);
  rt.Step();
  auto flying = Flying(home->gemBar);
  ASSERT_EQ(flying.size(), 1u);
  UIFlyingObject* fly = flying[0];
  EXPECT_NEAR(fly->transform().position().x, startPos.x, 1e-3f);
  EXPECT_NEAR(fly->transform().position().y, startPos.y, 1e-3f);
  EXPECT_EQ(fly->icon->sprite(), "ui/icon_gem_100");
  EXPECT_FLOAT_EQ(fly->icon->transform().localScale().x, 1.5f);
  engine::Time::SetTimeScale(0);  // the flight runs on real time
  bool arrived = rt.RunUntil([&] { return !fly->gameObject()->activeSelf(); }, 40);
  EXPECT_TRUE(arrived);
  EXPECT_EQ(fly->gameObject()->parent(), nullptr) << "detached to the top level";
  EXPECT_FLOAT_EQ(fly->transform().localScale().x, 1.0f);
}

// Three points form two segments. With 21 samples that is 10 steps per segment plus the start, so
// the points lie at indexes 0, 10 and 20 and must be hit exactly.
TEST(FlyingPath, PassesThroughItsPointsAndEndsAtTheLast) {
  std::vector<engine::Vector3> pts{{100, 50, 0}, {53, 28, 0}, {0, 0, 0}};
  auto path = UIFlyingObject::CatmullRomPath(pts, UIFlyingObject::kPathSubdivisions);
  ASSERT_EQ(path.size(), 21u);
  EXPECT_EQ(path[0].x, 100.0f);
  EXPECT_EQ(path[10].x, 53.0f);
  EXPECT_EQ(path[20].x, 0.0f);
  engine::Vector3 end = UIFlyingObject::PointAlong(path, 1.0f);
  EXPECT_EQ(end.x, 0.0f);
  EXPECT_EQ(end.y, 0.0f);
  engine::Vector3 startPt = UIFlyingObject::PointAlong(path, 0.0f);
  EXPECT_EQ(startPt.x, 100.0f);
  engine::Vector3 mid = UIFlyingObject::PointAlong(path, 0.5f);
  EXPECT_GT(mid.x, 0.0f);
  EXPECT_LT(mid.x, 100.0f);
}

// ---- the fading text ---------------------------------------------------------

struct FadingText : PopupFixture {
  UiDialog* dialog() { return manager->uIDialog.Get(); }
  float alpha() { return dialog()->canvasGroup->alpha(); }
};

// Samples after 0.9, 2.1 and 3.3 s of real time find the text at full strength, partly faded and
// gone, the last meaning that its object is inactive.
TEST_F(FadingText, StaysThenFadesOnRealTimeEvenWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  manager->ShowDialog("Not Enough Resources");
  EXPECT_TRUE(dialog()->gameObject()->activeSelf());
  EXPECT_EQ(dialog()->txtDialog->text(), "Not Enough Resources");
  EXPECT_EQ(alpha(), 1.0f);
  StepSeconds(0.9f);
  EXPECT_EQ(alpha(), 1.0f);
  StepSeconds(1.2f);
  EXPECT_LT(alpha(), 1.0f);
  EXPECT_GT(alpha(), 0.0f);
  StepSeconds(1.2f);
  EXPECT_FALSE(dialog()->gameObject()->activeSelf());
}

// At 1.6 s after the first text but 0.8 s after the second, alpha is still 1, so the stay counts
// from the newest text. At 2.3 s after the second the fade has begun.
TEST_F(FadingText, ANewTextRestartsTheStay) {
  manager->ShowDialog("first");
  StepSeconds(0.8f);
  manager->ShowDialog("second");
  StepSeconds(0.8f);
  EXPECT_EQ(alpha(), 1.0f) << "the first text's stay no longer counts";
  EXPECT_EQ(dialog()->txtDialog->text(), "second");
  StepSeconds(1.5f);
  EXPECT_LT(alpha(), 1.0f);
  manager->ShowDialog("third");
  EXPECT_EQ(alpha(), 1.0f) << "a new text stops the fade";
  StepSeconds(0.5f);
  EXPECT_EQ(alpha(), 1.0f);
}

}  // namespace
