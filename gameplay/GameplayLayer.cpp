#include "gameplay/GameplayLayer.h"

#include "gameplay/CustomerData.h"
#include "gameplay/GameplayHooks.h"

void RegisterGameplayLayer(engine::Runtime&) {
  RegisterGameplayAssets();
  RegisterKitchenLoopState();
  RegisterGameManagerLink();
}
