// Date-times, Unix time conversions and the time operations of Helper.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"

namespace {

DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return DateTime(y, mo, d, h, mi, s, ms, DateTimeKind::Utc);
}

TEST(DateTimeValue, CalendarFields) {
  EXPECT_EQ(Utc(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
  // A tick is 100 ns, so a millisecond holds 10,000 ticks. The last tick of the year 9999
  // therefore lies 9,999 ticks after the start of its last millisecond.
  EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::MaxTicks);
  DateTime t = Utc(2024, 2, 29, 13, 45, 30, 250);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 2);
  EXPECT_EQ(t.Day(), 29);
  EXPECT_EQ(t.Hour(), 13);
  EXPECT_EQ(t.Minute(), 45);
  EXPECT_EQ(t.Second(), 30);
  EXPECT_EQ(t.Millisecond(), 250);
  EXPECT_EQ(Utc(1970, 1, 1).GetDayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(Utc(2025, 1, 6).GetDayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(Utc(2000, 12, 31).GetDayOfWeek(), DayOfWeek::Sunday);
  // The first day of the calendar, tick zero, is a Monday; weekday arithmetic that counts days
  // from there depends on it.
  EXPECT_EQ(DateTime(1, 1, 1).GetDayOfWeek(), DayOfWeek::Monday);
}

TEST(DateTimeValue, ArithmeticKeepsTheMark) {
  DateTime local(2025, 1, 31, 10, 0, 0, DateTimeKind::Local);
  // February 2025 has no 31st, so the day is cut back to the 28th and does not run over into
  // March. The time of day stays.
  EXPECT_EQ(local.AddMonths(1), DateTime(2025, 2, 28, 10, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(local.AddMonths(1).Kind(), DateTimeKind::Local);
  EXPECT_EQ(Utc(2024, 2, 29).AddYears(1), Utc(2025, 2, 28));
  EXPECT_EQ(Utc(2025, 3, 31).AddMonths(-1), Utc(2025, 2, 28));
  // Thirteen months back from January 2025 crosses two year boundaries, to December 2023. Month
  // arithmetic has to handle a negative remainder here.
  EXPECT_EQ(Utc(2025, 1, 15).AddMonths(-13), Utc(2023, 12, 15));
  EXPECT_EQ(local.Date().Kind(), DateTimeKind::Local);
  EXPECT_EQ(local.AddDays(0.5), DateTime(2025, 1, 31, 22, 0, 0, DateTimeKind::Local));
  // Added seconds are rounded to whole milliseconds: 1.0004 s counts as 1000 ms and 1.0005 s as
  // 1001 ms, which leaves 0 and 1 in the millisecond field.
  EXPECT_EQ(Utc(2025, 1, 1).AddSeconds(1.0004).Millisecond(), 0);
  EXPECT_EQ(Utc(2025, 1, 1).AddSeconds(1.0005).Millisecond(), 1);
  // The difference and comparison ignore the mark.
  DateTime utcSame(2025, 1, 31, 10, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ((local - utcSame).Ticks(), 0);
  EXPECT_TRUE(local == utcSame);
}

TEST(DateTimeValue, HeldToTheYearsOneTo9999) {
  EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue().AddSeconds(-1), DateTime::MinValue());
  // Going past the last month gives the largest value itself, not the 5th or the 31st of December
  // at midnight.
  EXPECT_EQ(Utc(9999, 12, 5).AddMonths(1), DateTime::MaxValue());
  // The seconds would overflow 64 bits when turned into ticks, so the range must be checked before
  // multiplying. Both ends give the nearest limit.
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampNormal(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampNormal(INT64_MIN), DateTime::MinValue());
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampMiliSeconds(INT64_MAX), DateTime::MaxValue());
}

TEST(DateTimeValue, LocalConversionUsesTheClockOffset) {
  // Fixes the current time and sets the local offset to seven hours ahead of UTC, so the result
  // does not depend on the machine's time zone.
  ScopedClock clock(1'700'000'000, 7 * 3600);
  DateTime utc = DateTime::UtcNow();
  DateTime local = DateTime::Now();
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_EQ((local - utc).TotalHours(), 7.0);
  EXPECT_EQ(local.ToUniversalTime(), utc);
  EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
  // A value already marked as UTC comes back unchanged; shifting it again would be seven hours
  // off.
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime(), local);
}

TEST(DateTimeValue, TimeSpanComponentsCarryTheSign) {
  // 90061.5 s is one day, one hour, one minute and 1.5 seconds. Every component of the negative
  // span is negative, so together they add up to the total.
  TimeSpan s = TimeSpan::FromSeconds(-90061.5);
  EXPECT_EQ(s.Days(), -1);
  EXPECT_EQ(s.Hours(), -1);
  EXPECT_EQ(s.Minutes(), -1);
  EXPECT_EQ(s.Seconds(), -1);
  EXPECT_EQ(s.Milliseconds(), -500);
  EXPECT_DOUBLE_EQ(s.TotalSeconds(), -90061.5);
  EXPECT_EQ(TimeSpan(1, 2, 3, 4).Ticks(), (86400LL + 7200 + 180 + 4) * TimeSpan::TicksPerSecond);
  // With four arguments the first is days, with three it is hours. Both products exceed 64-bit
  // ticks and stop at the limit of their own sign.
  EXPECT_EQ(TimeSpan(INT32_MAX, 0, 0, 0).Ticks(), INT64_MAX);
  EXPECT_EQ(TimeSpan(INT32_MIN, 0, 0).Ticks(), INT64_MIN);
}

TEST(DateTimeValue, ToStringForLogs) {
  EXPECT_EQ(Utc(2025, 3, 4, 5, 6, 7).ToString(), "2025-03-04 05:06:07 UTC");
  // A local value has no suffix. The fraction has seven digits, counted in ticks, so 120 ms is
  // 1200000; the whole second above is written without one.
  EXPECT_EQ(DateTime(2025, 3, 4, 5, 6, 7, 120, DateTimeKind::Local).ToString(), "2025-03-04 05:06:07.1200000");
}

// ---------------------------------------------------------------- boundaries

struct BoundaryCase {
  // Becomes part of the generated test name as well as the printed parameter, so it must be unique
  // within its suite and made of letters, digits or underscores.
  const char* name;
  DateTime input;
  DateTime expected;
};
// GoogleTest finds this overload through the parameter's namespace and prints the name; otherwise
// a failure would show the raw bytes of the struct.
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.name; }

class HelperNextWeek : public ::testing::TestWithParam<BoundaryCase> {};
TEST_P(HelperNextWeek, FirstMondayAfter) {
  EXPECT_EQ(Helper::NextWeek(GetParam().input), GetParam().expected) << Helper::NextWeek(GetParam().input).ToString();
}
// The result is the next Monday at midnight, strictly later than the input: a Monday at midnight
// moves on seven days, while the last second of Sunday moves on one second.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperNextWeek,
    ::testing::Values(BoundaryCase{"MondayMidnightGivesAWeekLater", Utc(2025, 1, 6), Utc(2025, 1, 13)},
                      BoundaryCase{"SundayLastSecondGivesNextDay", Utc(2025, 1, 5, 23, 59, 59), Utc(2025, 1, 6)},
                      BoundaryCase{"TuesdayGivesSixDaysLater", Utc(2025, 1, 7, 8), Utc(2025, 1, 13)},
                      BoundaryCase{"SaturdayGivesTwoDaysLater", Utc(2025, 1, 11, 12), Utc(2025, 1, 13)},
                      BoundaryCase{"AcrossTheYear", Utc(2025, 12, 31, 9), Utc(2026, 1, 5)}),
    [](const auto& info) { return std::string(info.param.name); });

class HelperNextMonth : public ::testing::TestWithParam<BoundaryCase> {};
TEST_P(HelperNextMonth, FirstOfNextMonth) { EXPECT_EQ(Helper::NextMonth(GetParam().input), GetParam().expected); }
// The day and time of the input are dropped before the month moves on, so 31 January at 18:00
// gives 1 February. The first of a month still moves on by a whole month.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperNextMonth,
    ::testing::Values(BoundaryCase{"EndOfJanuary", Utc(2025, 1, 31, 18), Utc(2025, 2, 1)},
                      BoundaryCase{"December", Utc(2025, 12, 15), Utc(2026, 1, 1)},
                      BoundaryCase{"FirstOfMonth", Utc(2025, 3, 1), Utc(2025, 4, 1)},
                      BoundaryCase{"LeapFebruary", Utc(2024, 2, 29, 23, 59, 59), Utc(2024, 3, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

class HelperNextDay : public ::testing::TestWithParam<BoundaryCase> {};
TEST_P(HelperNextDay, NextMidnight) { EXPECT_EQ(Helper::NextDay(GetParam().input), GetParam().expected); }
// Midnight belongs to the day it starts, so it gives the following midnight and not itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperNextDay,
    ::testing::Values(BoundaryCase{"LastMillisecond", Utc(2025, 1, 1, 23, 59, 59, 999), Utc(2025, 1, 2)},
                      BoundaryCase{"Midnight", Utc(2025, 1, 1), Utc(2025, 1, 2)},
                      BoundaryCase{"EndOfYear", Utc(2025, 12, 31, 12), Utc(2026, 1, 1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelperBoundaries, MarkIsKeptAndUtcMidnightIsTheSameEverywhere) {
  DateTime local(2025, 12, 15, 9, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(Helper::NextMonth(local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(Helper::NextWeek(local).Kind(), DateTimeKind::Local);
  EXPECT_EQ(Helper::NextDay(local).Kind(), DateTimeKind::Local);
  // For a UTC input the clock's offset must play no part: 1767225600 is 2026-01-01 00:00 UTC for
  // each of the four offsets.
  for (int offsetHours : {-8, 0, 7, 14}) {
    ScopedClock clock(1'765'800'000, offsetHours * 3600);
    DateTime next = Helper::NextMonth(Utc(2025, 12, 15));
    EXPECT_EQ(next.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(next), 1'767'225'600) << offsetHours;
  }
}

// ---------------------------------------------------------------- Unix time

TEST(DateTimeHelperUnix, Conversions) {
  ScopedClock clock(1'700'000'123, -5 * 3600);
  // Puts the clock 0.9 s into its second, so that rounding to nearest would give ...124 where the
  // tests expect ...123.
  clock->AdvanceMicros(900'000);
  EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(Utc(1970, 1, 1, 0, 0, 0, 900)), 0);
  EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(Utc(1969, 12, 31, 23, 59, 59, 100)), 0);  // toward zero
  EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTime::Now()), DateTimeHelper::ToUnixTimestamp(DateTime::UtcNow()));
  EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTime::UtcNow()), 1'700'000'123);
  // The Normal variant takes the date fields as they stand without converting to UTC, so a local
  // time comes out five hours lower at this offset. ToUnixTimestamp converts first and gives the
  // same for both kinds.
  EXPECT_EQ(DateTimeHelper::ToUnixTimestampNormal(DateTime::Now()), 1'700'000'123 - 5 * 3600);
  EXPECT_EQ(DateTimeHelper::ToUnixTimestampNormal(DateTime::UtcNow()), 1'700'000'123);
  EXPECT_EQ(DateTimeHelper::UnixTimestamp(Utc(2001, 1, 1)), 1'700'000'123);
  EXPECT_EQ(DateTimeHelper::UnixTimestamp(DateTime::MinValue()), 1'700'000'123);
}

TEST(DateTimeHelperUnix, Parses) {
  DateTime epoch = Helper::ParseDateTime(0);
  EXPECT_EQ(epoch, Utc(1970, 1, 1));
  EXPECT_EQ(epoch.Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestamp(1'767'225'600), Utc(2026, 1, 1));
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampNormal(-86400), Utc(1969, 12, 31));
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampMiliSeconds(1500), Utc(1970, 1, 1, 0, 0, 1, 500));
  // The offset is subtracted: seven hours before the epoch is 17:00 on the previous day, and an
  // offset of -5.5 lands at 05:30.
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampUTC(0, 7.0f), Utc(1969, 12, 31, 17));
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampUTC(0, -5.5f), Utc(1970, 1, 1, 5, 30));
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampUTC(0, 7.0f).Kind(), DateTimeKind::Utc);
  // to the nearest millisecond: 0.36 ms drops, 0.72 ms counts
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampUTC(0, 1e-7f), Utc(1970, 1, 1));
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampUTC(0, 2e-7f), Utc(1969, 12, 31, 23, 59, 59, 999));
  // 0.0001 h is 360 ms, and 360 ms before the epoch leaves 59.640 in the last second of 1969.
  EXPECT_EQ(DateTimeHelper::ParseUnixTimestampUTC(0, 0.0001f), Utc(1969, 12, 31, 23, 59, 59, 640));
  // Whole seconds survive the round trip on both sides of the epoch, up to the last second of the
  // year 9999.
  for (int64_t t : {int64_t(0), int64_t(1), int64_t(1'700'000'000), int64_t(-1), int64_t(253'402'300'799)})
    EXPECT_EQ(DateTimeHelper::ToUnixTimestamp(DateTimeHelper::ParseUnixTimestampNormal(t)), t);
}

// ---------------------------------------------------------------- countdowns

struct CountdownCase {
  int seconds;
  const char* text;
};
void PrintTo(const CountdownCase& c, std::ostream* os) { *os << c.seconds << " s"; }

class HelperTimeToString : public ::testing::TestWithParam<CountdownCase> {};
TEST_P(HelperTimeToString, Countdown) { EXPECT_EQ(Helper::TimeToString(GetParam().seconds), GetParam().text); }
// The text grows with the span: minutes and seconds below an hour, hours from 3600 s, days from
// 86400 s. The day field widens past two digits. For -7200 the short form has no hours field, so
// two hours show as 00:00.
INSTANTIATE_TEST_SUITE_P(Cases, HelperTimeToString,
                         ::testing::Values(CountdownCase{0, "00:00"}, CountdownCase{59, "00:59"},
                                           CountdownCase{3599, "59:59"}, CountdownCase{3600, "01:00:00"},
                                           CountdownCase{86399, "23:59:59"}, CountdownCase{86400, "01:00:00:00"},
                                           CountdownCase{90061, "01:01:01:01"},
                                           CountdownCase{100 * 86400, "100:00:00:00"},
                                           // negative spans: short form, components without sign
                                           CountdownCase{-90, "01:30"}, CountdownCase{-7200, "00:00"}));

TEST(HelperCountdown, FractionsAreDropped) {
  EXPECT_EQ(Helper::TimeToString(TimeSpan::FromSeconds(59.9)), "00:59");
  // The span is 23:59:59.999. Dropping the fraction keeps it below a day; rounding up would switch
  // to the form with days.
  EXPECT_EQ(Helper::TimeToString(Utc(2025, 1, 2) - Utc(2025, 1, 1, 0, 0, 0, 1)), "23:59:59");
}

TEST(HelperCountdown, ShortString) {
  // Below an hour the two fields are minutes and seconds; from an hour on they are hours and
  // minutes, so 2:30:59 gives 02:30.
  EXPECT_EQ(Helper::TimeToShortString(TimeSpan::FromSeconds(59 * 60 + 59.9)), "59:59");
  // The hours field leaves out whole days: 25 hours read 01:00, the same text as one hour.
  EXPECT_EQ(Helper::TimeToShortString(TimeSpan::FromHours(25)), "01:00");
  EXPECT_EQ(Helper::TimeToShortString(TimeSpan::FromSeconds(3600)), "01:00");
  EXPECT_EQ(Helper::TimeToShortString(TimeSpan(2, 30, 59)), "02:30");
  EXPECT_EQ(Helper::TimeToShortString(TimeSpan::FromSeconds(59)), "00:59");
}

}  // namespace
