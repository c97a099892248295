/*
 * Each scope object changes engine state that is shared by the whole program, so a test should
 * hold it as a local or a fixture member. Nested scopes of one kind must end in reverse order,
 * because each destructor puts back what it found.
 */
#pragma once
// Scoped set-ups for core tests: a seeded random source, a manual wall clock
// and a localization instance, each put back when the scope ends.
#include <memory>
#include <ostream>
#include <string>

#include "core/DateTime.h"
#include "engine/Localization.h"
#include "engine/Random.h"
#include "engine/WallClock.h"

inline void PrintTo(const DateTime& t, std::ostream* os) { *os << t.ToString(); }
inline void PrintTo(const TimeSpan& s, std::ostream* os) { *os << s.Ticks() << " ticks"; }

class ScopedSeed {
 public:
  // The state is saved in the initializer list, before the body reseeds the source.
  explicit ScopedSeed(uint32_t seed) : saved_(engine::Random::GetState()) { engine::Random::InitState(seed); }
  ~ScopedSeed() { engine::Random::SetState(saved_); }

 private:
  engine::Random::State saved_;
};

class ScopedClock {
 public:
  // Seconds are turned into microseconds, so 2 becomes 2000000. The clock stays reachable through
  // the operators, letting a test move time on.
  explicit ScopedClock(int64_t utcSeconds = 0, int32_t offsetSeconds = 0)
      : clock_(std::make_shared<engine::ManualWallClock>(utcSeconds * 1000000, offsetSeconds)) {
    engine::Clock::Set(clock_);
  }
  engine::ManualWallClock& operator*() { return *clock_; }
  engine::ManualWallClock* operator->() { return clock_.get(); }

 private:
  std::shared_ptr<engine::ManualWallClock> clock_;
};

class ScopedLocalization {
 public:
  explicit ScopedLocalization(const std::string& csv) : mine_(std::make_shared<engine::Localization>()) {
    mine_->LoadCsvText(csv);
    // The text is loaded before the instance is installed, and Set hands back the one it replaces.
    previous_ = engine::Localization::Set(mine_);
  }
  ~ScopedLocalization() { engine::Localization::Set(previous_); }
  engine::Localization& operator*() { return *mine_; }
  engine::Localization* operator->() { return mine_.get(); }

 private:
  std::shared_ptr<engine::Localization> mine_;
  std::shared_ptr<engine::Localization> previous_;
};
