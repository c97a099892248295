#pragma once
// The pizza's progress through one order. The names are written as the
// kitchen has always written them (Backing, Backed, Delevering, Delevered).
namespace Quelt::PizzaMode {

enum class EPizzaState : int {
  Empty = 0,       // the kitchen is in view and waits for a dough ball
  UnRolled = 1,    // a dough ball lies on the dough table and is being rolled
  Rolled = 2,      // the base is rolled out; sauce, cheese and toppings may be added
  Backing = 3,     // the pizza rides the oven conveyor
  Backed = 4,      // the pizza came out of the oven
  Cutting = 5,     // the pizza lies on the cut board
  Delevering = 6,  // the pizza is in its box; the box closes and the kitchen slides out
  Delevered = 7,   // the box was handed to the customer and the order was scored
  Order = 8,       // the counter is in view; the next customer is served
};

}  // namespace Quelt::PizzaMode
