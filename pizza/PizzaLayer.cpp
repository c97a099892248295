/*
 * Registers the pizza mode's five configuration assets with the data system, then its pooled piece
 * templates with the runtime; only the template step uses the runtime passed in.
 */
#include "pizza/PizzaLayer.h"

#include "app/startup/DataSystem.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataPizzaConvensation.h"
#include "pizza/DataPizzaCustomer.h"
#include "pizza/DataTutorial.h"
#include "pizza/PizzaKitchen.h"

void RegisterPizzaLayer(engine::Runtime& rt) {
  using namespace Quelt::PizzaMode;
  DataSystem::RegisterAsset<DataIngredient>();
  DataSystem::RegisterAsset<DataPizzaConvensation>();
  DataSystem::RegisterAsset<DataTutorial>();
  DataSystem::RegisterAsset<DataBooster>();
  DataSystem::RegisterAsset<DataPizzaCustomer>();
  RegisterPizzaTemplates(rt);
}
