#pragma once
// A triangle mesh as plain data: vertices, triangle indices (three per
// triangle) and optional per-vertex colours and texture coordinates.
// Renderers draw it; game code builds, copies and stacks it.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Mesh {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  std::vector<Color> colors;  // empty, or one per vertex
  std::vector<Vector2> uv;    // empty, or one per vertex

  bool empty() const { return vertices.empty() || triangles.size() < 3; }
  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
  void Clear() { *this = Mesh{}; }

  // Appends `other` moved by `offset` (its indices shifted past ours). When only
  // one side has colours the other side's vertices get white; uvs likewise zero.
  void Append(const Mesh& other, Vector3 offset = {});
  // `a` followed by `b` moved by `offsetB`.
  static Mesh Combine(const Mesh& a, const Mesh& b, Vector3 offsetB = {});

  // Whether every index names a vertex and the optional arrays match the vertex count.
  bool IsValid() const;
  // Sum of the triangles' areas in the xy plane.
  float Area2D() const;
};

}  // namespace engine
