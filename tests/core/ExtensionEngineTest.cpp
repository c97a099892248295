// Extension methods and Helper operations that run on the engine: delayed
// calls, cached waits, the typewriter text, skeleton fades and object walks.
#include <gtest/gtest.h>

#include "core/ExtensionMethods.h"
#include "core/Helper.h"
#include "engine/Runtime.h"

namespace em = Frinsel::ExtensionMethods;

namespace {

// Adds nothing to the base component; it is only there to start routines on.
struct Host : engine::Component {};

struct Label : engine::Component {
  std::string text = "old";
  std::vector<std::string> shown;
  void SetText(std::string t) {
    text = t;
    shown.push_back(std::move(t));
  }
};

// Not a component, so DoText is given a raw pointer here instead of a Ref.
struct PlainLabel {
  std::string text = "old";
  void SetText(std::string t) { text = std::move(t); }
};

// Stands in for a skeleton and counts the slot writes. It names itself as the fade's owner, which
// ties the tween to this component's life.
struct FakeSkeleton : engine::Component, ISkeletonFade {
  float alpha = 1.0f;
  float slots = 1.0f;
  int slotUpdates = 0;
  float GetAlpha() const override { return alpha; }
  void SetAlpha(float a) override { alpha = a; }
  void SetSlotsAlpha(float a) override {
    slots = a;
    ++slotUpdates;
  }
  engine::Component* FadeOwner() override { return this; }
};

struct ExtensionEngine : ::testing::Test {
  // Every step advances 0.1 seconds, so the tests count time in frames. The runtime is declared
  // before the object because members are built in order and Create needs it running.
  engine::Runtime rt{engine::RuntimeOptions{0.1f}};
  engine::GameObject* go = engine::GameObject::Create("host");
};

TEST_F(ExtensionEngine, DelayedCallWaitsGameTime) {
  auto* host = go->AddComponent<Host>();
  int calls = 0;
  host->StartRoutine(em::IE_DelayedCall(0.3f, [&] { ++calls; }));
  // Two frames make 0.2 of the 0.3 seconds, so the call is still due.
  rt.StepFrames(2);
  EXPECT_EQ(calls, 0);
  // At time scale 0 frames pass without game time, and the five steps below must not bring the
  // call closer.
  engine::Time::SetTimeScale(0.0f);
  rt.StepFrames(5);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(1.0f);
  rt.StepFrames(2);
  EXPECT_EQ(calls, 1);
  rt.StepFrames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(ExtensionEngine, DelayedCallWithoutCallbackEnds) {
  auto* host = go->AddComponent<Host>();
  // A null callback still waits out its delay; the routine then ends without calling anything.
  auto handle = host->StartRoutine(em::IE_DelayedCall(0.2f, nullptr));
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_NO_THROW(rt.StepFrames(4));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(ExtensionWaits, OneObjectPerDuration) {
  // Addresses are compared because Wait returns a reference to a stored object per duration. Game
  // time and real time keep separate objects even for the same number of seconds.
  EXPECT_EQ(&em::Wait(0.5f), &em::Wait(0.5f));
  EXPECT_NE(&em::Wait(0.5f), &em::Wait(0.25f));
  EXPECT_EQ(&em::WaitRealTime(0.5f), &em::WaitRealTime(0.5f));
  EXPECT_NE(static_cast<void*>(&em::Wait(0.5f)), static_cast<void*>(&em::WaitRealTime(0.5f)));
  EXPECT_FLOAT_EQ(em::Wait(0.5f).seconds, 0.5f);
}

TEST_F(ExtensionEngine, DoTextTypesTheWholeTextInLengthTimesSpeed) {
  auto* label = go->AddComponent<Label>();
  // Ten characters at 0.05 seconds each give 0.5 seconds, or five steps. The label is emptied at
  // the call itself, before the first step.
  engine::Tween t = em::DoText(engine::Ref<Label>(label), "0123456789", 0.05f, false);
  ASSERT_TRUE(t.IsActive());
  EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
  EXPECT_EQ(label->text, "");
  rt.StepFrames(3);
  EXPECT_NE(label->text, "0123456789");
  EXPECT_TRUE(std::string("0123456789").starts_with(label->text));
  rt.Step();
  EXPECT_TRUE(t.IsActive());
  rt.Step();
  EXPECT_EQ(label->text, "0123456789");
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ExtensionEngine, DoTextOnRealTimeAndWithWideCharacters) {
  PlainLabel label;
  // With game time stopped, only a tween that runs on real time can move.
  engine::Time::SetTimeScale(0.0f);
  const std::string text = "汉字和寿司";
  em::DoText(&label, text, 0.1f, true);
  std::vector<std::string> seen;
  // Five characters at 0.1 seconds each take five steps. They fill fifteen bytes in UTF-8, so a
  // length counted in bytes would need fifteen.
  for (int i = 0; i < 5; ++i) {
    rt.Step();
    seen.push_back(label.text);
  }
  engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(label.text, text);
  // Each partial text must be a prefix made of whole characters; a cut inside one would be altered
  // by ToValid.
  for (const auto& s : seen) EXPECT_TRUE(text.starts_with(s) && utf8::ToValid(s) == s) << s;
}

TEST_F(ExtensionEngine, DoTextGivesNoTweenWithoutLabelOrText) {
  auto* label = go->AddComponent<Label>();
  EXPECT_FALSE(em::DoText(engine::Ref<Label>(), "abc", 0.1f, false).IsActive());
  EXPECT_FALSE(em::DoText(static_cast<PlainLabel*>(nullptr), "abc", 0.1f, false).IsActive());
  EXPECT_FALSE(em::DoText(engine::Ref<Label>(label), "", 0.1f, false).IsActive());
  EXPECT_EQ(label->text, "old");
}

TEST_F(ExtensionEngine, DoTextStopsWithItsLabel) {
  auto* child = engine::GameObject::Create("label", go);
  auto* label = child->AddComponent<Label>();
  engine::Tween t = em::DoText(engine::Ref<Label>(label), "abcdefgh", 0.1f, false);
  rt.Step();
  // The label goes away in mid-tween, so later steps must end the tween without writing to it.
  engine::DestroyImmediate(child);
  EXPECT_NO_THROW(rt.StepFrames(10));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ExtensionEngine, DoFadeFromTheAlphaAtTheCall) {
  auto* skeleton = go->AddComponent<FakeSkeleton>();
  // The fade starts from the current alpha, not from 0 or 1, so the first step must lie between
  // 0.4 and the target.
  skeleton->alpha = 0.4f;
  engine::Tween t = Helper::DoFade(*skeleton, 1.0f, 0.3f);
  EXPECT_FLOAT_EQ(t.Duration(), 0.3f);
  rt.Step();
  EXPECT_GT(skeleton->alpha, 0.4f);
  EXPECT_LT(skeleton->alpha, 1.0f);
  EXPECT_FLOAT_EQ(skeleton->slots, skeleton->alpha);
  rt.StepFrames(2);
  EXPECT_FLOAT_EQ(skeleton->alpha, 1.0f);
  EXPECT_FLOAT_EQ(skeleton->slots, 1.0f);
  // Three steps of 0.1 seconds fill the 0.3 second fade, with one slot write for each.
  EXPECT_EQ(skeleton->slotUpdates, 3);
}

TEST_F(ExtensionEngine, DoFadeDiesWithTheSkeleton) {
  auto* child = engine::GameObject::Create("spine", go);
  auto* skeleton = child->AddComponent<FakeSkeleton>();
  engine::Tween t = Helper::DoFade(*skeleton, 0.0f, 1.0f);
  rt.Step();
  engine::DestroyImmediate(child);
  // Twelve steps run past the full second of the fade, so its planned end is covered as well.
  EXPECT_NO_THROW(rt.StepFrames(12));
  EXPECT_FALSE(t.IsActive());
}

TEST_F(ExtensionEngine, AllTransformsDepthFirst) {
  auto* a = engine::GameObject::Create("a", go);
  auto* a1 = engine::GameObject::Create("a1", a);
  auto* a2 = engine::GameObject::Create("a2", a);
  auto* a2x = engine::GameObject::Create("a2x", a2);
  auto* b = engine::GameObject::Create("b", go);
  b->SetActive(false);
  // A parent comes before its children, the root itself is left out and the inactive object is
  // still listed.
  EXPECT_EQ(em::GetAllTransforms(go), (std::vector<engine::GameObject*>{a, a1, a2, a2x, b}));
  EXPECT_TRUE(em::GetAllTransforms(nullptr).empty());
  EXPECT_TRUE(em::GetAllTransforms(a1).empty());
  std::vector<engine::GameObject*> list{go};
  // Appends the objects below the given one to what the list already holds, without adding that
  // object.
  em::BuildTransformList(list, a);
  EXPECT_EQ(list, (std::vector<engine::GameObject*>{go, a1, a2, a2x}));
  em::BuildTransformList(list, nullptr);
  EXPECT_EQ(list.size(), 4u);
}

TEST(ExtensionRotation, LooksFromAToB) {
  const engine::Vector3 from{1, 2, 3};
  // The last target lies straight above the start, where the horizontal part of the direction is
  // zero.
  for (engine::Vector3 to : {engine::Vector3{1, 2, 10}, engine::Vector3{5, 2, 3}, engine::Vector3{-4, 7, -1},
                             engine::Vector3{1, -5, 3.5f}, engine::Vector3{1, 9, 3}}) {
    engine::Vector3 euler = em::GetQuaternionFromDirection(from, to);
    EXPECT_FLOAT_EQ(euler.z, 0.0f);
    // Turning the forward axis by the returned angles must give the unit direction, so the test
    // does not depend on how the angles are written.
    engine::Vector3 forward = engine::Matrix4::TRS({}, euler, {1, 1, 1}).MultiplyVector({0, 0, 1});
    engine::Vector3 want = (to - from).Normalized();
    EXPECT_NEAR(forward.x, want.x, 1e-5f);
    EXPECT_NEAR(forward.y, want.y, 1e-5f);
    EXPECT_NEAR(forward.z, want.z, 1e-5f);
    // up stays on the world-up side
    engine::Vector3 up = engine::Matrix4::TRS({}, euler, {1, 1, 1}).MultiplyVector({0, 1, 0});
    EXPECT_GE(up.y, -1e-5f);
  }
  // Equal points have no direction, and the result is zero angles.
  EXPECT_EQ(em::GetQuaternionFromDirection(from, from), engine::Vector3());
}

}  // namespace
