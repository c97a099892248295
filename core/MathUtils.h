#pragma once
// Contour and segment tests of the small maths utility class.
#include <optional>
#include <vector>

#include "engine/Math.h"

struct MathUtils {
  // Even-odd test; fewer than 3 points is never inside.
  static bool IsPointInsideCountour(const std::vector<engine::Vector2>& contour, engine::Vector2 point);
  // The crossing of segments p1-p2 and p3-p4 (ends included); none when parallel.
  static std::optional<engine::Vector2> LineSegmentsIntersection(engine::Vector2 p1, engine::Vector2 p2,
                                                                 engine::Vector2 p3, engine::Vector2 p4);
};
