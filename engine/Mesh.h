#pragma once
// Operations on runtime meshes (MeshData): copy, translate, combine two
// meshes with a translation of the second, and simple builders.
#include <string>

#include "engine/DrawList.h"

namespace engine {

namespace Mesh {
MeshData Copy(const MeshData& m);
void Translate(MeshData& m, Vector3 offset);
// `a` unmoved plus `b` moved by `offsetB`; vertex colours and uvs are kept
// (filled with white / zero where one side has none), textured sections are
// kept per piece.
MeshData Combine(const MeshData& a, const MeshData& b, Vector3 offsetB = {});
// Appends `other` moved by `offset` to `m` (indices shifted past m's vertices).
void Append(MeshData& m, const MeshData& other, Vector3 offset = {});
// Sum of the triangles' areas in the xy plane.
float Area2D(const MeshData& m);
inline int TriangleCount(const MeshData& m) { return static_cast<int>(m.triangles.size() / 3); }
inline bool Empty(const MeshData& m) { return m.vertices.empty() || m.triangles.size() < 3; }
// A quad of `size` around `pivot` (0..1), textured by `sprite` (empty: solid).
MeshData Quad(Vector2 size, Vector2 pivot = {0.5f, 0.5f}, const std::string& sprite = "",
              Color color = Color::white());
// A convex fan polygon from its outline points (counter-clockwise).
MeshData Polygon(const std::vector<Vector2>& outline, Color color = Color::white());
// Structural checks: indices in range, whole triangles, per-vertex arrays sized.
bool IsValid(const MeshData& m, std::string* why = nullptr);
}  // namespace Mesh

}  // namespace engine
