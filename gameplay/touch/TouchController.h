#pragma once
// One per kitchen scene: turns the "TouchLock" input action into touch-down,
// drag and end-of-touch events in world coordinates and routes them to the
// registered touch objects in ascending priority. The first valid object at
// a touch-down becomes the interacting object (when there is none); every
// object hears every drag and end. Objects are held by handles: a destroyed
// one is skipped.
#include <vector>

#include "core/Singleton.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "gameplay/touch/TouchObject.h"

namespace Quelt {

class TouchController : public Singleton<TouchController> {
 public:
  engine::Vector2 lastPos;  // the last drag position, reported with the end of a touch
  bool isTouching = false;
  engine::Ref<engine::Camera> mainCam;
  engine::InputAction* touchLockAction = nullptr;
  engine::Ref<TouchObject> interactingObject;
  std::vector<engine::Ref<TouchObject>> lstTouchObjectIngame;  // sorted by ascending priority

  // Ends the current touch from code, at the last drag position.
  void EndTouch();
  virtual TouchObject* GetInteractingObject();
  // Registers once; the list stays sorted by priority.
  void AssignTouchObject(TouchObject* touchObject);
  virtual void HandleTouchDown(engine::Vector2 pos);
  virtual void HandleDrag(engine::Vector2 pos);
  virtual void HandleEndTouch(engine::Vector2 pos);

  // The first touch is over the selected, active UI object.
  static bool IsPointerOverUi();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnTouchStarted(const engine::InputContext& ctx);
  void OnTouchPerformed(const engine::InputContext& ctx);
  void OnTouchCanceled(const engine::InputContext& ctx);
  bool KitchenReady() const;
  engine::Vector2 ToWorld(engine::Vector2 screen);
  std::vector<engine::Ref<TouchObject>> Snapshot() const { return lstTouchObjectIngame; }

  std::vector<int> handlerIds_;
  bool routingEnd_ = false;  // an end is being routed
};

}  // namespace Quelt
