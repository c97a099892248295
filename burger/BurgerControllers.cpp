/*
 * Lists the burger controllers by type in one place; a further one needs its own line here to be
 * registered along with them.
 */
#include "burger/BurgerControllers.h"

#include "app/data/ControllerRegistry.h"
#include "burger/BoosterController.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"

void RegisterBurgerControllers() {
  ControllerRegistry::Register<BurgerIngredientController>();
  ControllerRegistry::Register<BoosterController>();
  ControllerRegistry::Register<BurgerDecorationController>();
  ControllerRegistry::Register<BurgerUpgradeController>();
}
