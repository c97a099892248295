#pragma once
// Enumerations of the pizza kitchen.

// The half of a half-and-half pizza.
enum class EHalfHalfSide : int {
  Left = 0,
  Right = 1,
};
