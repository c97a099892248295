/*
 * Feeds pointer events into the input layer of a headless runtime and checks which phases the
 * TouchLock action reports, in what order and where. A press gives started and then performed, a
 * move while pressed gives performed, and a release or cancel gives canceled. Handlers added
 * through Listen write one line per call into the fixture's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Headless.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner.runtime().RegisterScene("Empty", [](Scene&) {});
    runner.Boot("Empty");
  }
  // Adds a logging handler for each of the three phases; with an owner, they are skipped once it
  // is destroyed.
  void Listen(Component* owner = nullptr) {
    InputAction* a = Input::FindAction("TouchLock");
    ASSERT_NE(a, nullptr);
    // Builds a handler that logs its phase name and the position cut to whole numbers, such as
    // started 10,20.
    auto rec = [this](const char* what) {
      return [this, what](const InputContext& c) {
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(c.position.x)) + "," +
                      std::to_string(static_cast<int>(c.position.y)));
      };
    };
    a->AddStarted(rec("started"), owner);
    a->AddPerformed(rec("performed"), owner);
    a->AddCanceled(rec("canceled"), owner);
  }
  HeadlessRunner runner;
  std::vector<std::string> log;
};

TEST_F(InputTest, PointerFeedsTouchLockPhases) {
  Listen();
  Input::PointerMove({5, 5});  // hover: nothing
  Input::PointerDown({10, 20});
  Input::PointerMove({11, 22});
  Input::PointerMove({12, 24});
  Input::PointerUp({12, 25});
  Input::PointerUp({12, 25});  // a second release is ignored
  EXPECT_EQ(log, (std::vector<std::string>{"started 10,20", "performed 10,20", "performed 11,22", "performed 12,24",
                                           "canceled 12,25"}));
  EXPECT_FALSE(Input::pointerPressed());
  EXPECT_EQ(Input::TouchLock().phase(), InputActionPhase::Waiting);
}

TEST_F(InputTest, UnknownActionIsNull) { EXPECT_EQ(Input::FindAction("Jump"), nullptr); }

TEST_F(InputTest, HandlersOfDestroyedComponentsAreSkipped) {
  struct Owner : Component {};
  auto* go = GameObject::Create("touch");
  auto* owner = go->AddComponent<Owner>();
  Listen(owner);
  DestroyImmediate(go);
  Input::PointerDown({1, 1});
  EXPECT_TRUE(log.empty());
}

TEST_F(InputTest, RemoveAndDisable) {
  int n = 0;
  int id = Input::TouchLock().AddStarted([&](const InputContext&) { ++n; });
  // While disabled the action ignores a full press, so only the second of the three presses is
  // counted.
  Input::TouchLock().Disable();
  Input::PointerDown({1, 1});
  Input::PointerUp({1, 1});
  Input::TouchLock().Enable();
  Input::PointerDown({1, 1});
  Input::PointerUp({1, 1});
  Input::TouchLock().Remove(id);
  Input::PointerDown({1, 1});
  EXPECT_EQ(n, 1);
}

TEST_F(InputTest, TheFirstPointerDownDrivesTheAction) {
  Listen();
  ui::PointerInput::Down(3, {1, 1});
  ui::PointerInput::Down(4, {50, 50});  // a second finger: not the action's
  ui::PointerInput::Move(4, {60, 60});
  ui::PointerInput::Move(3, {2, 2});
  ui::PointerInput::Up(4, {60, 60});
  // Cancel carries no position, so the action reports the last one of pointer 3, which is 2,2.
  ui::PointerInput::Cancel(3);
  EXPECT_EQ(log, (std::vector<std::string>{"started 1,1", "performed 1,1", "performed 2,2", "canceled 2,2"}));
  EXPECT_FALSE(Input::pointerPressed());
}

TEST_F(InputTest, HandlerMayUnsubscribeDuringTheCall) {
  int n = 0, id = 0;
  // The id is captured by reference because it is assigned only after AddPerformed returns. The
  // handler removes itself on its first call, and the later move finds it gone.
  id = Input::TouchLock().AddPerformed([&](const InputContext&) {
    ++n;
    Input::TouchLock().Remove(id);
  });
  Input::PointerDown({0, 0});
  Input::PointerMove({1, 0});
  EXPECT_EQ(n, 1);
}

}  // namespace
