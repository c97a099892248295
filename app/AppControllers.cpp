/*
 * Hands the clock, wallet, settings and player-info controllers to the registry, in that order,
 * with nothing else done at this point.
 */
#include "app/AppControllers.h"

#include "app/GameSettingController.h"
#include "app/PlayerInfoController.h"
#include "app/PlayerResourceLocal.h"
#include "app/TimerSystem.h"
#include "app/data/ControllerRegistry.h"

void RegisterAppControllers() {
  ControllerRegistry::Register<TimerSystem>();
  ControllerRegistry::Register<PlayerResourceLocal>();
  ControllerRegistry::Register<GameSettingController>();
  ControllerRegistry::Register<PlayerInfoController>();
}
