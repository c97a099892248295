/*
 * Checks arc textures, texture and sprite copies, point tests, layer masks and segment
 * intersections, with shapes small enough to work out by hand. The segment table runs its rows
 * through three separate functions, which must agree on hit or miss and on the point. RayCastUnit
 * depends on a query that SetColliderQuery installs and that stays in place between calls, so the
 * test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/HelperGeometry.h"
#include "core/MathUtils.h"
#include "engine/Log.h"

using engine::MeshData;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
namespace H = Helper;

namespace {

// Half alpha is the dividing line, so a pixel counts as either filled or empty.
bool Opaque(const engine::Texture2D& t, int x, int y) { return t.GetPixel(x, y).a > 0.5f; }

TEST(HelperGeometryArcTexture, QuarterFromZeroToNinetyIsTheUpperRightQuarter) {
  auto tex = H::GenerateArcTriangleTexture(0, 90);
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 512);
  EXPECT_EQ(tex->height(), 512);
  EXPECT_EQ(tex->filterMode, engine::FilterMode::Point);
  EXPECT_GT(tex->mipmapCount(), 1);
  EXPECT_GE(tex->applyCount(), 1);
  // Counting the wrong pixels gives one failure with a number; checking each pixel by itself could
  // print up to 262144 of them.
  int mismatches = 0;
  for (int x = 0; x < 512; ++x)
    for (int y = 0; y < 512; ++y) {
      // The arc starts from pixel (256, 256). Both bounding directions belong to it, so column 256
      // and row 256 are filled as well.
      const bool want = x >= 256 && y >= 256;
      if (Opaque(*tex, x, y) != want) ++mismatches;
    }
  EXPECT_EQ(mismatches, 0);
  // Both bounding axes and the centre pixel are inside; inside is opaque white.
  EXPECT_EQ(tex->GetPixel(256, 256), engine::Color(1, 1, 1, 1));
  EXPECT_TRUE(Opaque(*tex, 511, 256));
  EXPECT_TRUE(Opaque(*tex, 256, 511));
  EXPECT_EQ(tex->GetPixel(0, 0), engine::Color(0, 0, 0, 0));
}

TEST(HelperGeometryArcTexture, FromTwoSeventyToNinetyCoversTheRightHalf) {
  // The start lies above the end, so the arc runs from 270 through 0 to 90 and must not be taken
  // as the left half from 90 to 270.
  auto tex = H::GenerateArcTriangleTexture(270, 90);
  int mismatches = 0;
  for (int x = 0; x < 512; ++x)
    for (int y = 0; y < 512; ++y)
      if (Opaque(*tex, x, y) != (x >= 256)) ++mismatches;
  EXPECT_EQ(mismatches, 0);
}

TEST(HelperGeometryArcTexture, NegativeAnglesWrapAndTheSpriteCoversTheWholeTexture) {
  auto a = H::GenerateArcTriangleTexture(-90, 90);
  auto b = H::GenerateArcTriangleTexture(270, 90);
  // -90 and 270 are the same direction, so the two textures must match pixel for pixel.
  EXPECT_EQ(a->GetPixels32(), b->GetPixels32());
  auto s = H::GenerateArcleSprite(0, 45);
  ASSERT_TRUE(s && s->texture);
  EXPECT_EQ(s->rect, (Rect{0, 0, 512, 512}));
  EXPECT_EQ(s->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(s->pixelsPerUnit, engine::Sprite::kDefaultPixelsPerUnit);
}

TEST(HelperGeometryTextureCopy, CopiesSizeFormatModesAndPixels) {
  auto src = std::make_shared<engine::Texture2D>(4, 3, false);
  src->filterMode = engine::FilterMode::Trilinear;
  src->wrapMode = engine::TextureWrapMode::Clamp;
  src->SetPixel(1, 2, {1, 0, 0, 1});
  auto copy = H::CoppyTexture(src);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, src);
  EXPECT_EQ(copy->width(), 4);
  EXPECT_EQ(copy->height(), 3);
  // The source was made without mip levels and the copy must not gain any; the 8 by 8 source
  // further down has them and its copy keeps a chain.
  EXPECT_EQ(copy->mipmapCount(), 1);
  EXPECT_EQ(copy->filterMode, engine::FilterMode::Trilinear);
  EXPECT_EQ(copy->wrapMode, engine::TextureWrapMode::Clamp);
  EXPECT_EQ(copy->GetPixels32(), src->GetPixels32());
  EXPECT_GE(copy->applyCount(), 1);
  src->SetPixel(0, 0, {0, 1, 0, 1});
  // Writing to the source after copying shows that the copy has its own pixels.
  EXPECT_NE(copy->GetPixel(0, 0), src->GetPixel(0, 0));

  auto mipped = H::CoppyTexture(std::make_shared<engine::Texture2D>(8, 8, true));
  EXPECT_GT(mipped->mipmapCount(), 1);

  // The source sprite shows a 2 by 2 part, with its pivot in a corner and 32 pixels per unit. None
  // of that carries over: the copy shows the whole 4 by 3 texture, with a centred pivot and 100
  // pixels per unit.
  auto sprite = engine::Sprite::Create(src, {1, 1, 2, 2}, {0, 0}, 32);
  auto sc = H::CoppySprite(sprite);
  ASSERT_TRUE(sc);
  EXPECT_NE(sc->texture, src);
  EXPECT_EQ(sc->rect, (Rect{0, 0, 4, 3}));
  EXPECT_EQ(sc->pivot, (Vector2{0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(sc->pixelsPerUnit, 100.0f);
}

TEST(HelperGeometryTextureCopy, NothingToCopyLogsAndGivesNone) {
  engine::LogCapture log;
  EXPECT_EQ(H::CoppyTexture(nullptr), nullptr);
  EXPECT_EQ(H::CoppySprite(nullptr), nullptr);
  // Two calls, two errors: a missing sprite is reported once and not a second time for its
  // texture.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(HelperGeometryPointTests, PointInTriangleCountsEdgesForOneWindingOnly) {
  const Vector3 a{0, 0}, b{4, 0}, c{0, 4};
  // Points on an edge or a corner count when the corners are given counter-clockwise (a, b, c) and
  // do not when they are given clockwise (a, c, b). Points clearly inside or outside do not depend
  // on the order.
  struct Case { Vector2 p; bool ccw, cw; } cases[] = {
      {{1, 1}, true, true}, {{3, 3}, false, false}, {{-1, 1}, false, false},
      {{2, 0}, true, false},  // on edge ab
      {{0, 0}, true, false},  // on a vertex
  };
  for (const auto& k : cases) {
    EXPECT_EQ(H::IsPointInTriangle(k.p, a, b, c), k.ccw) << k.p.x << "," << k.p.y;
    EXPECT_EQ(H::IsPointInTriangle(k.p, a, c, b), k.cw) << k.p.x << "," << k.p.y;
  }
}

// Both triangles run counter-clockwise and share the diagonal from (-1, -1) to (1, 1). The winding
// matters, because IsPointInTriangle counts edge points for that order alone.
MeshData Square() {
  MeshData m;
  m.vertices = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  m.triangles = {0, 1, 2, 0, 2, 3};
  return m;
}

TEST(HelperGeometryPointTests, PointInMeshAndPlacedPolygon) {
  const MeshData sq = Square();
  // This point lies on the shared diagonal, inside neither triangle, so it is found only if an
  // edge counts.
  EXPECT_TRUE(H::IsPointInMesh({0.5f, 0.5f}, sq));
  EXPECT_TRUE(H::IsPointInMesh({-0.5f, 0.9f}, sq));
  EXPECT_FALSE(H::IsPointInMesh({1.5f, 0}, sq));
  EXPECT_FALSE(H::IsPointInMesh({0, 0}, MeshData{}));
  MeshData broken = sq;
  // The point tested next lies within the first triangle of the intact square, so false shows that
  // the triple with index 9 is passed over, as are the two leftover indices.
  broken.triangles = {0, 1, 9, 0, 2};  // bad index and an incomplete triple
  EXPECT_FALSE(H::IsPointInMesh({0.5f, -0.5f}, broken));

  // The square placed at (10, 0) and turned by 45 degrees: its corners lie on the axes.
  EXPECT_TRUE(H::IsPointInPolygon({10 + 1.3f, 0}, sq, {10, 0}, 45));
  // Turned by 45 degrees, the square holds points whose x and y offsets add up to at most about
  // 1.414. Here they add up to 1.8, while the same point is inside the unturned square below.
  EXPECT_FALSE(H::IsPointInPolygon({10 + 0.9f, 0.9f}, sq, {10, 0}, 45));
  EXPECT_TRUE(H::IsPointInPolygon({10.9f, 0.9f}, sq, {10, 0}, 0));
}

TEST(HelperGeometryPointTests, PointInsideContour) {
  const std::vector<Vector2> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  // An L shape: (2, 2) is in its notch, within the bounding box but outside the contour, so a box
  // test would get it wrong.
  const std::vector<Vector2> ell{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case { const std::vector<Vector2>* c; Vector2 p; bool in; } cases[] = {
      {&square, {1, 1}, true},   {&square, {3, 1}, false}, {&square, {1, -0.5f}, false},
      {&square, {-1, 1}, false}, {&ell, {0.5f, 2.5f}, true}, {&ell, {2, 2}, false}, {&ell, {2.5f, 0.5f}, true}};
  for (const auto& k : cases) EXPECT_EQ(MathUtils::IsPointInsideCountour(*k.c, k.p), k.in) << k.p.x << "," << k.p.y;
  // Two points enclose no area, so even a point on the line between them is outside; an empty
  // contour holds nothing either.
  EXPECT_FALSE(MathUtils::IsPointInsideCountour({{0, 0}, {2, 2}}, {1, 1}));
  EXPECT_FALSE(MathUtils::IsPointInsideCountour({}, {0, 0}));
}

TEST(HelperGeometryPointTests, ClosestPointOnRect) {
  const Rect r{1, 2, 3, 4};  // x 1..4, y 2..6
  // Each axis is clamped by itself: (2, 10) keeps x 2 and has y lowered to 6. A point inside the
  // rect comes back unchanged.
  struct Case { Vector2 p, out; } cases[] = {
      {{0, 0}, {1, 2}}, {{2, 3}, {2, 3}}, {{9, 9}, {4, 6}}, {{2, 10}, {2, 6}}, {{-5, 4}, {1, 4}}};
  for (const auto& k : cases) EXPECT_EQ(H::GetClosestPointOnRect(r, k.p), k.out);
}

TEST(HelperGeometryPointTests, RayCastUnitAsksTheColliderQuery) {
  // With no query installed the answer is false and nothing is called.
  EXPECT_FALSE(H::RayCastUnit({0, 0, 0}));
  H::SetColliderQuery([](Vector2 p) { return p.x > 0 && p.y > 0; });
  // The query receives x and y alone, so a z of -5 makes no difference.
  EXPECT_TRUE(H::RayCastUnit({1, 1, -5}));
  EXPECT_FALSE(H::RayCastUnit({-1, 1, 0}));
  H::SetColliderQuery(nullptr);
  EXPECT_FALSE(H::RayCastUnit({1, 1, 0}));
}

TEST(HelperGeometryPointTests, LayerMaskContains) {
  // The layer is a bit number counted modulo 32: layer 37 tests bit 5 and layer 32 tests bit 0.
  // Bit 31 is the sign bit of the mask and has to work like the others, also for -1, where every
  // bit is set.
  struct Case { int mask, layer; bool in; } cases[] = {
      {0b1010, 1, true}, {0b1010, 2, false}, {0b1010, 3, true}, {0, 0, false}, {-1, 31, true},
      {1 << 5, 37, true}, {static_cast<int>(0x80000000u), 31, true}, {1, 32, true}};
  for (const auto& k : cases) EXPECT_EQ(H::Contains(k.mask, k.layer), k.in) << k.mask << " " << k.layer;
}

// The point in the field at is compared on a hit; rows that miss leave it empty.
struct SegCase {
  Vector2 s1, e1, s2, e2;
  bool hit;
  Vector2 at;
};

class SegmentTable : public ::testing::TestWithParam<SegCase> {};

TEST_P(SegmentTable, AllThreeIntersectionsAgree) {
  const SegCase& c = GetParam();
  const auto a = H::IntersectionPoint(c.s1, c.e1, c.s2, c.e2);
  // Starts at (9, 9), so the zero expected after a miss proves that the function overwrites its
  // output then too.
  Vector2 out{9, 9};
  const bool b = H::AreSegmentsIntersecting(c.s1, c.e1, c.s2, c.e2, out);
  const auto m = MathUtils::LineSegmentsIntersection(c.s1, c.e1, c.s2, c.e2);
  EXPECT_EQ(a.has_value(), c.hit);
  EXPECT_EQ(b, c.hit);
  EXPECT_EQ(m.has_value(), c.hit);
  if (c.hit) {
    EXPECT_NEAR(a->x, c.at.x, 1e-5f);
    EXPECT_NEAR(a->y, c.at.y, 1e-5f);
    EXPECT_NEAR(out.x, c.at.x, 1e-5f);
    EXPECT_NEAR(out.y, c.at.y, 1e-5f);
    EXPECT_NEAR(m->x, c.at.x, 1e-5f);
    EXPECT_NEAR(m->y, c.at.y, 1e-5f);
  } else {
    EXPECT_EQ(out, Vector2{});
  }
}

// Touching at an end counts as a hit. Parallel segments miss even when they overlap, as (0, 0)-(2,
// 0) and (1, 0)-(3, 0) do between x 1 and 2, since there is no single point to return.
INSTANTIATE_TEST_SUITE_P(
    Segments, SegmentTable,
    ::testing::Values(SegCase{{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},      // crossing
                      SegCase{{0, 0}, {1, 1}, {1, 1}, {2, 0}, true, {1, 1}},      // shared end
                      SegCase{{0, 0}, {2, 0}, {1, 0}, {1, 5}, true, {1, 0}},      // end on the other
                      SegCase{{0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},         // parallel
                      SegCase{{0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}},         // collinear overlap
                      SegCase{{0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {}},        // lines cross past an end
                      SegCase{{0, 0}, {4, 0}, {2, 1}, {2, 3}, false, {}},         // the other falls short
                      SegCase{{3, 3}, {1, 1}, {1, 3}, {3, 1}, true, {2, 2}}),     // reversed directions
    [](const ::testing::TestParamInfo<SegCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
