#pragma once
// Draws a runtime mesh with its own material colour (per-instance alpha);
// the mesh is copied in, so later changes to the caller's mesh do not show.
#include <memory>

#include "engine/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
 public:
  // Copies the mesh; an invalid mesh logs once and draws nothing.
  void SetMesh(const MeshData& mesh);
  void SetSharedMesh(std::shared_ptr<const MeshData> mesh) { mesh_ = std::move(mesh); }
  void ClearMesh() { mesh_.reset(); }
  const MeshData* mesh() const { return mesh_.get(); }
  std::shared_ptr<const MeshData> sharedMesh() const { return mesh_; }
  // Replaces the mesh with mesh + `other` moved by `offset`.
  void AddMesh(const MeshData& other, Vector3 offset);
  void TranslateMesh(Vector3 offset);

  Color color() const { return material_.color; }
  void SetColor(Color c) { material_.color = c; }
  float alpha() const { return material_.color.a; }
  void SetAlpha(float a) { material_.color.a = a; }
  // Sprite for sections that name none (textured meshes with uvs).
  const std::string& texture() const { return texture_; }
  void SetTexture(std::string sprite) { texture_ = std::move(sprite); }

  SpriteMaskInteraction maskInteraction() const { return mask_; }
  void SetMaskInteraction(SpriteMaskInteraction m) { mask_ = m; }

  void AppendDrawItems(DrawItemSink& out) const override;

 private:
  std::shared_ptr<const MeshData> mesh_;
  std::string texture_;
  SpriteMaskInteraction mask_ = SpriteMaskInteraction::None;
};

}  // namespace engine
