// Cost of the run-time geometry: one slice mask, one outline mesh, a large ring.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/HelperGeometry.h"
#include "core/Triangulator.h"

namespace {

void BM_GenerateArcTriangleTexture(benchmark::State& state) {
  // DoNotOptimize keeps the compiler from discarding the unused result and the work behind it.
  for (auto _ : state) benchmark::DoNotOptimize(Helper::GenerateArcTriangleTexture(0.0f, 45.0f));
}
BENCHMARK(BM_GenerateArcTriangleTexture)->Unit(benchmark::kMillisecond);

void BM_GetMeshPlusOutline(benchmark::State& state) {
  // The contour is built once outside the loop, so building it stays out of the timing.
  const auto outline = Helper::GetPlusShapeContour(3.0f, 0.2f);
  for (auto _ : state) benchmark::DoNotOptimize(Helper::GetMesh({outline}));
}
BENCHMARK(BM_GetMeshPlusOutline);

void BM_TriangulateRing(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  std::vector<engine::Vector2> outer, inner;
  for (int k = 0; k < n; ++k) {
    // k / n stays below 1, so the first point is not repeated at the end of the ring.
    const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
    outer.push_back({3.0f * std::cos(a), 3.0f * std::sin(a)});
    // Turned by 0.01 radian, the inner points do not share rays with the outer ones; at n = 64
    // neighbours are about 0.098 radian apart.
    inner.push_back({2.0f * std::cos(a + 0.01f), 2.0f * std::sin(a + 0.01f)});
  }
  for (auto _ : state) benchmark::DoNotOptimize(Triangulator::Triangulate({outer, inner}));
}
BENCHMARK(BM_TriangulateRing)->Arg(64)->Arg(256);

}  // namespace
