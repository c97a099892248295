#include "burger/BurgerLayer.h"

#include "app/data/ControllerRegistry.h"
#include "app/startup/DataSystem.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"

void RegisterBurgerControllers() {
  ControllerRegistry::Register<BurgerIngredientController>();
  ControllerRegistry::Register<BoosterController>();
  ControllerRegistry::Register<BurgerDecorationController>();
  ControllerRegistry::Register<BurgerUpgradeController>();
}

void RegisterBurgerLayer(engine::Runtime&) {
  RegisterBurgerControllers();
  DataSystem::RegisterAsset<DataBurgerIngredient>();
  DataSystem::RegisterAsset<DataBurgerDecoration>();
}
