/*
 * Tests polygon triangulation by checking properties of the result instead of fixed index lists,
 * so a different but valid split still passes. Builders make contours such as regular polygons,
 * stars and combs, and Reversed flips their winding. CheckTriangulation hands them to the
 * Triangulator and compares the triangles with the polygon by index range, winding, area and point
 * sampling. Contour 0 is the boundary and the later ones are holes. Degenerate inputs that do not
 * fit these rules are checked by hand near the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/MathUtils.h"
#include "core/Triangulator.h"

using engine::Vector2;
using Contour = std::vector<Vector2>;

namespace {

// Twice the signed area of the triangle a, b, c: positive when they run counter-clockwise, zero
// when they lie on one line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

bool StrictlyInTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 p) {
  // Holds for counter-clockwise triangles. The margin leaves out points on an edge, so a point on
  // a side shared by two triangles is not counted twice.
  return Cross(a, b, p) > 1e-6f && Cross(b, c, p) > 1e-6f && Cross(c, a, p) > 1e-6f;
}

float DistToSegment(Vector2 p, Vector2 a, Vector2 b) {
  const Vector2 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  // A zero-length segment, as repeated points produce, would divide by zero; t = 0 then measures
  // the distance to a.
  float t = len2 > 0 ? Vector2::Dot(p - a, ab) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  return (a + ab * t - p).Magnitude();
}

struct Polygon {
  std::string name;
  // The first contour is the outer boundary and the others are holes inside it. CheckTriangulation
  // reads contours[0], so there must be at least one.
  std::vector<Contour> contours;
};

// Checks a triangulation: indices in range, every triangle counter-clockwise,
// the triangles' area equal to the polygon's, and every sample point away from
// the edges covered once inside the polygon and never outside.
void CheckTriangulation(const Polygon& poly) {
  // Adds the polygon's name to each failure, since every shape fails at the same lines of this
  // function.
  SCOPED_TRACE(poly.name);
  std::vector<Vector2> all;
  // Returned indices count through the contours in order: with a boundary of four points, index 4
  // is the first point of the first hole. The points are joined in that same order.
  for (const auto& c : poly.contours) all.insert(all.end(), c.begin(), c.end());
  const std::vector<int> tris = Triangulator::Triangulate(poly.contours);
  ASSERT_EQ(tris.size() % 3, 0u);
  // Stops before the code below uses a bad index to read from the points.
  for (int i : tris) ASSERT_TRUE(i >= 0 && static_cast<size_t>(i) < all.size());

  float triArea = 0.0f;
  for (size_t k = 0; k < tris.size(); k += 3) {
    const float a2 = Cross(all[tris[k]], all[tris[k + 1]], all[tris[k + 2]]);
    EXPECT_GT(a2, 0.0f) << "triangle " << k / 3 << " is not counter-clockwise";
    triArea += a2 * 0.5f;
  }
  // Either winding is accepted, so the sign is dropped. Subtracting the holes is right as long as
  // they lie inside the boundary and do not overlap.
  float polyArea = std::fabs(Triangulator::SignedArea(poly.contours[0]));
  for (size_t h = 1; h < poly.contours.size(); ++h) polyArea -= std::fabs(Triangulator::SignedArea(poly.contours[h]));
  // The tolerance grows with the area above 1 and stays at 1e-4 below it, to allow for float
  // rounding in the sum.
  EXPECT_NEAR(triArea, polyArea, 1e-4f * std::max(1.0f, polyArea));

  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const Vector2& p : all) {
    minX = std::min(minX, p.x); maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y); maxY = std::max(maxY, p.y);
  }
  // Gives 54 by 54 sample points over the bounding box widened by 0.1 on each side, so that some
  // fall outside the polygon and must be covered by nothing.
  const int steps = 53;
  for (int i = 0; i <= steps; ++i)
    for (int j = 0; j <= steps; ++j) {
      const Vector2 p{minX - 0.1f + (maxX - minX + 0.2f) * (i + 0.37f) / steps,
                      minY - 0.1f + (maxY - minY + 0.2f) * (j + 0.61f) / steps};
      bool nearEdge = false;
      for (const auto& c : poly.contours)
        for (size_t k = 0; k < c.size(); ++k)
          if (DistToSegment(p, c[k], c[(k + 1) % c.size()]) < 1e-3f) nearEdge = true;
      // So close to an edge, rounding could make the inside test and the triangle test disagree,
      // so such samples prove nothing.
      if (nearEdge) continue;
      bool inside = MathUtils::IsPointInsideCountour(poly.contours[0], p);
      for (size_t h = 1; h < poly.contours.size(); ++h)
        if (MathUtils::IsPointInsideCountour(poly.contours[h], p)) inside = false;
      int cover = 0;
      for (size_t k = 0; k < tris.size(); k += 3)
        if (StrictlyInTriangle(all[tris[k]], all[tris[k + 1]], all[tris[k + 2]], p)) ++cover;
      // Two triangles over one point mean an overlap and none means a gap, errors that could
      // cancel out in the area sum.
      ASSERT_EQ(cover, inside ? 1 : 0) << "at " << p.x << "," << p.y;
    }
}

// Runs counter-clockwise with phase in radians. The first point is not repeated at the end,
// because contours close by themselves.
Contour Regular(int n, float r, Vector2 c = {}, float phase = 0.0f) {
  Contour out;
  for (int k = 0; k < n; ++k) {
    const float a = phase + 6.2831853f * k / n;
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

Contour Star(int points, float outer, float inner) {
  Contour out;
  for (int k = 0; k < points * 2; ++k) {
    const float a = 3.14159265f * k / points;
    // Even steps lie on the outer radius and odd ones on the inner, which makes a notch between
    // each two tips and 2 * points vertices in all.
    const float r = k % 2 ? inner : outer;
    out.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return out;
}

Contour Reversed(Contour c) {
  std::reverse(c.begin(), c.end());
  return c;
}

Contour Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// A comb: a base bar with `teeth` upward teeth.
Contour Comb(int teeth) {
  // Five teeth give a base from x = 0 to 9 with teeth at 0 to 1, 2 to 3 and so on up to 8 to 9.
  // The teeth are added from right to left to keep the outline counter-clockwise.
  Contour out{{0, 0}, {2.0f * teeth - 1.0f, 0}};
  for (int t = teeth - 1; t >= 0; --t) {
    const float x = 2.0f * t;
    out.push_back({x + 1, 1});
    out.push_back({x + 1, 4});
    out.push_back({x, 4});
    // The floor of the gap to the next tooth. The leftmost tooth has no gap, and its point (0, 1)
    // is added after the loop.
    if (t > 0) out.push_back({x, 1});
  }
  // Close through the first tooth's left side.
  out.push_back({0, 1});
  return out;
}

TEST(Triangulator, ConvexPolygons) {
  CheckTriangulation({"triangle", {{{0, 0}, {1, 0}, {0, 1}}}});
  CheckTriangulation({"square", {Rect(0, 0, 2, 2)}});
  CheckTriangulation({"clockwise square", {Reversed(Rect(0, 0, 2, 2))}});
  CheckTriangulation({"hexagon", {Regular(6, 1.0f)}});
  CheckTriangulation({"many-sided", {Regular(64, 3.0f, {5, -2})}});
  const auto tris = Triangulator::Triangulate({Regular(10, 1.0f)});
  EXPECT_EQ(tris.size(), 8u * 3u);  // n - 2 triangles, no new vertex
}

TEST(Triangulator, ConcavePolygons) {
  CheckTriangulation({"L", {{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}}}});
  CheckTriangulation({"star", {Star(5, 2.0f, 0.7f)}});
  CheckTriangulation({"clockwise star", {Reversed(Star(7, 3.0f, 1.0f))}});
  CheckTriangulation({"comb", {Comb(5)}});
  CheckTriangulation({"arrow", {{{0, 0}, {2, 1}, {4, 0}, {2, 4}}}});
  CheckTriangulation({"U", {{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}}});
}

TEST(Triangulator, PolygonsWithHoles) {
  CheckTriangulation({"square hole", {Rect(0, 0, 4, 4), Rect(1, 1, 3, 3)}});
  // Reversing twice restores the order, so this hole runs counter-clockwise like the boundary.
  CheckTriangulation({"hole wound like the boundary", {Rect(0, 0, 4, 4), Reversed(Reversed(Rect(1, 1, 2, 2)))}});
  CheckTriangulation({"clockwise boundary", {Reversed(Rect(0, 0, 4, 4)), Rect(1, 1, 3, 3)}});
  CheckTriangulation({"two holes side by side", {Rect(0, 0, 6, 3), Rect(1, 1, 2, 2), Rect(4, 1, 5, 2)}});
  CheckTriangulation({"holes in a row", {Rect(0, 0, 10, 2), Rect(1, 0.5f, 2, 1.5f), Rect(3, 0.5f, 4, 1.5f),
                                         Rect(5, 0.5f, 6, 1.5f), Rect(7, 0.5f, 8, 1.5f)}});
  // The holes have the same centre height, so their leftmost and rightmost points lie level, which
  // tests ties when holes are joined to the boundary.
  CheckTriangulation({"holes at one height", {Rect(0, 0, 9, 3), Regular(8, 0.5f, {2, 1.5f}),
                                              Regular(8, 0.5f, {4.5f, 1.5f}), Regular(8, 0.5f, {7, 1.5f})}});
  CheckTriangulation({"ring", {Regular(40, 3.0f), Regular(24, 2.0f, {}, 0.1f)}});
  CheckTriangulation({"hole in a star", {Star(6, 3.0f, 2.0f), Regular(6, 1.0f)}});
  CheckTriangulation({"hole in a comb's base", {{{0, 0}, {9, 0}, {9, 4}, {8, 4}, {8, 2}, {1, 2}, {1, 4}, {0, 4}},
                                                Rect(3, 0.5f, 6, 1.5f)}});
  Polygon grid{"grid of square holes on whole numbers", {Rect(0, 0, 9, 9)}};
  // Sixteen unit squares with gaps of one unit, so many hole corners and edges lie on the same
  // lines.
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) grid.contours.push_back(Rect(2.0f * i + 1, 2.0f * j + 1, 2.0f * i + 2, 2.0f * j + 2));
  CheckTriangulation(grid);
  Polygon diamonds{"diamond holes sharing rows and columns", {Rect(0, 0, 8, 8)}};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const float cx = 2.0f + 2.0f * i, cy = 2.0f + 2.0f * j;
      diamonds.contours.push_back({{cx, cy - 0.5f}, {cx + 0.5f, cy}, {cx, cy + 0.5f}, {cx - 0.5f, cy}});
    }
  CheckTriangulation(diamonds);
  CheckTriangulation({"hole near the corner", {Rect(0, 0, 4, 4), Rect(2.9f, 2.9f, 3.9f, 3.9f)}});
}

TEST(Triangulator, RandomStarShapesWithGridsOfHoles) {
  // The fixed seed repeats the same sequence of numbers on each run. It must not be zero, because
  // the shifts and xors would then give zero forever.
  uint32_t state = 12345u;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state % 10000u) / 10000.0f;
  };
  for (int round = 0; round < 25; ++round) {
    Polygon poly{"random " + std::to_string(round), {}};
    Contour outer;
    const int n = 12 + static_cast<int>(next() * 40);
    for (int k = 0; k < n; ++k) {
      const float a = 6.2831853f * k / n;
      // One point per angle, in rising order, keeps the outline from crossing itself. With at
      // least 12 points of radius 6 or more, each edge stays over 5.7 from the origin.
      const float r = 6.0f + next() * 3.0f;
      outer.push_back({r * std::cos(a), r * std::sin(a)});
    }
    poly.contours.push_back(round % 2 ? Reversed(outer) : outer);
    // Holes on a jittered grid well inside radius 6.
    for (int gx = -2; gx <= 2; ++gx)
      for (int gy = -2; gy <= 2; ++gy) {
        if (next() < 0.4f) continue;
        // Centres sit 1.6 apart and shift by up to 0.2, so neighbours stay at least about 1.2
        // apart. Hole radii are below 0.6, which keeps the holes from touching.
        const Vector2 c{gx * 1.6f + (next() - 0.5f) * 0.4f, gy * 1.6f + (next() - 0.5f) * 0.4f};
        // A centre within 4.2 plus a radius below 0.6 stays under 4.8, clear of the outline.
        // Larger values would break the area check.
        if (c.Magnitude() > 4.2f) continue;
        Contour hole = Regular(3 + static_cast<int>(next() * 6), 0.3f + next() * 0.3f, c, next() * 3.0f);
        poly.contours.push_back(next() < 0.5f ? Reversed(hole) : hole);
      }
    CheckTriangulation(poly);
  }
}

TEST(Triangulator, DegenerateInput) {
  EXPECT_TRUE(Triangulator::Triangulate({}).empty());
  EXPECT_TRUE(Triangulator::Triangulate({{{0, 0}, {1, 1}}}).empty());
  // A tiny hole is left out; a hole outside the boundary is left out.
  CheckTriangulation({"collinear points", {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}}}});
  CheckTriangulation({"repeated points", {{{0, 0}, {2, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 2}}}});
  const auto withTinyHole = Triangulator::Triangulate({Rect(0, 0, 1, 1), {{0.5f, 0.5f}, {0.6f, 0.5f}}});
  // The four corners of the square alone give two triangles, so six indices.
  EXPECT_EQ(withTinyHole.size(), 6u);
  const auto outside = Triangulator::Triangulate({Rect(0, 0, 1, 1), Rect(5, 5, 6, 6)});
  float area = 0.0f;
  // Holds the points of both contours in input order, so that the returned indices can be looked
  // up even if they point into the second one.
  const std::vector<Vector2> all{{0, 0}, {1, 0}, {1, 1}, {0, 1}, {5, 5}, {6, 5}, {6, 6}, {5, 6}};
  for (size_t k = 0; k < outside.size(); k += 3) area += 0.5f * Cross(all[outside[k]], all[outside[k + 1]], all[outside[k + 2]]);
  EXPECT_GE(area, 1.0f - 1e-5f);
  // Self-crossing input ends and gives only counter-clockwise triangles.
  const Contour bowtie{{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  // Not passed to CheckTriangulation: the two halves of the bow tie wind in opposite ways, so its
  // signed area is 0 and could not match the triangles. An empty result passes as well.
  const auto b = Triangulator::Triangulate({bowtie});
  for (size_t k = 0; k < b.size(); k += 3) EXPECT_GT(Cross(bowtie[b[k]], bowtie[b[k + 1]], bowtie[b[k + 2]]), 0.0f);
}

TEST(Triangulator, SignedAreaFollowsWinding) {
  EXPECT_FLOAT_EQ(Triangulator::SignedArea(Rect(0, 0, 2, 3)), 6.0f);
  EXPECT_FLOAT_EQ(Triangulator::SignedArea(Reversed(Rect(0, 0, 2, 3))), -6.0f);
  EXPECT_FLOAT_EQ(Triangulator::SignedArea({}), 0.0f);
}

}  // namespace
