/*
 * Fills a contour with random points, triangulates it and copies the result into a mesh with z at
 * 0. Triangulate reads whatever _Contour holds, so the points must be generated or set first. The
 * guide lines come from the stored result, so they need no filter and are empty until Triangulate
 * has run.
 */
#include "tools/devtest/TriangulationTest.h"

#include "engine/Random.h"

void TriangulationTest::GenerateRandomPoints() {
  _Contour.clear();
  for (int i = 0; i < _VertexCount; ++i) {
    const float x = engine::Random::Range(0.0f, 10.0f);
    const float y = engine::Random::Range(0.0f, 10.0f);
    _Contour.push_back({x, y});
  }
}

void TriangulationTest::Triangulate() {
  _Polygon = PointPolygon{};
  for (const engine::Vector2& p : _Contour) _Polygon.Add(p);
  _TriangleNetMesh = TriangulatePoints(_Polygon);
  if (!_Filter) return;
  auto mesh = std::make_shared<engine::MeshData>();
  for (const engine::Vector2& v : _TriangleNetMesh->vertices) mesh->vertices.emplace_back(v.x, v.y, 0.0f);
  mesh->triangles = _TriangleNetMesh->triangles;
  _Filter->sharedMesh = mesh;
}

std::vector<std::pair<engine::Vector2, engine::Vector2>> TriangulationTest::OnDrawGizmosSelected() const {
  std::vector<std::pair<engine::Vector2, engine::Vector2>> lines;
  if (!_TriangleNetMesh) return lines;
  const auto& v = _TriangleNetMesh->vertices;
  const auto& t = _TriangleNetMesh->triangles;
  // The third edge wraps back to the first corner. An edge shared by two triangles is listed
  // twice.
  for (size_t k = 0; k + 2 < t.size(); k += 3)
    for (int e = 0; e < 3; ++e)
      lines.push_back({v[static_cast<size_t>(t[k + e])], v[static_cast<size_t>(t[k + (e + 1) % 3])]});
  return lines;
}
