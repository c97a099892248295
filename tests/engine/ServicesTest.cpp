// The runtime's service registry: lookups by type, defaults made on first
// use, a fresh world per runtime, and the detached registry without one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Services.h"
#include "engine/WallClock.h"

namespace {

using engine::Runtime;
using engine::Services;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
struct Hello : IGreeter {
  std::string Greet() const override { return "hello"; }
};
struct Fake : IGreeter {
  std::string Greet() const override { return "fake"; }
};

TEST(EngineServices, FindSetGetAndRemoveByType) {
  Runtime rt;
  // The reference stays tied to this runtime, and the last line of the test checks that
  // Services::Current() gives the very same registry while the runtime lives.
  Services& s = rt.services();
  EXPECT_EQ(s.Find<IGreeter>(), nullptr);
  EXPECT_EQ((s.Get<IGreeter, Hello>().Greet()), "hello") << "the default is made on first use";
  // Find never creates anything, so a non-null result here can only be the Hello that Get made one
  // line earlier. The address is kept to compare identities.
  IGreeter* made = s.Find<IGreeter>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ((&s.Get<IGreeter, Hello>()), made) << "and kept";

  auto fake = std::make_shared<Fake>();
  s.Set<IGreeter>(fake);
  EXPECT_EQ((s.Get<IGreeter, Hello>().Greet()), "fake");
  // By now `made` is only the address of the replaced default. RemoveIf must leave the entry
  // alone, because the address registered now is that of `fake`. An object can therefore withdraw
  // itself late without removing its successor.
  s.RemoveIf<IGreeter>(made);
  EXPECT_EQ(s.Find<IGreeter>(), fake.get()) << "only the registered one is removed";
  s.RemoveIf<IGreeter>(fake.get());
  EXPECT_EQ(s.Find<IGreeter>(), nullptr);
  s.Set<IGreeter>(fake);
  s.Set<IGreeter>(nullptr);
  EXPECT_EQ(s.Find<IGreeter>(), nullptr) << "nullptr removes";
  EXPECT_EQ(&Services::Current(), &s);
}

TEST(EngineServices, EachRuntimeIsAFreshWorldAndNestedOnesDoNotShare) {
  // The manual clock counts in microseconds, so 5'000'000 reads back as 5 from UtcNowSeconds.
  auto clock = std::make_shared<engine::ManualWallClock>(5'000'000);
  {
    Runtime outer;
    engine::Clock::Set(clock);
    engine::Screen::SetSize(640, 480);
    {
      Runtime inner;
      EXPECT_NE(engine::Clock::UtcNowSeconds(), 5) << "the inner runtime has the system clock";
      EXPECT_EQ(engine::Screen::width(), 1080);
    }
    EXPECT_EQ(engine::Clock::UtcNowSeconds(), 5);
    EXPECT_EQ(engine::Screen::width(), 640);
  }
  // Made after `outer` has gone: the width is the default 1080 again, not 640, and the manual
  // clock has not leaked into the new registry.
  Runtime next;
  EXPECT_EQ(engine::Screen::width(), 1080);
  EXPECT_EQ(next.services().Find<engine::WallClock>(), nullptr);
}

TEST(EngineServices, WithoutARuntimeTheDetachedRegistryIsUsedAndRuntimesEmptyIt) {
  ASSERT_EQ(Runtime::CurrentOrNull(), nullptr);
  Services::Current().Set<IGreeter>(std::make_shared<Fake>());
  EXPECT_EQ(&Services::Current(), &Services::Detached());
  {
    Runtime rt;
    EXPECT_EQ(Services::Current().Find<IGreeter>(), nullptr);
    EXPECT_EQ(Services::Detached().Find<IGreeter>(), nullptr) << "emptied when a runtime is made";
    // Placed in the detached registry while a runtime lives, so that only the end of that runtime
    // can account for its absence below.
    Services::Detached().Set<IGreeter>(std::make_shared<Fake>());
  }
  EXPECT_EQ(Services::Detached().Find<IGreeter>(), nullptr) << "and when it goes";
}

// Records its end, and looks a service up while it ends.
struct Tracked {
  explicit Tracked(std::vector<std::string>* log, std::string name) : log_(log), name_(std::move(name)) {}
  ~Tracked() {
    log_->push_back(name_);
    // Get makes a Hello when none is registered, so the registry may gain an entry in the middle
    // of being emptied and has to release that one as well.
    Services::Current().Get<Hello>();  // a lookup while the registry empties
  }
  std::vector<std::string>* log_;
  std::string name_;
};
struct First : Tracked {
  using Tracked::Tracked;
};
struct Second : Tracked {
  using Tracked::Tracked;
};

TEST(EngineServices, ARuntimeReleasesItsServicesNewestFirstWhenItGoes) {
  std::vector<std::string> ended;
  // A weak pointer watches the Hello without keeping it alive.
  std::weak_ptr<Hello> late;
  {
    Runtime rt;
    rt.services().Set(std::make_shared<First>(&ended, "first"));
    rt.services().Set(std::make_shared<Second>(&ended, "second"));
    late = rt.services().GetShared<Hello>();
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"second", "first"}));
  EXPECT_TRUE(late.expired()) << "what was looked up while ending goes too";
}

}  // namespace
