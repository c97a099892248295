#pragma once
// Ear-clipping triangulation of a 2D polygon with holes, for meshes built from
// outlines at run time.
#include <vector>

#include "engine/Math.h"

class Triangulator {
 public:
  // contours[0] is the outer boundary, every further contour a hole inside it;
  // each is closed implicitly and may wind either way. Returns triangle
  // indices (three per triangle, counter-clockwise) into the concatenation of
  // all contours' points, in order. Holes are joined to the boundary by
  // bridge edges, so no new vertex is made. A boundary of fewer than 3 points
  // gives no triangle; holes of fewer than 3 points, or not inside the
  // boundary, are left out. Self-intersecting input still ends, with some
  // triangles, but covers its area only approximately.
  static std::vector<int> Triangulate(const std::vector<std::vector<engine::Vector2>>& contours);

  // Signed area of a closed contour: positive when counter-clockwise.
  static float SignedArea(const std::vector<engine::Vector2>& contour);
};
