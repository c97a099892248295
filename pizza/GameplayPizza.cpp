/*
 * Runs the pizza kitchen's state and puts its stations back between pizzas. Start-up loads the
 * progress and the tutorial, then OnInitDone enters Order. From there ChangeState is the single
 * path: it stores the state, clears the bin selection, resets the stations when needed, tells the
 * listeners and finally moves the scene. Scene references are tested before use, so a kitchen with
 * some stations absent still runs.
 */
#include "pizza/GameplayPizza.h"

#include "app/startup/DataSystem.h"
#include "core/DebugCustom.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "gameplay/tutorial/TutorialController.h"
#include "pizza/DataIngredient.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaScene.h"
#include "pizza/stations/Boxing.h"
#include "pizza/stations/Cutting.h"
#include "pizza/stations/Dough.h"
#include "pizza/stations/Oven.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/Toppings.h"

namespace Quelt::PizzaMode {

void GameplayPizza::OnAwake() {
  GameplayManager::OnAwake();
  instance_ = engine::Ref<GameplayPizza>(this);
}

void GameplayPizza::OnDestroy() {
  // Clears the reference only if it still points here, so a kitchen that woke later keeps its own
  // registration.
  if (instance_.Get() == this) instance_ = {};
  GameplayManager::OnDestroy();
}

engine::Routine GameplayPizza::IEInitGame() {
  co_await engine::WaitSeconds(0.1f);
  DataSystem::Get<DataIngredient>().GetData();
  // Progress is loaded before the tutorial starts. A scene without the controller logs an error
  // and start-up goes on.
  if (PizzaController* progress = PizzaController::Instance()) progress->InitFirstTime();
  else engine::Log::Error("GameplayPizza: no PizzaController in the scene");
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->InitFirstTime();
  co_await engine::WaitSeconds(0.1f);
}

void GameplayPizza::OnInitDone() {
  GameplayManager::OnInitDone();
  ChangeState(EPizzaState::Order);
}

void GameplayPizza::ChangeState(EPizzaState state) {
  // The state is stored first so that listeners already read the new value. The stations are reset
  // before the listeners run, so on Empty they see a cleared kitchen, and the scene starts moving
  // last.
  PizzaState = state;
  if (IngredientBox* box = interactinIngredient.Get()) box->OnUnSelected();
  interactinIngredient = {};
  if (state == EPizzaState::Empty) ResetStations();
  OnPizzaStateChange.Invoke();
  if (PizzaScene* scene = scenePizza.Get()) {
    if (state == EPizzaState::Empty) scene->StartScene();
    if (state == EPizzaState::Order) scene->EndScene();
  }
}

void GameplayPizza::OnCompleteDough() {
  // Listeners hear of Rolled before the dough begins to fade.
  ChangeState(EPizzaState::Rolled);
  DebugCustom::Log("Pizza Dough is ready!");
  if (PizzaDough* dough = pizzaDough.Get()) dough->FadeOut();
}

void GameplayPizza::OnTouchIngredient(IngredientBox* box) {
  // Bins react only while the dough is rolled and waiting for toppings; in other states, or
  // without a bin, the tap is dropped.
  if (PizzaState != EPizzaState::Rolled || !box) return;
  IngredientBox* selected = interactinIngredient.Get();
  if (selected == box) {
    box->OnUnSelected();
    return;
  }
  // The old bin is released before the new one is selected, which keeps the selection to one bin
  // at a time.
  if (selected) selected->OnUnSelected();
  box->OnSelected();
}

void GameplayPizza::UnSelectIngredient() {
  if (IngredientBox* box = interactinIngredient.Get()) box->OnUnSelected();
  interactinIngredient = {};
}

void GameplayPizza::ResetStations() {
  if (PizzaDough* dough = pizzaDough.Get()) dough->ResetToStart();
  // The dough balls have no reference here, so they are looked up in the scene on each reset.
  for (BabyDough* ball : engine::FindObjectsOfType<BabyDough>()) ball->ResetToStart();
  PizzaBase* pizza = pizzaBase.Get();
  // The stations below are reached through the pizza, so without it only the dough and the balls
  // are reset.
  if (!pizza) return;
  if (PizzaBoard* board = pizza->pizzaBoard.Get()) board->ResetToStart();
  pizza->ResetToStart();
  if (PizzaBaker* oven = pizza->backerRail.Get()) oven->StopBakerSound();
  if (PizzaBox* box = pizza->pizzaBox.Get()) box->ResetToStart();
  if (PizzaBoxUnFold* folded = pizza->pizzaBoxUnFold.Get()) {
    if (PizzaBoxRack* rack = folded->pizzaBoxRack.Get()) rack->ResetToStart();
    folded->ResetToStart();
  }
  if (PizzaCutter* wheel = pizza->pizzaCutter.Get()) wheel->ResetToStart();
}

bool GameplayPizza::ForceShowSupportAction() {
  engine::Log::Error("GameplayPizza::ForceShowSupportAction is not implemented in the pizza kitchen");
  return false;
}

void GameplayPizza::CheckSupportAction() {
  engine::Log::Error("GameplayPizza::CheckSupportAction is not implemented in the pizza kitchen");
}

std::shared_ptr<OrderCompletionData> GameplayPizza::GetOrderCompletionData(int, int, int, int, int, int, int, EEmotion,
                                                                           float, EEmotion) {
  engine::Log::Error("GameplayPizza::GetOrderCompletionData is not implemented in the pizza kitchen");
  // The caller gets a null pointer, not an empty record.
  return nullptr;
}

}  // namespace Quelt::PizzaMode
