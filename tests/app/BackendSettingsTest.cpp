// Backend settings: the shipped asset, environment overrides, refused values.
#include "app/backend/BackendSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/backend/HTTPManager.h"
#include "engine/Assets.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "tests/support/engine/TestFiles.h"

namespace {

// Checks how the backend settings come together: the asset gives the base values, environment
// variables replace single ones, and a check then empties unusable addresses and puts bad timeouts
// back to defaults, with a log line for what it refuses. The fixture's runtime supplies the
// assets, and two tests swap in a temporary folder before the settings are first read.
class BackendSettingsTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
};

TEST_F(BackendSettingsTest, ShippedAssetIsUsable) {
  auto loaded = runtime.assets().LoadAsset<BackendSettings>("BackendSettings");
  ASSERT_TRUE(loaded) << loaded.Error();
  const BackendSettings& s = loaded.Value();
  // No backend is configured in the shipped settings (GAME_BACKEND_HOST and
  // friends set one), so no run reaches out to a host by accident.
  EXPECT_TRUE(s.host.empty());
  EXPECT_TRUE(s.hostTele.empty());
  // rfind with position 0 matches at the start alone, so this is a prefix test.
  EXPECT_EQ(s.botUrl.rfind("https://", 0), 0u) << s.botUrl;
  EXPECT_EQ(s.hostLocal, "http://127.0.0.1:8080");
  EXPECT_GT(s.connectTimeoutMs, 0);
  EXPECT_GT(s.totalTimeoutMs, 0);
}

TEST_F(BackendSettingsTest, EnvironmentOverridesSingleValues) {
  testfiles::ScopedEnv host("GAME_BACKEND_HOST", "https://staging.kitchen.example");
  testfiles::ScopedEnv tele("GAME_BACKEND_HOST_TELE", "http://127.0.0.1:9001");
  testfiles::ScopedEnv total("GAME_BACKEND_TOTAL_TIMEOUT_MS", "1234");
  // Not a number, so this one override is dropped and the timeout stays at 10000, while its
  // neighbours still apply.
  testfiles::ScopedEnv connect("GAME_BACKEND_CONNECT_TIMEOUT_MS", "soon");
  engine::LogCapture cap;
  BackendSettings s = BackendSettings::Load();
  EXPECT_EQ(s.host, "https://staging.kitchen.example");
  // Plain http is accepted here because the host is loopback.
  EXPECT_EQ(s.hostTele, "http://127.0.0.1:9001");
  EXPECT_EQ(s.totalTimeoutMs, 1234);
  EXPECT_EQ(s.connectTimeoutMs, 10000);
  EXPECT_TRUE(cap.Contains("GAME_BACKEND_CONNECT_TIMEOUT_MS is not a positive number"));
  EXPECT_EQ(s.hostLocal, "http://127.0.0.1:8080");  // from the asset
}

TEST_F(BackendSettingsTest, PlainHttpOffLoopbackIsRefused) {
  testfiles::ScopedEnv host("GAME_BACKEND_HOST", "http://api.kitchen.example");
  testfiles::ScopedEnv bot("GAME_BACKEND_BOT_URL", "ftp://t.me/bot");
  engine::LogCapture cap;
  BackendSettings s = BackendSettings::Load();
  // A refused address becomes empty and does not fall back to another host.
  EXPECT_EQ(s.host, "");
  EXPECT_EQ(s.botUrl, "");
  EXPECT_TRUE(cap.Contains("Backend settings: host \"http://api.kitchen.example\" cannot be used"));
  EXPECT_TRUE(cap.Contains("Backend settings: botUrl"));
}

TEST_F(BackendSettingsTest, InvalidTimeoutsFallBack) {
  BackendSettings s;
  // Zero is refused as well as a negative number, since a timeout has to be positive.
  s.connectTimeoutMs = 0;
  s.totalTimeoutMs = -5;
  engine::LogCapture cap;
  s.Check();
  EXPECT_EQ(s.connectTimeoutMs, 10000);
  EXPECT_EQ(s.totalTimeoutMs, 30000);
  EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
}

TEST_F(BackendSettingsTest, MissingAssetIsLoggedAndRequestsFailCleanly) {
  testfiles::TempDir dir;
  runtime.SetAssets(std::make_unique<engine::Assets>(dir.Path()));
  engine::LogCapture cap;
  // This first use triggers the load, so the capture has to be in place before it.
  EXPECT_EQ(BackendSettings::Current().host, "");
  EXPECT_TRUE(cap.Contains("Backend settings not loaded: BackendSettings.json"));

  auto* http = engine::GameObject::Create("Http")->AddComponent<HTTPManager>();
  std::string error;
  bool failed = false;
  // With no host the request is refused, and the caller learns of it through the failure callback.
  http->GetCommonConfig(nullptr, [&](const std::string& e) {
    failed = true;
    error = e;
  });
  ASSERT_TRUE(runtime.RunUntil([&] { return failed; }, 10));
  EXPECT_NE(error.find("request refused"), std::string::npos) << error;
}

TEST_F(BackendSettingsTest, AssetWithWrongTypeNamesTheField) {
  testfiles::TempDir dir;
  std::filesystem::create_directories(dir / "data");
  // A number where text is expected: valid JSON, but the wrong type for the field.
  testfiles::WriteFile(dir / "data" / "BackendSettings.json", R"({"host": 5})");
  runtime.SetAssets(std::make_unique<engine::Assets>(dir.Path()));
  engine::LogCapture cap;
  // The result is ignored, because the log line is what counts.
  BackendSettings::Current();
  EXPECT_TRUE(cap.Contains("BackendSettings.json: host")) << cap.All();
}

}  // namespace
