#pragma once
// The base of everything in a kitchen that can be picked up and carried.
// While it is the interacting object a touch-down lifts it (fly layer, shadow
// raised, turned to dragEulerZ), drags move it under the finger in 0.1 s, and
// the end of the touch puts it down and sends it back to its start pose in
// 0.5 s. A subclass may consume it on a valid drop instead. Every tween runs
// on game time.
#include <functional>
#include <memory>

#include "engine/Tween.h"
#include "gameplay/touch/TouchObject.h"

namespace Quelt {

// Sorting layer values a dragged object moves between (the engine's layers).
namespace DragLayer {
inline constexpr int CookingSceneFly = 3;
inline constexpr int OrderSceneFly = 5;
}  // namespace DragLayer

// What dragging needs of the object's sorting controller.
class IDragSorting {
 public:
  virtual ~IDragSorting() = default;
  virtual int GetLayer() const = 0;
  virtual void SetLayer(int layer) = 0;
  virtual void FetchSortingOrder() = 0;
};

// What dragging needs of the object's shadow.
class IDragShadow {
 public:
  virtual ~IDragShadow() = default;
  virtual void AddOffset(float y) = 0;
  virtual void ResetVisual() = 0;
};

class DragingObject : public TouchObject {
 public:
  // Authored; both optional.
  std::shared_ptr<IDragSorting> sortingOrderController;
  std::shared_ptr<IDragShadow> shadow;
  float shadowPickingOffset = 1.0f;
  float dragEulerZ = 0.0f;

  float startEulerZ = 0.0f;
  int startSortingLayer = 0;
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
