#include "app/data/BaseServerController.h"

void BaseServerController::OnTick() {
  if (!firstTicked) OnFirstTick();
  if (waitSaveData) {
    SaveData();
    waitSaveData = false;
  }
}

void BaseServerController::OnUpdate() {}

namespace {
float& FetchTimeout() {
  static float seconds = BaseServerController::kDefaultFetchTimeoutSeconds;
  return seconds;
}
}  // namespace

float BaseServerController::FetchTimeoutSeconds() { return FetchTimeout(); }

void BaseServerController::SetFetchTimeoutSeconds(float seconds) {
  FetchTimeout() = seconds > 0 ? seconds : kDefaultFetchTimeoutSeconds;
}
