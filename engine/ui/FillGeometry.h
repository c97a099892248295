#pragma once
// What part of its rectangle a filled image shows. Horizontal and vertical
// fills grow from the origin edge (0 left/bottom, 1 right/top). Radial fills
// sweep around a centre:
//   Radial90  centre at a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
//   Radial180 centre at an edge's middle: 0 bottom, 1 left, 2 top, 3 right
//   Radial360 centre in the middle, starting towards: 0 bottom, 1 right, 2 top, 3 left
// Each quarter around the centre counts as 90 degrees whatever its shape (a
// cut at 45 degrees of a quarter runs to its corner), so the covered share of
// the area equals the amount at every eighth of a turn (every half of a
// radial-90 fill, every quarter of a radial-180 one). Clockwise sweeps start
// at the end of the range reached first going clockwise (a radial-360 fill
// from the top covers the top-right quarter at 0.25); counter-clockwise ones
// mirror that.
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine::ui {

// The covered area as a polygon in `rect`'s space, counter-clockwise; it can be
// drawn as a triangle fan from vertex 0. Empty when nothing is covered.
std::vector<Vector2> FillPolygon(Rect rect, FillMethod method, float amount, int origin, bool clockwise);
// The same into `out` (emptied first; its storage is reused).
void FillPolygon(Rect rect, FillMethod method, float amount, int origin, bool clockwise, std::vector<Vector2>& out);
float PolygonArea(const std::vector<Vector2>& polygon);

}  // namespace engine::ui
