#pragma once
// Clips what is drawn below it (itself included) to its rectangle, and keeps
// pointer hits outside that rectangle from reaching what it clips.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

class RectMask2D : public Component {
 public:
  using KindClass = RectMask2D;
  static constexpr uint16_t kKindBit = kRectMask2DKind;
  RectMask2D() { AddKind(kKindBit); }
  // The clip rectangle in screen pixels (bounds of the world corners).
  Rect ClipRect() const;
};

// The overlap of two rectangles (empty, with zero size, when apart).
Rect IntersectRects(Rect a, Rect b);

}  // namespace engine::ui
