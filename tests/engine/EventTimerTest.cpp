/*
 * Checks events and timers against a live Runtime, which each test creates first and which the
 * static Events, Timers and Time calls then work on. Events run their handlers at once, inside
 * Emit; timers move on when StepFrames advances time by the fixed step given in the options.
 */
#include <gtest/gtest.h>

#include "engine/Events.h"
#include "engine/Runtime.h"
#include "engine/Timers.h"

using namespace engine;

namespace {

TEST(EngineEvents, OrderDataAndNestedEmits) {
  Runtime rt;
  std::vector<std::string> log;
  Events::Subscribe("A", [&](const EventData& d) { log.push_back("a1:" + std::to_string(EventValue<int>(d))); });
  Events::Subscribe("A", [&] {
    log.push_back("a2");
    Events::Emit("B");
  });
  Events::Subscribe("A", [&] { log.push_back("a3"); });  // still runs after the nested emit
  Events::Subscribe("B", [&] { log.push_back("b"); });
  Events::Emit("A", 7);
  EXPECT_EQ(log, (std::vector<std::string>{"a1:7", "a2", "b", "a3"}));
  log.clear();
  const std::string name = "A";  // (the names of events are read, not copied)
  Events::Emit(name, 8);
  EXPECT_EQ(log, (std::vector<std::string>{"a1:8", "a2", "b", "a3"}));
}

TEST(EngineEvents, UnsubscribeAndSubscribeDuringEmit) {
  Runtime rt;
  std::vector<std::string> log;
  // Captured by reference below, because the id is known only once the second handler is
  // subscribed.
  EventBus::Id second = 0;
  Events::Subscribe("E", [&] {
    log.push_back("first");
    Events::Unsubscribe("E", second);  // removed before it runs: skipped
    // A handler added during an emit waits for the next one, so late is missing from the first
    // log.
    Events::Subscribe("E", [&] { log.push_back("late"); });
  });
  second = Events::Subscribe("E", [&] { log.push_back("second"); });
  Events::Emit("E");
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  log.clear();
  Events::Emit("E");
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EngineEvents, SubscriptionObjectsUnsubscribeOnDestruction) {
  Runtime rt;
  int n = 0;
  {
    EventSubscription s = Events::Listen("X", [&] { ++n; });
    Events::Emit("X");
  }
  Events::Emit("X");
  EXPECT_EQ(n, 1);
  EXPECT_EQ(rt.events().HandlerCount("X"), 0u);
}

TEST(EngineTimers, IntervalsOnGameAndRealTime) {
  Runtime rt{RuntimeOptions{0.25f}};
  int game = 0, real = 0, once = 0;
  auto g = Timers::Interval(1.0f, [&] { ++game; });
  // The returned handle is dropped here, which does not stop the timer.
  Timers::Interval(1.0f, [&] { ++real; }, TimeKind::Real);
  Timers::After(0.5f, [&] { ++once; });
  rt.StepFrames(4);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);
  EXPECT_EQ(once, 1);
  Time::SetTimeScale(0.0f);
  rt.StepFrames(8);
  EXPECT_EQ(game, 1);
  // Eight frames of 0.25 s are 2 s of real time, so real goes from 1 to 3 while game time stands
  // still.
  EXPECT_EQ(real, 3);
  Time::SetTimeScale(1.0f);
  g.Dispose();
  rt.StepFrames(8);
  EXPECT_EQ(game, 1);
  EXPECT_EQ(once, 1);
}

TEST(EngineTimers, OwnedTimerStopsWithItsObject) {
  Runtime rt{RuntimeOptions{0.5f, 1.0f}};
  int n = 0;
  auto* go = GameObject::Create("owner");
  // Two steps of 0.5 s fire it twice; destroying the owner ends it.
  Timers::Interval(0.5f, [&] { ++n; }, TimeKind::Game, go);
  rt.StepFrames(2);
  DestroyImmediate(go);
  rt.StepFrames(2);
  EXPECT_EQ(n, 2);
}

}  // namespace
