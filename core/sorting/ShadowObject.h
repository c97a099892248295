#pragma once
// Shadows that follow their object at an offset, drawn after all updates.
// The offset grows when the object is lifted (AddOffset: y down and y/2 to
// the right, tweened over 0.2 s) and goes back to the measured resting
// offset on ResetVisual, which runs once the kitchen loop has initialised.
//  - DynamicShadow: a sprite shadow taking its object's order (plus
//    offsetOrder), layer and, optionally, alpha.
//  - MeshShadow: a copy of its object's mesh, redrawn whenever that mesh is
//    replaced.
#include "core/CallbackList.h"
#include "core/sorting/MeshObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"

class ShadowObject : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentTransform;  // the object the shadow follows
  int offsetOrder = -1;
  bool followAlpha = false;
  float startAlpha = 0.5f;
  float startRotation = 0.0f;
  engine::Vector2 startOffset;    // object position minus shadow position when the shadow started
  engine::Vector2 offset;         // resting offset
  engine::Vector2 dynamicOffset;  // animated extra offset
  engine::Vector2 targetOffset;
  engine::Tween offsetTween;

  // Waits for the kitchen loop to exist and initialise, then ResetVisual.
  virtual engine::Routine IEInit();
  // Back to the offset measured at start, with every added offset cleared.
  virtual void ResetVisual();
  virtual void AddOffset(float y);

 protected:
  void Start() override;
  void LateUpdate() override;
};

class DynamicShadow : public ShadowObject {
 public:
  engine::Ref<engine::SpriteRenderer> parentVisual;
  engine::Ref<engine::SpriteRenderer> shadowVisual;

  engine::Vector2 GetOffset() const { return offset; }
  void SetOffet(engine::Vector2 newOffset) { offset = newOffset; }

 protected:
  void Start() override;
  void LateUpdate() override;
};

class MeshShadow : public ShadowObject {
 public:
  engine::Ref<MeshObject> parentVisual;
  engine::Ref<MeshObject> shadowVisual;

  // Follows `parent` (none allowed) and redraws at once.
  void SetParentVisual(MeshObject* parent);
  void OnParentMeshUpdate();

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::Ref<MeshObject> listened_;
  CallbackList::Id listenId_ = 0;
};
