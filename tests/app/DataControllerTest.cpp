// The data-controller framework: load, deferred save, corrupt records, the
// backend record and the registry.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/startup/SceneFlow.h"
#include "app/data/BaseLocalController.h"
#include "app/data/CommonServerController.h"
#include "app/data/ControllerRegistry.h"
#include "app/data/IController.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

// Follows a record through the controllers. IEInit reads its text from the preference store or the
// backend and fills cachedData, or makes a new record when there is nothing usable. A change emits
// the controller's event at once but is written later: a local record at EVENT_TIMER_UPDATE, a
// backend one at EVENT_TIMER_TICK. The tests emit these timer events by hand and watch stores and
// a backend that count, refuse or drop requests. This list of record hooks is static and outlives
// a test, so the DataControllers fixture clears it.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Its two hooks note their order in Calls(). InitFirstTime follows both a new and a stored record,
// OnNewData just a new one.
struct TestCachedData : IControllerCachedData {
  int coins = 5;
  std::string name = "chef";
  std::vector<int> list;
  void InitFirstTime() override { Calls().push_back("InitFirstTime"); }
  void OnNewData() override {
    Calls().push_back("OnNewData");
    // Marks a new record: 5 + 100 = 105, while plain defaults would show 5 and a stored record its
    // own number.
    coins += 100;
  }
  JSON_RECORD_DECL(TestCachedData)
};
// The order here is the order of the members in the stored text, which the tests compare as a
// whole.
JSON_RECORD_DEFINE(TestCachedData, coins, name, list)

class TestController : public BaseLocalController<TestCachedData>, public IController<TestController> {
 public:
  std::string KeyData() const override { return "test_data"; }
  std::string KeyEvent() const override { return "ON_TEST_CHANGE"; }
  // Changes the record first and reports it second, so that listeners of the event see the new
  // value.
  void Add(int n) {
    cachedData.coins += n;
    OnValueChange();
  }
  void OnFirstTick() override {
    ++firstTicks;
    // The base step still has to run; the counter is just added in front of it.
    BaseLocalController::OnFirstTick();
  }
  int firstTicks = 0;
};

// Holds the same record type as TestController, so the differences in the tests come from where it
// is stored.
class TestServerController : public CommonServerController<TestCachedData>, public IController<TestServerController> {
 public:
  std::string KeyData() const override { return "test_board"; }
  std::string KeyEvent() const override { return "ON_TEST_BOARD_CHANGE"; }
  void Add(int n) {
    cachedData.coins += n;
    OnValueChange();
  }
};

// Counts the writes per key.
class CountingStore : public MemoryPrefStore {
 public:
  bool Set(std::string_view key, std::string_view value) override {
    // Writes made by a test's own set-up are counted too, so tests compare with an earlier count
    // or clear the map.
    ++writes[std::string(key)];
    return MemoryPrefStore::Set(key, value);
  }
  std::map<std::string, int> writes;
};

// Refuses every write while `failWrites` is set (a full disk, a file made
// read-only during the run).
class FailingStore : public MemoryPrefStore {
 public:
  bool Set(std::string_view key, std::string_view value) override {
    // Counted before the refusal, so failed tries show up as well.
    ++attempts[std::string(key)];
    // False tells the controller that the write failed, and the old text stays in the store.
    if (failWrites) return false;
    return MemoryPrefStore::Set(key, value);
  }
  bool failWrites = false;
  std::map<std::string, int> attempts;
};

// Answers inside the call itself. Planned drops are used up first, then planned failures, and
// after those the stored text is returned.
class FakeBackend : public ICommonDataBackend {
 public:
  void GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                     std::function<void()> onFailure) override {
    ++gets;
    if (dropsLeft > 0) {
      // Neither callback runs, so the caller can go on just by its own timeout.
      --dropsLeft;  // never answered
      return;
    }
    if (failuresLeft > 0) {
      --failuresLeft;
      onFailure();
      return;
    }
    // An unknown key gives an empty text, which the controller takes as nothing stored.
    onSuccess(stored[key]);
  }
  // Takes its strings by value because a coroutine goes on after the caller's own strings may be
  // gone.
  Routine SetCommonData(std::string key, std::string text) override {
    sets.emplace_back(key, text);
    stored[key] = text;
    // Ends one frame later, so a caller that waits for the send can be told from one that does
    // not.
    co_await NextFrame();
  }
  std::map<std::string, std::string> stored;
  // Keeps each send in order, repeats included, while stored has the latest text per key.
  std::vector<std::pair<std::string, std::string>> sets;
  int failuresLeft = 0;
  int dropsLeft = 0;
  int gets = 0;
};

struct DataControllers : ::testing::Test {
  DataControllers() {
    auto s = std::make_unique<CountingStore>();
    // Taken before the move: the runtime owns the store from then on, and this pointer is valid
    // while it does.
    store = s.get();
    rt.SetPrefStore(std::move(s));
    Calls().clear();
  }

  // Runs a routine to its end; returns the frames it took.
  int Run(Routine r, int maxFrames = 200) {
    RoutineHandle h = rt.routines().Start(std::move(r), nullptr);
    int frames = 0;
    // The frame limit turns a routine that hangs into a failed test.
    while (h.IsRunning() && frames < maxFrames) {
      rt.Step();
      ++frames;
    }
    EXPECT_FALSE(h.IsRunning()) << "routine did not end";
    return frames;
  }
  int Count(const std::string& event) {
    // Shared between the handler and the map, so the number stays valid for both.
    auto n = std::make_shared<int>(0);
    subs.push_back(Events::Listen(event, [n] { ++*n; }));
    counters[event] = n;
    return 0;
  }

  // Declared before the subscriptions, so these are destroyed while the runtime still exists.
  Runtime rt;
  CountingStore* store = nullptr;
  std::vector<EventSubscription> subs;
  std::map<std::string, std::shared_ptr<int>> counters;
};

TEST_F(DataControllers, FreshStoreMakesNewRecordAndWritesItAtTheEndOfTheLoad) {
  auto& c = IController<TestController>::Instance();
  RoutineHandle h = rt.routines().Start(c.IEInit(), nullptr);
  // Two frames are not enough, and nothing may be written before the load has ended.
  rt.StepFrames(2);
  EXPECT_TRUE(h.IsRunning()) << "a load spans at least three frames";
  EXPECT_EQ(store->writes["test_data"], 0);
  rt.RunUntil([&] { return !h.IsRunning(); }, 10);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnNewData", "InitFirstTime"}));
  EXPECT_TRUE(c.LoadedFreshRecord());
  // One write covers what both hooks did to the record.
  EXPECT_EQ(store->writes["test_data"], 1);
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":105,"name":"chef","list":[]})");
}

TEST_F(DataControllers, LoadShowsItsTextOnTheLoadingScreenAndInTheLog) {
  // The panel has to exist before the load starts, as the load sets its text.
  LoadingPanel* panel = GameObject::Create("Loading Panel")->AddComponent<LoadingPanel>();
  LogCapture cap;
  Run(IController<TestController>::Instance().IEInit());
  EXPECT_EQ(panel->prefix, "Loading test data");
  EXPECT_TRUE(cap.Contains("Loading test data"));
  // The key's underscores become spaces.
  EXPECT_EQ(BaseDataController::LoadingText("player_resource"), "Loading player resource");
}

TEST_F(DataControllers, TwoChangesInOneFrameGiveTwoEventsAndOneWrite) {
  auto& c = IController<TestController>::Instance();
  Run(c.IEInit());
  // Subscribed after the load, so the load's own events are not in the count.
  Count("ON_TEST_CHANGE");
  // The load has already written once, so the checks below are relative to this.
  const int before = store->writes["test_data"];
  c.Add(1);
  c.Add(2);
  EXPECT_EQ(*counters["ON_TEST_CHANGE"], 2);
  EXPECT_EQ(store->writes["test_data"], before) << "not written before the next timer update";
  Events::Emit("EVENT_TIMER_TICK");
  EXPECT_EQ(store->writes["test_data"], before) << "a local record is not written at the tick";
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(store->writes["test_data"], before + 1);
  // 105 + 1 + 2 = 108: the events came one by one, but the single write holds both changes.
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":108,"name":"chef","list":[]})");
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(store->writes["test_data"], before + 1) << "nothing changed since";
}

TEST_F(DataControllers, ChangeBeforeTheTimerRunsIsWrittenAtTheFirstUpdate) {
  auto& c = IController<TestController>::Instance();
  Run(c.IEInit());
  c.Add(1);
  rt.StepFrames(5);  // no timer events yet: the start-up has not ended
  // The change to 106 is held in memory while the store still has the load's text.
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":105,"name":"chef","list":[]})");
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":106,"name":"chef","list":[]})");
}

TEST_F(DataControllers, UnknownMembersLoadAndGoAtTheNextSaveMissingOnesKeepDefaults) {
  store->Set("test_data", R"({"extra":{"a":1},"coins":7,"future":true})");
  auto& c = IController<TestController>::Instance();
  Run(c.IEInit());
  // No OnNewData, because a stored record was read, even though some of its members were absent.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"InitFirstTime"}));
  EXPECT_FALSE(c.LoadedFreshRecord());
  EXPECT_EQ(c.cachedData.coins, 7);
  EXPECT_EQ(c.cachedData.name, "chef");
  // The load itself writes the record back, so "extra" and "future" are gone and the defaults of
  // name and list are now stored.
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":7,"name":"chef","list":[]})");
}

struct CorruptCase {
  const char* label;
  const char* text;
};
// GoogleTest prints a parameter through this function, which gives the label in place of raw
// bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.label; }


class DataControllersCorrupt : public DataControllers, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(DataControllersCorrupt, UnreadableRecordIsKeptAsideLoggedAndReplaced) {
  const std::string bad = GetParam().text;
  store->Set("test_data", bad);
  // A second record shows that the replacement touches one key alone.
  store->Set("other_record", R"({"keep":1})");
  LogCapture cap;
  auto& c = IController<TestController>::Instance();
  Run(c.IEInit());
  // The text is kept byte for byte under the key with ".corrupt" added, before the new record
  // takes its place.
  EXPECT_EQ(store->GetText("test_data.corrupt"), bad);
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":105,"name":"chef","list":[]})");
  EXPECT_EQ(store->GetText("other_record"), R"({"keep":1})");
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnNewData", "InitFirstTime"}));
  EXPECT_EQ(cap.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(cap.Contains("\"test_data\"")) << cap.All();
  EXPECT_TRUE(cap.Contains("test_data.corrupt")) << cap.All();
}

// The texts break at different depths: not JSON, JSON but not an object, a wrong member, a wrong
// list item. 1e400 does not fit a double, so it counts as unreadable, unlike 1e300, which is read
// and limited.
INSTANTIATE_TEST_SUITE_P(Texts, DataControllersCorrupt,
                         ::testing::Values(CorruptCase{"Syntax", "{\"coins\":"}, CorruptCase{"Array", "[1,2]"},
                                           CorruptCase{"Null", "null"}, CorruptCase{"WrongType", R"({"coins":"many"})"},
                                           CorruptCase{"WrongListItem", R"({"list":[1,"x"]})"},
                                           CorruptCase{"Garbage", "\x01\x02zz"},
                                           CorruptCase{"NumberTooLarge", R"({"coins":1e400})"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(DataControllers, TimerHooksAreSubscribedOnceAndFirstTickRunsOnce) {
  auto& c = IController<TestController>::Instance();
  Run(c.IEInit());
  Run(c.IEClearData());
  Run(c.IEInit());
  // The second load must not subscribe again, or one timer event would be handled twice.
  EXPECT_EQ(rt.events().HandlerCount("EVENT_TIMER_UPDATE"), 1u);
  EXPECT_EQ(rt.events().HandlerCount("EVENT_TIMER_NEW_MONTH"), 1u);
  Events::Emit("EVENT_TIMER_TICK");
  Events::Emit("EVENT_TIMER_TICK");
  // Two ticks were emitted, but the first-tick hook belongs to the first of them.
  EXPECT_EQ(c.firstTicks, 1);
  EXPECT_TRUE(c.firstTicked);
}

TEST_F(DataControllers, ClearingStoresTheEmptyTextAndTheNextLoadIsFresh) {
  auto& c = IController<TestController>::Instance();
  Run(c.IEInit());
  c.Add(50);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  const int frames = Run(c.IEClearData());
  EXPECT_GE(frames, 1);
  // Clearing keeps the key and stores an empty text, which the next load treats as nothing stored.
  EXPECT_TRUE(store->Has("test_data"));
  EXPECT_EQ(store->GetText("test_data"), "");
  EXPECT_EQ(c.cachedData.coins, 155) << "the held record is not touched by clearing";
  Calls().clear();
  Run(c.IEInit());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnNewData", "InitFirstTime"}));
  // The load starts from a new record: 5 + 100. Adding to the held one would give 255.
  EXPECT_EQ(c.cachedData.coins, 105);
}

TEST_F(DataControllers, InstanceIsOnePerRunAndANewRuntimeGetsANewOne) {
  auto* first = &IController<TestController>::Instance();
  EXPECT_EQ(first, &IController<TestController>::Instance());
  Run(first->IEInit());
  EXPECT_TRUE(first->firstTimeInited);
  {
    // The instance follows the newest runtime, even while the older one still exists.
    Runtime next;
    auto& again = IController<TestController>::Instance();
    EXPECT_FALSE(again.firstTimeInited);
  }
}

// ---- backend record

struct BackendControllers : DataControllers {
  // Runs after the DataControllers constructor, so the runtime and its store are in place before
  // the backend is registered.
  BackendControllers() {
    backend = std::make_shared<FakeBackend>();
    CommonDataBackend::Set(backend);
  }
  // Backend texts are gzip data in base64, so they are unpacked before they are compared.
  std::string Decoded(const std::string& key) { return Helper::DecompressFromBase64GzipData(backend->stored[key]); }
  std::shared_ptr<FakeBackend> backend;
};

TEST_F(BackendControllers, NothingStoredGivesAFreshRecordSentAtTheEndOfTheLoad) {
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  EXPECT_EQ(backend->gets, 1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnNewData", "InitFirstTime"}));
  // The send starts at the end of the load, which does not wait for it; this step lets it go on.
  rt.Step();
  ASSERT_EQ(backend->sets.size(), 1u);
  EXPECT_EQ(Decoded("test_board"), R"({"coins":105,"name":"chef","list":[]})");
  EXPECT_FALSE(store->Has("test_board")) << "a backend record is not kept locally";
}

TEST_F(BackendControllers, FifthRequestLoadsTheRecord) {
  backend->stored["test_board"] = Helper::CompressToBase64GzipData(R"({"coins":42})");
  // Four failures and one answer use exactly the five requests a load may make.
  backend->failuresLeft = 4;
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  EXPECT_EQ(backend->gets, 5);
  // 42 and not 142: a stored record does not get the new-record bonus.
  EXPECT_EQ(c.cachedData.coins, 42);
  EXPECT_TRUE(c.IsBackendRecordLoaded());
}

TEST_F(BackendControllers, SaveIsSentAtTheTickNotPerFrame) {
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  // The load of a new record has already sent once, so the sends are counted from here.
  const size_t before = backend->sets.size();
  c.Add(1);
  c.Add(1);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  // The update that writes a local record leaves a backend record waiting for the tick.
  EXPECT_EQ(backend->sets.size(), before);
  Events::Emit("EVENT_TIMER_TICK");
  ASSERT_EQ(backend->sets.size(), before + 1);
  // 105 + 1 + 1 = 107, sent once. The second tick finds nothing changed and sends nothing.
  EXPECT_EQ(Decoded("test_board"), R"({"coins":107,"name":"chef","list":[]})");
  Events::Emit("EVENT_TIMER_TICK");
  EXPECT_EQ(backend->sets.size(), before + 1);
}

TEST_F(BackendControllers, AllFiveRequestsFailingKeepsAFreshRecordInMemoryOnly) {
  backend->stored["test_board"] = Helper::CompressToBase64GzipData(R"({"coins":42})");
  backend->failuresLeft = 5;
  LogCapture cap;
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  EXPECT_EQ(backend->gets, 5) << "no sixth request";
  EXPECT_EQ(c.cachedData.coins, 105);
  // This flag blocks later sends. Failed requests do not show that the backend is empty, so the
  // new record must not replace what may be stored there.
  EXPECT_FALSE(c.IsBackendRecordLoaded());
  EXPECT_TRUE(cap.Contains("\"test_board\"")) << cap.All();
  c.Add(1);
  Events::Emit("EVENT_TIMER_TICK");
  rt.StepFrames(3);
  EXPECT_TRUE(backend->sets.empty()) << "the stored record must not be overwritten";
  EXPECT_EQ(Decoded("test_board"), R"({"coins":42})");

  // The planned failures are used up, so this load gets its answer and sending is allowed again.
  Run(c.IEInit());  // a later load that succeeds
  EXPECT_EQ(c.cachedData.coins, 42);
  c.Add(1);
  Events::Emit("EVENT_TIMER_TICK");
  // 42 + 1 = 43: the change made while the record was in memory alone is replaced by the load.
  EXPECT_EQ(Decoded("test_board"), R"({"coins":43,"name":"chef","list":[]})");
}

TEST_F(BackendControllers, NoBackendRegisteredEndsTheLoadWithAFreshRecord) {
  // Undoes the registration by the fixture. The load has to end without anyone to ask.
  CommonDataBackend::Set(nullptr);
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  EXPECT_EQ(c.cachedData.coins, 105);
  EXPECT_FALSE(c.IsBackendRecordLoaded());
}

TEST_F(BackendControllers, UnreadableBackendTextIsKeptAsideAndReplaced) {
  backend->stored["test_board"] = "not base64 at all!";
  LogCapture cap;
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  rt.Step();
  // The copy goes to the backend too, in the form it was received, not packed again.
  EXPECT_EQ(backend->stored["test_board.corrupt"], "not base64 at all!");
  EXPECT_EQ(Decoded("test_board"), R"({"coins":105,"name":"chef","list":[]})");
  EXPECT_TRUE(cap.Contains("\"test_board\"")) << cap.All();
}

TEST_F(BackendControllers, ClearingSendsTheEmptyTextAndWaitsForIt) {
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  // Lets the first send of the new record finish before the clearing starts.
  rt.Step();
  const int frames = Run(c.IEClearData());
  EXPECT_GE(frames, 1);
  // The empty text is sent as it is, not compressed.
  EXPECT_EQ(backend->sets.back(), (std::pair<std::string, std::string>{"test_board", ""}));
}

TEST_F(BackendControllers, TextThatDecodesToNothingIsNothingStored) {
  backend->stored["test_board"] = Helper::CompressToBase64GzipData("");
  // Packing an empty text gives a non-empty one, so the controller has to test for emptiness after
  // unpacking.
  ASSERT_FALSE(backend->stored["test_board"].empty());
  LogCapture cap;
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  EXPECT_EQ(Calls(), (std::vector<std::string>{"OnNewData", "InitFirstTime"}));
  EXPECT_EQ(c.cachedData.coins, 105);
  // The backend did answer, so sending stays allowed, and no error or ".corrupt" copy is made.
  EXPECT_TRUE(c.IsBackendRecordLoaded());
  EXPECT_EQ(cap.Count(LogLevel::Error), 0u) << cap.All();
  EXPECT_EQ(backend->stored.count("test_board.corrupt"), 0u);
}

TEST_F(BackendControllers, RequestsDroppedWithoutAnAnswerTimeOutAndTheLoadEnds) {
  // Shortens the wait for an answer, which keeps the frame count of this test small.
  BaseServerController::SetFetchTimeoutSeconds(0.5f);
  backend->stored["test_board"] = Helper::CompressToBase64GzipData(R"({"coins":42})");
  // Two requests get no answer and the third succeeds, hence three gets.
  backend->dropsLeft = 2;
  auto& c = IController<TestServerController>::Instance();
  const int frames = Run(c.IEInit(), 60 * 5);
  EXPECT_EQ(backend->gets, 3);
  // Two waits of 0.5 s are one second, or 60 frames.
  EXPECT_GE(frames, 60);  // two half-second waits
  EXPECT_EQ(c.cachedData.coins, 42);
  EXPECT_TRUE(c.IsBackendRecordLoaded());

  // Every request dropped: the load still ends, with a fresh record in memory only.
  BaseServerController::SetFetchTimeoutSeconds(0.2f);
  backend->dropsLeft = 100;
  backend->gets = 0;
  // Five waits of 0.2 s again take about a second, far below the limit of 300 frames.
  Run(c.IEInit(), 60 * 5);
  EXPECT_EQ(backend->gets, 5);
  EXPECT_FALSE(c.IsBackendRecordLoaded());
}

TEST_F(BackendControllers, OutOfRangeNumberSaturatesAndIsNotSentBackByTheLoad) {
  backend->stored["test_board"] = Helper::CompressToBase64GzipData(R"({"coins":3000000000})");
  LogCapture cap;
  auto& c = IController<TestServerController>::Instance();
  Run(c.IEInit());
  rt.StepFrames(2);
  // 3000000000 is above the largest 32-bit int, so the value stops at that limit.
  EXPECT_EQ(c.cachedData.coins, 2147483647);
  EXPECT_TRUE(cap.Contains("\"test_board\": coins: 3000000000 is out of range")) << cap.All();
  // Sending the limited value back would destroy the larger number in the stored text.
  EXPECT_TRUE(backend->sets.empty());
}

// ---- values that do not fit, writes that fail

TEST_F(DataControllers, OutOfRangeNumbersSaturateAreLoggedAndTheStoredTextIsKept) {
  struct Case {
    const char* stored;
    int coins;
    const char* logged;
  };
  // The limit is applied per number, so a list item is named by its index and its neighbour stays
  // as it was. 1e300 fits a double but not an int and ends at the same limit.
  const Case cases[] = {
      {R"({"coins":3000000000})", 2147483647, "coins: 3000000000 is out of range"},
      {R"({"coins":-3000000000})", -2147483647 - 1, "coins: -3000000000 is out of range"},
      {R"({"coins":1e300})", 2147483647, "coins: 1e+300 is out of range"},
      {R"({"coins":5,"list":[1,99999999999]})", 5, "list[1]: 99999999999 is out of range"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.stored);
    store->Set("test_data", k.stored);
    // The Set above went through the counting store, so its write is removed from the count first.
    store->writes.clear();
    LogCapture cap;
    auto& c = IController<TestController>::Instance();
    Run(c.IEInit());
    EXPECT_EQ(c.cachedData.coins, k.coins);
    EXPECT_TRUE(cap.Contains("\"test_data\"")) << cap.All();
    EXPECT_TRUE(cap.Contains(k.logged)) << cap.All();
    // The load does not write back a value the player never had.
    EXPECT_EQ(store->writes["test_data"], 0);
    EXPECT_EQ(store->GetText("test_data"), k.stored);
    // A copy is set aside as well, because the next real change overwrites the original text.
    EXPECT_EQ(store->GetText("test_data.out-of-range"), k.stored);
  }
  // A real change is written as the game now holds it.
  auto& c = IController<TestController>::Instance();
  c.Add(-7);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  // The last case left 5 coins and a limited list item: 5 - 7 = -2, and the list is written with
  // 2147483647.
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":-2,"name":"chef","list":[1,2147483647]})");
}

struct FailingWrites : ::testing::Test {
  FailingWrites() {
    auto s = std::make_unique<FailingStore>();
    store = s.get();
    rt.SetPrefStore(std::move(s));
  }
  void RunLoad(TestController& c) {
    RoutineHandle h = rt.routines().Start(c.IEInit(), nullptr);
    for (int i = 0; i < 20 && h.IsRunning(); ++i) rt.Step();
    ASSERT_FALSE(h.IsRunning());
  }
  Runtime rt;
  FailingStore* store = nullptr;
};

TEST_F(FailingWrites, FailedWriteKeepsTheRecordUnsavedLogsOnceAndIsRetriedAtTheNextChange) {
  // Calls the base version directly, so this set-up is not counted as an attempt.
  store->MemoryPrefStore::Set("test_data", R"({"coins":50})");
  auto& c = IController<TestController>::Instance();
  RunLoad(c);
  EXPECT_FALSE(c.HasUnsavedChanges());

  store->failWrites = true;
  LogCapture cap;
  c.Add(1);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  // A failed write leaves the record marked as unsaved, so the change is not taken for stored.
  EXPECT_TRUE(c.HasUnsavedChanges());
  EXPECT_EQ(store->attempts["test_data"], 2);  // the load's write and this one
  // No retry every frame: the next try is at the next change.
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  // The mark alone does not start a new try, or a full disk would be hit at each update.
  EXPECT_EQ(store->attempts["test_data"], 2);
  c.Add(1);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(store->attempts["test_data"], 3);
  // Two writes have failed so far, but the second repeats a known problem and is not logged again.
  EXPECT_EQ(cap.Count(LogLevel::Error), 1u) << cap.All();
  EXPECT_TRUE(cap.Contains("\"test_data\"")) << cap.All();
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":50,"name":"chef","list":[]})");

  store->failWrites = false;
  c.Add(1);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_FALSE(c.HasUnsavedChanges());
  // 50 + 1 + 1 + 1 = 53: the write that succeeds carries the changes of the two failed ones.
  EXPECT_EQ(store->GetText("test_data"), R"({"coins":53,"name":"chef","list":[]})");
  EXPECT_EQ(cap.Count(LogLevel::Error), 1u) << cap.All();
}

// ---- registry

TEST_F(DataControllers, RegistryRunsByClassNameAndSkipsUnknownNames) {
  ControllerRegistry::Register<TestController>();
  EXPECT_TRUE(ControllerRegistry::Has(std::string(engine::TypeName<TestController>())));
  // The load is started from the class name alone, yet it acts on the same instance that
  // IController returns.
  Run(ControllerRegistry::IEInit(std::string(engine::TypeName<TestController>())));
  EXPECT_TRUE(IController<TestController>::Instance().firstTimeInited);
  LogCapture cap;
  // An unknown name gives a routine that logs the name and ends, so a caller's sequence can go on.
  Run(ControllerRegistry::IEInit("NoSuchController"));
  EXPECT_TRUE(cap.Contains("NoSuchController")) << cap.All();
  // Undoes the registration above, so the test leaves no entry behind.
  ControllerRegistry::Unregister(std::string(engine::TypeName<TestController>()));
}

}  // namespace
