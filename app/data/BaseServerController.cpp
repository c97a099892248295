#include "app/data/BaseServerController.h"

void BaseServerController::OnTick() {
  if (!firstTicked) OnFirstTick();
  if (waitSaveData) {
    SaveData();
    waitSaveData = false;
  }
}

void BaseServerController::OnUpdate() {}
