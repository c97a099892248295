/*
 * Registers the templates, assets, loop state and game link, but not the kitchen start-up.
 */
#include "gameplay/GameplayLayer.h"

#include "gameplay/CustomerData.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/GameplayTemplates.h"

void RegisterGameplayLayer(engine::Runtime& rt) {
  RegisterGameplayTemplates(rt);
  RegisterGameplayAssets();
  RegisterKitchenLoopState();
  RegisterGameManagerLink();
}
