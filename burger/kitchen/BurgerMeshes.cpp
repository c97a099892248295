/*
 * Turns the ingredient skins into static meshes once, so burger layers can be drawn without a
 * skeleton each, and plays the skeletal drop of a piece. The baker poses its stages in batches,
 * waits, then copies the results into a map keyed by ingredient, flip and state. Layers read that
 * map when an ingredient is set or added, so the bake has to have reached an entry before its mesh
 * can be drawn. The drop animation takes its skin straight from the ingredient data and returns
 * itself to the pool when it ends.
 */
#include "burger/kitchen/BurgerMeshes.h"

#include "app/startup/DataSystem.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/Log.h"
#include "engine/Skeleton.h"
#include "engine/SkeletonData.h"
#include "core/DebugCustom.h"
#include "engine/Enum.h"
#include "engine/Routine.h"

namespace Quelt::BurgerMode {

// ---- baker

void BurgerMeshBaker::Start() { StartRoutine(IEBakeMesh()); }

// Bakes each waiting stage into the entry it was posed for, then empties the list so that the
// stages can be posed again. A stage destroyed during the wait is skipped and its entry stays
// empty.
void BurgerMeshBaker::CopyWaiting(std::vector<BakeMeshInfo>& waiting) {
  ++bakeWaits_;
  for (const BakeMeshInfo& info : waiting) {
    engine::SkeletonAnimation* stage = info.meshFilter.Get();
    if (!stage) continue;
    dicMesh[info.ingredient][info.isFlip][info.ingredientState] =
        std::make_shared<engine::MeshData>(stage->instance().BakeMesh());
  }
  waiting.clear();
}

engine::Routine BurgerMeshBaker::IEBakeMesh() {
  bakeCompleted_ = false;
  bakeWaits_ = 0;
  dicMesh.clear();
  std::vector<engine::SkeletonAnimation*> stages;
  // Only live, valid stages are collected. Their number sets the batch size, so more stages mean
  // fewer waits.
  for (const auto& ref : listSkeletonAnimation)
    if (engine::SkeletonAnimation* stage = ref.Get(); stage && stage->valid()) stages.push_back(stage);
  if (stages.empty()) {
    engine::Log::Error("BurgerMeshBaker: no baking stage (a skeleton \"" + std::string(kSkeleton) +
                       "\"); the burger pieces cannot be baked");
    co_return;
  }
  // One material, taken from the first usable stage, is kept for the whole bake, whichever stage a
  // mesh comes from.
  cachedMaterial = stages.front()->material();
  std::vector<BakeMeshInfo> waiting;
  size_t index = 0;
  const DataBurgerIngredient& ingredients = DataSystem::Get<DataBurgerIngredient>();
  for (const auto& [ingredient, sides] : ingredients.dicIngredientSpineSkin) {
    for (const auto& [flip, states] : sides) {
      for (const auto& [state, skin] : states) {
        auto& entry = dicMesh[ingredient][flip][state];
        if (entry) continue;
        engine::SkeletonAnimation* stage = stages[index];
        if (skin.empty() || !stage->skeleton().SetSkin(skin)) {
          engine::Log::Warning("BurgerMeshBaker: no skin \"" + skin + "\" for " + engine::EnumToString(ingredient));
          // The index does not advance here, so the same stage serves the next skin and no slot in
          // the batch is wasted.
          continue;
        }
        // Clears the pose left by the stage's previous skin before the new one is baked.
        stage->skeleton().SetToSetupPose();
        waiting.push_back({engine::Ref<engine::SkeletonAnimation>(stage), ingredient, flip, state});
        // The last stage has been posed, so the batch must be copied before any stage is reused.
        // With 3 stages and 7 valid skins, copies follow the third and sixth skins, and the
        // seventh is left for the block after the loops, making 3 waits in all.
        if (index + 1 == stages.size()) {
          co_await engine::WaitSeconds(kStageWait);
          CopyWaiting(waiting);
          index = 0;
        } else {
          ++index;
        }
      }
    }
  }
  if (!waiting.empty()) {
    co_await engine::WaitSeconds(kStageWait);
    CopyWaiting(waiting);
  }
  // Entries made for skins that were not found stay empty: no mesh for them.
  DebugCustom::Log("Burger Mesh Baking Completed");
  bakeCompleted_ = true;
}

// Uses find at each level, so asking for an unknown combination adds nothing to the map. Null
// means the entry is missing or has no mesh. The pointer belongs to dicMesh, which a new bake
// clears, so callers should not keep it across one.
const engine::MeshData* BurgerMeshBaker::GetBurgerIngredientMesh(EBurgerIngredient ingredient,
                                                                 EBurgerIngredientState state, bool flip) const {
  auto i = dicMesh.find(ingredient);
  if (i == dicMesh.end()) return nullptr;
  auto f = i->second.find(flip);
  if (f == i->second.end()) return nullptr;
  auto s = f->second.find(state);
  return s == f->second.end() ? nullptr : s->second.get();
}

const engine::MeshData* IngredientMeshConfig::GetMesh(bool isPremium, bool isFlip,
                                                      EBurgerIngredientState ingredientState) const {
  auto p = dicMesh.find(isPremium);
  if (p == dicMesh.end()) return nullptr;
  auto f = p->second.find(isFlip);
  if (f == p->second.end()) return nullptr;
  auto s = f->second.find(ingredientState);
  return s == f->second.end() ? nullptr : s->second.get();
}

// Creates the missing levels on the way and replaces a mesh already stored under the same three
// keys.
void IngredientMeshConfig::SetMesh(bool isPremium, bool isFlip, EBurgerIngredientState ingredientState,
                                   std::shared_ptr<engine::MeshData> mesh) {
  dicMesh[isPremium][isFlip][ingredientState] = std::move(mesh);
}

// ---- layer

void BurgerIngredientLayer::SetIngredient(EBurgerIngredient newIngredient, EBurgerIngredientState state, bool flip) {
  ingredient = newIngredient;
  ingredientState = state;
  BurgerMeshBaker* baker = BurgerMeshBaker::Instance();
  const engine::MeshData* mesh = baker ? baker->GetBurgerIngredientMesh(newIngredient, state, flip) : nullptr;
  engine::Material material = baker ? baker->GetMaterial() : engine::Material{};
  SortingOrderOverride* sorting = sortingOrderController.Get();
  // The draw call is made even when there is no mesh. Without a sorting controller the layer falls
  // back to order 0 on the named layer.
  DrawMesh(mesh, material, sorting ? sorting->GetSortingOrder() : 0,
           sorting ? sorting->GetSortingLayerName() : std::string("CookingSceneObject"));
  // The layer starts invisible, and whoever sets the ingredient has to raise the alpha to show it.
  SetAlpha(0.0f);
}

void BurgerIngredientLayer::AddIngredient(EBurgerIngredient newIngredient, EBurgerIngredientState state, bool flip,
                                          engine::Vector2 offset) {
  // The fields are updated even if no mesh is found, so they name the latest ingredient asked for,
  // not everything merged into the layer. Unlike SetIngredient, this leaves the alpha alone.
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
    // Setting a skin does not by itself refresh every attachment, so the slots are reset to show
    // the new skin's pieces. With an empty skin name the previous skin stays on.
    skel->skeleton().SetSlotsToSetupPose();
  }
}

void BurgerDropAnim::PlayAnim(std::function<void()> onDropDone) {
  OnDropDone = std::move(onDropDone);
  playing_ = true;
  engine::SkeletonAnimation* skel = skeletonAnimation.Get();
  std::shared_ptr<engine::TrackEntry> entry = skel ? skel->state().SetAnimation(0, dropAnim, false) : nullptr;
  if (!entry) {
    // With nothing to play the drop finishes at once, so the callback runs before PlayAnim
    // returns.
    Finish();
    return;
  }
  // The completion handler holds a Ref, so it does nothing if this object has been destroyed in
  // the meantime.
  engine::Ref<BurgerDropAnim> self(this);
  entry->Complete = [self](engine::TrackEntry&) {
    if (BurgerDropAnim* me = self.Get()) me->Finish();
  };
}

void BurgerDropAnim::Finish() {
  if (!playing_) return;
  playing_ = false;
  // The callback is moved to a local because Despawn clears OnDropDone. It runs last, when the
  // piece is already back in the pool, and the playing_ check keeps it from running twice for one
  // drop.
  std::function<void()> done = std::move(OnDropDone);
  OnDropDone = nullptr;
  Despawn();
  if (done) done();
}

// Called directly, this cancels the drop: the callback is dropped without being run. The sorting
// target is released so that a pooled piece no longer follows its old parent.
void BurgerDropAnim::Despawn() {
  playing_ = false;
  OnDropDone = nullptr;
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  gameObject()->SetActive(false);
  ObjectPooler::Despawn(this);
}

void BurgerDropAnim::OnDisable() {
  // Clearing the tracks stops a half-played drop from carrying over into the next use of a pooled
  // piece.
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) skel->state().ClearTracks();
}

}  // namespace Quelt::BurgerMode
