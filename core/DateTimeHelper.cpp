/*
 * Converts between DateTime and Unix time by measuring the distance from DateTime::UnixEpoch.
 * Outgoing conversions subtract the epoch and drop the fraction; incoming ones scale the count to
 * ticks, saturating where the product would overflow, and leave AddTicks to hold the result within
 * the calendar.
 */
#include "core/DateTimeHelper.h"

namespace {
// Whole seconds of a span, computed as the span's total seconds in double
// precision and truncated toward zero.
int64_t TruncatedSeconds(TimeSpan span) { return static_cast<int64_t>(span.TotalSeconds()); }

int64_t SecondsToTicks(int64_t seconds) {
  // Counts beyond 922337203685 seconds would overflow when multiplied, so they are caught before
  // the product is formed.
  constexpr int64_t limit = INT64_MAX / TimeSpan::TicksPerSecond;
  if (seconds > limit) return INT64_MAX;
  if (seconds < -limit) return INT64_MIN;
  return seconds * TimeSpan::TicksPerSecond;
}
}  // namespace

int64_t DateTimeHelper::ToUnixTimestamp(const DateTime& value) {
  return TruncatedSeconds(value.ToUniversalTime() - DateTime::UnixEpoch());
}

int64_t DateTimeHelper::UnixTimestamp(const DateTime&) {
  return TruncatedSeconds(DateTime::UtcNow() - DateTime::UnixEpoch());
}

DateTime DateTimeHelper::ParseUnixTimestamp(int64_t timestamp) { return ParseUnixTimestampNormal(timestamp); }

DateTime DateTimeHelper::ParseUnixTimestampNormal(int64_t timestamp) {
  return DateTime::UnixEpoch().AddTicks(SecondsToTicks(timestamp));
}

DateTime DateTimeHelper::ParseUnixTimestampUTC(int64_t timestamp, float timezone) {
  // A positive zone moves the result back: timestamp 0 with zone 7 gives 1969-12-31 17:00:00.
  return ParseUnixTimestampNormal(timestamp).AddHours(-static_cast<double>(timezone));
}

DateTime DateTimeHelper::ParseUnixTimestampMiliSeconds(int64_t timestamp) {
  constexpr int64_t limit = INT64_MAX / TimeSpan::TicksPerMillisecond;
  int64_t ticks = timestamp > limit ? INT64_MAX
                  : timestamp < -limit ? INT64_MIN
                                       : timestamp * TimeSpan::TicksPerMillisecond;
  return DateTime::UnixEpoch().AddTicks(ticks);
}

int64_t DateTimeHelper::ToUnixTimestampNormal(const DateTime& value) {
  // At UTC+7, a local 1970-01-01 07:00 gives 25200 here but 0 from ToUnixTimestamp.
  return TruncatedSeconds(value - DateTime::UnixEpoch());
}
