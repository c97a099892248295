/*
 * Checks the outline generators from the bottom up: first the stepping rule of arcs, then the
 * rounded shapes made from such arcs, then the meshes triangulated from the outlines. Expected
 * point counts in the shape tests follow from the arc rule, so a change to the step or the
 * stopping distance shows up in several tests at once. Two small helpers count self-crossings, and
 * a positive signed area stands for counter-clockwise order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/HelperGeometry.h"
#include "core/Triangulator.h"

using engine::Vector2;
namespace H = Helper;
using Contour = std::vector<Vector2>;

namespace {

// Two segments cross when each one has the other's ends on opposite sides, which shows as cross
// products of opposite sign. For (0,0)-(2,2) and (0,2)-(2,0) the first pair is 4 and -4, product
// -16. The strict comparison leaves out segments that merely touch or lie on one line.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  auto o = [](Vector2 p, Vector2 q, Vector2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
  return o(a, b, c) * o(a, b, d) < 0 && o(c, d, a) * o(c, d, b) < 0;
}

// Treats the contour as closed, with the last point joined to the first through the modulo.
// Starting j at i + 2 skips the neighbouring edge, which shares a point, and visits each pair
// once.
int SelfCrossings(const Contour& c) {
  int n = 0;
  const size_t N = c.size();
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 2; j < N; ++j) {
      // The last edge ends where edge 0 begins, so these two are neighbours as well.
      if (i == 0 && j == N - 1) continue;
      if (SegmentsCross(c[i], c[(i + 1) % N], c[j], c[(j + 1) % N])) ++n;
    }
  return n;
}

TEST(HelperOutlineArc, FullTurnWhenStartEqualsEnd) {
  // End at 90 degrees: no point comes within 0.1 of it, so all 30 points.
  const Contour full = H::GetCircleVertics({0, 0}, 1.0f, {0, 1}, {0, 1});
  ASSERT_EQ(full.size(), 30u);
  for (size_t k = 0; k < full.size(); ++k) {
    // The start itself is not emitted: the first point is already one step of 12 degrees on, and
    // the thirtieth, at 360, closes the turn.
    const float a = 12.0f * static_cast<float>(k + 1);
    EXPECT_NEAR(full[k].x, std::cos(a * H::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(full[k].y, std::sin(a * H::kDeg2Rad), 1e-5f);
  }
  // End at 0 degrees: the point at 360 falls on the end and stops the turn.
  EXPECT_EQ(H::GetCircleVertics({2, 3}, 1.0f, {3, 3}, {3, 3}).size(), 29u);
}

TEST(HelperOutlineArc, PointsEveryTwelveDegreesUntilWithinATenthOfTheEnd) {
  // Six degrees from the end the gap is 2 * r * sin(3°), about 0.105 for radius 1 and 0.052 for
  // radius 0.5. Only the smaller circle therefore stops at 84 degrees. The others take an eighth
  // step, because 90 degrees hold 7.5 steps of 12.
  struct Case { float radius; size_t count; float lastAngle; } cases[] = {
      {1.0f, 8, 96},   // 84 and 96 are both farther than 0.1 from the end at 90
      {0.5f, 6, 72},   // 84 is within 0.1 of the end
      {2.0f, 8, 96}};
  for (const auto& c : cases) {
    const Contour arc = H::GetCircleVertics({1, 1}, c.radius, {1 + c.radius, 1}, {1, 1 + c.radius});
    ASSERT_EQ(arc.size(), c.count) << c.radius;
    EXPECT_NEAR(arc.front().x, 1 + c.radius * std::cos(12 * H::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(arc.back().x, 1 + c.radius * std::cos(c.lastAngle * H::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(arc.back().y, 1 + c.radius * std::sin(c.lastAngle * H::kDeg2Rad), 1e-5f);
  }
}

TEST(HelperOutlineArc, RunsCounterClockwiseAcrossZero) {
  // From 300 to 30 degrees: 312, 324, ... 360, 12, 24 and 36, six degrees past
  // the end but farther than 0.1 from it.
  const Contour arc = H::GetCircleVertics({0, 0}, 1.0f, H::GetDirectionFromAngle(300), H::GetDirectionFromAngle(30));
  ASSERT_EQ(arc.size(), 8u);
  EXPECT_NEAR(H::Get2DAngle(arc.front()), 312.0f, 0.02f);
  EXPECT_NEAR(H::Get2DAngle(arc.back()), 36.0f, 0.02f);
}

TEST(HelperOutlineArc, AStartOnTheCentreCountsAsAngleZero) {
  // From the centre (angle 0) to 90: as if from (r, 0).
  EXPECT_EQ(H::GetCircleVertics({0, 0}, 1.0f, {0, 0}, {0, 1}), H::GetCircleVertics({0, 0}, 1.0f, {1, 0}, {0, 1}));
  // From (r, 0) to the centre: from 0 to 0, no point at all.
  EXPECT_TRUE(H::GetCircleVertics({0, 0}, 1.0f, {1, 0}, {0, 0}).empty());
}

TEST(HelperOutlineBox, TwoByTwoWithHalfCornersHoldsOnlyCornerArcs) {
  const Contour box = H::GetBoxContour(2, 2, 0.5f);
  // Four quarter arcs of radius 0.5 give six points each, the same count as the 0.5 case of the
  // arc test.
  ASSERT_EQ(box.size(), 24u);
  // In the order the arcs are emitted: bottom right, top right, top left, bottom left. Since each
  // arc has six points, k / 6 picks the centre.
  const Vector2 centres[4] = {{0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}, {-0.5f, -0.5f}};
  // The eight points where arcs meet the straight sides, none of which is in the contour. The
  // closest contour point is one step away: 2 * 0.5 * sin(6°) = 0.1045, just over the 0.1 tested
  // below.
  const Vector2 ends[8] = {{0.5f, -1}, {1, -0.5f}, {1, 0.5f}, {0.5f, 1}, {-0.5f, 1}, {-1, 0.5f}, {-1, -0.5f}, {-0.5f, -1}};
  for (size_t k = 0; k < box.size(); ++k) {
    const Vector2 c = centres[k / 6];
    EXPECT_NEAR(Vector2::Distance(box[k], c), 0.5f, 1e-5f) << k;
    // Each arc's points lie outside its centre's quadrant corner.
    EXPECT_GT(std::fabs(box[k].x), 0.5f - 1e-5f);
    EXPECT_GT(std::fabs(box[k].y), 0.5f - 1e-5f);
    for (const Vector2& e : ends) EXPECT_GT(Vector2::Distance(box[k], e), 0.1f) << k;
  }
  // Counter-clockwise from the bottom right.
  EXPECT_GT(box.front().x, 0.0f);
  EXPECT_LT(box.front().y, 0.0f);
  EXPECT_GT(Triangulator::SignedArea(box), 0.0f);
  for (size_t k = 1; k < box.size(); ++k) {
    const float a0 = std::atan2(box[k - 1].y, box[k - 1].x), a1 = std::atan2(box[k].y, box[k].x);
    float d = a1 - a0;
    // atan2 jumps from pi to -pi on the left side. A step from 170 to -170 degrees gives -340, and
    // adding a full turn makes it the real 20.
    if (d < 0) d += 6.2831853f;
    EXPECT_GT(d, 0.0f);
    EXPECT_LT(d, 3.1415926f);
  }
}

struct ShapeCase {
  const char* name;
  Contour outline;
  float idealArea;  // the block shape without rounding
};

TEST(HelperOutlineShapes, BlockOutlinesAreSimpleCounterClockwiseAndNearTheirBlockArea) {
  // The areas add up bars 0.8 wide. The plus is two 3 x 0.8 bars minus the 0.8 x 0.8 square they
  // share, 4.16. The T is a 3 x 0.8 bar with a 1.6 long stem, 3.68, and the U has two such stems,
  // 4.96.
  const ShapeCase cases[] = {
      {"box", H::GetBoxContour(3, 2, 0.2f), 6.0f},
      {"plus", H::GetPlusShapeContour(3, 0.2f), 3 * 0.8f * 2 - 0.64f},
      {"T", H::GetTShapeContour(3, 2, 0.2f), 3 * 0.8f + 0.8f * 1.6f},
      {"L", H::GetLShapeContour(2, 2, 0.2f), 2.4f * 0.8f + 0.8f * 1.6f},
      {"U", H::GetUShapeContour(3, 2, 0.2f), 3 * 0.8f + 2 * 0.8f * 1.6f},
      {"triangle", H::GetTriangleContour({0, 0}, {3, 0}, {0, 3}, 0.3f), 4.5f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_GE(c.outline.size(), 3u);
    EXPECT_EQ(SelfCrossings(c.outline), 0);
    const float area = Triangulator::SignedArea(c.outline);
    EXPECT_GT(area, 0.0f);
    // Rounding moves the area away from the block shape, so a fifth either way is allowed: 4.8 to
    // 7.2 for the box.
    EXPECT_NEAR(area, c.idealArea, 0.2f * c.idealArea);
    const engine::MeshData mesh = H::GetMesh({c.outline});
    EXPECT_TRUE(engine::Mesh::IsValid(mesh));
    // Unlike the block area, this one is compared tightly: the triangles have to cover the outline
    // itself to one part in ten thousand.
    EXPECT_NEAR(engine::Mesh::Area2D(mesh), area, 1e-4f * area);
  }
}

TEST(HelperOutlineShapes, PlusIsSymmetricUnderAQuarterTurn) {
  const Contour plus = H::GetPlusShapeContour(3, 0.2f);
  ASSERT_EQ(plus.size() % 4, 0u);
  for (const Vector2& p : plus) {
    // A quarter turn about the origin, (1.5, 0.4) to (-0.4, 1.5). The turned point has to coincide
    // with some point of the outline, whatever its index.
    const Vector2 turned{-p.y, p.x};
    float best = 1e9f;
    for (const Vector2& q : plus) best = std::min(best, Vector2::Distance(turned, q));
    EXPECT_LT(best, 1e-4f);
  }
}

TEST(HelperOutlineShapes, TriangleCornersAreArcsOfTheCornerRadius) {
  const Vector2 a{0, 0}, b{4, 0}, c{0, 3};
  const Contour tri = H::GetTriangleContour(a, b, c, 0.5f);
  ASSERT_FALSE(tri.empty());
  // The first arc is at b, the second at c, the last at a.
  EXPECT_LT(Vector2::Distance(tri.front(), b), 1.0f);
  EXPECT_LT(Vector2::Distance(tri.back(), a), 1.0f);
  for (const Vector2& p : tri) {
    EXPECT_GE(p.x, -1e-4f);
    EXPECT_GE(p.y, -1e-4f);
    // 3x + 4y = 12 is the side from b to c. With the two checks above, it keeps the points inside
    // the triangle.
    EXPECT_LE(3 * p.x + 4 * p.y, 12 + 1e-3f);
  }
}

TEST(HelperOutlineShapes, HShapeKeepsItsCornerPointsAndCentredArcs) {
  const float hx = 1.5f, hy = 1.0f, k = 0.2f;
  const Contour h = H::GetHShapeContour(3, 2, k);
  ASSERT_GT(h.size(), 4u);
  // The first arc starts on its centre (angle 0) and ends at angle 0 too: no points.
  EXPECT_EQ(h[0], (Vector2{-hx, hy}));
  EXPECT_EQ(h[1], (Vector2{k - hx, hy}));
  EXPECT_EQ(h[2], (Vector2{-0.4f, hy}));
  // The second arc runs from 90 degrees the long way round to its centre's angle 0.
  const Contour arc2 = H::GetCircleVertics({-0.4f, hy - k}, k, {-0.4f, hy}, {-0.4f, hy - k});
  // The given end is the arc's centre, 0.2 from every point on it, so the 0.1 stop never applies.
  // From 90 to 360 degrees there are 22.5 steps, taken up to 23.
  ASSERT_EQ(arc2.size(), 23u);
  for (size_t i = 0; i < arc2.size(); ++i) EXPECT_EQ(h[3 + i], arc2[i]);
  EXPECT_EQ(h[3 + arc2.size()], (Vector2{-0.4f, hy - k}));
  EXPECT_EQ(h.back(), (Vector2{-hx, -hy}));
  // Whatever the outline, a mesh comes out.
  const engine::MeshData mesh = H::GetMesh({h});
  EXPECT_TRUE(engine::Mesh::IsValid(mesh));
  EXPECT_GT(engine::Mesh::TriangleCount(mesh), 0);
}

TEST(HelperOutlineMesh, MeshFromOutlineAndHoleWithUvsAtHalfScale) {
  const Contour outer = H::GetBoxContour(4, 4, 0.5f);
  // A unit square listed clockwise, against the direction of the outer contour. Its area is the
  // 1.0 subtracted below.
  const Contour hole{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}};
  const engine::MeshData mesh = H::GetMesh({outer, hole});
  ASSERT_TRUE(engine::Mesh::IsValid(mesh));
  // Triangulation adds no vertices of its own.
  EXPECT_EQ(mesh.vertices.size(), outer.size() + hole.size());
  EXPECT_EQ(mesh.uvs.size(), mesh.vertices.size());
  for (size_t k = 0; k < mesh.vertices.size(); ++k) {
    EXPECT_FLOAT_EQ(mesh.uvs[k].x, mesh.vertices[k].x * 0.5f);
    EXPECT_FLOAT_EQ(mesh.uvs[k].y, mesh.vertices[k].y * 0.5f);
    EXPECT_EQ(mesh.vertices[k].z, 0.0f);
  }
  EXPECT_NEAR(engine::Mesh::Area2D(mesh), Triangulator::SignedArea(outer) - 1.0f, 1e-3f);
  // The origin lies in the hole, while (1.5, 0) lies between the hole's edge at 0.5 and the outer
  // side at 2.
  EXPECT_FALSE(H::IsPointInMesh({0, 0}, mesh));
  EXPECT_TRUE(H::IsPointInMesh({1.5f, 0}, mesh));
  EXPECT_TRUE(H::GetMesh({}).triangles.empty());
}

TEST(HelperOutlineMesh, GenerateUvScalesXY) {
  // z plays no part: (2, 4, 9) at 0.25 gives (0.5, 1).
  const auto uv = H::GenerateUv({{2, 4, 9}, {-1, 0, 0}}, 0.25f);
  EXPECT_EQ(uv, (std::vector<Vector2>{{0.5f, 1.0f}, {-0.25f, 0.0f}}));
  EXPECT_TRUE(H::GenerateUv({}, 0.5f).empty());
}

}  // namespace
