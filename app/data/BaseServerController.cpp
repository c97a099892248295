/*
 * Runs the deferred save on the tick rather than per frame, and keeps the load's fetch time-out as
 * a setting in the current services.
 */
#include "app/data/BaseServerController.h"

#include "engine/Services.h"

void BaseServerController::OnTick() {
  if (!firstTicked) OnFirstTick();
  if (waitSaveData) {
    SaveData();
    waitSaveData = false;
  }
}

void BaseServerController::OnUpdate() {}

namespace {
// The run's fetch time-out, in the current runtime's services.
struct FetchTimeoutSetting {
  float seconds = BaseServerController::kDefaultFetchTimeoutSeconds;
};
float& FetchTimeout() { return engine::Services::Current().Get<FetchTimeoutSetting>().seconds; }
}  // namespace

float BaseServerController::FetchTimeoutSeconds() { return FetchTimeout(); }

void BaseServerController::SetFetchTimeoutSeconds(float seconds) {
  // The comparison is also false for NaN, so that too gives the default of 40 seconds.
  FetchTimeout() = seconds > 0 ? seconds : kDefaultFetchTimeoutSeconds;
}
