/*
 * Pins the results of the grid helpers: cells along a segment, cells around a point, reduced
 * directions, centres, quarter turns and the step from 2D to 3D vectors. Tables hold exact
 * expected lists, so the order of returned cells is part of the contract. Longer diagonals are
 * checked by their properties instead. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/HelperGeometry.h"

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
namespace H = Helper;
using Cells = std::vector<Vector2Int>;

namespace {

TEST(HelperGridLineCross, StraightLinesAndSingleCells) {
  // Cells run from s towards e, so swapping the ends reverses the list. Equal ends give that one
  // cell, not an empty list.
  struct Case { Vector2Int s, e; Cells out; } cases[] = {
      {{0, 0}, {0, 3}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
      {{0, 3}, {0, 0}, {{0, 3}, {0, 2}, {0, 1}, {0, 0}}},
      {{2, 5}, {2, 5}, {{2, 5}}},
      {{1, -1}, {-2, -1}, {{1, -1}, {0, -1}, {-1, -1}, {-2, -1}}},
      {{4, 4}, {5, 4}, {{4, 4}, {5, 4}}}};
  for (const auto& c : cases) EXPECT_EQ(H::GetLineCross(c.s, c.e), c.out);
}

TEST(HelperGridLineCross, DiagonalsStartWithStartEndWithEndAndRepeatNoCell) {
  const std::pair<Vector2Int, Vector2Int> lines[] = {
      {{0, 0}, {3, 3}}, {{0, 0}, {5, 2}}, {{4, 1}, {-3, 6}}, {{0, 0}, {1, 7}}, {{-2, -2}, {2, -5}}};
  for (const auto& [s, e] : lines) {
    const Cells cells = H::GetLineCross(s, e);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.front(), s);
    // The end cell may stand anywhere in the list, while the start has to come first.
    EXPECT_NE(std::find(cells.begin(), cells.end(), e), cells.end());
    std::set<Vector2Int> unique(cells.begin(), cells.end());
    EXPECT_EQ(unique.size(), cells.size());
    // Every cell lies near the line.
    const float dx = static_cast<float>(e.x - s.x), dy = static_cast<float>(e.y - s.y);
    const float len = std::sqrt(dx * dx + dy * dy);
    for (const Vector2Int& c : cells) {
      // Cross product over length is the distance from the line. For (0,0) to (5,2), cell (2,1)
      // gives |2*2 - 5*1| / 5.39 = 0.19.
      const float dist = std::fabs(dy * (c.x - s.x) - dx * (c.y - s.y)) / len;
      EXPECT_LT(dist, 1.5f) << c.x << "," << c.y;
    }
  }
}

TEST(HelperGridLineCross, ShallowDiagonalFromOrigin) {
  // Samples every 0.1 along x with probes 0.1 around each sample.
  const Cells cells = H::GetLineCross({0, 0}, {1, 1});
  EXPECT_EQ(cells.front(), (Vector2Int{0, 0}));
  EXPECT_NE(std::find(cells.begin(), cells.end(), Vector2Int{1, 1}), cells.end());
  for (const Vector2Int& c : cells) {
    EXPECT_GE(c.x, 0);
    EXPECT_LE(c.x, 1);
  }
}

TEST(HelperGridFourPair, CellsAroundTheNearestCorner) {
  // Each axis gives its floor and ceiling, or one value when it is whole, with x varying slowest.
  // For (1.7, -0.6), x gives 1 and 2, y gives -1 and 0.
  struct Case { Vector2 p; Cells out; } cases[] = {
      {{0.3f, 0.3f}, {{0, 0}, {0, 1}, {1, 0}, {1, 1}}},
      {{-0.3f, 0.2f}, {{-1, 0}, {-1, 1}, {0, 0}, {0, 1}}},
      {{0.3f, 0.0f}, {{0, 0}, {1, 0}}},
      {{2.0f, 2.4f}, {{2, 2}, {2, 3}}},
      {{5.0f, 5.0f}, {{5, 5}}},
      {{1.7f, -0.6f}, {{1, -1}, {1, 0}, {2, -1}, {2, 0}}}};
  for (const auto& c : cases) EXPECT_EQ(H::GetFourPairGrid(c.p), c.out) << c.p.x << "," << c.p.y;
}

TEST(HelperGridDirections, SimpleDirectionCenterAndConversions) {
  // Each result equals the unit vector rounded per axis: (2,1) becomes (0.894, 0.447), then (1,0).
  // Zero stays zero.
  struct Dir { Vector2Int in, out; } dirs[] = {
      {{3, 4}, {1, 1}}, {{2, 1}, {1, 0}}, {{0, 0}, {0, 0}}, {{-5, 0}, {-1, 0}}, {{-1, -1}, {-1, -1}}, {{1, -3}, {0, -1}}};
  for (const auto& d : dirs) EXPECT_EQ(H::ToSimpleDirection(d.in), d.out) << d.in.x << "," << d.in.y;

  const Vector2 c = H::GetCenter({{0, 0}, {1, 0}, {1, 1}});
  EXPECT_NEAR(c.x, 0.667f, 1e-3f);
  EXPECT_NEAR(c.y, 0.333f, 1e-3f);
  // An empty list gives the origin, not a division by zero.
  EXPECT_EQ(H::GetCenter({}), (Vector2{0, 0}));
  EXPECT_EQ(H::GetCenter({{7, -2}}), (Vector2{7, -2}));

  EXPECT_EQ(H::GetVector2Int(Vector3Int{3, -4, 9}), (Vector2Int{3, -4}));

  // Positive angles turn clockwise: (1,0) at 90 degrees lands on (0,-1).
  struct Turn { Vector2Int p; int rot; Vector3 out; } turns[] = {
      {{1, 0}, 90, {0, -1, 0}}, {{0, 2}, 90, {2, 0, 0}}, {{1, 1}, 180, {-1, -1, 0}}, {{3, 4}, 0, {3, 4, 0}},
      {{1, 0}, -90, {0, 1, 0}}};
  for (const auto& t : turns) {
    const Vector3 r = H::GetInLevelPosition(t.p, t.rot);
    EXPECT_NEAR(r.x, t.out.x, 1e-5f);
    EXPECT_NEAR(r.y, t.out.y, 1e-5f);
    EXPECT_EQ(r.z, 0.0f);
  }

  EXPECT_EQ(H::ConvertToVector3(std::vector<Vector2>{{1, 2}, {3, 4}}),
            (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}}));
  // The cast selects the pointer overload, where null gives an empty optional.
  EXPECT_FALSE(H::ConvertToVector3(static_cast<const std::vector<Vector2>*>(nullptr)).has_value());
  const std::vector<Vector2> one{{5, 6}};
  EXPECT_EQ(*H::ConvertToVector3(&one), (std::vector<Vector3>{{5, 6, 0}}));
}

TEST(HelperGridDirections, IsParallelMirrorsXOnly) {
  struct Case { Cells in; bool out; } cases[] = {
      {{}, true},
      // A vector is dropped only while its mirror is still in the copy, so of
      // a mirrored pair the second stays.
      {{{1, 0}, {-1, 0}}, false},
      {{{1, 2}, {-1, 2}}, false},
      {{{0, 1}}, true},  // its own mirror
      {{{0, 1}, {0, -1}}, true},
      {{{1, 1}, {-1, -1}}, false},  // opposite pair, mirror is (-x, y)
      {{{2, 0}}, false}};
  for (const auto& c : cases) EXPECT_EQ(H::IsParallel(c.in), c.out);
}

}  // namespace
