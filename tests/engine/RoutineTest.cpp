#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

class Host : public Component {
 public:
  std::vector<long long> marks;
  int steps = 0;
  bool flag = false;

  Routine Waits(float game, float real) {
    steps = 1;
    co_await WaitSeconds(game);
    marks.push_back(Time::frameCount());
    steps = 2;
    co_await WaitRealSeconds(real);
    marks.push_back(Time::frameCount());
    steps = 3;
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      marks.push_back(Time::frameCount());
    }
  }
  Routine Inner() {
    steps += 10;
    co_await NextFrame();
    steps += 10;
  }
  Routine Outer() {
    co_await Inner();
    steps += 1;
    auto cond = [this] { return flag; };
    co_await WaitUntil(cond);
    steps += 100;
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
  Routine Forever() {
    for (;;) {
      ++steps;
      co_await NextFrame();
    }
  }
  Routine WaitOther(RoutineHandle h) {
    co_await WaitRoutine(h);
    marks.push_back(Time::frameCount());
  }
  Routine DeactivatesOwner() {
    co_await NextFrame();
    gameObject()->SetActive(false);
    co_await NextFrame();
    steps = 999;  // never reached
  }
};

struct EngineRoutine : ::testing::Test {
  Runtime rt;  // 1/60 s per frame
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(EngineRoutine, RunsSynchronouslyToFirstWait) {
  host->StartRoutine(host->Waits(0.5f, 0.5f));
  EXPECT_EQ(host->steps, 1);
}

TEST_F(EngineRoutine, GameTimeWaitsStandStillAtTimeScaleZero) {
  Time::SetTimeScale(0.0f);
  host->StartRoutine(host->Waits(0.1f, 0.1f));
  rt.StepFrames(30);
  EXPECT_EQ(host->steps, 1);  // game time frozen
  Time::SetTimeScale(1.0f);
  rt.StepFrames(6);
  EXPECT_EQ(host->steps, 2);
  EXPECT_EQ(host->marks[0], 36);  // 30 frozen + 6 frames of 1/60 s
}

TEST_F(EngineRoutine, RealTimeWaitsGoOnWhilePaused) {
  host->StartRoutine(host->Waits(0.0f, 0.1f));
  rt.Step();  // the zero game wait still lasts one frame
  EXPECT_EQ(host->steps, 2);
  Time::SetTimeScale(0.0f);
  rt.StepFrames(6);
  EXPECT_EQ(host->steps, 3);
  EXPECT_EQ(host->marks[1], 7);
}

TEST_F(EngineRoutine, NextFrameResumesOncePerFrame) {
  host->StartRoutine(host->Frames());
  rt.StepFrames(5);
  EXPECT_EQ(host->marks, (std::vector<long long>{1, 2, 3}));
}

TEST_F(EngineRoutine, NestedRoutineAndCondition) {
  host->StartRoutine(host->Outer());
  EXPECT_EQ(host->steps, 10);
  rt.Step();
  EXPECT_EQ(host->steps, 21);
  rt.StepFrames(3);
  EXPECT_EQ(host->steps, 21);
  host->flag = true;
  rt.Step();
  EXPECT_EQ(host->steps, 121);
}

TEST_F(EngineRoutine, StopsWithOwnerDeactivation) {
  auto h = host->StartRoutine(host->Forever());
  rt.StepFrames(2);
  EXPECT_EQ(host->steps, 3);
  host->gameObject()->SetActive(false);
  EXPECT_FALSE(h.IsRunning());
  host->gameObject()->SetActive(true);
  rt.StepFrames(3);
  EXPECT_EQ(host->steps, 3);
}

TEST_F(EngineRoutine, StopsWhenTheRoutineDeactivatesItsOwnObject) {
  auto h = host->StartRoutine(host->DeactivatesOwner());
  rt.StepFrames(3);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_NE(host->steps, 999);
}

TEST_F(EngineRoutine, StopsWithOwnerDestruction) {
  auto h = host->StartRoutine(host->Forever());
  Destroy(host->gameObject());
  rt.StepFrames(2);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(EngineRoutine, RefusedOnInactiveObject) {
  LogCapture cap;
  host->gameObject()->SetActive(false);
  auto h = host->StartRoutine(host->Forever());
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(host->steps, 0);
  EXPECT_TRUE(cap.Contains("inactive"));
}

TEST_F(EngineRoutine, ExceptionIsRethrownByTheFrame) {
  host->StartRoutine(host->Throws());
  EXPECT_THROW(rt.Step(), std::runtime_error);
  rt.Step();  // the failed routine is gone
}

TEST_F(EngineRoutine, WaitsForAnotherRoutine) {
  auto inner = host->StartRoutine(host->Frames());
  host->StartRoutine(host->WaitOther(inner));
  rt.StepFrames(6);
  ASSERT_EQ(host->marks.size(), 4u);
  EXPECT_EQ(host->marks[3], 3);  // resumed in the pass in which the other one ended
}

TEST_F(EngineRoutine, ExplicitStop) {
  auto h = host->StartRoutine(host->Forever());
  h.Stop();
  rt.StepFrames(3);
  EXPECT_EQ(host->steps, 1);
}

}  // namespace
