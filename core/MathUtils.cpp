/*
 * Two independent geometry tests built on cross products; only the final crossing point needs a
 * division.
 */
#include "core/MathUtils.h"

using engine::Vector2;

bool MathUtils::IsPointInsideCountour(const std::vector<Vector2>& contour, Vector2 point) {
  if (contour.size() < 3) return false;
  bool inside = false;
  Vector2 prev = contour.back();
  for (const Vector2& cur : contour) {
    // Strict on one side only, so a vertex shared by two edges isn't counted twice, and vertical
    // edges drop out.
    if ((cur.x < point.x) != (prev.x < point.x)) {
      const Vector2 l = cur.x < prev.x ? cur : prev;
      const Vector2 r = cur.x < prev.x ? prev : cur;
      if ((point.y - l.y) * (r.x - l.x) < (r.y - l.y) * (point.x - l.x)) inside = !inside;
    }
    prev = cur;
  }
  return inside;
}

std::optional<Vector2> MathUtils::LineSegmentsIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
  const Vector2 d = p2 - p1;
  const float den = d.y * (p3.x - p4.x) - d.x * (p3.y - p4.y);
  if (den == 0.0f) return std::nullopt;
  const float t = (p1.x - p3.x) * (p3.y - p4.y) - (p1.y - p3.y) * (p3.x - p4.x);
  const float u = d.x * (p1.y - p3.y) - d.y * (p1.x - p3.x);
  // t and u are still multiplied by den, so a negative den flips the range: den -4 with t -2 is
  // halfway.
  if (den > 0.0f) {
    if (t < 0.0f || t > den || u < 0.0f || u > den) return std::nullopt;
  } else {
    if (t < den || t > 0.0f || u < den || u > 0.0f) return std::nullopt;
  }
  return p1 + d * t / den;
}
