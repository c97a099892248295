#pragma once
// The restaurant behind the counter: one picture per decoration spot, where
// it stands (world units, the counter camera centred on the origin) and its
// drawing order, back to front. The counter lays its spots out from it and
// the shop's decoration preview draws the same room.
#include "burger/DataBurgerDecoration.h"
#include "engine/Math.h"

namespace Quelt::BurgerMode {

struct BurgerDecorSpot {
  EDecorPosition position;
  engine::Vector2 at;
  int order;
};

inline constexpr BurgerDecorSpot kCounterDecorSpots[] = {
    {EDecorPosition::Floor, {0.0f, -6.0f}, 0},         {EDecorPosition::Wall, {0.0f, 4.0f}, 1},
    {EDecorPosition::WallLeft, {-4.3f, 5.0f}, 3},      {EDecorPosition::WallRight, {4.3f, 5.0f}, 3},
    {EDecorPosition::Door, {-4.5f, 0.5f}, 3},          {EDecorPosition::VendorMachine, {4.6f, 0.3f}, 3},
    {EDecorPosition::CellingDrop, {0.0f, 10.3f}, 5},   {EDecorPosition::CellingLamp, {0.0f, 10.4f}, 6},
    {EDecorPosition::FloorLeft, {-5.2f, -9.9f}, 15},   {EDecorPosition::FloorRight, {5.2f, -9.9f}, 15},
    {EDecorPosition::Counter, {0.0f, -6.9f}, 20},      {EDecorPosition::CounterDecor, {-3.3f, -4.1f}, 25},
    {EDecorPosition::Table, {3.9f, -10.2f}, 40},       {EDecorPosition::TableDecor, {3.9f, -7.9f}, 41},
};

}  // namespace Quelt::BurgerMode
