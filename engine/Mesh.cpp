/*
 * Builds and edits indexed triangle meshes: three consecutive entries of triangles name one
 * triangle's corners in vertices, while colors and uvs are either empty or run parallel to
 * vertices. All merging goes through Combine, so index shifting and padding live in one place.
 * Combine and the builders do not call IsValid; it is a separate check for callers to run before
 * they rely on these rules.
 */
#include "engine/Mesh.h"

#include <cmath>

namespace engine::Mesh {

MeshData Copy(const MeshData& m) { return m; }

// The result is built apart before it is assigned, so `other` may be m itself.
void Append(MeshData& m, const MeshData& other, Vector3 offset) { m = Combine(m, other, offset); }

float Area2D(const MeshData& m) {
  float area = 0.0f;
  // The t + 2 bound leaves out a trailing partial triangle. A bad index makes at() throw, since a
  // negative one turns into a huge size_t.
  for (size_t t = 0; t + 2 < m.triangles.size(); t += 3) {
    const Vector3& a = m.vertices.at(static_cast<size_t>(m.triangles[t]));
    const Vector3& b = m.vertices.at(static_cast<size_t>(m.triangles[t + 1]));
    const Vector3& c = m.vertices.at(static_cast<size_t>(m.triangles[t + 2]));
    // Half the absolute cross product, so winding does not matter and overlapping triangles count
    // twice. Corners (0,0), (2,0), (0,3) give |2*3 - 0*0| * 0.5 = 3.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

void Translate(MeshData& m, Vector3 offset) {
  for (auto& v : m.vertices) v += offset;
}

MeshData Combine(const MeshData& a, const MeshData& b, Vector3 offsetB) {
  MeshData out;
  const size_t na = a.vertices.size();
  out.vertices = a.vertices;
  for (const auto& v : b.vertices) out.vertices.push_back(v + offsetB);
  out.triangles = a.triangles;
  // With 4 vertices in a, b's indices 0, 1, 2 become 4, 5, 6.
  for (int i : b.triangles) out.triangles.push_back(i + static_cast<int>(na));
  if (!a.colors.empty() || !b.colors.empty()) {
    out.colors = a.colors;
    // Pads a's part to exactly na entries, so that b's first colour lands on b's first vertex.
    out.colors.resize(na, Color::white());
    for (size_t i = 0; i < b.vertices.size(); ++i)
      out.colors.push_back(i < b.colors.size() ? b.colors[i] : Color::white());
  }
  if (!a.uvs.empty() || !b.uvs.empty()) {
    out.uvs = a.uvs;
    out.uvs.resize(na, Vector2{});
    for (size_t i = 0; i < b.vertices.size(); ++i) out.uvs.push_back(i < b.uvs.size() ? b.uvs[i] : Vector2{});
  }
  if (!a.sections.empty() || !b.sections.empty()) {
    auto add = [&out](const MeshData& m, int base) {
      // Once either mesh has sections, one without them gets a section over its whole index range;
      // otherwise its triangles would belong to none.
      if (m.sections.empty()) {
        if (!m.triangles.empty()) out.sections.push_back({"", base, static_cast<int>(m.triangles.size())});
        return;
      }
      for (auto s : m.sections) {
        // firstIndex counts indices, not triangles: after an a with 6 indices, b's section at 0
        // starts at 6.
        s.firstIndex += base;
        out.sections.push_back(s);
      }
    };
    add(a, 0);
    add(b, static_cast<int>(a.triangles.size()));
  }
  return out;
}

MeshData Quad(Vector2 size, Vector2 pivot, const std::string& sprite, Color color) {
  MeshData m;
  // Size (4, 2) with pivot (0.5, 0.5) spans x -2..2 and y -1..1; pivot (0, 0) puts the first
  // corner on the origin.
  float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y, x1 = x0 + size.x, y1 = y0 + size.y;
  m.vertices = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
  m.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  m.colors = {color, color, color, color};
  m.triangles = {0, 1, 2, 0, 2, 3};
  if (!sprite.empty()) m.sections.push_back({sprite, 0, 6});
  return m;
}

MeshData Polygon(const std::vector<Vector2>& outline, Color color) {
  MeshData m;
  // Also keeps the division below from seeing a count of zero.
  if (outline.size() < 3) return m;
  Vector2 c{};
  for (auto p : outline) c += p;
  c = c / static_cast<float>(outline.size());
  m.vertices.push_back(Vector3(c));
  for (auto p : outline) m.vertices.push_back(Vector3(p));
  m.colors.assign(m.vertices.size(), color);
  const int n = static_cast<int>(outline.size());
  for (int i = 0; i < n; ++i) {
    m.triangles.push_back(0);
    m.triangles.push_back(1 + i);
    // The modulo closes the fan: with n = 4 the last triangle is 0, 4, 1. Vertex 0 is the centre,
    // hence the 1 + on outline indices.
    m.triangles.push_back(1 + (i + 1) % n);
  }
  return m;
}

// Stops at the first broken rule and writes its text to why, which stays untouched on success. An
// empty mesh passes.
bool IsValid(const MeshData& m, std::string* why) {
  auto fail = [why](const char* w) {
    if (why) *why = w;
    return false;
  };
  if (m.triangles.size() % 3 != 0) return fail("triangle index count is not a multiple of 3");
  for (int i : m.triangles)
    if (i < 0 || static_cast<size_t>(i) >= m.vertices.size()) return fail("triangle index out of range");
  if (!m.colors.empty() && m.colors.size() != m.vertices.size()) return fail("colour count differs from vertex count");
  if (!m.uvs.empty() && m.uvs.size() != m.vertices.size()) return fail("uv count differs from vertex count");
  for (const auto& s : m.sections)
    if (s.firstIndex < 0 || s.indexCount < 0 || s.firstIndex % 3 != 0 || s.indexCount % 3 != 0 ||
        static_cast<size_t>(s.firstIndex + s.indexCount) > m.triangles.size())
      return fail("section outside the triangle list");
  return true;
}

}  // namespace engine::Mesh
