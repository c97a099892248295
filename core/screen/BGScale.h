#pragma once
// Stretches a kitchen background sprite over everything the camera can show
// across the kitchen's scroll range (plus a unit of margin each way), once
// the kitchen loop has initialised and half a second has passed, and again
// on every resolution change. A background never shrinks.
//
// The sprite must be drawn in a mode whose size can be set (sliced or tiled).
#include <type_traits>

#include "core/CallbackList.h"
#include "core/screen/ResolutionManager.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SpriteRenderer.h"

// What a background reads of the kitchen scroller it belongs to.
class ISceneCameraEdges {
 public:
  virtual ~ISceneCameraEdges() = default;
  virtual float CameraLeftEdge() const = 0;
  virtual float CameraRightEdge() const = 0;
};

class BGScale : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spr;

  // The kitchen scroller: a component that implements ISceneCameraEdges.
  template <typename T>
  void SetParentScene(T* scene) {
    static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<ISceneCameraEdges, T>);
    parentScene_ = engine::Ref<engine::Component>(scene);
  }
  const ISceneCameraEdges* ParentScene() const;

  virtual engine::Routine IEInit();
  virtual void OnResolutionChange();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Ref<engine::Component> parentScene_;
  engine::Ref<ResolutionManager> listened_;
  CallbackList::Id listenId_ = 0;
};
