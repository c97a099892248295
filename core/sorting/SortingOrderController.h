#pragma once
// Draw order of 2D scene objects: a sorting layer and an order within it,
// applied to the object's sprite renderer, sorting group, mesh renderer,
// mesh object and particle renderer. SortingOrderController takes its order
// from a target it follows (plus an offset), from a fixed value, or from its
// height (-(y x 100), truncated toward zero), and tells its followers only
// when the applied order or layer really changes.
//
// Fields are authored: set them before the object's first activation (build
// it inactive), as a template does; use the setters at run time.
#include <string>

#include "core/CallbackList.h"
#include "engine/MeshRenderer.h"
#include "engine/Object.h"
#include "engine/ParticleEmitter.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteRenderer.h"

class MeshObject;

// The engine's sorting layers, back to front.
enum class ESortingLayer : int {
  CookingSceneBG = 0,
  CookingSceneTable = 1,
  CookingSceneObject = 2,
  CookingSceneFly = 3,
  OrderScene = 4,
  OrderSceneFly = 5,
  UI = 6,
  UIFx = 7,
};

class SortingOrderOverride : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<engine::SortingGroup> sortingGroup;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::ParticleEmitter> particleSystemRenderer;
  engine::Ref<MeshObject> meshObject;
  bool firstTime = true;
  CallbackList onUpdateSortingOrder;  // the applied order or layer changed
  std::string lastSortingLayerName;
  int lastOrder = 0;

  virtual void InitFirstTime() { firstTime = false; }
  // Applies to every driven renderer present; raises onUpdateSortingOrder on a change.
  virtual void SetSortingOder(int sortingOrder, const std::string& sortingLayerName);
  virtual int GetSortingOrder() = 0;
  virtual std::string GetSortingLayerName() = 0;
  virtual void FetchSortingOrder() = 0;

 protected:
  void OnEnable() override { FetchSortingOrder(); }
  // Takes every renderer that is not authored from the object itself.
  void Start() override;
};

class SortingOrderController : public SortingOrderOverride {
 public:
  static inline int yMultiple = 100;

  ESortingLayer sortingLayer = ESortingLayer::CookingSceneBG;
  bool dynamicObject = false;  // recomputed every frame
  bool fixedSortingOrder = false;
  int fixedSortingOrderValue = 0;
  engine::Ref<SortingOrderOverride> followTarget;
  int followOffset = 0;

  // Follows `target` (none: back to its own order and layer) and fetches.
  // A target that follows this controller, directly or down its chain, is refused (logged).
  void SetTarget(SortingOrderOverride* target);
  void SetOffset(int offset);
  void SetLayer(ESortingLayer layer);

  int GetSortingOrder() override;
  std::string GetSortingLayerName() override;
  void FetchSortingOrder() override;

  // -(y x yMultiple) truncated toward zero.
  static int OrderFromHeight(float y);

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Unfollow();
  engine::Ref<SortingOrderOverride> listened_;
  CallbackList::Id listenId_ = 0;
};
