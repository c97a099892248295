#include "pizza/PizzaLayer.h"

#include "app/startup/DataSystem.h"
#include "pizza/DataBooster.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataPizzaConvensation.h"
#include "pizza/DataPizzaCustomer.h"
#include "pizza/DataTutorial.h"

void RegisterPizzaLayer(engine::Runtime&) {
  using namespace Quelt::PizzaMode;
  DataSystem::RegisterAsset<DataIngredient>();
  DataSystem::RegisterAsset<DataPizzaConvensation>();
  DataSystem::RegisterAsset<DataTutorial>();
  DataSystem::RegisterAsset<DataBooster>();
  DataSystem::RegisterAsset<DataPizzaCustomer>();
}
