/*
 * Tests three development tools: weighted sampling in DataSample, Delaunay triangulation of
 * points, and the mesh clones and fades of TestSpine. Where outcomes depend on chance, the tests
 * seed engine::Random and check properties that must hold for whatever was drawn, such as totals,
 * areas and distances. The triangulation and spine fixtures declare their Runtime first, so that
 * it exists before the game objects created in the members after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "tools/devtest/DataSample.h"
#include "tools/devtest/DelaunayTriangulation.h"
#include "tools/devtest/TestSpine.h"
#include "tools/devtest/TriangulationTest.h"

using engine::Vector2;

namespace {

// ---- weighted sampling

struct WeightCase {
  const char* name;
  engine::OrderedMap<std::string, float> weights;
  float budget;
  int passes;  // draws made
};

// A pass takes keys, heaviest first, and makes one draw among them; passes go on while budget is
// left. With weights 1 and 1 and a budget of 3, the first pass spends 2 and the second starts with
// 1 left, so two draws are expected. A budget of exactly 100 against weights totalling 100 gives
// one draw, not two.
TEST(DevTestWeights, PassesTakeKeysUntilTheBudgetIsExceeded) {
  const WeightCase cases[] = {
      {"first key alone exceeds", {{"a", 5}, {"b", 3}, {"c", 2}}, 4, 1},
      {"two keys per pass", {{"a", 1}, {"b", 1}}, 3, 2},
      {"sorted largest first", {{"c", 2}, {"a", 5}, {"b", 3}}, 4, 1},
      {"every key fits", {{"a", 70}, {"b", 25}, {"c", 5}}, 100, 1},
      {"ten passes", {{"a", 70}, {"b", 25}, {"c", 5}}, 1000, 10},
      {"empty table", {}, 10, 0},
      {"only zero weights", {{"a", 0}, {"b", 0}}, 10, 0},
      {"no budget", {{"a", 1}}, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random::InitState(5);
    DataSample s;
    s.dicWeight = c.weights;
    // A leftover count of 9 shows that TestWeight starts from an empty result; if it were kept,
    // the sum of draws would be 9 too high.
    s.dicValue = {{"stale", 9}};
    s.TestWeight(c.budget);
    int draws = 0;
    for (const auto& [k, n] : s.dicValue) draws += n;
    EXPECT_EQ(draws, c.passes);
    EXPECT_EQ(s.dicValue.count("stale"), 0u);
  }
}

TEST(DevTestWeights, TheFirstPassTakesTheHeaviestKeyAlone) {
  DataSample s;
  // The heaviest key is deliberately not first. In authored order c (2) would fit the budget of 4
  // and could be drawn; by weight, a (5) exceeds it at once and is the only candidate, so no seed
  // is needed.
  s.dicWeight = {{"c", 2}, {"a", 5}, {"b", 3}};
  s.TestWeight(4);
  EXPECT_EQ(s.dicValue, (engine::OrderedMap<std::string, int>{{"a", 1}}));
}

TEST(DevTestWeights, DrawsFollowTheWeightsAndSkipZeroWeights) {
  engine::Random::InitState(17);
  DataSample s;
  s.dicWeight = {{"a", 1}, {"b", 3}, {"z", 0}};
  s.TestWeight(4000);  // every pass takes all three keys: 1000 passes
  EXPECT_EQ(s.dicValue.count("z"), 0u);
  const int a = s.dicValue.count("a") ? s.dicValue.at("a") : 0;
  const int b = s.dicValue.count("b") ? s.dicValue.at("b") : 0;
  EXPECT_EQ(a + b, 1000);
  // Weights 1 and 3 give a an expected share of 1/4. The tolerance of 50 draws in 1000 is over
  // three standard deviations (about 14 draws each).
  EXPECT_NEAR(a / 1000.0, 0.25, 0.05);
  static_assert(std::is_same_v<Quelt::DataSample, DataSample>);
}

TEST(DevTestWeights, AssetReadsFromJsonInAuthoredOrder) {
  // The key z stands before a on purpose: a sorted map would swap them, and the check on begin()
  // would fail.
  const auto j = nlohmann::ordered_json::parse(R"({"hpMultiple":[1.5],"dmgMultiple":[],"droprateMultiple":[],
      "dicWeight":{"z":1,"a":2},"dicValue":{}})");
  const DataSample s = j.get<DataSample>();
  ASSERT_EQ(s.dicWeight.size(), 2u);
  EXPECT_EQ(s.dicWeight.begin()->first, "z");
  EXPECT_EQ(s.hpMultiple, std::vector<float>{1.5f});
  // The weights come back as floats but still equal the parsed integers, because nlohmann compares
  // numbers by value.
  EXPECT_EQ(nlohmann::ordered_json(s)["dicWeight"], j["dicWeight"]);
}

// ---- triangulation

float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

// Computes the convex hull's area independently of the triangulation. Points are sorted by x, then
// y; the first pass builds the lower chain and the second, over the reversed points, the upper
// one. Points that don't make a left turn are dropped, so the hull runs counter-clockwise and the
// shoelace sum is positive: the unit square sums to 2, giving area 1. The input must hold at least
// one point.
float HullArea(std::vector<Vector2> p) {
  std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  std::vector<Vector2> h;
  for (int pass = 0; pass < 2; ++pass) {
    // The base keeps the second pass from popping points that belong to the finished first chain.
    const size_t base = h.size();
    for (const Vector2& q : p) {
      while (h.size() >= base + 2 && Cross(h[h.size() - 2], h.back(), q) <= 0) h.pop_back();
      h.push_back(q);
    }
    // The last point of each chain is the first of the other, so it is dropped here to avoid a
    // duplicate.
    h.pop_back();
    std::reverse(p.begin(), p.end());
  }
  float area = 0;
  for (size_t i = 0; i < h.size(); ++i) {
    const Vector2 a = h[i], b = h[(i + 1) % h.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area / 2;
}

class DevTestTriangulation : public ::testing::Test {
 protected:
  engine::Runtime rt;
  engine::GameObject* go = engine::GameObject::Create("Triangulation");
  TriangulationTest* test = go->AddComponent<TriangulationTest>();
};

TEST_F(DevTestTriangulation, NoPointsLeavesTheContourEmpty) {
  // An old point is planted so that the test fails if generating zero points merely adds nothing
  // instead of clearing the contour.
  test->_Contour = {{1, 1}};
  test->_VertexCount = 0;
  test->GenerateRandomPoints();
  EXPECT_TRUE(test->_Contour.empty());
  EXPECT_TRUE(test->OnDrawGizmosSelected().empty());
}

TEST_F(DevTestTriangulation, RandomPointsCoverTheirHullWithDelaunayTriangles) {
  for (int count : {3, 10, 60}) {
    SCOPED_TRACE(count);
    engine::Random::InitState(static_cast<uint32_t>(count));
    // The loop uses the same game object for all three counts, so the filter is added in the first
    // round and found again later.
    test->_Filter = go->GetComponent<MeshFilter>() ? go->GetComponent<MeshFilter>() : go->AddComponent<MeshFilter>();
    test->_VertexCount = count;
    test->GenerateRandomPoints();
    ASSERT_EQ(test->_Contour.size(), static_cast<size_t>(count));
    for (const Vector2& p : test->_Contour) {
      EXPECT_GE(p.x, 0.0f);
      EXPECT_LE(p.x, 10.0f);
      EXPECT_GE(p.y, 0.0f);
      EXPECT_LE(p.y, 10.0f);
    }
    test->Triangulate();
    ASSERT_TRUE(test->_TriangleNetMesh.has_value());
    EXPECT_EQ(test->_Polygon.points, test->_Contour);
    const auto& t = *test->_TriangleNetMesh;
    float area = 0;
    for (size_t k = 0; k < t.triangles.size(); k += 3) {
      const Vector2 a = t.vertices[t.triangles[k]], b = t.vertices[t.triangles[k + 1]], c = t.vertices[t.triangles[k + 2]];
      const float a2 = Cross(a, b, c);
      // Corners must run counter-clockwise. This also rules out flat triangles, and the sign of
      // the circumcircle test below depends on it.
      EXPECT_GT(a2, 0.0f);
      area += a2 / 2;
      // Empty circumcircle: no point strictly inside.
      for (const Vector2& p : t.vertices) {
        const double adx = a.x - p.x, ady = a.y - p.y, bdx = b.x - p.x, bdy = b.y - p.y, cdx = c.x - p.x,
                     cdy = c.y - p.y;
        const double al = adx * adx + ady * ady, bl = bdx * bdx + bdy * bdy, cl = cdx * cdx + cdy * cdy;
        // Positive when p lies inside the circle through a, b and c. For (0,0), (1,0), (0,1) the
        // point (0.25,0.25) gives 0.375, while (1,1), which is on the circle, gives 0. The
        // triangle's own corners also give 0, hence the small tolerance.
        const double det = adx * (bdy * cl - bl * cdy) - ady * (bdx * cl - bl * cdx) + al * (bdx * cdy - bdy * cdx);
        EXPECT_LT(det, 1e-6);
      }
    }
    // A gap would make the summed area smaller than the hull and an overlap larger. The tolerance
    // grows with the area: 80 allows 0.08.
    EXPECT_NEAR(area, HullArea(test->_Contour), 1e-3f * std::max(1.0f, area));
    // Every point is used (random points are in general position).
    std::vector<bool> used(t.vertices.size());
    for (int i : t.triangles) used[static_cast<size_t>(i)] = true;
    EXPECT_TRUE(std::all_of(used.begin(), used.end(), [](bool u) { return u; }));
    ASSERT_TRUE(test->_Filter->sharedMesh);
    EXPECT_EQ(test->_Filter->sharedMesh->triangles, t.triangles);
    EXPECT_EQ(test->OnDrawGizmosSelected().size(), t.triangles.size());
  }
}

TEST(DevTestPointTriangulation, RepeatsAndLines) {
  PointPolygon square;
  // The point (1,1) is added twice; the four distinct corners must still give just two triangles.
  for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}, Vector2{1, 1}}) square.Add(p);
  const Triangulation t = TriangulatePoints(square);
  EXPECT_EQ(t.triangleCount(), 2);
  PointPolygon line;
  // All five points lie on y = 2x, so no triangle with an area exists.
  for (int i = 0; i < 5; ++i) line.Add({static_cast<float>(i), 2.0f * i});
  EXPECT_EQ(TriangulatePoints(line).triangleCount(), 0);
  EXPECT_EQ(TriangulatePoints(PointPolygon{}).triangleCount(), 0);
}

// ---- mesh clone and fades

enum class EIngredientForTest : int { Bun = 0, Patty = 1, Cheese = 2 };

class DevTestSpine : public ::testing::Test {
 protected:
  engine::Runtime rt;
  Quelt::Test::TestSpine<EIngredientForTest>* spine =
      engine::GameObject::Create("TestSpine")->AddComponent<Quelt::Test::TestSpine<EIngredientForTest>>();
  std::shared_ptr<engine::MeshData> patty = std::make_shared<engine::MeshData>();

  // Bakes only Patty, which leaves Cheese as an ingredient missing from an existing table. Before
  // this call the table itself is absent, which is the other case CloneMesh has to handle.
  void Bake() {
    patty->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    patty->triangles = {0, 1, 2};
    spine->dicMeshBaked.emplace();
    (*spine->dicMeshBaked)[EIngredientForTest::Patty] = patty;
    spine->cachedMaterial = std::make_shared<Material>();
  }
};

TEST_F(DevTestSpine, CloneOfAnUnbakedIngredientLogsAndKeepsTheLastClone) {
  engine::LogCapture log;
  spine->CloneMesh(EIngredientForTest::Patty);  // nothing baked at all
  EXPECT_TRUE(log.Contains("Mesh not baked or ingredient not found."));
  EXPECT_FALSE(spine->lastClone);
  Bake();
  spine->CloneMesh(EIngredientForTest::Patty);
  auto* first = spine->lastClone.Get();
  ASSERT_TRUE(first);
  // Without clearing, the message logged by the first call would satisfy the check after the
  // Cheese call.
  log.Clear();
  spine->CloneMesh(EIngredientForTest::Cheese);
  EXPECT_TRUE(log.Contains("Mesh not baked or ingredient not found."));
  EXPECT_EQ(spine->lastClone.Get(), first);
}

TEST_F(DevTestSpine, CloneIsNamedAfterTheIngredientAndPlacedWithinFive) {
  Bake();
  engine::Random::InitState(3);
  for (int i = 0; i < 50; ++i) {
    spine->CloneMesh(EIngredientForTest::Patty);
    ASSERT_TRUE(spine->lastClone);
    EXPECT_EQ(spine->lastClone->name(), "Patty");
    const engine::Vector3 p = spine->lastClone->transform().position();
    // The offset is measured as a distance from the origin, so clones must land in a disc of
    // radius 5, not a square; the small extra allows for float rounding.
    EXPECT_LE(std::sqrt(p.x * p.x + p.y * p.y), 5.0f + 1e-4f);
    EXPECT_EQ(p.z, 0.0f);
    // These compare pointers: a clone refers to the baked mesh and the cached material rather than
    // to copies.
    EXPECT_EQ(spine->lastClone->GetComponent<MeshFilter>()->sharedMesh, patty);
    EXPECT_EQ(spine->lastClone->GetComponent<MeshRenderer>()->sharedMaterial, spine->cachedMaterial);
  }
}

TEST_F(DevTestSpine, FadesTweenTheClonesOwnMaterialOverHalfASecond) {
  engine::LogCapture log;
  // Nothing has been cloned yet, so this covers the fade's early way out.
  spine->FadeOut();
  EXPECT_TRUE(log.Contains("Last clone does not have a MeshRenderer."));
  Bake();
  spine->CloneMesh(EIngredientForTest::Patty);
  auto* renderer = spine->lastClone->GetComponent<MeshRenderer>();
  spine->FadeOut();
  rt.StepFrames(15);  // a quarter of a second
  const float mid = renderer->material()->color.a;
  EXPECT_GT(mid, 0.0f);
  EXPECT_LT(mid, 1.0f);
  EXPECT_FALSE(log.Contains("Fade out complete."));
  // Brings the total to 35 frames; at 60 frames a second the half-second fade needs 30, so five
  // are left as margin.
  rt.StepFrames(20);
  EXPECT_FLOAT_EQ(renderer->material()->color.a, 0.0f);
  EXPECT_TRUE(log.Contains("Fade out complete."));
  EXPECT_FLOAT_EQ(spine->cachedMaterial->color.a, 1.0f);  // the shared material is untouched
  spine->FadeIn();
  rt.StepFrames(35);
  EXPECT_FLOAT_EQ(renderer->material()->color.a, 1.0f);
  EXPECT_TRUE(log.Contains("Fade in complete."));
}

TEST_F(DevTestSpine, ACloneWithoutRendererOrDestroyedLogs) {
  Bake();
  spine->CloneMesh(EIngredientForTest::Patty);
  // lastClone is not reset by hand, so FadeIn has to notice by itself that the object is gone.
  engine::DestroyImmediate(spine->lastClone.Get());
  engine::LogCapture log;
  spine->FadeIn();
  EXPECT_TRUE(log.Contains("Last clone does not have a MeshRenderer."));
}

}  // namespace
