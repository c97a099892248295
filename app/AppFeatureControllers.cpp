/*
 * Hands the ads, achievement, store-pack and daily-quest controllers to the registry, in that
 * order; it is separate from the frame's own controllers.
 */
#include "app/AppFeatureControllers.h"

#include "app/AchievementController.h"
#include "app/AdsController.h"
#include "app/DailyQuestControllerLocal.h"
#include "app/IAPControllerLocal.h"
#include "app/data/ControllerRegistry.h"

void RegisterAppFeatureControllers() {
  ControllerRegistry::Register<AdsController>();
  ControllerRegistry::Register<AchievementController>();
  ControllerRegistry::Register<IAPControllerLocal>();
  ControllerRegistry::Register<DailyQuestControllerLocal>();
}
