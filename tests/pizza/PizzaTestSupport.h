#pragma once
// A headless pizza kitchen for the pizza records and rules: a manual wall
// clock, the in-memory store, the shipped assets (tests may set their own),
// and a scene object with the progress keeper and the tutorial keeper.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/startup/DataSystem.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "gameplay/GameplayManager.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTutorialController.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace pizzatest {

using namespace Quelt::PizzaMode;

// 2026-01-01 at that time of day, UTC.
inline int64_t At(int hour, int minute, int second = 0) {
  return 1767268800 + (hour - 12) * 3600 + minute * 60 + second;
}

class PizzaTest : public ControllerTest {
 protected:
  // 2026-01-01 12:00:00 UTC.
  static constexpr int64_t kNoon = kStartUtc + 2 * 3600;
  static_assert(kNoon == 1767268800);

  PizzaTest() { SetNow(kNoon); }

  // The kitchen's objects, loaded as its start-up does (progress, then tutorial).
  PizzaController& StartKitchen() {
    engine::GameObject* go = engine::GameObject::Create("PizzaKitchen");
    pizza_ = go->AddComponent<PizzaController>();
    tutorial_ = go->AddComponent<PizzaTutorialController>();
    pizza_->InitFirstTime();
    tutorial_->InitFirstTime();
    return *pizza_;
  }
  PizzaController& Pizza() { return *pizza_; }
  PizzaTutorialController& Tutorial() { return *tutorial_; }

  // A new run on the saved data at `utcSeconds`, with the kitchen started again.
  PizzaController& ReloadAt(int64_t utcSeconds) {
    SetNow(utcSeconds);
    Restart();
    return StartKitchen();
  }

  // The kitchen's one-second game tick.
  void GameTick() { engine::Events::Emit(GameplayManager::EVENT_GAME_TICK); }

 private:
  PizzaController* pizza_ = nullptr;
  PizzaTutorialController* tutorial_ = nullptr;
};

// A made pizza: cut lines, oven passes and applications per ingredient.
inline PizzaOrder Made(int cutLines, int bakeTime, std::vector<std::pair<EPizzaIngredient, int>> applied) {
  PizzaStatus status;
  status.cutLine = cutLines;
  status.bakeTime = bakeTime;
  for (const auto& [ingredient, count] : applied) status.dicIngredient[ingredient] = count;
  return status.GetDeleveryOrder();
}

}  // namespace pizzatest
