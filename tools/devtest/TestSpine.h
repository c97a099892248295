#pragma once
// Baked-mesh clone and fade test: clones a baked ingredient mesh at a random
// spot and fades the last clone in or out. Keyed by the ingredient enum.
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "tools/devtest/RenderStandIns.h"

namespace Quelt::Test {

// A uniform point in the unit disc.
inline engine::Vector2 InsideUnitCircle() {
  const float angle = engine::Random::Value() * 2.0f * engine::mathf::PI;
  const float r = std::sqrt(engine::Random::Value());
  return {r * std::cos(angle), r * std::sin(angle)};
}

template <typename EIngredient>
class TestSpine : public engine::Component {
 public:
  std::string idleAnimation;
  // Filled by hand; none when nothing was baked.
  std::optional<std::map<EIngredient, std::shared_ptr<engine::MeshData>>> dicMeshBaked;
  std::shared_ptr<Material> cachedMaterial;
  engine::Ref<engine::GameObject> lastClone;

  void CloneMesh(EIngredient ingredient) {
    if (!dicMeshBaked || !dicMeshBaked->count(ingredient)) {
      engine::Log::Error("Mesh not baked or ingredient not found.");
      return;
    }
    auto* go = engine::GameObject::Create(std::string(engine::EnumName(ingredient)));
    go->AddComponent<MeshFilter>()->sharedMesh = dicMeshBaked->at(ingredient);
    go->AddComponent<MeshRenderer>()->sharedMaterial = cachedMaterial;
    const engine::Vector2 p = InsideUnitCircle() * 5.0f;
    go->transform().SetPosition({p.x, p.y, 0.0f});
    lastClone = go;
  }

  void FadeIn() { Fade(1.0f, "Fade in complete."); }
  void FadeOut() { Fade(0.0f, "Fade out complete."); }

 private:
  void Fade(float alpha, const char* done) {
    MeshRenderer* renderer = lastClone ? lastClone->template GetComponent<MeshRenderer>() : nullptr;
    if (!renderer) {
      engine::Log::Error("Last clone does not have a MeshRenderer.");
      return;
    }
    std::shared_ptr<Material> mat = renderer->material();
    engine::Tweens::To([mat] { return mat->color.a; }, [mat](float a) { mat->color.a = a; }, alpha, 0.5f)
        .SetTarget(renderer)
        .OnComplete([done] { engine::Log::Info(done); });
  }
};

// Editor fields only.
template <typename EIngredient, typename EIngredientState, typename TDataIngredient>
class TestScript : public engine::Component {
 public:
  std::string skinName;
  EIngredient ingredientType{};
  EIngredientState ingredientState{};
  std::shared_ptr<TDataIngredient> dataIngredient;
};

}  // namespace Quelt::Test
