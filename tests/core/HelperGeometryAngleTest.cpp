/*
 * Checks the angle and direction helpers, mostly through tables of inputs and expected results,
 * with sweeps and seeded draws where a table would not be enough. Angles are in degrees and two
 * conventions live side by side: Get2DAngle counts counter-clockwise from +x, getAngle clockwise
 * from up, so (0, 1) is 90 in one and 0 in the other. The tests that draw random numbers set the
 * generator's seed first, which makes a failure repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/HelperGeometry.h"
#include "engine/Random.h"

using engine::Vector2;
using engine::Vector3;
namespace H = Helper;

namespace {

struct DirAngle {
  Vector3 dir;
  float angle;
};

class Get2DAngleTable : public ::testing::TestWithParam<DirAngle> {};

// Two edge cases sit in the table: the zero vector gives 0, and z is ignored, so (5, 0, 7) is also
// 0.
TEST_P(Get2DAngleTable, GivesTheCounterClockwiseAngle) {
  EXPECT_FLOAT_EQ(H::Get2DAngle(GetParam().dir), GetParam().angle);
}

// Names come from the index because GoogleTest accepts just letters, digits and underscores in
// them, which rules out printed coordinates.
INSTANTIATE_TEST_SUITE_P(Directions, Get2DAngleTable,
                         ::testing::Values(DirAngle{{1, 0}, 0}, DirAngle{{0, 1}, 90}, DirAngle{{-1, 0}, 180},
                                           DirAngle{{0, -1}, 270}, DirAngle{{1, 1}, 45}, DirAngle{{1, -1}, 315},
                                           DirAngle{{-1, 1}, 135}, DirAngle{{-1, -1}, 225}, DirAngle{{0, 0}, 0},
                                           DirAngle{{5, 0, 7}, 0}),
                         [](const ::testing::TestParamInfo<DirAngle>& info) { return "case" + std::to_string(info.index); });

TEST(HelperGeometryAngles, Get2DAngleStaysInRangeAndWithinAHundredthAboveTheExactValue) {
  for (int k = 0; k < 3600; ++k) {
    const double exact = k * 0.1;
    const double r = exact * 3.14159265358979 / 180.0;
    const float a = H::Get2DAngle({static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))});
    ASSERT_GE(a, 0.0f) << k;
    ASSERT_LT(a, 360.0f) << k;
    double diff = a - exact;
    // Brings a difference taken across the 0/360 seam back to a small number: -359.99 becomes
    // 0.01.
    if (diff < -180) diff += 360;
    // The bounds are lopsided: the result may lie about a hundredth of a degree above the exact
    // angle, but below it by no more than a rounding error.
    ASSERT_GT(diff, -0.0005) << k;
    ASSERT_LT(diff, 0.0102) << k;
  }
}

TEST(HelperGeometryAngles, GetAngleIsTheBearingClockwiseFromUp) {
  // The zero vector gives 90, the same as +x, where Get2DAngle gives 0 for it.
  struct Case { float x, y, bearing; } cases[] = {
      {0, 1, 0}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {1, 1, 45}, {-1, 1, 315}, {0, 0, 90}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(H::getAngle(c.x, c.y), c.bearing) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(H::getAngle(Vector3{c.x, c.y, 3}), c.bearing);
  }
}

TEST(HelperGeometryAngles, GetAngleTruncatesToTwoDecimals) {
  // 30.005 degrees clockwise from up.
  const double r = (90.0 - 30.005) * 3.14159265358979 / 180.0;
  // The comparison allows a few float steps, some 0.00001 here, so neither 30.005 nor a rounded
  // 30.01 would pass.
  EXPECT_FLOAT_EQ(H::getAngle(static_cast<float>(std::cos(r)), static_cast<float>(std::sin(r))), 30.0f);
}

TEST(HelperGeometryAngles, WholeTurnWrapping) {
  // The ends of the ranges are kept: 360 stays 360 and does not become 0, and 180 and -180 both
  // keep their sign. Otherwise whole turns are added or removed, as in 725 - 720 = 5 and 190 - 360
  // = -170.
  struct Case { float in, to360, to180; } cases[] = {
      {0, 0, 0}, {360, 360, 0}, {-10, 350, -10}, {370, 10, 10}, {725, 5, 5}, {-725, 355, -5},
      {180, 180, 180}, {-180, 180, -180}, {190, 190, -170}, {-190, 170, 170}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(H::Get360Angle(c.in), c.to360) << c.in;
    EXPECT_FLOAT_EQ(H::Get180Anlge(c.in), c.to180) << c.in;
  }
}

TEST(HelperGeometryAngles, WholeTurnWrappingEndsForHugeAndEndlessAngles) {
  // At 1e30 neighbouring floats lie much further apart than 360, so subtracting one turn changes
  // nothing and a loop that did so would not end. The exact result has no meaning here; it must
  // merely return and be in range.
  const float big = H::Get360Angle(1e30f);
  EXPECT_GE(big, 0.0f);
  EXPECT_LE(big, 360.0f);
  const float big180 = H::Get180Anlge(-1e30f);
  EXPECT_GE(big180, -180.0f);
  EXPECT_LE(big180, 180.0f);
  // Infinity and NaN have no place on the circle, so they come back as infinity and NaN.
  EXPECT_TRUE(std::isinf(H::Get360Angle(INFINITY)));
  EXPECT_TRUE(std::isnan(H::Get180Anlge(NAN)));
}

TEST(HelperGeometryAngles, NormalizeAngleToLandsJustBelowTheTarget) {
  // The result is the first angle moved by whole turns to the highest value not above the second,
  // so it lies within the 360 degrees up to and including the target. For 10 toward 5, 10 is too
  // high and one turn less gives -350; for 720 toward 360 the target itself is reached.
  struct Case { float a, b, r; } cases[] = {
      {10, 5, -350}, {5, 10, 5}, {0, 0, 0}, {370, 10, 10}, {-90, 0, -90}, {270, 0, -90},
      {90, 0, -270}, {0, 359, 0}, {1, 359, 1}, {720, 360, 360}, {180, 0, -180}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(H::NormalizeAngleTo(c.a, c.b), c.r) << c.a << " toward " << c.b;
  }
}

TEST(HelperGeometryAngles, GetAngleCenterOfTheCounterClockwiseArc) {
  // An end below the start is taken one turn further on: 350 to 10 becomes 350 to 370, with its
  // centre at 360. The result is not folded back to 0.
  struct Case { float s, e, c; } cases[] = {{350, 10, 360}, {10, 350, 180}, {0, 90, 45}, {270, 90, 360}, {30, 30, 30}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(H::GetAngleCenter(c.s, c.e), c.c) << c.s << "-" << c.e;
}

TEST(HelperGeometryAngles, IsAngleInRange) {
  // The range runs counter-clockwise from start to end, so 350 to 20 passes through 0 and holds 5
  // but not 180. Both ends belong to it, angles outside 0 to 360 are wrapped first (450 counts as
  // 90), and equal ends mean the full circle.
  struct Case { float angle, start, end; bool in; } cases[] = {
      {5, 350, 20, true},    {180, 350, 20, false}, {350, 350, 20, true}, {20, 350, 20, true},
      {21, 350, 20, false},  {45, 0, 90, true},     {0, 0, 90, true},     {90, 0, 90, true},
      {-10, 340, 10, true},  {-360, 0, 10, true},   {100, 0, 90, false},  {123, 77, 77, true},
      {0, 200, 200, true},   {-90, 180, 300, true}, {450, 80, 100, true}};
  for (const auto& c : cases)
    EXPECT_EQ(H::IsAngleInRange(c.angle, c.start, c.end), c.in) << c.angle << " in " << c.start << "-" << c.end;
}

TEST(HelperGeometryAngles, SinCosAndDirections) {
  EXPECT_NEAR(H::Sin(90), 1.0f, 1e-6f);
  EXPECT_NEAR(H::Cos(90), 0.0f, 1e-6f);
  EXPECT_NEAR(H::Sin(-30), -0.5f, 1e-6f);
  EXPECT_NEAR(H::Cos(60), 0.5f, 1e-6f);
  const Vector2 d = H::GetDirectionFromAngle(135);
  EXPECT_NEAR(d.x, -0.70710678f, 1e-6f);
  EXPECT_NEAR(d.y, 0.70710678f, 1e-6f);
  // 270 degrees points straight down, so three units from (1, 2) lead to (1, -1).
  const Vector2 p = H::GetPositionFromAngle({1, 2}, 270, 3);
  EXPECT_NEAR(p.x, 1.0f, 1e-5f);
  EXPECT_NEAR(p.y, -1.0f, 1e-5f);
}

TEST(HelperGeometryAngles, RotatePosTurnsAboutTheOrigin) {
  // Positive angles turn counter-clockwise, which takes (0, 2) to (-2, 0) at 90 degrees; the
  // length is kept.
  struct Case { Vector2 in; float angle; Vector2 out; } cases[] = {
      {{1, 0}, 90, {0, 1}}, {{0, 2}, 90, {-2, 0}}, {{3, 4}, 180, {-3, -4}}, {{1, 1}, -45, {1.41421356f, 0}},
      {{0, 0}, 30, {0, 0}}};
  for (const auto& c : cases) {
    const Vector2 r = H::RotatePos(c.in, c.angle);
    EXPECT_NEAR(r.x, c.out.x, 1e-3f);
    EXPECT_NEAR(r.y, c.out.y, 1e-3f);
  }
}

TEST(HelperGeometryAngles, RecoilDirectionScattersWithinTheAngle) {
  // No scatter: the base comes back as it is, not normalised.
  EXPECT_EQ(H::GetRecoilDirection({3, 4}, 0.0f), (Vector2{3, 4}));
  engine::Random::InitState(7);
  for (int k = 0; k < 200; ++k) {
    // The 40 degrees are the whole spread, 20 to either side of the base at 90. With scatter the
    // result has length 1 although the base has length 5. The extra 0.02 in the bounds leaves room
    // for the small excess of Get2DAngle.
    const Vector2 d = H::GetRecoilDirection({0, 5}, 40.0f);
    EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-5f);
    const float a = H::Get2DAngle(d);
    EXPECT_GE(a, 90.0f - 20.0f - 0.02f);
    EXPECT_LE(a, 90.0f + 20.0f + 0.02f);
  }
}

TEST(HelperGeometryAngles, RandomDirectionIsMinusOneOrOneAndFollowsTheDraw) {
  int minus = 0, plus = 0;
  engine::Random::InitState(3);
  for (int k = 0; k < 400; ++k) {
    // Saving the state and putting it back lets the test repeat the very draw that RandomDirection
    // made. A draw of 1 must mean -1, and the repeated draw also moves the generator on for the
    // next round.
    const auto state = engine::Random::GetState();
    const int d = H::RandomDirection();
    engine::Random::SetState(state);
    const int draw = engine::Random::Range(0, 2);
    EXPECT_EQ(d, draw == 1 ? -1 : 1);
    (d < 0 ? minus : plus)++;
  }
  // About 200 of each are expected from 400 draws; 100 is a loose floor that still catches a
  // result stuck on one side.
  EXPECT_GT(minus, 100);
  EXPECT_GT(plus, 100);
}

TEST(HelperGeometryAngles, GetPerpendicular2D) {
  // Of the two perpendiculars the one pointing upwards is chosen, with length 1. For a vertical
  // input both are level, and +x is taken whichever way the input points; zero stays zero.
  struct Case { Vector2 in, out; } cases[] = {
      {{0, 0}, {0, 0}}, {{0, 5}, {1, 0}}, {{0, -5}, {1, 0}}, {{2, 0}, {0, 1}}, {{-3, 0}, {0, 1}},
      {{1, 1}, {-0.70710678f, 0.70710678f}}, {{1, -1}, {0.70710678f, 0.70710678f}}};
  for (const auto& c : cases) {
    const Vector2 r = H::GetPerpendicular2D(c.in);
    EXPECT_NEAR(r.x, c.out.x, 1e-6f) << c.in.x << "," << c.in.y;
    EXPECT_NEAR(r.y, c.out.y, 1e-6f);
    EXPECT_GE(r.y, 0.0f);
    EXPECT_NEAR(Vector2::Dot(r, c.in), 0.0f, 1e-5f);
  }
}

TEST(HelperGeometryAngles, GetReflectMirrorsAcrossTheLine) {
  // A point on the line, such as (5, 5), maps to itself. With a equal to b there is no line, and
  // the result is 2a - p: (2 - 3, 2 - 1) = (-1, 1).
  struct Case { Vector2 p, a, b, out; } cases[] = {
      {{1, 1}, {0, 0}, {1, 0}, {1, -1}},    {{2, 3}, {0, 0}, {0, 1}, {-2, 3}},
      {{1, 0}, {0, 0}, {1, 1}, {0, 1}},     {{5, 5}, {5, 5}, {9, 1}, {5, 5}},
      {{3, 1}, {1, 1}, {1, 1}, {-1, 1}}};  // a == b: mirrored through a
  for (const auto& c : cases) {
    const Vector2 r = H::GetReflect(c.p, c.a, c.b);
    EXPECT_NEAR(r.x, c.out.x, 1e-5f);
    EXPECT_NEAR(r.y, c.out.y, 1e-5f);
  }
}

TEST(HelperGeometryAngles, GetDistanceOnVectorAsWritten) {
  // Along +x the normal is +y: A = a + a.y * (0, 1).
  EXPECT_FLOAT_EQ(H::GetDistanceOnVector({0, 1}, {3, 1}, {1, 0}), 3.0f);
  // Shifted in the same way, the points (0, 1) and (0, 2) become (0, 2) and (0, 4), which are 2
  // apart although the points themselves are 1 apart.
  EXPECT_FLOAT_EQ(H::GetDistanceOnVector({0, 1}, {0, 2}, {2, 0}), 2.0f);
}

}  // namespace
