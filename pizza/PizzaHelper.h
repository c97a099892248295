#pragma once
// The pizza kitchen's fixed mappings, added to Helper.
#include "engine/Math.h"
#include "pizza/PizzaEnums.h"

namespace Helper {
// Right: x >= 0; Left: x <= 0 (the middle line is on both halves); other sides false.
bool ValidToppingPos(engine::Vector2 pos, EHalfHalfSide side);
}  // namespace Helper
