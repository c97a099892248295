/*
 * Runs tweens against a runtime that steps in fixed frames and checks the values they write, the
 * callbacks they fire and how many stay listed. A tween is set up through Tweens, then advances
 * when the test steps the runtime, so the asserts between steps pin down the frame in which things
 * happen. The easing test at the end needs no runtime and calls the curve functions directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

struct EngineTween : ::testing::Test {
  Runtime rt{RuntimeOptions{0.1f}};  // 0.1 s frames keep the arithmetic readable
  // Declared after rt, so the runtime already exists when the object is created.
  GameObject* go = GameObject::Create("t");
};

TEST_F(EngineTween, EndsOnTheRightFrameAndCallsBackOnce) {
  int completes = 0;
  long long doneFrame = -1;
  // 0.5 s is five frames: x is 10 * 0.1 / 0.5 = 2 after the first and reaches 10 in the fifth.
  Tweens::LocalMove(go->transform(), {10, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
    ++completes;
    doneFrame = Time::frameCount();
  });
  rt.Step();  // first advance
  EXPECT_NEAR(go->transform().localPosition().x, 2.0f, 1e-4f);
  rt.StepFrames(3);
  EXPECT_EQ(completes, 0);
  rt.Step();
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(doneFrame, 5);
  // Compared exactly, because the last update must land on the target itself and not on a sum of
  // rounded steps.
  EXPECT_EQ(go->transform().localPosition().x, 10.0f);
  rt.StepFrames(3);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

TEST_F(EngineTween, DelayAndGameTimeVsRealTime) {
  float game = 0, real = 0;
  Tweens::Float(0, 1, 0.2f, [&](float v) { game = v; }).SetDelay(0.1f).SetEase(Ease::Linear);
  Tweens::Float(0, 1, 0.2f, [&](float v) { real = v; }).SetUpdate(true).SetEase(Ease::Linear);
  // With game time stopped, two frames still give the SetUpdate(true) tween its full 0.2 s, while
  // the other does not even use up its delay.
  Time::SetTimeScale(0.0f);
  rt.StepFrames(2);
  EXPECT_EQ(game, 0.0f);
  EXPECT_EQ(real, 1.0f);
  Time::SetTimeScale(1.0f);
  rt.Step();  // delay over: starts at its beginning
  EXPECT_NEAR(game, 0.0f, 1e-5f);
  rt.StepFrames(2);
  EXPECT_EQ(game, 1.0f);
}

TEST_F(EngineTween, YoyoLoopsAndStepCallbacks) {
  std::vector<float> values;
  int steps = 0, completes = 0;
  Tweens::Float(0, 1, 0.2f, [&](float v) { values.push_back(v); })
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++completes; });
  // Two loops of 0.2 s take four frames. The two extra frames must add no values and no callbacks.
  rt.StepFrames(6);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_NEAR(values[0], 0.5f, 1e-5f);
  EXPECT_NEAR(values[1], 1.0f, 1e-5f);  // start of the second loop, going back
  EXPECT_NEAR(values[2], 0.5f, 1e-5f);
  EXPECT_NEAR(values[3], 0.0f, 1e-5f);
  // The end of the last loop counts as a step too, next to the single completion.
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(completes, 1);
}

TEST_F(EngineTween, KilledWithItsTargetWithoutCompleting) {
  int completes = 0;
  Tweens::Scale(go->transform(), 2.0f, 1.0f).OnComplete([&] { ++completes; });
  rt.Step();
  Destroy(go);
  // Twenty frames are 2 s, twice the tween's length, so a tween that outlived its target would
  // have completed by now.
  rt.StepFrames(20);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

TEST_F(EngineTween, KillWithAndWithoutComplete) {
  int a = 0, b = 0;
  auto t1 = Tweens::LocalMoveX(go->transform(), 5, 1.0f).OnComplete([&] { ++a; });
  auto other = GameObject::Create("o");
  auto t2 = Tweens::LocalMoveX(other->transform(), 5, 1.0f).OnComplete([&] { ++b; });
  rt.Step();
  // Kill(true) jumps to the end value and calls OnComplete; Kill(false) leaves x where one frame
  // of ten had brought it.
  t1.Kill(true);
  t2.Kill(false);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(go->transform().localPosition().x, 5.0f);
  EXPECT_EQ(b, 0);
  EXPECT_LT(other->transform().localPosition().x, 5.0f);
  EXPECT_FALSE(t1.IsActive());
  t1.Kill(true);  // a dead tween ignores further calls
  EXPECT_EQ(a, 1);
}

TEST_F(EngineTween, AnEndedTweenLeavesTheListInTheUpdateItEndedIn) {
  // the first tween is updated before the second kills it from its callback
  auto* other = GameObject::Create("o");
  Tween first = Tweens::LocalMoveX(other->transform(), 5, 10.0f);
  Tweens::LocalMoveX(go->transform(), 5, 10.0f).OnUpdate([&] { first.Kill(); });
  rt.Step();
  EXPECT_EQ(rt.tweens().IndexedCount(other), 0u);
  EXPECT_EQ(rt.tweens().IndexedCount(go), 1u);
  rt.StepFrames(2);  // updates in which nothing ends keep the rest
  EXPECT_EQ(rt.tweens().IndexedCount(go), 1u);
  EXPECT_EQ(rt.tweens().ActiveCount(), 1u);
}

// Starts a tween that drives *value to 1 when it goes.
struct TweensWhenFreed {
  float* value;
  ~TweensWhenFreed() {
    // The tween outlives this object, so the lambda copies the pointer instead of capturing this.
    // The float it points to must last until the tween ends.
    float* v = value;
    Tweens::Float(0, 1, 0.2f, [v](float x) { *v = x; });
  }
};

TEST_F(EngineTween, ATweenMadeWhileAnEndedOneIsFreedRuns) {
  float value = 0;
  std::shared_ptr<TweensWhenFreed> last(new TweensWhenFreed{&value});
  Tweens::Float(0, 1, 0.1f, [last](float) {});  // ends in the first update, and goes
  // Leaves the setter's copy as the last owner, so the destructor runs, and starts its tween, when
  // the runtime frees the ended tween.
  last.reset();
  rt.StepFrames(4);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

TEST_F(EngineTween, SequenceRunsStepsInOrderWithCallbacks) {
  std::vector<std::string> log;
  auto seq = Tweens::Sequence();
  seq.Append(Tweens::LocalMoveX(go->transform(), 1, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { log.push_back("mid"); })
      .Append(Tweens::LocalMoveY(go->transform(), 1, 0.2f).SetEase(Ease::Linear))
      .OnComplete([&] { log.push_back("done"); });
  // 0.2 + 0.2: the callback between the two moves takes no time.
  EXPECT_NEAR(seq.Duration(), 0.4f, 1e-6f);
  rt.StepFrames(2);
  EXPECT_EQ(go->transform().localPosition().x, 1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"mid"});
  // The first move ends exactly on frame two, so none of that frame is left over for the second.
  EXPECT_EQ(go->transform().localPosition().y, 0.0f);
  rt.StepFrames(2);
  EXPECT_EQ(go->transform().localPosition().y, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"mid", "done"}));
}

TEST_F(EngineTween, TextTypingSkipsRichTextTags) {
  std::string shown;
  // Five visible letters in 0.5 s. The tag ahead of H is shown whole without counting, and é is
  // one letter despite its two UTF-8 bytes.
  Tweens::Text([&](const std::string& s) { shown = s; }, "<color=red>Hé</color>llo", 0.5f);
  rt.Step();
  EXPECT_EQ(shown, "<color=red>H");
  rt.StepFrames(4);
  EXPECT_EQ(shown, "<color=red>Hé</color>llo");
  EXPECT_EQ(VisibleLength("<b>ab</b>c"), 3);
}

TEST(EngineEase, EndpointsAndCurve) {
  // Walks the enum by number, so an ease placed outside Linear to InOutBounce is not covered.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 0.0f), 0.0f) << e;
    EXPECT_EQ(EaseValue(static_cast<Ease>(e), 1.0f), 1.0f) << e;
  }
  // OutBack overshoots its target before settling, so values above 1 are right here.
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1.0f);
  AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 2);
  EXPECT_NEAR(c.Evaluate(0.5f), 1.0f, 1e-5f);
  // Past the last key the curve holds that key's value.
  EXPECT_EQ(c.Evaluate(2.0f), 2.0f);
}

}  // namespace
