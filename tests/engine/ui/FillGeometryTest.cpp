/*
 * Checks the polygons made for partly filled rectangles by their area, by sample points and by
 * their bounds, so the exact vertices are free to change. Each row of the table goes through one
 * parameterised test on a stretched, shifted rectangle. A separate sweep raises the amount of the
 * radial fills step by step and watches the area.
 */
#include "engine/ui/FillGeometry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"

namespace uitest {
namespace {

using namespace engine;
using namespace engine::ui;

// Even-odd point-in-polygon test.
bool Covers(const std::vector<Vector2>& poly, Vector2 p) {
  bool in = false;
  // j trails i by one and starts at the last vertex, which brings in the closing edge. For an
  // empty polygon the loop never runs and the answer is false.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 &a = poly[i], &b = poly[j];
    // Counts edges crossed by a ray going right from p. The first test takes only edges with ends
    // on different sides of p.y, so level edges drop out and the division is never by zero. In a
    // unit square, (0.5, 0.5) crosses just the right edge: one flip, inside.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

struct FillCase {
  const char* name;
  FillMethod method;
  // The side or corner the fill starts from, numbered per method. In the rows below, Horizontal
  // has 0 left and 1 right, Vertical 0 bottom and 1 top, and Radial360 0 bottom, 1 right, 2 top
  // and 3 left.
  int origin;
  bool clockwise;
  float amount;
  float coverage;       // share of the rectangle's area
  Vector2 inside, outside;  // in the unit square; (-1, -1) skips the check
};

struct Fill : ::testing::TestWithParam<FillCase> {};

TEST_P(Fill, CoversItsShareFromTheRightSide) {
  const FillCase& c = GetParam();
  // A non-square rectangle away from the origin shows the mapping too.
  const Rect rect{10, 20, 200, 100};
  auto poly = FillPolygon(rect, c.method, c.amount, c.origin, c.clockwise);
  // An empty fill must give no vertices at all, not a flat polygon, and leaves nothing more to
  // check.
  if (c.coverage == 0) {
    EXPECT_TRUE(poly.empty());
    return;
  }
  ASSERT_GE(poly.size(), 3u);
  EXPECT_NEAR(PolygonArea(poly) / (rect.width * rect.height), c.coverage, 1e-4f);
  // Stretches unit-square points onto the rectangle: (0.2, 0.5) becomes (10 + 40, 20 + 50) = (50,
  // 70).
  auto map = [&](Vector2 u) { return Vector2{rect.x + u.x * rect.width, rect.y + u.y * rect.height}; };
  // Area alone cannot tell a fill from its mirror image; the sample points show which side is
  // covered.
  if (c.inside.x >= 0) {
    EXPECT_TRUE(Covers(poly, map(c.inside)));
  }
  if (c.outside.x >= 0) {
    EXPECT_FALSE(Covers(poly, map(c.outside)));
  }
  // The fill must stay within the rectangle, give or take float rounding.
  for (auto p : poly) {
    EXPECT_GE(p.x, rect.xMin() - 1e-3f);
    EXPECT_LE(p.x, rect.xMax() + 1e-3f);
    EXPECT_GE(p.y, rect.yMin() - 1e-3f);
    EXPECT_LE(p.y, rect.yMax() + 1e-3f);
  }
}

// The checks look only at x, which is never negative for a real sample point.
constexpr Vector2 kSkip{-1, -1};
using FM = FillMethod;

// Radial fills follow the rectangle's shape, not true angles. Radial180 at 0.25 cuts the left half
// along its diagonal, the triangle (0.5, 0), (0, 0), (0, 1) with area 0.25, where a 45 degree
// wedge would cover 0.125. The row names become test names, so each must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Amounts, Fill,
    ::testing::Values(
        FillCase{"horizontalEmpty", FM::Horizontal, 0, true, 0, 0, kSkip, kSkip},
        FillCase{"horizontalQuarter", FM::Horizontal, 0, true, 0.25f, 0.25f, {0.2f, 0.5f}, {0.3f, 0.5f}},
        FillCase{"horizontalHalfFromRight", FM::Horizontal, 1, true, 0.5f, 0.5f, {0.6f, 0.5f}, {0.4f, 0.5f}},
        FillCase{"horizontalFull", FM::Horizontal, 0, true, 1, 1, {0.99f, 0.5f}, kSkip},
        FillCase{"verticalQuarter", FM::Vertical, 0, true, 0.25f, 0.25f, {0.5f, 0.2f}, {0.5f, 0.3f}},
        FillCase{"verticalHalfFromTop", FM::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.6f}, {0.5f, 0.4f}},
        FillCase{"overfullClamps", FM::Vertical, 0, true, 1.5f, 1, kSkip, kSkip},
        FillCase{"negativeIsEmpty", FM::Radial360, 0, true, -0.5f, 0, kSkip, kSkip},
        // Radial 90 from the bottom-left corner: clockwise starts up the left edge.
        FillCase{"radial90Empty", FM::Radial90, 0, true, 0, 0, kSkip, kSkip},
        // A quarter of the right angle cuts at 22.5 degrees: tan(22.5) / 2 of the area.
        FillCase{"radial90QuarterCw", FM::Radial90, 0, true, 0.25f, 0.207107f, {0.1f, 0.9f}, {0.6f, 0.5f}},
        FillCase{"radial90HalfCw", FM::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        FillCase{"radial90HalfCcw", FM::Radial90, 0, false, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        FillCase{"radial90HalfTopRightCw", FM::Radial90, 2, true, 0.5f, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}},
        FillCase{"radial90Full", FM::Radial90, 0, true, 1, 1, {0.9f, 0.1f}, kSkip},
        // Radial 180 from the bottom edge: clockwise starts pointing left.
        FillCase{"radial180QuarterCw", FM::Radial180, 0, true, 0.25f, 0.25f, {0.1f, 0.5f}, {0.4f, 0.9f}},
        FillCase{"radial180HalfCw", FM::Radial180, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{"radial180HalfCcw", FM::Radial180, 0, false, 0.5f, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        FillCase{"radial180HalfLeftCw", FM::Radial180, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
        FillCase{"radial180Full", FM::Radial180, 0, true, 1, 1, kSkip, kSkip},
        // Radial 360 from the top: a clock hand sweeping clockwise.
        FillCase{"radial360QuarterTopCw", FM::Radial360, 2, true, 0.25f, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}},
        FillCase{"radial360QuarterTopCcw", FM::Radial360, 2, false, 0.25f, 0.25f, {0.25f, 0.75f}, {0.75f, 0.75f}},
        FillCase{"radial360HalfBottomCw", FM::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        FillCase{"radial360HalfRightCw", FM::Radial360, 1, true, 0.5f, 0.5f, {0.5f, 0.25f}, {0.5f, 0.75f}},
        FillCase{"radial360EighthLeftCw", FM::Radial360, 3, true, 0.125f, 0.125f, {0.1f, 0.6f}, {0.1f, 0.4f}},
        FillCase{"radial360ThreeQuartersTopCw", FM::Radial360, 2, true, 0.75f, 0.75f, {0.25f, 0.25f}, {0.25f, 0.75f}},
        FillCase{"radial360Full", FM::Radial360, 0, true, 1, 1, {0.5f, 0.99f}, kSkip}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillGeometry, RadialCoverageGrowsWithTheAmount) {
  for (FM m : {FM::Radial90, FM::Radial180, FM::Radial360})
    for (bool cw : {true, false}) {
      float last = 0;
      // Steps of 1/40 pass through the joins between pieces: Radial360 enters a new quarter after
      // i = 10, 20 and 30, and Radial180 its second half after 20.
      for (int i = 1; i <= 40; ++i) {
        float a = PolygonArea(FillPolygon({0, 0, 1, 1}, m, static_cast<float>(i) / 40, 0, cw));
        // The margin allows for rounding: a step may equal the one before or fall short of it by
        // less than 1e-6.
        EXPECT_GT(a, last - 1e-6f) << static_cast<int>(m) << " " << i;
        last = a;
      }
      // The last step has amount 1, which must fill the whole unit square.
      EXPECT_NEAR(last, 1, 1e-5f);
    }
}

}  // namespace
}  // namespace uitest
