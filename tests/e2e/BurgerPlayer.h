#pragma once
// A scripted player of the burger kitchen: the kitchen's pieces it reads to
// decide what to do next, on top of the pointer of E2EPlayer.
#include "burger/kitchen/BurgerCookingLayer.h"
#include "burger/kitchen/BurgerIngredient.h"
#include "burger/kitchen/GameplayBurger.h"
#include "tests/e2e/E2EPlayer.h"

namespace e2e {

class BurgerPlayer : public E2EPlayer {
 public:
  static Quelt::BurgerMode::GameplayBurger* Kitchen() { return Quelt::BurgerMode::GameplayBurger::_Instance(); }
  // The source on the table the ingredient is taken from.
  static Quelt::BurgerMode::BurgerIngredient* Source(EBurgerIngredient i) {
    const engine::Ref<Quelt::BurgerMode::BurgerIngredient>* s = Kitchen()->dicIngredient.TryGet(i);
    return s ? s->Get() : nullptr;
  }
  // The ingredient's piece cooking on a grill or in a frier.
  static Quelt::BurgerMode::BurgerCookingLayer* Layer(EBurgerIngredient i) {
    for (const auto& r : Kitchen()->lstBurgerCookingLayer)
      if (r && r->Ingredient() == i) return r.Get();
    return nullptr;
  }
};

}  // namespace e2e
