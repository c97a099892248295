#pragma once
// An animated hand that taps on a point or shows a drag from one point to
// another, again and again until it is hidden or given a new demonstration.
#include <string>

#include "core/sorting/SortingOrderController.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tween.h"

namespace Quelt {

enum class ETutHandAction : int { Tap = 0, Drag = 1 };

class TutorialHandV2 : public engine::Component {
 public:
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string animTap = "tap";
  std::string animIdle = "idle";
  std::string animHold = "hold";
  float moveSpeed = 5.0f;  // world units per second of the drag
  engine::AnimationCurve moveCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  // World positions; the hand is drawn on `sortingLayer`.
  void SetTut(ETutHandAction action, ESortingLayer sortingLayer, engine::Vector2 startPos, engine::Vector2 endPos);
  void PlayAnimTap();

 private:
  engine::Routine IEDrag(engine::Vector3 start, engine::Vector3 end);
};

}  // namespace Quelt
