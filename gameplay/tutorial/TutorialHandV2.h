#pragma once
// An animated hand that taps on a point or shows a drag from one point to
// another, again and again until it is hidden or given a new demonstration.
// On the UIFx layer it points at the heads-up display and the popups: a
// picture of the hand on a canvas over them (`uiHand`) takes the skeleton's
// place, at the screen point of the world position, on real time (popups
// pause the game).
#include <string>

#include "core/sorting/SortingOrderController.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tween.h"

namespace engine::ui {
class RectTransform;
}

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
  engine::Ref<engine::ui::RectTransform> uiHand;  // optional: the hand over the canvases

  // World positions; the hand is drawn on `sortingLayer`.
  void SetTut(ETutHandAction action, ESortingLayer sortingLayer, engine::Vector2 startPos, engine::Vector2 endPos);
  void PlayAnimTap();

 protected:
  void OnDisable() override;

 private:
  engine::Routine IEDrag(engine::Vector3 start, engine::Vector3 end);
  engine::Routine IEDragUi(engine::Vector3 start, engine::Vector3 end);
  void ShowUiHand(bool show);
};

}  // namespace Quelt
