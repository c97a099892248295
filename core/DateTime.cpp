/*
 * Does calendar arithmetic on a single 64-bit tick count. DateToTicks turns a date into ticks and
 * GetDate turns ticks back into a date, while the Add methods that take fractional amounts round
 * them to milliseconds and go through AddTicks. UTC and local conversion shift the count by the
 * device's offset and change the mark. Sums saturate at the 64-bit ends first, and the DateTime
 * constructor then clamps them to its own range, so an overflow cannot wrap to the opposite end of
 * the calendar.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cstdio>

#include "engine/WallClock.h"

namespace {
// Days before each month, indexed by month - 1. The thirteenth entry is the year's length, so
// table[month] is also valid for December.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr int64_t kMaxMillis = 315'537'897'600'000;  // 10000 years in milliseconds

int64_t DateToTicks(int year, int month, int day) {
  const int* table = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int64_t y = year - 1;
  // Adds the leap days of the completed years, then the days before this one. For 1970-01-01, y is
  // 1969: 718685 + 492 - 19 + 4 = 719162 days, which is UnixEpochTicks once multiplied out.
  int64_t days = y * 365 + y / 4 - y / 100 + y / 400 + table[month - 1] + day - 1;
  return days * TimeSpan::TicksPerDay;
}

int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT64_MAX : INT64_MIN;
  return r;
}

// Whole milliseconds of `value` units, halves away from zero, held in range.
int64_t UnitsToTicks(double value, int64_t millisPerUnit) {
  // The cast below truncates, so half a millisecond is added away from zero first: 1.5 becomes 2
  // and -1.5 becomes -2.
  double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
  // The negated comparison also catches NaN, which ends at the lower limit and never reaches the
  // integer cast. The limit in ticks is MaxTicks + 1, so it fits in 64 bits and still spans the
  // whole calendar.
  if (!(millis > -static_cast<double>(kMaxMillis))) return -kMaxMillis * TimeSpan::TicksPerMillisecond;
  if (!(millis < static_cast<double>(kMaxMillis))) return kMaxMillis * TimeSpan::TicksPerMillisecond;
  return static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond;
}

// Rounds toward negative infinity where plain division rounds toward zero. One tick before 1970
// must fall in Unix second -1, not 0. The divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int64_t UnixSecondsOf(int64_t ticks) { return FloorDiv(ticks - DateTime::UnixEpochTicks, TimeSpan::TicksPerSecond); }
}  // namespace

namespace {
// Spans beyond the 64-bit tick range are held at its ends.
int64_t ClampTicks(__int128 ticks) {
  if (ticks > INT64_MAX) return INT64_MAX;
  if (ticks < INT64_MIN) return INT64_MIN;
  return static_cast<int64_t>(ticks);
}
}  // namespace

// The sum is formed in 128 bits because INT_MAX hours is about 7.7e19 ticks, more than 64 bits can
// hold before clamping.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks_(ClampTicks((__int128(hours) * 3600 + __int128(minutes) * 60 + seconds) * TicksPerSecond)) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(ClampTicks(((__int128(days) * 86400 + __int128(hours) * 3600 + __int128(minutes) * 60 + seconds) * 1000 +
                         milliseconds) *
                        TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromDays(double days) { return TimeSpan(UnitsToTicks(days, 86'400'000)); }
TimeSpan TimeSpan::FromHours(double hours) { return TimeSpan(UnitsToTicks(hours, 3'600'000)); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return TimeSpan(UnitsToTicks(minutes, 60'000)); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return TimeSpan(UnitsToTicks(seconds, 1000)); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return TimeSpan(UnitsToTicks(milliseconds, 1)); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // The day is clamped last because its limit depends on the corrected year and month, and
  // DaysInMonth needs a month from 1 to 12 to index its table. 2023-02-31 becomes 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  int64_t time = ((int64_t(std::clamp(hour, 0, 23)) * 60 + std::clamp(minute, 0, 59)) * 60 + std::clamp(second, 0, 59)) *
                     TimeSpan::TicksPerSecond +
                 int64_t(std::clamp(millisecond, 0, 999)) * TimeSpan::TicksPerMillisecond;
  ticks_ = DateToTicks(year, month, day) + time;
}

DateTime DateTime::UtcNow() {
  // One microsecond is ten ticks.
  return DateTime(SaturatingAdd(UnixEpochTicks, engine::Clock::UtcNowMicros() * 10), DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return table[month] - table[month - 1];
}

void DateTime::GetDate(int& year, int& month, int& day) const {
  int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
  // Peels off cycles of 400, 100, 4 and 1 years, which hold 146097, 36524, 1461 and 365 days. The
  // order matters because each remainder feeds the next division.
  int y400 = n / 146097;
  n -= y400 * 146097;
  int y100 = n / 36524;
  // The last day of a 400-year cycle, such as 2000-12-31, leaves n = 146096, and 146096 / 36524 is
  // 4. It still belongs to the fourth century, index 3.
  if (y100 == 4) y100 = 3;
  n -= y100 * 36524;
  int y4 = n / 1461;
  n -= y4 * 1461;
  int y1 = n / 365;
  // Likewise 31 December of a leap year leaves 1460, which would otherwise count as a fifth year.
  if (y1 == 4) y1 = 3;
  year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
  n -= y1 * 365;
  const int* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  // The loop stops by month 12, since n is always below the year's length in table[12].
  int m = 1;
  while (n >= table[m]) ++m;
  month = m;
  day = n - table[m - 1] + 1;
}

int DateTime::Year() const { int y, m, d; GetDate(y, m, d); return y; }
int DateTime::Month() const { int y, m, d; GetDate(y, m, d); return m; }
int DateTime::Day() const { int y, m, d; GetDate(y, m, d); return d; }

DateTime DateTime::AddTicks(int64_t ticks) const { return DateTime(SaturatingAdd(ticks_, ticks), kind_); }
DateTime DateTime::AddDays(double days) const { return AddTicks(UnitsToTicks(days, 86'400'000)); }
DateTime DateTime::AddHours(double hours) const { return AddTicks(UnitsToTicks(hours, 3'600'000)); }
DateTime DateTime::AddMinutes(double minutes) const { return AddTicks(UnitsToTicks(minutes, 60'000)); }
DateTime DateTime::AddSeconds(double seconds) const { return AddTicks(UnitsToTicks(seconds, 1000)); }
DateTime DateTime::AddMilliseconds(double milliseconds) const { return AddTicks(UnitsToTicks(milliseconds, 1)); }

DateTime DateTime::AddMonths(int months) const {
  int y, m, d;
  GetDate(y, m, d);
  // Months are counted from zero so that year and month come from one division. January 2024 plus
  // 1 gives 24289, which is year 2024 with remainder 1, February; January 31 is then cut to the
  // 29th. Minus 1 gives 24287, December 2023.
  int64_t index = int64_t(y) * 12 + (m - 1) + months;
  int64_t year = FloorDiv(index, 12);
  int month = static_cast<int>(index - year * 12) + 1;
  if (year < 1) return DateTime(MinTicks, kind_);
  if (year > 9999) return DateTime(MaxTicks, kind_);
  int yy = static_cast<int>(year);
  d = std::min(d, DaysInMonth(yy, month));
  // The remainder carries the time of day over unchanged.
  return DateTime(DateToTicks(yy, month, d) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The offset belongs to the UTC moment; look it up once more from the first guess.
  int64_t localSeconds = UnixSecondsOf(ticks_);
  // The local reading is first looked up as though it were UTC. Near an offset change that can
  // find the wrong side, so only the second lookup is used for the result.
  int64_t guess = localSeconds - engine::Clock::LocalOffsetSeconds(localSeconds);
  int64_t offset = engine::Clock::LocalOffsetSeconds(guess);
  return DateTime(SaturatingAdd(ticks_, -offset * TimeSpan::TicksPerSecond), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  int64_t offset = engine::Clock::LocalOffsetSeconds(UnixSecondsOf(ticks_));
  return DateTime(SaturatingAdd(ticks_, offset * TimeSpan::TicksPerSecond), DateTimeKind::Local);
}

std::string DateTime::ToString() const {
  int y, m, d;
  GetDate(y, m, d);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, Hour(), Minute(), Second());
  std::string out(buf, static_cast<size_t>(n));
  int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
  if (fraction != 0) {
    // Seven digits match the 100 ns tick, so half a second prints as ".5000000".
    std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
    out += buf;
  }
  if (kind_ == DateTimeKind::Utc) out += " UTC";
  return out;
}
