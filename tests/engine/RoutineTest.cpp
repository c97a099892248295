/*
 * Checks how routines are run, stopped and freed. Tests start coroutines on components, step the
 * runtime and compare counters, frame numbers or a log of destroyed locals. StartRoutine runs a
 * body to its first wait at once, so effects before that wait show without a step. The first group
 * looks at waits and stopping; the second uses locals whose destructors leave a trace, or start
 * new routines, to see when and in what order frames go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// The routines leave traces for the tests: marks takes the frame number after a wait, steps shows
// how far a body got, and flag is the condition the tests switch from outside.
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
  Routine CountsFrames() {
    co_await WaitFrames(3);
    marks.push_back(Time::frameCount());
    co_await WaitFrames(0);  // still a frame
    marks.push_back(Time::frameCount());
    auto busy = [this] { return !flag; };
    co_await WaitWhile(busy);
    marks.push_back(Time::frameCount());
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
  // Declared before host, since members are initialised in order and the runtime should exist when
  // the object is created.
  Runtime rt;  // 1/60 s per frame
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

TEST_F(EngineRoutine, RunsSynchronouslyToFirstWait) {
  host->StartRoutine(host->Waits(0.5f, 0.5f));
  EXPECT_EQ(host->steps, 1);
}

// The game wait of 0.1 s makes no headway at scale 0, then needs 6 frames, so it ends in frame 36.
// The real-time wait only starts there, which is why steps is 2 and not 3.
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

// Frame 1 ends the zero game wait. The real wait of 0.1 s begins there and takes 6 frames although
// game time is frozen, so it ends in frame 7.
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

// The three-frame wait ends in frame 3 and the zero wait in frame 4. Frame 5 still finds flag
// false; it is set afterwards, so the condition lets go in frame 6.
TEST_F(EngineRoutine, FrameWaitsCountFramesAndLastAtLeastOne) {
  host->StartRoutine(host->CountsFrames());
  rt.StepFrames(5);
  host->flag = true;
  rt.StepFrames(2);
  EXPECT_EQ(host->marks, (std::vector<long long>{3, 4, 6}));
}

// Starting Outer runs Inner to its wait, giving 10. The next frame finishes Inner and carries on
// in Outer without a further frame: 10 + 10 + 1 = 21. Outer then holds until flag is set, and adds
// 100.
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

// The body is not entered at all, so steps stays 0; on an active object it would have reached 1
// before StartRoutine returned.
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

// ---- frames of stopped routines ----------------------------------------------

class Keeper;
// The components alive now (a local's destructor asks without touching one).
std::vector<const Keeper*> g_liveKeepers;
// Compares addresses only and doesn't look into the component, so it can be asked about one
// already destroyed.
bool Alive(const Keeper* k) { return std::find(g_liveKeepers.begin(), g_liveKeepers.end(), k) != g_liveKeepers.end(); }

// A routine's local: notes when it goes, and whether its component was gone by then.
struct Noted {
  std::vector<std::string>* log;
  std::string name;
  const Keeper* owner;
  ~Noted() { log->push_back(name + (Alive(owner) ? "" : " (after its component)")); }
};

// Counts the live copies (a routine's parameter lives in its frame).
struct Counted {
  static int live;
  Counted() { ++live; }
  Counted(const Counted&) { ++live; }
  ~Counted() { --live; }
};
int Counted::live = 0;

class Keeper;
// Starts a counting routine on `other` when it goes.
struct StartsOnExit {
  Keeper* other;
  ~StartsOnExit();
};

// Constructor and destructor keep the list of live components current. Together with the Noted
// locals this lets the log show both the order in which frames go and whether the component was
// still there.
class Keeper : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  int count = 0;
  Keeper() { g_liveKeepers.push_back(this); }
  ~Keeper() override { std::erase(g_liveKeepers, this); }

  // Nested `depth` deep, the innermost waiting for ever.
  Routine Deep(int depth) {
    Noted n{log, "depth" + std::to_string(depth), this};
    // Levels above 1 stay here, since the level below never returns; only depth 1 gets to the
    // loop.
    if (depth > 1) co_await Deep(depth - 1);
    for (;;) co_await NextFrame();
  }
  Routine Short(int i) {
    Noted n{log, "short" + std::to_string(i), this};
    co_await NextFrame();
  }
  // Runs three nested routines to their end, then waits for ever.
  Routine Repeats() {
    Noted n{log, "repeats", this};
    for (int i = 0; i < 3; ++i) co_await Short(i);
    for (;;) co_await NextFrame();
  }
  Routine StopsAfterAFrame(RoutineHandle h) {
    co_await NextFrame();
    h.Stop();
    for (;;) co_await NextFrame();
  }
  // Destroys its own object at once from inside; `this` is not touched after.
  Routine DestroysItself() {
    Noted n{log, "self", this};
    co_await NextFrame();
    // Copied out first, because the component and its log member are gone after DestroyImmediate,
    // while the frame holding this pointer is still running.
    std::vector<std::string>* notes = n.log;
    DestroyImmediate(gameObject());
    notes->push_back("after destroy");
    co_await NextFrame();
    notes->push_back("never");
  }
  static Routine TakesCounted(Counted) { co_return; }
  Routine LoopsOverNested() {
    for (;;) {
      co_await TakesCounted(Counted{});
      co_await NextFrame();
    }
  }
  Routine Counts() {
    for (;;) {
      ++count;
      co_await NextFrame();
    }
  }
  Routine StartsWhenFreed(Keeper* other) {
    StartsOnExit s{other};
    for (;;) co_await NextFrame();
  }
  // Waits on a condition that holds the last reference to a StartsOnExit.
  Routine WaitsOnACapture(Keeper* other) {
    std::shared_ptr<StartsOnExit> s(new StartsOnExit{other});
    WaitUntil never([s] { return false; });  // (named: GCC 12 destroys a lambda made in a co_await's operand twice)
    co_await never;
  }
  Routine DestroysItselfAndThrows() {
    Noted n{log, "thrower", this};
    co_await NextFrame();
    DestroyImmediate(gameObject());
    throw std::runtime_error("after destroy");
  }
};

// Defined here because the body needs the complete Keeper. It lets the freeing of one routine
// start another while the scheduler is at work.
StartsOnExit::~StartsOnExit() { other->StartRoutine(other->Counts()); }

struct EngineRoutineFrames : EngineRoutine {
  std::vector<std::string> log;
  Keeper* Make(const char* name) {
    auto* k = GameObject::Create(name)->AddComponent<Keeper>();
    k->log = &log;
    return k;
  }
};

// Either way of destroying must log the same six entries: tasks in the order they were started,
// and within Deep(4) the innermost frame first. No entry carries the suffix for a missing
// component, so the frames go before it does.
TEST_F(EngineRoutineFrames, AStoppedRoutinesLocalsGoWithItsObjectInnermostFirstWhileItsComponentLives) {
  for (bool immediate : {false, true}) {
    SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
    log.clear();
    Keeper* k = Make("keeper");
    RoutineHandle deep = k->StartRoutine(k->Deep(4));  // deeper than the task keeps in itself
    RoutineHandle repeats = k->StartRoutine(k->Repeats());
    RoutineHandle flat = k->StartRoutine(k->Deep(1));
    rt.StepFrames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"short0", "short1", "short2"}));
    log.clear();
    if (immediate) {
      DestroyImmediate(k->gameObject());
    } else {
      Destroy(k->gameObject());
      // Destroy only requests the removal; frames and routines stay until the next Step.
      EXPECT_TRUE(log.empty());
      EXPECT_TRUE(deep.IsRunning());
      rt.Step();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"depth1", "depth2", "depth3", "depth4", "repeats", "depth1"}));
    EXPECT_FALSE(deep.IsRunning() || repeats.IsRunning() || flat.IsRunning());
    rt.Step();
    EXPECT_EQ(log.size(), 6u);
    EXPECT_EQ(rt.routines().IndexedCount(), 0u);
  }
}

TEST_F(EngineRoutineFrames, ARoutineThatDestroysItsOwnObjectAtOnceGoesOnToItsNextWaitAndEnds) {
  Keeper* k = Make("keeper");
  RoutineHandle self = k->StartRoutine(k->DestroysItself());
  RoutineHandle other = k->StartRoutine(k->Deep(2));
  rt.Step();
  // the other routine's frames went at once; the running one's went after the resume pass
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0], "depth1");
  EXPECT_EQ(log[1], "depth2");
  EXPECT_EQ(log[2], "after destroy");
  // Only the start is compared, since the frame may outlive the component and Noted then adds its
  // suffix.
  EXPECT_EQ(log[3].rfind("self", 0), 0u);
  EXPECT_FALSE(self.IsRunning() || other.IsRunning());
  rt.StepFrames(2);
  EXPECT_EQ(log.size(), 4u);
}

// An exception must not keep the task from being cleaned up: its local is logged by the time Step
// has thrown, and the next step throws nothing and finds no routine left.
TEST_F(EngineRoutineFrames, ARoutineThatDestroysItsOwnObjectAndThrowsIsRethrownAndFreed) {
  Keeper* k = Make("keeper");
  RoutineHandle thrower = k->StartRoutine(k->DestroysItselfAndThrows());
  EXPECT_THROW(rt.Step(), std::runtime_error);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].rfind("thrower", 0), 0u);
  EXPECT_FALSE(thrower.IsRunning());
  rt.Step();
  EXPECT_EQ(rt.routines().IndexedCount(), 0u);
  EXPECT_EQ(rt.routines().RunningCount(), 0u);
}

TEST_F(EngineRoutineFrames, ADestroyedComponentsRoutinesGoAtOnceAndItsObjectsOthersRunOn) {
  Keeper* k = Make("keeper");
  Host* neighbour = k->gameObject()->AddComponent<Host>();
  RoutineHandle gone = k->StartRoutine(k->Deep(2));
  RoutineHandle kept = neighbour->StartRoutine(neighbour->Forever());
  rt.Step();
  // Only the component goes; its object and the neighbour stay. The neighbour counts 1 at the
  // start and 1 in each of three frames, hence 4.
  Destroy(k);
  rt.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"depth1", "depth2"}));
  EXPECT_FALSE(gone.IsRunning());
  EXPECT_TRUE(kept.IsRunning());
  rt.Step();
  EXPECT_EQ(neighbour->steps, 4);
}

// The stopped routine has already had its turn in this pass, yet its frame goes before Step
// returns. The one index entry left is the routine that did the stopping.
TEST_F(EngineRoutineFrames, ARoutineStoppedByAnotherInThePassIsFreedInThatFrame) {
  Keeper* k = Make("keeper");
  RoutineHandle stopped = k->StartRoutine(k->Deep(1));  // resumed before the one that stops it
  k->StartRoutine(k->StopsAfterAFrame(stopped));
  rt.Step();
  EXPECT_FALSE(stopped.IsRunning());
  EXPECT_EQ(log, (std::vector<std::string>{"depth1"}));
  EXPECT_EQ(rt.routines().IndexedCount(k->gameObject()), 1u);
}

// Frame 2 destroys the object only at its end, after the waiter has had its turn, so the waiter
// resumes in frame 3.
TEST_F(EngineRoutineFrames, ARoutineWaitingForOneOfADestroyedObjectResumesNextFrame) {
  Keeper* k = Make("keeper");
  RoutineHandle waited = k->StartRoutine(k->Deep(1));
  host->StartRoutine(host->WaitOther(waited));
  rt.Step();
  Destroy(k->gameObject());
  rt.Step();  // destroyed at this frame's end
  EXPECT_TRUE(host->marks.empty());
  rt.Step();
  EXPECT_EQ(host->marks, (std::vector<long long>{3}));
}

// Eleven nested calls are made, one at the start and one per frame, and each call's parameter must
// be destroyed with its frame.
TEST_F(EngineRoutineFrames, ANestedRoutinesFrameGoesWhenItEnds) {
  Keeper* k = Make("keeper");
  RoutineHandle loop = k->StartRoutine(k->LoopsOverNested());
  rt.StepFrames(10);
  EXPECT_TRUE(loop.IsRunning());
  EXPECT_EQ(Counted::live, 0);  // not one kept per nested call until the loop ends
}

// The new routine runs to its first wait during the freeing, giving a count of 1, and three frames
// bring it to 4. Were it lost from the list being collected, the count would stay at 1.
TEST_F(EngineRoutineFrames, ARoutineStartedWhileTheCollectionFreesAFrameRuns) {
  Keeper* k = Make("keeper");
  Keeper* other = Make("other");
  RoutineHandle h = k->StartRoutine(k->StartsWhenFreed(other));
  rt.Step();
  h.Stop();
  rt.Step();  // freed at this frame's end: the local starts the counting routine
  ASSERT_EQ(other->count, 1);
  rt.StepFrames(3);
  EXPECT_EQ(other->count, 4);
}

// An expired task is gone, not merely stopped. Once a's removal has shifted the others, destroying
// c, e and b in turn must still find the right tasks, while d goes on counting and is the one left
// in both counts.
TEST_F(EngineRoutineFrames, ADestroyedObjectsTasksAreFreedInTheDestroyPassWhereverTheyStandInTheList) {
  std::vector<Keeper*> keepers;
  std::vector<RoutineHandle> handles;
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    keepers.push_back(Make(name));
    handles.push_back(keepers.back()->StartRoutine(keepers.back()->Counts()));
  }
  rt.Step();
  handles[0].Stop();
  rt.Step();  // the collection moves the others up the list
  EXPECT_TRUE(handles[0].task().expired());
  DestroyImmediate(keepers[2]->gameObject());
  EXPECT_TRUE(handles[2].task().expired());  // freed at once, not at the next collection
  Destroy(keepers[4]->gameObject());
  rt.Step();
  EXPECT_TRUE(handles[4].task().expired());
  DestroyImmediate(keepers[1]->gameObject());
  EXPECT_TRUE(handles[1].task().expired());
  const int before = keepers[3]->count;
  rt.StepFrames(2);
  EXPECT_EQ(keepers[3]->count, before + 2);
  EXPECT_EQ(rt.routines().RunningCount(), 1u);  // d's
  EXPECT_EQ(rt.routines().IndexedCount(), 1u);
}

// Here the wait condition, not a frame's local, triggers the start, so it comes while the task
// itself is being destroyed. The routine added at that moment must still be resumed: 1 at once,
// then one per frame up to 4.
TEST_F(EngineRoutineFrames, ARoutineStartedWhileADestroyedObjectsTaskIsFreedRuns) {
  Keeper* k = Make("keeper");
  Keeper* other = Make("other");
  RoutineHandle h = k->StartRoutine(k->WaitsOnACapture(other));
  rt.Step();
  DestroyImmediate(k->gameObject());  // the task's condition goes last, with the task
  EXPECT_TRUE(h.task().expired());
  ASSERT_EQ(other->count, 1);
  rt.StepFrames(3);
  EXPECT_EQ(other->count, 4);
}

}  // namespace
