#pragma once
// The baked pieces of the burger kitchen's pictures and their landing:
//  - BurgerMeshBaker: turns every ingredient skin (ingredient x flip side x
//    cooking state, from DataBurgerIngredient.dicIngredientSpineSkin) of the
//    ingredient skeleton into a static mesh (one textured quad of the skin's
//    picture) while the kitchen starts, a stage-full at a time; the kitchen
//    waits for BakeCompleted.
//  - BurgerIngredientLayer: a mesh holder that draws one baked piece and
//    stacks more onto it: a whole burger is one mesh and one renderer.
//  - BurgerDropAnim: a pooled skeleton in the ingredient's skin that plays the
//    short landing of a new piece and then calls back.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "burger/DataBurgerIngredient.h"
#include "core/Singleton.h"
#include "core/pooling/PoolingObject.h"
#include "core/sorting/MeshObject.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "engine/SkeletonAnimation.h"

namespace Quelt::BurgerMode {

class BurgerMeshBaker : public Singleton<BurgerMeshBaker> {
 public:
  static constexpr const char* kSkeleton = "burger/ingredient";
  static constexpr float kStageWait = 0.05f;  // the stages redraw before their meshes are copied

  // One skin waiting for its stage to be copied.
  struct BakeMeshInfo {
    engine::Ref<engine::SkeletonAnimation> meshFilter;
    EBurgerIngredient ingredient = EBurgerIngredient::None;
    bool isFlip = false;
    EBurgerIngredientState ingredientState = EBurgerIngredientState::Raw;
  };

  // The baking stages (skeletons of "burger/ingredient"); each draws one skin at a time.
  std::vector<engine::Ref<engine::SkeletonAnimation>> listSkeletonAnimation;
  // ingredient -> flip side -> state -> mesh
  std::map<EBurgerIngredient, std::map<bool, std::map<EBurgerIngredientState, std::shared_ptr<engine::MeshData>>>>
      dicMesh;
  engine::Material cachedMaterial;

  bool BakeCompleted() const { return bakeCompleted_; }
  // None when that piece has no skin.
  const engine::MeshData* GetBurgerIngredientMesh(EBurgerIngredient ingredient, EBurgerIngredientState state,
                                                  bool flip) const;
  const engine::Material& GetMaterial() const { return cachedMaterial; }
  // Puts every configured skin on the stages, N at a time, and copies their
  // meshes 0.05 s later; started when the baker starts. Without a stage
  // nothing is baked and the bake never completes (logged).
  engine::Routine IEBakeMesh();
  // How many 0.05 s waits the last bake took.
  int BakeWaits() const { return bakeWaits_; }

 protected:
  void Start() override;

 private:
  void CopyWaiting(std::vector<BakeMeshInfo>& waiting);
  bool bakeCompleted_ = false;
  int bakeWaits_ = 0;
};

// The record of meshes per premium flag, flip side and state; nothing in the
// kitchen reads or fills it.
struct IngredientMeshConfig {
  std::map<bool, std::map<bool, std::map<EBurgerIngredientState, std::shared_ptr<engine::MeshData>>>> dicMesh;

  const engine::MeshData* GetMesh(bool isPremium, bool isFlip, EBurgerIngredientState ingredientState) const;
  void SetMesh(bool isPremium, bool isFlip, EBurgerIngredientState ingredientState,
               std::shared_ptr<engine::MeshData> mesh);
};

class BurgerIngredientLayer : public MeshObject {
 public:
  engine::Ref<SortingOrderOverride> sortingOrderController;  // the order and layer it draws with
  EBurgerIngredient ingredient = EBurgerIngredient::None;
  EBurgerIngredientState ingredientState = EBurgerIngredientState::Raw;

  // The piece alone, at the sorting controller's order and layer, alpha 0.
  virtual void SetIngredient(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState, bool flip);
  // The piece added to the mesh, moved by offset.
  void AddIngredient(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState, bool flip,
                     engine::Vector2 offset);
};

class BurgerDropAnim : public engine::Component, public IPoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Burger/BurgerDropAnim";

  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string dropAnim = "drop";
  std::string poolingKey = "BurgerDropAnim";
  std::function<void()> OnDropDone;

  void SetIngredient(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState, bool flip,
                     SortingOrderOverride* parentSortingOrder, int sortingOrderOffset);
  // Plays the landing once; onDropDone runs when it ends (at once when there is no landing to play).
  void PlayAnim(std::function<void()> onDropDone);

  engine::GameObject* GetGameObject() override { return gameObject(); }
  void OnSpawn() override { gameObject()->SetActive(true); }
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 protected:
  void OnDisable() override;

 private:
  void Finish();
  bool playing_ = false;
};

}  // namespace Quelt::BurgerMode
