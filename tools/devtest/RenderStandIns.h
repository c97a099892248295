#pragma once
// Minimal mesh filter, mesh renderer and material for the developer tests,
// until the engine's render model carries them.
#include <memory>

#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Object.h"

struct Material {
  engine::Color color = engine::Color::white();
};

class MeshFilter : public engine::Component {
 public:
  std::shared_ptr<engine::MeshData> sharedMesh;
};

class MeshRenderer : public engine::Component {
 public:
  std::shared_ptr<Material> sharedMaterial;
  // The renderer's own material: a copy of the shared one made on first use.
  std::shared_ptr<Material> material() {
    if (!instance_) {
      instance_ = std::make_shared<Material>(sharedMaterial ? *sharedMaterial : Material{});
      sharedMaterial = instance_;
    }
    return instance_;
  }

 private:
  std::shared_ptr<Material> instance_;
};
