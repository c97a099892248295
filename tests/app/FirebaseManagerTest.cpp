/*
 * Runs the Firebase manager against a local analytics service and checks what it records, returns
 * and logs. Tests set the service's options first, then create the manager, then step frames so
 * its start-up can advance. Until that start-up succeeds, events are dropped and remote values
 * fall back to the caller's default. The last test checks the service's JSON line by itself,
 * without a manager or runtime.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/services/FirebaseManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/Services.h"

using namespace engine;

namespace {

enum class ESomething { A, B };

struct AppFirebase : ::testing::Test {
  void SetUp() override { Install({}); }
  // Replaces the registered service, so tests that need other options call it again before Make.
  void Install(platform::LocalAnalytics::Options o) {
    analytics = std::make_shared<platform::LocalAnalytics>(o);
    platform::Services::SetAnalytics(analytics);
  }
  FirebaseManager* Make() { return GameObject::Create("Firebase")->AddComponent<FirebaseManager>(); }
  Runtime rt;
  std::shared_ptr<platform::LocalAnalytics> analytics;
};

TEST_F(AppFirebase, EventBeforeReadyIsDroppedWithWarningLaterOneArrives) {
  auto* fm = Make();
  LogCapture cap;
  fm->LogEventByParameters("start_order", {{"level", std::string("1")}});
  EXPECT_TRUE(cap.Contains("Firebase is not ready. Cannot log event: start_order"));
  // Start-up is spread over frames; two are enough here for the manager to report ready.
  rt.StepFrames(2);
  ASSERT_TRUE(fm->FirebaseReady());
  fm->LogEventByParameters("start_order", {{"level", std::string("1")}});
  ASSERT_EQ(analytics->EventsNamed("start_order").size(), 1u);
  // The first recorded event is app_open, so the early start_order was not queued and sent later.
  EXPECT_EQ(analytics->events().front().name, "app_open");
}

TEST_F(AppFirebase, ParametersFilteredByTypeInOrder) {
  EventParameters p = {{"text", std::string("x")}, {"flag", true},          {"int", int32_t{7}},
                       {"enum", ESomething::B},    {"big", int64_t{1} << 40}, {"dbl", 2.5},
                       {"flt", 1.5f},              {"none", std::any{}},      {"cstr", "c"}};
  // Nine go in and four come out: text, int, flt and cstr. The bool, enum, int64_t, double and
  // empty values are dropped, while int32_t widens to int64_t and float to double.
  auto out = FirebaseManager::ConvertParameters(p);
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].name, "text");
  EXPECT_EQ(std::get<int64_t>(out[1].value), 7);
  EXPECT_EQ(std::get<double>(out[2].value), 1.5);
  EXPECT_EQ(out[3].name, "cstr");
  auto* fm = Make();
  rt.StepFrames(2);
  // Losing every parameter does not suppress the event itself.
  fm->LogEventByParameters("only_dropped", {{"flag", false}, {"enum", ESomething::A}});
  auto ev = analytics->EventsNamed("only_dropped");
  ASSERT_EQ(ev.size(), 1u);
  EXPECT_TRUE(ev[0].parameters.empty());
}

TEST_F(AppFirebase, RemoteValuesWithDefaults) {
  auto dir = std::filesystem::temp_directory_path() / "cg-remote-test";
  std::filesystem::create_directories(dir);
  {
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete before the service is given their paths.
    std::ofstream(dir / "defaults.json") << R"({"inter_capping": 120, "rate_promote_level": "x", "test_param": "hello"})";
    std::ofstream(dir / "override.json") << R"({"inter_capping": 90})";
  }
  platform::LocalAnalytics::Options o;
  o.remoteDefaults = dir / "defaults.json";
  o.remoteOverride = dir / "override.json";
  Install(o);
  auto* fm = Make();
  LogCapture cap;
  EXPECT_EQ(fm->GetRemoteConfigInt("rate_promote_level", 2), 2);  // not ready yet
  EXPECT_TRUE(cap.Contains("Cannot get remote config for key: rate_promote_level"));
  rt.StepFrames(3);
  // The override beats the default, 90 over 120; a key found only in the defaults gives hello, and
  // a key in neither gives the caller's 5.
  EXPECT_EQ(fm->GetRemoteConfigFloat("inter_capping", 180), 90);
  EXPECT_EQ(fm->GetRemoteConfig("test_param", ""), "hello");
  EXPECT_EQ(fm->GetRemoteConfigInt("missing", 5), 5);
  cap.Clear();
  EXPECT_EQ(fm->GetRemoteConfigInt("rate_promote_level", 2), 2);  // "x" is no integer
  EXPECT_TRUE(cap.Contains("Error getting remote config for key: rate_promote_level Exception: "));
  std::filesystem::remove_all(dir);
}

TEST_F(AppFirebase, FailedDependencyCheckKeepsEverythingDefault) {
  platform::LocalAnalytics::Options o;
  o.status = platform::DependencyStatus::UnavailableMissing;
  Install(o);
  LogCapture cap;
  auto* fm = Make();
  rt.StepFrames(5);
  EXPECT_FALSE(fm->FirebaseReady());
  EXPECT_TRUE(cap.Contains("Could not resolve all Firebase dependencies: UnavailableMissing"));
  fm->LogEventByName("anything");
  // Not even app_open is recorded when the dependency check fails.
  EXPECT_TRUE(analytics->events().empty());
  EXPECT_EQ(fm->GetRemoteConfigFloat("inter_capping", 180), 180);
}

TEST_F(AppFirebase, FetchAndPermissionFaultsAreLogged) {
  platform::LocalAnalytics::Options o;
  o.fetchFault = "offline";
  o.permissionFault = "denied";
  Install(o);
  LogCapture cap;
  auto* fm = Make();
  rt.StepFrames(4);
  // Neither fault undoes readiness; both show up in the log.
  EXPECT_TRUE(fm->FirebaseReady());
  EXPECT_TRUE(cap.Contains("Failed to fetch Firebase Remote Config: offline"));
  EXPECT_TRUE(cap.Contains("Failed to request Firebase Messaging permission: denied"));
}

TEST(PlatformAnalytics, JsonLineKeepsTypes) {
  // 76.0 keeps its decimal, so it stays distinct from an integer such as 6.
  platform::AnalyticsEvent e{"complete_order", {{"level", std::string("3")}, {"tips", int64_t{6}}, {"accuracy", 76.0}}};
  EXPECT_EQ(platform::LocalAnalytics::ToJsonLine(e),
            R"({"event":"complete_order","parameters":{"level":"3","tips":6,"accuracy":76.0}})");
}

}  // namespace
