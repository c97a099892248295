/*
 * Builds the mesh once, from a routine that Start launches after giving the renderer its material.
 * The position is saved, zeroed for the build and then restored, so the steps must keep their
 * order.
 */
#include "core/sorting/PolygonShadow.h"

#include "core/Triangulator.h"

void PolygonShadow::Start() {
  if (!meshRenderer) meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->material() = shadowMaterial;
  StartRoutine(IEGenShadhow());
}

engine::Routine PolygonShadow::IEGenShadhow() {
  engine::Vector3 p = transform().position();
  cachedPos = {p.x, p.y};
  // At the origin LocalToWorld carries no translation; otherwise the object's position would be
  // baked into the vertices.
  transform().SetPosition({0.0f, 0.0f, 0.0f});
  co_await engine::NextFrame();
  GenerateMesh();
  co_await engine::NextFrame();
  transform().SetPosition({cachedPos.x, cachedPos.y, 0.0f});
}

void PolygonShadow::GenerateMesh() {
  engine::MeshRenderer* r = meshRenderer.Get();
  // Fewer than three points enclose no area, so the renderer's mesh is left as it is.
  if (!r || polygon.size() < 3) return;
  engine::Matrix4 m = transform().LocalToWorld();
  engine::MeshData mesh;
  std::vector<engine::Vector2> world;
  world.reserve(polygon.size());
  for (engine::Vector2 v : polygon) {
    engine::Vector3 w = m.MultiplyPoint({v.x, v.y, 0.0f});
    world.push_back({w.x, w.y});
    mesh.vertices.push_back({w.x, w.y, 0.0f});
  }
  // The triangles index mesh.vertices, so both lists must hold the points in the same order.
  mesh.triangles = Triangulator::Triangulate({world});
  r->SetMesh(mesh);
}
