#pragma once
// A headless run for data-controller tests: a manual wall clock, the
// in-memory store, recorded analytics, and helpers to load controllers, run
// the timer events and restart the run on the same saved data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/data/BaseDataController.h"
#include "app/data/IController.h"
#include "engine/Headless.h"
#include "engine/Routine.h"

class RecordingAnalytics : public IAnalyticsEvents {
 public:
  struct Event {
    std::string name;
    EventParameters parameters;
    // The parameter's value, or nullptr when the event has none of that name or type.
    template <typename T>
    const T* Get(const std::string& key) const {
      for (const auto& [k, v] : parameters)
        if (k == key) return std::any_cast<T>(&v);
      return nullptr;
    }
  };
  void LogEventByParameters(const std::string& eventName, const EventParameters& parameters) override {
    events.push_back({eventName, parameters});
  }
  std::vector<Event> Named(const std::string& name) const;
  std::vector<Event> events;
};

// Runs a routine of the current runtime to its end (ownerless).
void RunRoutineToEnd(engine::Routine routine, int maxFrames = 100);

// One data controller's saved form: what a fresh record writes, and how a
// stored text with an unknown member and a missing one loads.
struct RecordCase {
  std::string name;
  std::string key;
  std::string event;
  std::function<BaseDataController&()> load;  // runs the controller's load in the current run
  std::string fresh;                          // the exact text a fresh record writes
  std::string stored;                         // a stored text with an unknown and a missing member
  std::string reloaded;                       // the text written after loading `stored`
  std::function<void()> setup = [] {};        // before the load (assets)
  std::function<void()> checkFresh = [] {};
  std::function<void()> checkStored = [] {};
};

template <typename T>
std::function<BaseDataController&()> Loader() {
  return []() -> BaseDataController& {
    T& c = IController<T>::Instance();
    RunRoutineToEnd(c.IEInit());
    return c;
  };
}

std::string RecordCaseName(const ::testing::TestParamInfo<RecordCase>& info);
inline void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class ControllerTest : public ::testing::Test {
 protected:
  // 2026-01-01 10:00:00 UTC.
  static constexpr int64_t kStartUtc = 1767261600;

  ControllerTest();
  ~ControllerTest() override;

  engine::Runtime& rt() { return runner_->runtime(); }
  engine::ManualWallClock& clock() { return runner_->wallClock(); }

  // Runs the controller's load to its end.
  template <typename T>
  T& Load() {
    T& c = IController<T>::Instance();
    Run(c.IEInit());
    return c;
  }
  template <typename T>
  void Clear() {
    Run(IController<T>::Instance().IEClearData());
  }
  void Run(engine::Routine routine, int maxFrames = 100);

  // The game manager's timer events.
  void Tick();
  void Update();
  // Moves the wall clock to `utcSeconds`.
  void SetNow(int64_t utcSeconds) { clock().SetUtcSeconds(utcSeconds); }

  std::string Stored(const std::string& key) const;
  void Store(const std::string& key, const std::string& text);
  // A new run (new runtime and controllers) on a copy of the stored data,
  // at the same wall-clock time.
  void Restart();
  // Runs `registration` now and again in every new run (a new runtime starts
  // with fresh services: fakes are registered in each).
  void EveryRun(std::function<void()> registration);

  std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

  // The fresh-record and stored-record checks of one case.
  void CheckFreshRecord(const RecordCase& c);
  void CheckStoredRecord(const RecordCase& c);

 private:
  void MakeRun(int64_t utcSeconds, const std::vector<std::pair<std::string, std::string>>& stored);
  std::unique_ptr<engine::HeadlessRunner> runner_;
  std::vector<std::string> keysWritten_;
  std::vector<std::function<void()>> perRun_;
};
