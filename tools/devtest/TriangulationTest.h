#pragma once
// Polygon triangulation test: random points, triangulated and shown as a mesh.
#include <optional>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "tools/devtest/DelaunayTriangulation.h"
#include "tools/devtest/RenderStandIns.h"

class TriangulationTest : public engine::Component {
 public:
  int _VertexCount = 0;
  std::vector<engine::Vector2> _Contour;
  MeshFilter* _Filter = nullptr;
  PointPolygon _Polygon;
  std::optional<Triangulation> _TriangleNetMesh;

  // _VertexCount points with x and y each uniform in [0, 10].
  void GenerateRandomPoints();
  // Triangulates the points of _Contour and shows the result in _Filter.
  void Triangulate();
  // The guide lines drawn for the selected object: every triangle's edges.
  std::vector<std::pair<engine::Vector2, engine::Vector2>> OnDrawGizmosSelected() const;
};
