#pragma once
// The wall clock: "now" in UTC and the device's time-zone offset. The system
// clock by default; tests and headless runs install a ManualWallClock so day,
// week and month boundaries can be reached on purpose.
#include <cstdint>
#include <memory>

namespace engine {

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Microseconds since 1970-01-01 00:00:00 UTC.
  virtual int64_t UtcNowMicros() const = 0;
  // Offset of local time from UTC, in seconds, at the given UTC moment.
  virtual int32_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;
};

class SystemWallClock : public WallClock {
 public:
  int64_t UtcNowMicros() const override;
  int32_t LocalOffsetSeconds(int64_t utcSeconds) const override;
};

// A clock that only moves when told to; the time-zone offset is fixed.
class ManualWallClock : public WallClock {
 public:
  explicit ManualWallClock(int64_t utcMicros = 0, int32_t offsetSeconds = 0)
      : now_(utcMicros), offset_(offsetSeconds) {}
  int64_t UtcNowMicros() const override { return now_; }
  int32_t LocalOffsetSeconds(int64_t) const override { return offset_; }
  void SetUtcMicros(int64_t v) { now_ = v; }
  void SetUtcSeconds(int64_t s) { now_ = s * 1000000; }
  void AdvanceMicros(int64_t d) { now_ += d; }
  void AdvanceSeconds(double s) { now_ += static_cast<int64_t>(s * 1e6); }
  void SetOffsetSeconds(int32_t o) { offset_ = o; }

 private:
  int64_t now_;
  int32_t offset_;
};

// The clock the game reads, a service of the current runtime (engine/Services.h).
// Set() replaces it (nullptr restores the system clock).
class Clock {
 public:
  static const WallClock& Get();
  static void Set(std::shared_ptr<WallClock> clock);
  static int64_t UtcNowMicros() { return Get().UtcNowMicros(); }
  static int64_t UtcNowSeconds();
  static int32_t LocalOffsetSeconds(int64_t utcSeconds) { return Get().LocalOffsetSeconds(utcSeconds); }
};

}  // namespace engine
