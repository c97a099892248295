// Destroying or deactivating an object reaches exactly what it owns: its
// subtree's tweens and routines, nothing of its neighbours; a batch of
// destroyed objects leaves the survivors in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

class Looper : public Component {
 public:
  RoutineHandle handle;
  Tween tween;
  int ticks = 0;
  Routine Loop() {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  }

 protected:
  void Start() override {
    handle = StartRoutine(Loop());
    tween = Tweens::LocalMoveX(transform(), 5.0f, 10.0f);
  }
};

// Two targets per object: the object (the transform tween) and the component.
struct Owned {
  GameObject* go;
  Looper* looper;
  Tween onComponent;
};

Owned Make(const std::string& name, GameObject* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  auto* l = g->AddComponent<Looper>();
  Tween t = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(l);
  return {g, l, t};
}

TEST(EngineOwnerIndex, DestroyingAnOwnerKillsExactlyItsSubtreesTweensAndRoutines) {
  Runtime rt;
  Owned a = Make("a"), child = Make("a/child", a.go), b = Make("b");
  Tween free = Tweens::Float(0, 1, 10.0f, [](float) {});
  rt.Step();
  Tween aTween = a.looper->tween, childTween = child.looper->tween, bTween = b.looper->tween;
  RoutineHandle aRoutine = a.looper->handle, childRoutine = child.looper->handle, bRoutine = b.looper->handle;
  ASSERT_TRUE(aTween.IsActive() && aRoutine.IsRunning() && bRoutine.IsRunning());
  EXPECT_EQ(rt.tweens().IndexedCount(a.go), 1u);
  EXPECT_EQ(rt.tweens().IndexedCount(a.looper), 1u);
  EXPECT_EQ(rt.routines().IndexedCount(child.go), 1u);

  const int bTicks = b.looper->ticks;
  Destroy(a.go);
  rt.Step();
  for (const Tween* t : {&aTween, &childTween, &a.onComponent, &child.onComponent}) EXPECT_FALSE(t->IsActive());
  EXPECT_FALSE(aRoutine.IsRunning());
  EXPECT_FALSE(childRoutine.IsRunning());
  for (const Tween* t : {&bTween, &b.onComponent, &free}) EXPECT_TRUE(t->IsActive());
  EXPECT_TRUE(bRoutine.IsRunning());
  rt.Step();
  EXPECT_GT(b.looper->ticks, bTicks);
  // the index forgets what went: all that is filed is b's
  EXPECT_EQ(rt.tweens().IndexedCount(b.go), 1u);
  EXPECT_EQ(rt.tweens().IndexedCount(b.looper), 1u);
  EXPECT_EQ(rt.tweens().IndexedCount(), 2u);
  EXPECT_EQ(rt.routines().IndexedCount(b.go), 1u);
  EXPECT_EQ(rt.routines().IndexedCount(), 1u);
}

TEST(EngineOwnerIndex, DestroyingAComponentOrDeactivatingStopsOnlyWhatItOwns) {
  Runtime rt;
  Owned a = Make("a"), child = Make("a/child", a.go), b = Make("b");
  rt.Step();
  // a second component on `a` with its own routine and tween
  auto* other = a.go->AddComponent<Looper>();
  rt.Step();
  RoutineHandle otherRoutine = other->handle;
  Destroy(other);
  rt.Step();
  EXPECT_FALSE(otherRoutine.IsRunning());
  EXPECT_TRUE(a.looper->handle.IsRunning());
  EXPECT_TRUE(a.onComponent.IsActive());

  // deactivation stops the subtree's routines; tweens keep their targets
  a.go->SetActive(false);
  EXPECT_FALSE(a.looper->handle.IsRunning());
  EXPECT_FALSE(child.looper->handle.IsRunning());
  EXPECT_TRUE(b.looper->handle.IsRunning());
  EXPECT_TRUE(a.onComponent.IsActive());
}

TEST(EngineOwnerIndex, FinishedTweensLeaveTheIndexOfALongLivedTarget) {
  Runtime rt;
  GameObject* g = GameObject::Create("button");
  for (int i = 0; i < 50; ++i) Tweens::Scale(g->transform(), 1.1f, 0.05f);
  Tween retargeted = Tweens::Float(0, 1, 0.05f, [](float) {}).SetTarget(g);
  GameObject* h = GameObject::Create("other");
  retargeted.SetTarget(h);
  EXPECT_EQ(rt.tweens().IndexedCount(g), 50u);
  EXPECT_EQ(rt.tweens().IndexedCount(h), 1u);
  rt.StepFrames(10);
  EXPECT_EQ(rt.tweens().IndexedCount(g), 0u);
  EXPECT_EQ(rt.tweens().IndexedCount(h), 0u);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

TEST(EngineOwnerIndex, KillCallbacksMayStartAndKillTweensOfTheSameTarget) {
  Runtime rt;
  GameObject* g = GameObject::Create("g");
  Tween second;
  Tween first = Tweens::Float(0, 1, 1.0f, [](float) {}).SetTarget(g).OnKill([&] {
    second.Kill();
    Tweens::Float(0, 1, 1.0f, [](float) {}).SetTarget(g);  // started while its target's tweens die
  });
  second = Tweens::Float(0, 1, 1.0f, [](float) {}).SetTarget(g);
  EXPECT_EQ(Tweens::Kill(g), 1);  // `second` was killed by the callback first
  EXPECT_FALSE(first.IsActive());
  EXPECT_FALSE(second.IsActive());
  EXPECT_EQ(rt.tweens().ActiveCount(), 1u);
  EXPECT_EQ(Tweens::Kill(g), 1);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

TEST(EngineOwnerIndex, ABatchOfDestroyedObjectsLeavesTheRestInOrder) {
  Runtime rt;
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> kids, roots;
  for (int i = 0; i < 10; ++i) kids.push_back(GameObject::Create("k" + std::to_string(i), parent));
  for (int i = 0; i < 6; ++i) roots.push_back(GameObject::Create("r" + std::to_string(i)));
  for (int i = 1; i < 10; i += 2) Destroy(kids[static_cast<size_t>(i)]);
  Destroy(roots[0]);
  Destroy(roots[3]);
  // a destroyed object stays listed until the frame's destroy pass
  EXPECT_EQ(parent->childCount(), 10u);
  rt.Step();
  std::vector<std::string> names;
  for (const auto& c : parent->children()) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"k0", "k2", "k4", "k6", "k8"}));
  names.clear();
  for (const auto& r : rt.activeScene()->roots()) names.push_back(r->name());
  EXPECT_EQ(names, (std::vector<std::string>{"parent", "r1", "r2", "r4", "r5"}));
  EXPECT_EQ(kids[2]->GetSiblingIndex(), 1);
  // DestroyImmediate still takes the object out at once
  DestroyImmediate(kids[4]);
  EXPECT_EQ(parent->childCount(), 4u);
}

// Makes a root object when it is freed.
class LeavesAnHeir : public Component {
 public:
  ~LeavesAnHeir() override { GameObject::Create("heir"); }
};

TEST(EngineOwnerIndex, AnObjectMadeWhileTheDestroyPassFreesAnotherStaysAfterTheSurvivors) {
  Runtime rt;
  GameObject* a = GameObject::Create("a");
  a->AddComponent<LeavesAnHeir>();
  GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  c->AddComponent<LeavesAnHeir>();
  GameObject::Create("d");
  Destroy(a);
  Destroy(c);
  rt.Step();
  std::vector<std::string> names;
  for (const auto& r : rt.activeScene()->roots()) names.push_back(r->name());
  EXPECT_EQ(names, (std::vector<std::string>{"b", "d", "heir", "heir"}));
}

// What StartsOnDestroy started, kept by the test: the dying component's own
// members are gone once it is destroyed.
struct StartedOnDestroy {
  RoutineHandle own, onSurvivor;
  Tween ownTween, survivorTween;
};

// Starts routines and tweens from OnDestroy: on itself (dying) and on a survivor.
class StartsOnDestroy : public Component {
 public:
  Looper* survivor = nullptr;
  StartedOnDestroy* out = nullptr;
  Routine Spin() {
    for (;;) co_await NextFrame();
  }

 protected:
  void OnDestroy() override {
    out->own = StartRoutine(Spin());
    out->ownTween = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(this);
    out->onSurvivor = survivor->StartRoutine(Spin());
    out->survivorTween = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(survivor);
  }
};

TEST(EngineOwnerIndex, WhatOnDestroyStartsDiesWithTheObjectUnlessAnotherOwnerHoldsIt) {
  Runtime rt;
  Owned survivor = Make("survivor");
  GameObject* plain = GameObject::Create("plain");  // never had a tween or a routine
  GameObject* g = GameObject::Create("dying");
  auto* s = g->AddComponent<StartsOnDestroy>();
  s->survivor = survivor.looper;
  StartedOnDestroy started;
  s->out = &started;
  rt.Step();
  Destroy(g);
  Destroy(plain);
  rt.Step();
  EXPECT_FALSE(started.own.IsRunning());
  EXPECT_FALSE(started.ownTween.IsActive());
  EXPECT_TRUE(started.onSurvivor.IsRunning());
  EXPECT_TRUE(started.survivorTween.IsActive());
  EXPECT_TRUE(survivor.looper->handle.IsRunning());
  // nothing stays filed under the dying object: all that is filed is the survivor's
  EXPECT_EQ(rt.routines().IndexedCount(), rt.routines().IndexedCount(survivor.go));
  EXPECT_EQ(rt.tweens().IndexedCount(), rt.tweens().IndexedCount(survivor.go) + rt.tweens().IndexedCount(survivor.looper));
  rt.Step();
  EXPECT_TRUE(started.onSurvivor.IsRunning());
  EXPECT_EQ(rt.routines().IndexedCount(survivor.go), 2u);
  Destroy(survivor.go);
  rt.Step();
  EXPECT_FALSE(started.onSurvivor.IsRunning());
  EXPECT_FALSE(started.survivorTween.IsActive());
  EXPECT_EQ(rt.routines().RunningCount(), 0u);
  EXPECT_EQ(rt.tweens().ActiveCount(), 0u);
}

// Adds a child with a routine and a tween while its parent dies: the child is
// freed with the parent without ever being destroyed itself.
class AddsChildOnDestroy : public Component {
 public:
  RoutineHandle* routine = nullptr;
  Tween* tween = nullptr;

 protected:
  void OnDestroy() override {
    GameObject* late = GameObject::Create("late", gameObject());
    auto* l = late->AddComponent<Looper>();
    *routine = l->StartRoutine(l->Loop());
    *tween = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(late);
  }
};

TEST(EngineOwnerIndex, AnOwnerFreedWithoutBeingDestroyedLeavesNothingFiled) {
  Runtime rt;
  RoutineHandle routine;
  Tween tween;
  GameObject* g = GameObject::Create("parent");
  auto* adds = g->AddComponent<AddsChildOnDestroy>();
  adds->routine = &routine;
  adds->tween = &tween;
  rt.Step();
  Destroy(g);
  rt.Step();
  EXPECT_FALSE(routine.IsRunning());
  rt.Step();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(rt.routines().IndexedCount(), 0u);
  EXPECT_EQ(rt.tweens().IndexedCount(), 0u);
}

TEST(EngineOwnerIndex, AKilledTargetsTweenRetargetedElsewhereDiesWithItsNewTarget) {
  Runtime rt;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* c = GameObject::Create("c");
  Tween onB = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(b);
  Tween moved = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(a);
  moved.SetTarget(c);  // leaves a's list
  EXPECT_EQ(Tweens::Kill(a), 0);
  EXPECT_TRUE(moved.IsActive());
  Tween killed = Tweens::Float(0, 1, 10.0f, [](float) {}).SetTarget(a);
  EXPECT_EQ(Tweens::Kill(a), 1);
  killed.SetTarget(c);  // a killed tween stays dead wherever it is filed
  rt.Step();
  EXPECT_TRUE(onB.IsActive());
  EXPECT_EQ(rt.tweens().IndexedCount(a), 0u);
  EXPECT_EQ(rt.tweens().IndexedCount(c), 1u);
  Destroy(c);
  rt.Step();
  EXPECT_FALSE(moved.IsActive());
  EXPECT_FALSE(killed.IsActive());
  EXPECT_TRUE(onB.IsActive());
  EXPECT_EQ(rt.tweens().IndexedCount(), 1u);  // onB's
}

}  // namespace
