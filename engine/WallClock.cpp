/*
 * Reads the time through the current runtime's clock service, which is looked up at each call, so
 * a clock installed by Set is used from the next read on.
 */
#include "engine/WallClock.h"

#include <chrono>
#include <ctime>

#include "engine/Services.h"

namespace engine {

int64_t SystemWallClock::UtcNowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemWallClock::LocalOffsetSeconds(int64_t utcSeconds) const {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int32_t>(local.tm_gmtoff);
}

const WallClock& Clock::Get() { return Services::Current().Get<WallClock, SystemWallClock>(); }

void Clock::Set(std::shared_ptr<WallClock> clock) { Services::Current().Set<WallClock>(std::move(clock)); }

int64_t Clock::UtcNowSeconds() {
  int64_t us = UtcNowMicros();
  // Rounds down, not toward zero, so that moments before 1970 keep their order: -1 microsecond is
  // second -1, not 0.
  return us >= 0 ? us / 1000000 : -((-us + 999999) / 1000000);
}

}  // namespace engine
