#pragma once
// The base of everything in a kitchen that can be picked up and carried.
// While it is the interacting object a touch-down lifts it (fly layer, shadow
// raised, turned to dragEulerZ), drags move it under the finger in 0.1 s, and
// the end of the touch puts it down and sends it back to its start pose in
// 0.5 s. A subclass may consume it on a valid drop instead. Every tween runs
// on game time.
#include <functional>

#include "core/sorting/ShadowObject.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/Tween.h"
#include "gameplay/touch/TouchObject.h"

namespace Quelt {

class DragingObject : public TouchObject {
 public:
  // Authored; both optional.
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<ShadowObject> shadow;
  float shadowPickingOffset = 1.0f;
  float dragEulerZ = 0.0f;

  float startEulerZ = 0.0f;
  ESortingLayer startSortingLayer = ESortingLayer::CookingSceneBG;
  engine::Vector2 startPos;
  engine::Vector2 offset;  // touch point minus object position at pick-up
  engine::Vector2 _pos;    // the current drag target
  bool playSoundEndDrag = true;
  bool dragging = false;

  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  void ResetToStart() override;

  // Back to the start pose; actionComplete (may be empty) runs when the turn ends.
  virtual void ReturnToStartPos(std::function<void()> actionComplete);
  virtual void StartDrag();
  virtual void EndDrag();

 protected:
  void Start() override;

 private:
  engine::Tween dragMove_;
};

}  // namespace Quelt
