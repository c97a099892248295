/*
 * Steps a Runtime by hand and checks when component hooks, destruction, scene loads and frame
 * hooks take effect. Probe components write tag:hook lines through g_log into the fixture's log,
 * so a test can compare a whole call order as one list of strings, while Counter and LateOnly
 * count frames instead. GameObject::Create and Destroy take no runtime argument, so the fixture's
 * Runtime has to be alive before a test body calls them. SetActive and DestroyImmediate show their
 * effect on return; Destroy, Start and Update need a Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"

using namespace engine;

namespace {

// Borrowed, not owned: SetUp points it at the running test's own log, because gtest builds a new
// fixture for each test. Probe's hooks dereference it unchecked, so a Probe belongs only in tests
// that use this fixture.
std::vector<std::string>* g_log = nullptr;

class Probe : public Component {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  std::string tag_;
  bool destroySelfInStart = false;
  bool updated = false;

 protected:
  void Awake() override { g_log->push_back(tag_ + ":Awake"); }
  void OnEnable() override { g_log->push_back(tag_ + ":OnEnable"); }
  void Start() override {
    g_log->push_back(tag_ + ":Start");
    // Kept as the last statement: the call destroys this component together with its object, so
    // reading a member afterwards could touch freed memory.
    if (destroySelfInStart) DestroyImmediate(gameObject());
  }
  void Update() override {
    // Logs the first update only, so the expected lists stay the same length however many frames a
    // test steps.
    if (!updated) g_log->push_back(tag_ + ":Update");
    updated = true;
  }
  void LateUpdate() override {}
  void OnDisable() override { g_log->push_back(tag_ + ":OnDisable"); }
  void OnDestroy() override { g_log->push_back(tag_ + ":OnDestroy"); }
};

class EngineLifecycle : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  std::vector<std::string> log;  // outlives rt, whose teardown still logs
  Runtime rt;
};

TEST_F(EngineLifecycle, HooksRunInOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Probe>("a");
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
  // One Step covers both the pending Start and the first Update, in that order.
  rt.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:Start", "a:Update"}));
  go->SetActive(false);
  EXPECT_EQ(log.back(), "a:OnDisable");
  Destroy(go);
  EXPECT_NE(log.back(), "a:OnDestroy");  // only at the end of the frame
  rt.Step();
  EXPECT_EQ(log.back(), "a:OnDestroy");
}

// Counts its frames; a subclass that leaves Update alone still counts, and
// one with only LateUpdate gets that every frame.
class Counter : public Component {
 public:
  int updates = 0;
  Counter* addInStart = nullptr;
  bool spawn = false;

 protected:
  void Start() override {
    // The new Counter keeps spawn at false, so the chain ends after one extra component.
    if (spawn) addInStart = gameObject()->AddComponent<Counter>();
  }
  void Update() override { ++updates; }
};
class CounterKind : public Counter {};
class LateOnly : public Component {
 public:
  int lates = 0;

 protected:
  void LateUpdate() override { ++lates; }
};

TEST_F(EngineLifecycle, EveryOverriddenHookRunsEveryFrame) {
  auto* go = GameObject::Create("counted");
  auto* a = go->AddComponent<CounterKind>();
  auto* late = go->AddComponent<LateOnly>();
  auto* plain = go->AddComponent<Probe>("p");
  // Setting this after AddComponent is early enough, since Start does not run before the next
  // Step.
  a->spawn = true;
  rt.StepFrames(3);
  EXPECT_EQ(a->updates, 3);
  EXPECT_EQ(late->lates, 3);
  ASSERT_NE(a->addInStart, nullptr);
  // Frame 1 runs a's Start, which adds the component; it then updates in frames 2 and 3, giving 2
  // against a's 3.
  EXPECT_EQ(a->addInStart->updates, 2);  // added during a start pass: starts on the next frame
  EXPECT_TRUE(plain->updated);

  // Off for a while, on again: the hooks come back.
  go->SetActive(false);
  rt.StepFrames(2);
  go->SetActive(true);
  rt.StepFrames(2);
  // 3 updates from before plus 2 after reactivation; the two frames stepped while inactive add
  // nothing.
  EXPECT_EQ(a->updates, 5);
  EXPECT_EQ(late->lates, 5);

  // Added to an inactive object: starts once the object is activated.
  auto* off = GameObject::CreateInactive("off");
  auto* waiting = off->AddComponent<Counter>();
  rt.StepFrames(2);
  EXPECT_EQ(waiting->updates, 0);
  off->SetActive(true);
  rt.Step();
  EXPECT_EQ(waiting->updates, 1);
}

TEST_F(EngineLifecycle, ObjectCreatedInactiveWakesOnFirstActivation) {
  auto* go = GameObject::CreateInactive("b");
  auto* p = go->AddComponent<Probe>("b");
  rt.Step();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
  rt.Step();
  EXPECT_TRUE(p->updated);
  // Entries 0 and 1 are Awake and OnEnable from the activation, so Start must be the third.
  EXPECT_EQ(log[2], "b:Start");
}

TEST_F(EngineLifecycle, ChildOfInactiveParentWaitsForParent) {
  auto* parent = GameObject::CreateInactive("p");
  auto* child = GameObject::Create("c", parent);
  child->AddComponent<Probe>("c");
  // The child was created active itself; the inactive parent alone holds back its Awake.
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

TEST_F(EngineLifecycle, DestroyedDuringItsOwnStart) {
  auto* go = GameObject::Create("d");
  auto* p = go->AddComponent<Probe>("d");
  p->destroySelfInStart = true;
  // Taken before the Step, because p and go dangle once the object has destroyed itself; the Refs
  // can still be asked.
  Ref<Probe> ref(p);
  Ref<GameObject> gref(go);
  rt.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(gref);
  EXPECT_EQ(log, (std::vector<std::string>{"d:Awake", "d:OnEnable", "d:Start", "d:OnDisable", "d:OnDestroy"}));
  rt.Step();  // nothing left to update, no crash
}

TEST_F(EngineLifecycle, RefsReadAsNoneAfterDestroy) {
  auto* go = GameObject::Create("e");
  auto* child = GameObject::Create("e2", go);
  auto* p = child->AddComponent<Probe>("e2");
  Ref<GameObject> r(go), rc(child);
  Ref<Probe> rp(p);
  Ref<Component> rbase = rp;
  ASSERT_TRUE(r && rc && rp && rbase);
  // Destroys only the parent by name. The Refs to the child and to its component must turn empty
  // too, including rbase, which was converted from a Ref to the derived type.
  DestroyImmediate(go);
  EXPECT_FALSE(r);
  EXPECT_FALSE(rc);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rbase);
  EXPECT_EQ(rp.Get(), nullptr);
}

TEST_F(EngineLifecycle, FindObjectsOfTypeInCreationOrderActiveOnly) {
  struct Base : Component {};
  struct Derived : Base {};
  auto* a = GameObject::Create("a")->AddComponent<Base>();
  auto* b = GameObject::Create("b")->AddComponent<Derived>();
  auto* hidden = GameObject::CreateInactive("c");
  hidden->AddComponent<Base>();
  auto found = FindObjectsOfType<Base>();
  // Searching for Base also finds the Derived component. The one on the inactive object is left
  // out until true is passed, which raises the count from 2 to 3.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0], a);
  EXPECT_EQ(found[1], b);
  EXPECT_EQ(FindObjectsOfType<Base>(true).size(), 3u);
  EXPECT_EQ(FindObjectOfType<Derived>(), b);
}

TEST_F(EngineLifecycle, KeepAliveSurvivesSceneLoad) {
  rt.RegisterScene("One", [](Scene&) { GameObject::Create("scene-one-object"); });
  rt.RegisterScene("Two", [](Scene&) { GameObject::Create("scene-two-object"); });
  rt.LoadSceneNow("One");
  auto* keeper = GameObject::Create("keeper");
  keeper->AddComponent<Probe>("k");
  KeepAlive(keeper);
  Ref<GameObject> k(keeper);
  // Held as a Ref because this object goes away with scene One, and a raw pointer could not be
  // tested afterwards.
  Ref<GameObject> one(rt.FindObject("scene-one-object"));
  // The load is only requested here; the next Step carries it out and sets isDone.
  auto op = rt.LoadSceneAsync("Two");
  EXPECT_FALSE(op->isDone);
  rt.Step();
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(k);
  EXPECT_FALSE(one);
  EXPECT_EQ(rt.activeScene()->name(), "Two");
  EXPECT_NE(rt.FindObject("scene-two-object"), nullptr);
  EXPECT_NE(rt.FindObject("keeper"), nullptr);
}

TEST_F(EngineLifecycle, UnknownSceneFailsClearly) {
  auto op = rt.LoadSceneAsync("Nope");
  // An unknown name finishes at once, without a Step, so code waiting for isDone does not hang. It
  // has to look at failed to tell this from a successful load.
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(op->failed);
}

TEST_F(EngineLifecycle, TemplatesBuildFreshCopies) {
  rt.RegisterTemplate("01 Prefabs/UI/Thing", [](GameObject* parent) {
    auto* g = GameObject::Create("Thing", parent);
    g->AddComponent<Probe>("t");
    return g;
  });
  auto* a = rt.Instantiate("01 Prefabs/UI/Thing");
  auto* b = rt.Instantiate("01 Prefabs/UI/Thing");
  EXPECT_NE(a, b);
  EXPECT_NE(a->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(rt.Instantiate("missing"), nullptr);
}

TEST_F(EngineLifecycle, ReparentKeepsWorldPosition) {
  auto* p = GameObject::Create("p");
  p->transform().SetLocalPosition({10, 0, 0});
  p->transform().SetLocalScale({2, 2, 1});
  auto* c = GameObject::Create("c");
  c->transform().SetPosition({12, 4, 0});
  c->SetParent(p);
  // Local position is the world offset divided by the parent's scale: (12 - 10) / 2 = 1 for x and
  // (4 - 0) / 2 = 2 for y.
  EXPECT_NEAR(c->transform().localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(c->transform().localPosition().y, 2.0f, 1e-5f);
  EXPECT_NEAR(c->transform().position().x, 12.0f, 1e-5f);
  EXPECT_EQ(p->Find("c"), c);
}

TEST(EngineFrameHooks, AddedWaitForTheNextFrameAndRemovedDoNotRunAgain) {
  Runtime rt;
  std::string calls;
  // Captured by reference and filled in after the first hook is registered. The hook does not run
  // before Step, so it reads the final id.
  int second = 0;
  std::vector<int> added;
  int first = rt.AddFrameHook([&] {
    calls += 'a';
    // Limits the removal and the twenty additions to the first Step; otherwise each frame would
    // add twenty more hooks.
    if (rt.clock.frame == 1) {
      rt.RemoveFrameHook(second);  // later in the same turn: skipped already
      for (int i = 0; i < 20; ++i) added.push_back(rt.AddFrameHook([&calls] { calls += 'n'; }));  // the list grows
    }
  });
  second = rt.AddFrameHook([&] { calls += 'b'; });
  int self = 0;
  self = rt.AddFrameHook([&] {
    calls += 's';
    rt.RemoveFrameHook(self);  // removing itself while it runs
  });
  rt.Step();
  // Frame 1: the first hook removes the second before its turn, so no b appears; s runs once and
  // removes itself; the twenty new hooks wait. Frame 2 then gives one a and twenty n.
  EXPECT_EQ(calls, "as");
  calls.clear();
  rt.Step();
  EXPECT_EQ(calls, "a" + std::string(20, 'n'));
  rt.RemoveFrameHook(first);
  for (int id : added) rt.RemoveFrameHook(id);
  calls.clear();
  rt.Step();
  EXPECT_EQ(calls, "");
}

}  // namespace
