/*
 * Loads and saves the tutorial flags as one record and derives the hints from the completed-pizza
 * count. InitFirstTime replaces cachedData as a whole, so flags set before it are lost.
 */
#include "pizza/PizzaTutorialController.h"

#include "pizza/PizzaController.h"
#include "pizza/PizzaRecordStore.h"

namespace Quelt::PizzaMode {

void TutorialPizzaData::SetAllComplete() {
  tutFirstJoin = tutFirstDough = tutFirstRoller = tutFirstSauce = tutFirstSpare = true;
  tutBaker = tutPreCut = tutCut = tutBox = tutFirstPizzaComplete = true;
}

void PizzaTutorialController::OnAwake() {
  TutorialController::OnAwake();
  InstanceRef() = engine::Ref<PizzaTutorialController>(this);
}

void PizzaTutorialController::OnDestroy() {
  // A controller that woke later may already have taken the place; it must stay registered.
  if (InstanceRef().Get() == this) InstanceRef() = {};
  TutorialController::OnDestroy();
}

void PizzaTutorialController::InitFirstTime() {
  TutorialController::InitFirstTime();
  cachedData = LoadPizzaRecord<TutorialPizzaData>(key_data);
}

void PizzaTutorialController::SaveData() {
  TutorialController::SaveData();
  SavePizzaRecord(key_data, cachedData);
}

int PizzaTutorialController::CompletedPizza() {
  PizzaController* pizza = PizzaController::Instance();
  // Without a progress controller the count is 0, which keeps boosters off and guides on.
  return pizza ? pizza->GetCompletedPizza() : 0;
}

// The thresholds meet without a gap: at 4 pizzas the guides still show, at 5 the boosters take
// over.
bool PizzaTutorialController::ActiveBooster() const { return CompletedPizza() > 4; }
bool PizzaTutorialController::ShowToppingSupport() const { return CompletedPizza() < 5; }
bool PizzaTutorialController::ShowCutLineSupport() const { return CompletedPizza() < 5; }

}  // namespace Quelt::PizzaMode
