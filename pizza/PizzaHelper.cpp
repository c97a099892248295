/*
 * Decides which half of a pizza a point belongs to from its x alone.
 */
#include "pizza/PizzaHelper.h"

namespace Helper {

bool ValidToppingPos(engine::Vector2 pos, EHalfHalfSide side) {
  switch (side) {
    case EHalfHalfSide::Right: return pos.x >= 0.0f;
    case EHalfHalfSide::Left: return pos.x <= 0.0f;
  }
  return false;
}

}  // namespace Helper
