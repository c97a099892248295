#pragma once
// Enumerations of the pizza kitchen: the halves of a half-and-half pizza,
// its ingredients and its boosters. Saved records and translation keys use
// the member names.

// The half of a half-and-half pizza.
enum class EHalfHalfSide : int {
  Left = 0,
  Right = 1,
};

namespace Quelt::PizzaMode {

// Sauce and cheese are painted layers; every value above 1 is a topping piece.
enum class EPizzaIngredient : int {
  TomatoSauce = 0,
  Mozzarella = 1,
  Pepperoni = 2,
  Sausage = 3,
  Mushroom = 4,
  EggPlant = 5,
  Olive = 6,
  Onion = 7,
  BellPepper = 8,
};

inline bool IsTopping(EPizzaIngredient ingredient) { return static_cast<int>(ingredient) > 1; }

enum class EPizzaBooster : int {
  MoreDough = 0,
  FastBake = 1,
  AutoToping = 2,
  ExtraTips = 3,
  MoreCustomer = 4,
};

}  // namespace Quelt::PizzaMode
