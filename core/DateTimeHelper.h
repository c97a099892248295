#pragma once
// Conversions between Unix time (whole seconds since 1970-01-01 00:00:00 UTC)
// and DateTime. Every feature stores its moments as UTC Unix seconds.
#include <cstdint>

#include "core/DateTime.h"

class DateTimeHelper {
 public:
  DateTimeHelper() = delete;

  // `value` in UTC (a local value through the device's offset), as Unix
  // seconds with the fraction dropped toward zero.
  static int64_t ToUnixTimestamp(const DateTime& value);
  // The current UTC time as Unix seconds; the argument is not used.
  static int64_t UnixTimestamp(const DateTime& ignored);
  static DateTime ParseUnixTimestamp(int64_t timestamp);
  // The epoch plus `timestamp` seconds, marked UTC: the conversion the game uses.
  static DateTime ParseUnixTimestampNormal(int64_t timestamp);
  // ParseUnixTimestampNormal minus `timezone` hours (to the nearest
  // millisecond), still marked UTC.
  static DateTime ParseUnixTimestampUTC(int64_t timestamp, float timezone);
  static DateTime ParseUnixTimestampMiliSeconds(int64_t timestamp);
  // `value`'s clock reading minus the epoch, with no conversion to UTC.
  static int64_t ToUnixTimestampNormal(const DateTime& value);
};
