#pragma once
// A pooled holder of a mesh made at run time (the base of baked burger
// layers): draw a mesh with a material, stack more meshes onto it, colour,
// fade. Giving it back to the pool clears its mesh.
#include <functional>
#include <string>

#include "core/CallbackList.h"
#include "core/pooling/PoolingObject.h"
#include "engine/Math.h"
#include "engine/MeshRenderer.h"

class MeshObject : public PoolingObject {
 public:
  // The template that CoreTemplates registers.
  static constexpr const char* kTemplatePath = "Prefabs/MeshObject";

  engine::Ref<engine::MeshRenderer> meshRenderer;  // authored on the template
  CallbackList onMeshUpdate;                       // raised whenever the mesh is replaced

  // The renderer gets copies of `mesh` (none: no mesh) and `mat`, then the order and layer.
  void DrawMesh(const engine::MeshData* mesh, const engine::Material& mat, int sortingOrder,
                const std::string& sortingLayerName);
  void DrawMesh(const engine::MeshData& mesh, const engine::Material& mat, int sortingOrder,
                const std::string& sortingLayerName) {
    DrawMesh(&mesh, mat, sortingOrder, sortingLayerName);
  }
  // Stacks `mesh`, moved by (offset, 0), onto the current mesh.
  void AddMesh(const engine::MeshData& mesh, engine::Vector2 offset);
  // Alpha 0, then no mesh.
  void ClearMesh();
  void SetSortingOrder(int sortingOrder, const std::string& sortingLayerName);
  void SetAlpha(float alpha);
  void SetColor(engine::Color color);
  // 0 without a renderer.
  float GetAlpha() const;
  // Kills the material's running tweens, then fades its alpha to 0.
  void FadeOut(float duration, std::function<void()> actionComplete = nullptr);

  void OnSpawn() override;

 protected:
  void OnDisable() override;
};
