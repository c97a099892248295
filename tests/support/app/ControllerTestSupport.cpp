/*
 * Runs data-controller tests on a headless runtime that can be thrown away and rebuilt while the
 * saved data lives on. MakeRun builds a runner, gives it a preference store that notes the keys
 * written, puts back the stored pairs and repeats the registrations in perRun_. Restart hands the
 * noted keys with their values to MakeRun. The record checks load a controller and compare the
 * exact text it saves.
 */
#include "tests/support/app/ControllerTestSupport.h"

#include <algorithm>

#include "app/startup/ConfigAsset.h"
#include "app/data/ControllerRegistry.h"
#include "engine/Events.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/WallClock.h"

namespace {
// Remembers the keys written so a restart can copy them.
class KeyTrackingStore : public engine::MemoryPrefStore {
 public:
  explicit KeyTrackingStore(std::vector<std::string>* keys) : keys_(keys) {}
  bool Set(std::string_view key, std::string_view value) override {
    std::string k(key);
    // Each key is noted once, however often it is written, so a restart copies it once.
    if (std::find(keys_->begin(), keys_->end(), k) == keys_->end()) keys_->push_back(k);
    return MemoryPrefStore::Set(key, value);
  }

 private:
  // Not owned: it points to the fixture's keysWritten_, which must outlive this store.
  std::vector<std::string>* keys_;
};
}  // namespace

std::vector<RecordingAnalytics::Event> RecordingAnalytics::Named(const std::string& name) const {
  std::vector<Event> out;
  for (const auto& e : events)
    if (e.name == name) out.push_back(e);
  return out;
}

ControllerTest::ControllerTest() {
  // The run comes first, because EveryRun calls its registration at once and that needs a current
  // runtime.
  MakeRun(kStartUtc, {});
  EveryRun([this] { AppServices::SetAnalytics(analytics); });
}

void ControllerTest::EveryRun(std::function<void()> registration) {
  registration();
  perRun_.push_back(std::move(registration));
}

ControllerTest::~ControllerTest() {
  // Members are destroyed in reverse order of declaration, so keysWritten_ would go before
  // runner_. Ending the run here keeps the key list alive as long as the store that points to it.
  runner_.reset();
}

void ControllerTest::MakeRun(int64_t utcSeconds, const std::vector<std::pair<std::string, std::string>>& stored) {
  runner_.reset();
  engine::HeadlessOptions options;
  options.startUtcSeconds = utcSeconds;
  runner_ = std::make_unique<engine::HeadlessRunner>(options);
  rt().SetPrefStore(std::make_unique<KeyTrackingStore>(&keysWritten_));
  // These writes pass through the tracking store, so copied keys are noted again and survive a
  // further restart.
  for (const auto& [k, v] : stored) rt().prefs().Set(k, v);
  for (const auto& registration : perRun_) registration();
}

void RunRoutineToEnd(engine::Routine routine, int maxFrames) {
  engine::Runtime& rt = engine::Runtime::Current();
  engine::RoutineHandle h = rt.routines().Start(std::move(routine), nullptr);
  for (int i = 0; i < maxFrames && h.IsRunning(); ++i) rt.Step();
  EXPECT_FALSE(h.IsRunning()) << "the routine did not end";
}

std::string RecordCaseName(const ::testing::TestParamInfo<RecordCase>& info) { return info.param.name; }

void ControllerTest::Run(engine::Routine routine, int maxFrames) { RunRoutineToEnd(std::move(routine), maxFrames); }

void ControllerTest::CheckFreshRecord(const RecordCase& c) {
  c.setup();
  BaseDataController& controller = c.load();
  EXPECT_EQ(controller.KeyData(), c.key);
  EXPECT_EQ(Stored(c.key), c.fresh) << "written at the end of the load";
  c.checkFresh();
  int changes = 0;
  // Subscribed after the load, so only the explicit change below is counted.
  engine::EventSubscription sub = engine::Events::Listen(c.event, [&changes] { ++changes; });
  controller.OnValueChange();
  EXPECT_EQ(changes, 1) << "change event " << c.event;
  Update();
  EXPECT_EQ(Stored(c.key), c.fresh) << "a save of the unchanged record";
}

void ControllerTest::CheckStoredRecord(const RecordCase& c) {
  c.setup();
  Store(c.key, c.stored);
  c.load();
  EXPECT_EQ(Stored(c.key), c.reloaded);
  c.checkStored();
}

void ControllerTest::Tick() { engine::Events::Emit("EVENT_TIMER_TICK"); }
void ControllerTest::Update() { engine::Events::Emit("EVENT_TIMER_UPDATE", engine::Time::deltaTime()); }

std::string ControllerTest::Stored(const std::string& key) const { return runner_->runtime().prefs().GetText(key); }
void ControllerTest::Store(const std::string& key, const std::string& text) { rt().prefs().Set(key, text); }

void ControllerTest::Restart() {
  std::vector<std::pair<std::string, std::string>> stored;
  for (const auto& k : keysWritten_) stored.emplace_back(k, Stored(k));
  // The time and the values are read before MakeRun, which destroys the run they come from.
  const int64_t now = engine::Clock::UtcNowSeconds();
  keysWritten_.clear();
  MakeRun(now, stored);
}
