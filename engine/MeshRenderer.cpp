/*
 * Holds a mesh as a shared read-only snapshot and passes it to the draw list with a tint, texture
 * name and mask mode. Edits build a new MeshData and swap the pointer, so draw items already
 * handed out keep their geometry.
 */
#include "engine/MeshRenderer.h"

#include "engine/Log.h"
#include "engine/Mesh.h"

namespace engine {

void MeshRenderer::SetMesh(const MeshData& mesh) {
  std::string why;
  if (!Mesh::IsValid(mesh, &why)) {
    Log::ErrorOnce("mesh:" + (gameObject() ? gameObject()->name() : std::string()),
                   "Invalid mesh on '" + (gameObject() ? gameObject()->name() : std::string()) + "': " + why);
    // The previous mesh goes too, so a failed AddMesh also loses what was there.
    mesh_.reset();
    return;
  }
  mesh_ = std::make_shared<const MeshData>(mesh);
}

void MeshRenderer::AddMesh(const MeshData& other, Vector3 offset) {
  if (!mesh_) {
    MeshData m = other;
    Mesh::Translate(m, offset);
    SetMesh(m);
    return;
  }
  SetMesh(Mesh::Combine(*mesh_, other, offset));
}

void MeshRenderer::TranslateMesh(Vector3 offset) {
  if (!mesh_) return;
  MeshData m = *mesh_;
  Mesh::Translate(m, offset);
  // Only positions change, so the mesh needs no new validity check.
  mesh_ = std::make_shared<const MeshData>(std::move(m));
}

void MeshRenderer::AppendDrawItems(DrawItemSink& out) const {
  if (!mesh_ || mesh_->triangles.empty()) return;
  DrawItem& d = out.Add();
  FillBase(d);
  d.kind = DrawKind::Mesh;
  d.mesh = mesh_;
  d.sprite = texture_;
  d.color = material_.color;
  d.maskInteraction = static_cast<int>(mask_);
}

}  // namespace engine
