/*
 * Tests a component singleton's lookup, replacement and building from a template, then a
 * plain-class singleton, the debug log's string building and build-type filter, and the
 * enable/disable logger. The CoreSingleton tests share the fixture's Runtime and the static
 * counter Manager::awakes, which tells whether a surplus copy woke. Scene tests register builders,
 * load a scene and call Step so that queued loads and removals happen before Instance() is read.
 * Log tests create a LogCapture before the calls they watch and then read what it caught.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/DebugCustom.h"
#include "core/DebugCustomJson.h"
#include "core/DontDestroyOnLoad.h"
#include "core/Singleton.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

using namespace engine;

namespace {

class Manager : public Singleton<Manager> {
 public:
  static inline int awakes = 0;

 protected:
  void OnAwake() override { ++awakes; }
};
class DerivedManager : public Manager {};

class Built : public Singleton<Built> {
 public:
  static inline const SingletonAttribute singletonAttribute{"Managers/Built", true};
};

struct CoreSingleton : ::testing::Test {
  // The counter is static and outlives the objects of one test, so without this reset the exact
  // counts below would depend on which tests ran before.
  void SetUp() override { Manager::awakes = 0; }
  Runtime rt;
};

TEST_F(CoreSingleton, InactiveManagerIsNotFoundAndSearchGoesOn) {
  // Built inactive so that the lookup can be tried before activation. The null result must not
  // stick, because the same call has to find the manager once it is active.
  auto* go = GameObject::CreateInactive("mgr");
  go->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_FALSE(Manager::Instantiated());
  go->SetActive(true);
  EXPECT_EQ(Manager::Instance(), go->GetComponent<Manager>());
}

TEST_F(CoreSingleton, DerivedClassAnswersTheBaseInstance) {
  auto* d = GameObject::Create("d")->AddComponent<DerivedManager>();
  EXPECT_EQ(Manager::Instance(), d);
}

TEST_F(CoreSingleton, FoundAgainAfterSceneChange) {
  rt.RegisterScene("A", [](Scene&) { GameObject::Create("m")->AddComponent<Manager>(); });
  rt.RegisterScene("B", [](Scene&) { GameObject::Create("m")->AddComponent<Manager>(); });
  rt.LoadSceneNow("A");
  Manager* first = Manager::Instance();
  ASSERT_NE(first, nullptr);
  rt.LoadSceneAsync("B");
  rt.Step();
  Manager* second = Manager::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  // One wake for the manager of each scene: the second one replaces the first and is not treated
  // as a surplus copy.
  EXPECT_EQ(Manager::awakes, 2);
}

TEST_F(CoreSingleton, SurplusCopyInReloadedSceneRemovesItselfWithoutWaking) {
  rt.RegisterScene("Home", [](Scene&) {
    auto* g = GameObject::Create("Managers");
    // Keeps the first "Managers" object through the reload, so building Home again produces a
    // second Manager beside it.
    g->AddComponent<DontDestroyOnLoad>();
    g->AddComponent<Manager>();
  });
  rt.LoadSceneNow("Home");
  Manager* survivor = Manager::Instance();
  ASSERT_EQ(Manager::awakes, 1);
  rt.LoadSceneAsync("Home");
  rt.Step();  // scene rebuilt with a second copy, which queues its own removal
  rt.Step();
  EXPECT_EQ(Manager::awakes, 1);
  EXPECT_EQ(Manager::Instance(), survivor);
  EXPECT_EQ(rt.FindObjectsOfType<Manager>().size(), 1u);
}

TEST_F(CoreSingleton, SeveralAtFirstReadKeepTheFirst) {
  auto* a = GameObject::Create("a")->AddComponent<Manager>();
  auto* bObj = GameObject::Create("b");
  // The Ref tests false once its object is destroyed, which a raw pointer could not show.
  Ref<GameObject> b(bObj);
  bObj->AddComponent<Manager>();  // wakes as a surplus copy, queued for the end of the frame
  EXPECT_EQ(Manager::Instance(), a);
  EXPECT_FALSE(b);  // the read destroys the others at once
}

TEST_F(CoreSingleton, AttributeBuildsFromTemplateOrGivesNone) {
  // With no template registered the read gives null. The later read must try again, so the first
  // miss may not be remembered.
  EXPECT_EQ(Built::Instance(), nullptr);
  rt.RegisterTemplate("Managers/Built", [](GameObject* parent) {
    auto* g = GameObject::Create("clone", parent);
    g->AddComponent<Built>();
    return g;
  });
  Built* b = Built::Instance();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b->gameObject()->name().find("Built"), std::string::npos);  // the full type name
}

TEST(CoreSingletonClass, OneInstanceForever) {
  struct Plain {
    int n = 0;
  };
  SingletonClass<Plain>::Instance().n = 5;
  EXPECT_EQ(SingletonClass<Plain>::Instance().n, 5);
}

enum class ESample { Alpha = 0, Beta = 1 };

TEST(CoreDebugCustom, PrepareStringJoinsItemsAndStopsAtException) {
  // Items are joined with two underscores. An enum is written by its value's name and a bool as
  // True.
  EXPECT_EQ(DebugCustom::PrepareString("x", 7), "x__7");
  EXPECT_EQ(DebugCustom::PrepareString(), "");
  EXPECT_EQ(DebugCustom::PrepareString(ESample::Beta, true), "Beta__True");
  LogCapture cap;
  // The exception's message replaces the whole result: "a" before it and "c" after it are both
  // dropped, and one Exception entry is logged.
  EXPECT_EQ(DebugCustom::PrepareString("a", std::runtime_error("bad thing"), "c"), "bad thing");
  EXPECT_EQ(cap.Count(LogLevel::Exception), 1u);
  EXPECT_EQ(DebugCustom::PrepareStringJson(ESample::Alpha, nullptr), "\"Alpha\"__null");
}

TEST(CoreDebugCustom, OnlyConsoleCallsWriteAndOnlyInDevelopmentBuilds) {
  LogCapture cap;
  DebugCustom::SetBuildTypeSource(nullptr);  // no game manager yet: Publish
  DebugCustom::Log("a");
  DebugCustom::LogColor("Show popup", "X");
  DebugCustom::LogConsole("publish");
  EXPECT_TRUE(cap.Lines().empty());
  for (int type : {1, 2}) {
    DebugCustom::SetBuildTypeSource([type] { return type; });
    DebugCustom::LogError("never");
    DebugCustom::LogConsole("dev", type);
    DebugCustom::LogErrorConsole("err");
  }
  // Two build types times two console calls give four lines; LogError adds none even in these
  // builds.
  ASSERT_EQ(cap.Lines().size(), 4u);
  EXPECT_EQ(cap.Lines()[0].text, "dev__1");
  EXPECT_EQ(cap.Lines()[1].level, LogLevel::Error);
}

TEST(CoreDisableDebuger, LogsEnableAndDisable) {
  Runtime rt;
  LogCapture cap;
  auto* g = GameObject::Create("Panel");
  g->AddComponent<DisableDebuger>();
  g->SetActive(false);
  EXPECT_EQ(cap.All(), "Panel OnEnable\nPanel OnDisable\n");
}

}  // namespace
