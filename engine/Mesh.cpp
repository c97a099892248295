#include "engine/Mesh.h"

#include <cmath>

namespace engine {

void Mesh::Append(const Mesh& other, Vector3 offset) {
  const size_t base = vertices.size();
  const bool hadColors = !colors.empty(), hadUv = !uv.empty();
  const bool wantColors = hadColors || !other.colors.empty();
  const bool wantUv = hadUv || !other.uv.empty();
  if (wantColors && !hadColors) colors.assign(base, Color::white());
  if (wantUv && !hadUv) uv.assign(base, Vector2{});

  vertices.reserve(base + other.vertices.size());
  for (const Vector3& v : other.vertices) vertices.push_back(v + offset);
  triangles.reserve(triangles.size() + other.triangles.size());
  for (int i : other.triangles) triangles.push_back(i + static_cast<int>(base));
  if (wantColors) {
    if (other.colors.size() == other.vertices.size()) colors.insert(colors.end(), other.colors.begin(), other.colors.end());
    else colors.resize(vertices.size(), Color::white());
  }
  if (wantUv) {
    if (other.uv.size() == other.vertices.size()) uv.insert(uv.end(), other.uv.begin(), other.uv.end());
    else uv.resize(vertices.size(), Vector2{});
  }
}

Mesh Mesh::Combine(const Mesh& a, const Mesh& b, Vector3 offsetB) {
  Mesh out = a;
  out.Append(b, offsetB);
  return out;
}

bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  for (int i : triangles)
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) return false;
  if (!colors.empty() && colors.size() != vertices.size()) return false;
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  return true;
}

float Mesh::Area2D() const {
  float area = 0.0f;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const Vector3& a = vertices.at(static_cast<size_t>(triangles[t]));
    const Vector3& b = vertices.at(static_cast<size_t>(triangles[t + 1]));
    const Vector3& c = vertices.at(static_cast<size_t>(triangles[t + 2]));
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

}  // namespace engine
