// devtest: the developers' test pieces, run from the command line.
//   devtest                         run every check below with its defaults
//   devtest weights W key=w ...     weighted-sampling test with budget W
//   devtest triangulate N           triangulate N random points
//   devtest clone                   clone a baked mesh and fade it in and out
// --seed S fixes the random source. The exit code is 1 when a check fails.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "tools/devtest/DataSample.h"
#include "tools/devtest/TestSpine.h"
#include "tools/devtest/TriangulationTest.h"

namespace {

// The names matter as well as the values: a clone is named after its enumerator, and RunClone
// compares that name with "Patty".
enum class ESampleIngredient : int { BottomBun = 0, Patty = 1, Cheese = 2, TopBun = 3 };

// Prints the counts without judging them, so it returns true whatever was drawn. The total can be
// lower than the number of rounds, because a draw that hits no key is not counted.
bool RunWeights(float weight, const engine::OrderedMap<std::string, float>& weights) {
  DataSample sample;
  sample.dicWeight = weights;
  sample.TestWeight(weight);
  std::printf("weights: budget %g\n", static_cast<double>(weight));
  int total = 0;
  for (const auto& [key, count] : sample.dicValue) {
    std::printf("  %s: %d\n", key.c_str(), count);
    total += count;
  }
  std::printf("  draws: %d\n", total);
  return true;
}

// Twice the signed area of the triangle: positive when a, b, c turn counter-clockwise, zero when
// they are in line. For (0,0), (1,0), (0,1) it gives 1.
float Cross(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

// Runs the component the way a scene would and checks the winding of every triangle. The filter
// has to be set before Triangulate, which otherwise returns without making a mesh.
bool RunTriangulate(int count) {
  engine::Runtime rt;
  auto* go = engine::GameObject::Create("Triangulation");
  auto* test = go->AddComponent<TriangulationTest>();
  test->_Filter = go->AddComponent<MeshFilter>();
  test->_VertexCount = count;
  test->GenerateRandomPoints();
  test->Triangulate();
  const auto& tri = *test->_TriangleNetMesh;
  bool ok = true;
  float area = 0.0f;
  for (size_t k = 0; k < tri.triangles.size(); k += 3) {
    const float a2 = Cross(tri.vertices[tri.triangles[k]], tri.vertices[tri.triangles[k + 1]],
                           tri.vertices[tri.triangles[k + 2]]);
    if (a2 <= 0.0f) ok = false;
    area += a2 * 0.5f;
  }
  std::printf("triangulate: %d points, %d triangles, area %.4f, %zu guide lines, mesh %s\n", count,
              tri.triangleCount(), static_cast<double>(area), test->OnDrawGizmosSelected().size(),
              test->_Filter->sharedMesh && engine::Mesh::IsValid(*test->_Filter->sharedMesh) ? "valid" : "missing");
  // Fewer than three points rightly give no triangles, so an empty result fails only from three
  // points up.
  if (count >= 3 && tri.triangleCount() == 0) ok = false;
  std::printf("  %s\n", ok ? "ok" : "FAILED: a triangle is flat or turned the wrong way");
  return ok;
}

// Covers the refused clone, the successful clone and both fades, judging them mostly by the
// captured log lines. The capture therefore has to exist before the first CloneMesh call.
bool RunClone() {
  engine::Runtime rt;
  engine::LogCapture log;
  auto* spine = engine::GameObject::Create("TestSpine")->AddComponent<Quelt::Test::TestSpine<ESampleIngredient>>();
  auto patty = std::make_shared<engine::MeshData>();
  patty->vertices = {{-1, 0, 0}, {1, 0, 0}, {0, 0.4f, 0}};
  patty->triangles = {0, 1, 2};
  spine->dicMeshBaked.emplace();
  (*spine->dicMeshBaked)[ESampleIngredient::Patty] = patty;
  spine->cachedMaterial = std::make_shared<Material>();

  // Cheese has no baked mesh, so this call must log the error and leave lastClone empty; the Patty
  // call then sets it.
  spine->CloneMesh(ESampleIngredient::Cheese);
  spine->CloneMesh(ESampleIngredient::Patty);
  bool ok = log.Contains("Mesh not baked or ingredient not found.") && spine->lastClone &&
            spine->lastClone->name() == "Patty";
  spine->FadeOut();
  // A fade lasts 0.5 seconds and logs its line only on completion, so 40 frames are enough if each
  // is at least 0.0125 seconds. Both fades change the alpha of the same material, so the first
  // should finish before the second starts.
  rt.StepFrames(40);
  spine->FadeIn();
  rt.StepFrames(40);
  ok = ok && log.Contains("Fade out complete.") && log.Contains("Fade in complete.");
  const auto pos = spine->lastClone ? spine->lastClone->transform().position() : engine::Vector3{};
  std::printf("clone: %s at (%.2f, %.2f)\n", spine->lastClone ? spine->lastClone->name().c_str() : "none",
              static_cast<double>(pos.x), static_cast<double>(pos.y));
  for (const auto& line : log.Lines()) std::printf("  log: %s\n", line.text.c_str());
  std::printf("  %s\n", ok ? "ok" : "FAILED");
  return ok;
}

int Usage() {
  std::fprintf(stderr, "usage: devtest [--seed S] [weights W key=w ... | triangulate N | clone]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  uint32_t seed = 1;
  // The seed pair may stand anywhere and is cut out before the command is read, so "--seed 7
  // clone" leaves just "clone". A --seed with no value after it stays in the list and ends in
  // Usage.
  for (size_t i = 0; i < args.size(); ++i)
    if (args[i] == "--seed" && i + 1 < args.size()) {
      seed = static_cast<uint32_t>(std::strtoul(args[i + 1].c_str(), nullptr, 10));
      args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
      break;
    }
  engine::Random::InitState(seed);

  if (args.empty()) {
    // The first weight, 5, already exceeds the budget of 4, so TestWeight makes a single draw with
    // only "a" on offer.
    bool ok = RunWeights(4.0f, {{"a", 5}, {"b", 3}, {"c", 2}});
    // Each round spends 70 + 25 + 5 = 100, so the budget gives ten draws. Keeping ok on the right
    // of && lets every check run even after one has failed.
    ok = RunWeights(1000.0f, {{"common", 70}, {"rare", 25}, {"epic", 5}}) && ok;
    ok = RunTriangulate(40) && ok;
    ok = RunClone() && ok;
    return ok ? 0 : 1;
  }
  const std::string cmd = args[0];
  if (cmd == "weights" && args.size() >= 2) {
    char* end = nullptr;
    const float budget = std::strtof(args[1].c_str(), &end);
    // strtof leaves end at the first character it could not read, so "12x" is refused.
    if (!end || *end) return Usage();
    engine::OrderedMap<std::string, float> weights;
    for (size_t i = 2; i < args.size(); ++i) {
      const size_t eq = args[i].find('=');
      if (eq == std::string::npos) return Usage();
      const float w = std::strtof(args[i].c_str() + eq + 1, &end);
      // Written as !(w >= 0) so that NaN is refused too, since any comparison with NaN is false. A
      // zero weight is accepted.
      if (!end || *end || !(w >= 0.0f) || !std::isfinite(w)) return Usage();
      weights[args[i].substr(0, eq)] = w;
    }
    return RunWeights(budget, weights) ? 0 : 1;
  }
  if (cmd == "triangulate" && args.size() == 2) {
    const int n = std::atoi(args[1].c_str());
    // Every added point is tested against all current triangles, so the time grows much faster
    // than the count; the cap bounds it.
    if (n < 0 || n > 100000) return Usage();
    return RunTriangulate(n) ? 0 : 1;
  }
  if (cmd == "clone" && args.size() == 1) return RunClone() ? 0 : 1;
  return Usage();
}
