#include "burger/kitchen/BurgerMeshes.h"

#include "app/startup/DataSystem.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/Log.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"

namespace Quelt::BurgerMode {

// ---- baker

void BurgerMeshBaker::Start() { Bake(); }

void BurgerMeshBaker::Bake() {
  dicMesh.clear();
  std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(skeletonData);
  if (!data) {
    engine::Log::Error("BurgerMeshBaker: no skeleton \"" + skeletonData + "\"; the burger pieces draw nothing");
  } else {
    const DataBurgerIngredient& ingredients = DataSystem::Get<DataBurgerIngredient>();
    for (const auto& [ingredient, sides] : ingredients.dicIngredientSpineSkin) {
      for (const auto& [flip, states] : sides) {
        for (const auto& [state, skin] : states) {
          engine::SkeletonInstance instance(data);
          if (skin.empty() || !instance.skeleton().SetSkin(skin)) continue;
          instance.skeleton().SetToSetupPose();
          dicMesh[ingredient][flip][state] = std::make_shared<engine::MeshData>(instance.BakeMesh());
        }
      }
    }
  }
  bakeCompleted_ = true;
}

const engine::MeshData* BurgerMeshBaker::GetBurgerIngredientMesh(EBurgerIngredient ingredient,
                                                                 EBurgerIngredientState state, bool flip) const {
  auto i = dicMesh.find(ingredient);
  if (i == dicMesh.end()) return nullptr;
  auto f = i->second.find(flip);
  if (f == i->second.end()) return nullptr;
  auto s = f->second.find(state);
  return s == f->second.end() ? nullptr : s->second.get();
}

// ---- layer

void BurgerIngredientLayer::SetIngredient(EBurgerIngredient newIngredient, EBurgerIngredientState state, bool flip) {
  ingredient = newIngredient;
  ingredientState = state;
  BurgerMeshBaker* baker = BurgerMeshBaker::Instance();
  const engine::MeshData* mesh = baker ? baker->GetBurgerIngredientMesh(newIngredient, state, flip) : nullptr;
  engine::Material material = baker ? baker->GetMaterial() : engine::Material{};
  SortingOrderOverride* sorting = sortingOrderController.Get();
  DrawMesh(mesh, material, sorting ? sorting->GetSortingOrder() : 0,
           sorting ? sorting->GetSortingLayerName() : std::string("CookingSceneObject"));
  SetAlpha(0.0f);
}

void BurgerIngredientLayer::AddIngredient(EBurgerIngredient newIngredient, EBurgerIngredientState state, bool flip,
                                          engine::Vector2 offset) {
  ingredient = newIngredient;
  ingredientState = state;
  BurgerMeshBaker* baker = BurgerMeshBaker::Instance();
  if (const engine::MeshData* mesh = baker ? baker->GetBurgerIngredientMesh(newIngredient, state, flip) : nullptr)
    AddMesh(*mesh, offset);
}

// ---- drop animation

void BurgerDropAnim::SetIngredient(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState, bool flip,
                                   SortingOrderOverride* parentSortingOrder, int sortingOrderOffset) {
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetOffset(sortingOrderOffset);
    sorting->SetTarget(parentSortingOrder);
  }
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) {
    const std::string skin =
        DataSystem::Get<DataBurgerIngredient>().GetBurgerIngredientSkin(ingredient, ingredientState, flip);
    if (!skin.empty()) skel->skeleton().SetSkin(skin);
    skel->skeleton().SetSlotsToSetupPose();
  }
}

void BurgerDropAnim::PlayAnim(std::function<void()> onDropDone) {
  OnDropDone = std::move(onDropDone);
  playing_ = true;
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  std::shared_ptr<engine::TrackEntry> entry = skel ? skel->state().SetAnimation(0, dropAnim, false) : nullptr;
  if (!entry) {
    Finish();
    return;
  }
  engine::Ref<BurgerDropAnim> self(this);
  entry->Complete = [self](engine::TrackEntry&) {
    if (BurgerDropAnim* me = self.Get()) me->Finish();
  };
}

void BurgerDropAnim::Finish() {
  if (!playing_) return;
  playing_ = false;
  std::function<void()> done = std::move(OnDropDone);
  OnDropDone = nullptr;
  Despawn();
  if (done) done();
}

void BurgerDropAnim::Despawn() {
  playing_ = false;
  OnDropDone = nullptr;
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  gameObject()->SetActive(false);
  ObjectPooler::Despawn(this);
}

void BurgerDropAnim::OnDisable() {
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) skel->state().ClearTracks();
}

}  // namespace Quelt::BurgerMode
