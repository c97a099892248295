/*
 * Gives a mask's clip rectangle from its rect transform, and intersects rectangles.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect RectMask2D::ClipRect() const { return RectTransform::Of(gameObject())->WorldRect(); }

Rect IntersectRects(Rect a, Rect b) {
  float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Touching edges count as apart: 0 to 10 and 10 to 20 give zero size.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::ui
