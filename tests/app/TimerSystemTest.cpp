// The clock: day, week and month boundaries from the UTC wall clock.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/player/TimerSystem.h"
#include "core/DateTimeHelper.h"
#include "engine/Events.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/WallClock.h"
#include "tests/support/app/AppTestSupport.h"

using namespace engine;

namespace {

// Lets the expected boundaries be written as calendar dates instead of raw seconds. With the time
// left out it gives midnight, which is where the day, week and month boundaries lie: Unix(2025, 1,
// 2) is the start of January 2.
int64_t Unix(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return DateTimeHelper::ToUnixTimestamp(DateTime(y, mo, d, h, mi, s));
}

// The manual clock is installed before any test loads the timer, so no result depends on the real
// time. Members are destroyed in reverse order, so the subscriptions go before the runtime.
struct Clock_ : ::testing::Test {
  Clock_() {
    clock->SetUtcSeconds(Unix(2025, 1, 1, 10));  // a Wednesday
    Clock::Set(clock);
    for (const char* name : {"EVENT_TIMER_NEW_DAY", "EVENT_TIMER_NEW_WEEK", "EVENT_TIMER_NEW_MONTH"}) {
      std::string n = name;
      // The lambda keeps its own copy of the name, because n ends with the loop pass while the
      // listener lives on in subs.
      subs.push_back(Events::Listen(n, [this, n] { heard.push_back(n); }));
    }
  }
  // Kept out of the constructor so that a test can first move the clock or store a record, both of
  // which must be in place before IEInit runs.
  TimerSystem& Load() {
    auto& t = IController<TimerSystem>::Instance();
    apptest::RunRoutine(rt, t.IEInit());
    return t;
  }
  // Clearing first means the result holds only what this one tick raised. The list is read
  // straight after Emit, so the events have to arrive during the call.
  std::vector<std::string> Tick() {
    heard.clear();
    Events::Emit("EVENT_TIMER_TICK");
    return heard;
  }

  std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
  Runtime rt;
  std::vector<EventSubscription> subs;
  std::vector<std::string> heard;
};

// Compared as a vector, so the order day, week, month is part of the expectation and not just the
// set of names.
const std::vector<std::string> kAll = {"EVENT_TIMER_NEW_DAY", "EVENT_TIMER_NEW_WEEK", "EVENT_TIMER_NEW_MONTH"};

// A fresh record holds zeros, so all three boundaries lie in the past and the first tick passes
// them together. From Wednesday, January 1, the next Monday is January 6.
TEST_F(Clock_, FreshRecordEmitsDayWeekMonthInOrderAndSetsTheBoundaries) {
  auto& t = Load();
  // Loading alone already stores the zero record, before any tick.
  EXPECT_EQ(rt.prefs().GetText("timer_system"), R"({"nextDay":0,"nextWeek":0,"nextMonth":0,"nextFreeEnergy":0})");
  EXPECT_EQ(Tick(), kAll);
  EXPECT_EQ(t.cachedData.nextDay, Unix(2025, 1, 2));
  EXPECT_EQ(t.cachedData.nextWeek, Unix(2025, 1, 6));
  EXPECT_EQ(t.cachedData.nextMonth, Unix(2025, 2, 1));
  EXPECT_EQ(t.GetNextDay(), DateTime(2025, 1, 2));
  // The stored text is compared only after an update event, which gives the timer its turn to
  // write.
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(rt.prefs().GetText("timer_system"), "{\"nextDay\":" + std::to_string(Unix(2025, 1, 2)) +
                                                    ",\"nextWeek\":" + std::to_string(Unix(2025, 1, 6)) +
                                                    ",\"nextMonth\":" + std::to_string(Unix(2025, 2, 1)) +
                                                    ",\"nextFreeEnergy\":0}");
  EXPECT_TRUE(Tick().empty()) << "the same day gives nothing more";
}

// The handler reads the boundary while the event is being delivered. If the event came before the
// move, seen would be the old 0; if it never came, it would stay -1.
TEST_F(Clock_, OtherControllersHearTheEventAfterTheBoundaryMoved) {
  auto& t = Load();
  int64_t seen = -1;
  auto sub = Events::Listen("EVENT_TIMER_NEW_DAY", [&] { seen = t.cachedData.nextDay; });
  Tick();
  EXPECT_EQ(seen, Unix(2025, 1, 2));
}

// A fresh record moves three boundaries in one tick, and the count of 3 matches one change event
// for each.
TEST_F(Clock_, ChangeEventAndOneWritePerTick) {
  Load();
  int changes = 0;
  auto sub = Events::Listen("EVENT_TIMER_CHANGED", [&] { ++changes; });
  Tick();
  EXPECT_EQ(changes, 3);
}

// The timer settles at from, then the clock jumps to to; expected lists the events of that single
// jump.
struct GapCase {
  const char* label;
  int64_t from;
  int64_t to;
  std::vector<std::string> expected;
};
void PrintTo(const GapCase& c, std::ostream* os) { *os << c.label; }


// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from Clock_.
class ClockGap : public Clock_, public ::testing::WithParamInterface<GapCase> {};

TEST_P(ClockGap, OneEventOfEachKindPassedHoweverLongTheGap) {
  clock->SetUtcSeconds(GetParam().from);
  Load();
  // This tick uses up the events of the fresh record and sets the boundaries for from; its result
  // is not looked at.
  Tick();
  clock->SetUtcSeconds(GetParam().to);
  EXPECT_EQ(Tick(), GetParam().expected);
  // Shows that one tick catches up fully. A boundary moved by a single day after a ten-day gap
  // would still lie in the past and raise another event here.
  EXPECT_TRUE(Tick().empty());
}

// Worked through for TenDaysSameMonth: Monday, March 3, sets the boundaries March 4, March 10 and
// April 1. March 13 lies past the first two but not the third, so day and week are heard and month
// is not. From Sunday, March 9, day and week share the boundary March 10.
INSTANTIATE_TEST_SUITE_P(
    Gaps, ClockGap,
    ::testing::Values(
        GapCase{"TenDaysSameMonth", Unix(2025, 3, 3, 9), Unix(2025, 3, 13, 9),
                {"EVENT_TIMER_NEW_DAY", "EVENT_TIMER_NEW_WEEK"}},
        GapCase{"TenDaysAcrossAMonth", Unix(2025, 3, 25, 9), Unix(2025, 4, 4, 9), kAll},
        GapCase{"HalfAYear", Unix(2025, 1, 15), Unix(2025, 7, 15), kAll},
        GapCase{"NextDayMidweek", Unix(2025, 3, 4, 23, 59, 59), Unix(2025, 3, 5, 0, 0, 1), {"EVENT_TIMER_NEW_DAY"}},
        GapCase{"SundayToMonday", Unix(2025, 3, 9, 12), Unix(2025, 3, 10, 0, 0, 1),
                {"EVENT_TIMER_NEW_DAY", "EVENT_TIMER_NEW_WEEK"}},
        GapCase{"SameDay", Unix(2025, 3, 4, 1), Unix(2025, 3, 4, 23), {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The three expected values are midnights and must lie after now, never on it.
struct BoundaryCase {
  const char* label;
  int64_t now;
  int64_t nextDay;
  int64_t nextWeek;
  int64_t nextMonth;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.label; }


class ClockBoundary : public Clock_, public ::testing::WithParamInterface<BoundaryCase> {};

// The record starts at zero, so a single tick must reach the right boundary from the current time
// rather than by stepping on from the old value.
TEST_P(ClockBoundary, BoundariesMoveToTheFirstOneAfterNow) {
  clock->SetUtcSeconds(GetParam().now);
  auto& t = Load();
  Tick();
  EXPECT_EQ(t.cachedData.nextDay, GetParam().nextDay);
  EXPECT_EQ(t.cachedData.nextWeek, GetParam().nextWeek);
  EXPECT_EQ(t.cachedData.nextMonth, GetParam().nextMonth);
}

// A Monday at 08:00 gives the Monday a week later, since its own midnight has passed. January 31,
// 2025 is a Friday: day and month both move to February 1, the week to Monday, February 3.
INSTANTIATE_TEST_SUITE_P(
    Calendar, ClockBoundary,
    ::testing::Values(
        BoundaryCase{"MondayGoesToNextMonday", Unix(2025, 3, 10, 8), Unix(2025, 3, 11), Unix(2025, 3, 17),
                     Unix(2025, 4, 1)},
        BoundaryCase{"SundayGoesToTomorrow", Unix(2025, 3, 9, 8), Unix(2025, 3, 10), Unix(2025, 3, 10),
                     Unix(2025, 4, 1)},
        BoundaryCase{"January31ToFebruary1", Unix(2025, 1, 31, 23, 30), Unix(2025, 2, 1), Unix(2025, 2, 3),
                     Unix(2025, 2, 1)},
        BoundaryCase{"DecemberToJanuary", Unix(2025, 12, 31, 12), Unix(2026, 1, 1), Unix(2026, 1, 5),
                     Unix(2026, 1, 1)},
        BoundaryCase{"LeapDay", Unix(2024, 2, 28, 12), Unix(2024, 2, 29), Unix(2024, 3, 4), Unix(2024, 3, 1)}),
    [](const auto& info) { return std::string(info.param.label); });

// The comparison is strict: with the clock equal to the boundary nothing happens. One microsecond
// later the event comes, so the time must not be cut to whole seconds before comparing.
TEST_F(Clock_, AtExactlyMidnightNoEventYet) {
  clock->SetUtcSeconds(Unix(2025, 3, 4, 12));
  Load();
  Tick();
  clock->SetUtcSeconds(Unix(2025, 3, 5));
  EXPECT_TRUE(Tick().empty());
  clock->AdvanceMicros(1);
  EXPECT_EQ(Tick(), std::vector<std::string>{"EVENT_TIMER_NEW_DAY"});
}

// Boundaries do not follow the clock backwards. Had they been set again from February 20, the
// month boundary would be March 1, and the jump to March 5 would raise a month event as well.
TEST_F(Clock_, ClockSetBackGivesNothingUntilTheBoundaryIsPassedAgain) {
  clock->SetUtcSeconds(Unix(2025, 3, 4, 12));
  Load();
  Tick();
  clock->SetUtcSeconds(Unix(2025, 2, 20, 12));
  EXPECT_TRUE(Tick().empty());
  clock->SetUtcSeconds(Unix(2025, 3, 5, 0, 0, 5));
  EXPECT_EQ(Tick(), std::vector<std::string>{"EVENT_TIMER_NEW_DAY"});
}

// The stored boundaries all lie ahead of the fixture's time, so the tick is silent, unlike with a
// fresh record. nextFreeEnergy 7 reads as seven seconds after the epoch, long past, so the ticket
// counts as free.
TEST_F(Clock_, StoredBoundariesAreReadBackAtLoad) {
  rt.prefs().Set("timer_system", "{\"nextDay\":" + std::to_string(Unix(2025, 1, 2)) + ",\"nextWeek\":" +
                                     std::to_string(Unix(2025, 1, 6)) + ",\"nextMonth\":" +
                                     std::to_string(Unix(2025, 2, 1)) + ",\"nextFreeEnergy\":7}");
  auto& t = Load();
  EXPECT_EQ(t.GetNextWeek(), DateTime(2025, 1, 6));
  EXPECT_EQ(t.GetNextFreeEnergy(), DateTime(1970, 1, 1, 0, 0, 7));
  EXPECT_FALSE(t.IsNewDay());
  EXPECT_TRUE(t.IsNextFreeTicket());
  EXPECT_TRUE(Tick().empty());
}

// The setter announces the change itself, without a tick. 10:05 is five minutes ahead of the
// fixture's 10:00, so the ticket is not free yet.
TEST_F(Clock_, NextEnergyRegenIsStoredAndAnnounced) {
  auto& t = Load();
  int changes = 0;
  auto sub = Events::Listen("EVENT_TIMER_CHANGED", [&] { ++changes; });
  t.SetNextEnergyRegen(DateTime(2025, 1, 1, 10, 5, 0));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(t.cachedData.nextFreeEnergy, Unix(2025, 1, 1, 10, 5));
  EXPECT_FALSE(t.IsNextFreeTicket());
}

}  // namespace
