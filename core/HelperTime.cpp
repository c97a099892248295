// The time operations of Helper: next day, week and month boundaries and
// countdown texts.
#include <cstdio>
#include <cstdlib>

#include "core/DateTimeHelper.h"
#include "core/Helper.h"

namespace Helper {

namespace {
// At least two digits.
std::string Two(long long v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld", v);
  return buf;
}
}  // namespace

DateTime NextDay(const DateTime& dateTime) { return dateTime.Date().AddDays(1); }

DateTime NextWeek(const DateTime& dateTime) {
  int d = static_cast<int>(dateTime.GetDayOfWeek());
  int n = (8 - d) % 7;
  if (n == 0) n = 7;
  return dateTime.Date().AddDays(n);
}

DateTime NextMonth(const DateTime& dateTime) {
  DateTime next = dateTime.AddMonths(1);
  return DateTime(next.Year(), next.Month(), 1, 0, 0, 0, 0, dateTime.Kind());
}

DateTime ParseDateTime(int64_t date) { return DateTimeHelper::ParseUnixTimestampNormal(date); }

std::string TimeToString(int totalSeconds) { return TimeToString(TimeSpan::FromSeconds(totalSeconds)); }

// The form is chosen on the signed totals; the components are written without sign.
std::string TimeToString(TimeSpan ts) {
  const long long days = std::llabs(ts.Days()), hours = std::llabs(ts.Hours()), minutes = std::llabs(ts.Minutes()),
                  seconds = std::llabs(ts.Seconds());
  if (ts.TotalDays() >= 1.0) return Two(days) + ":" + Two(hours) + ":" + Two(minutes) + ":" + Two(seconds);
  if (ts.TotalHours() >= 1.0) return Two(hours) + ":" + Two(minutes) + ":" + Two(seconds);
  return Two(minutes) + ":" + Two(seconds);
}

std::string TimeToShortString(TimeSpan ts) {
  const long long hours = std::llabs(ts.Hours()), minutes = std::llabs(ts.Minutes()),
                  seconds = std::llabs(ts.Seconds());
  if (ts.TotalHours() >= 1.0) return Two(hours) + ":" + Two(minutes);
  return Two(minutes) + ":" + Two(seconds);
}

}  // namespace Helper
