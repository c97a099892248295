#pragma once
// A runtime with HTTPManager and AccountManager on one object, talking to a
// LocalBackend that serves both API families.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/backend/AccountManager.h"
#include "app/backend/BackendSettings.h"
#include "app/backend/BuildType.h"
#include "app/backend/HTTPManager.h"
#include "app/backend/LaunchFields.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "tests/support/core/LocalBackend.h"

class BackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings.host = backend.BaseUrl();
    settings.hostLocal = "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort());
    settings.hostTele = backend.BaseUrl();
    settings.botUrl = "https://t.me/TestKitchenBot";
    settings.invoicePhotoUrl = "https://cdn.example/icon.png";
    settings.connectTimeoutMs = 2000;
    settings.totalTimeoutMs = 5000;
    BackendSettings::SetCurrent(settings);
    managers = engine::GameObject::Create("Managers");
    http = managers->AddComponent<HTTPManager>();
    account = managers->AddComponent<AccountManager>();
  }

  void UseSettings() { BackendSettings::SetCurrent(settings); }
  void SetBuild(EBuildType type) {
    BuildTypeSource::Set([type] { return type; });
  }

  // Runs a routine on the managers' object until it ends.
  bool Run(engine::Routine routine) {
    engine::RoutineHandle h = http->StartRoutine(std::move(routine));
    return testsupport::StepUntil(runtime, [&] { return !h.IsRunning(); });
  }
  bool StepUntil(const std::function<bool()>& done) { return testsupport::StepUntil(runtime, done); }
  // Steps until every request has been answered and handled.
  bool Settle() {
    return StepUntil([&] { return http->PendingRequests() == 0 && runtime.routines().RunningCount() == 0; });
  }

  testsupport::LocalBackend backend;
  engine::Runtime runtime;
  BackendSettings settings;
  engine::GameObject* managers = nullptr;
  HTTPManager* http = nullptr;
  AccountManager* account = nullptr;
};
