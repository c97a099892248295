#include "gameplay/tutorial/TutorialHandV2.h"

namespace Quelt {

void TutorialHandV2::SetTut(ETutHandAction action, ESortingLayer sortingLayer, engine::Vector2 startPos,
                            engine::Vector2 endPos) {
  engine::Transform* parent = transform().parent();
  engine::Vector3 s{startPos.x, startPos.y, 0}, e{endPos.x, endPos.y, 0};
  if (parent) {
    s = parent->InverseTransformPoint(s);
    e = parent->InverseTransformPoint(e);
  }
  StopAllRoutines();
  engine::Tweens::Kill(gameObject());
  transform().SetLocalPosition({s.x, s.y, 0});
  if (sortingOrderController) {
    sortingOrderController->SetLayer(sortingLayer);
    sortingOrderController->FetchSortingOrder();
  }
  if (action == ETutHandAction::Drag)
    StartRoutine(IEDrag({s.x, s.y, 0}, {e.x, e.y, 0}));
  else
    PlayAnimTap();
}

void TutorialHandV2::PlayAnimTap() {
  if (!skeletonAnimation) return;
  skeletonAnimation->state().ClearTracks();
  skeletonAnimation->state().SetAnimation(0, animTap, true);
}

engine::Routine TutorialHandV2::IEDrag(engine::Vector3 start, engine::Vector3 end) {
  while (gameObject()->activeInHierarchy()) {
    transform().SetLocalPosition(start);
    if (skeletonAnimation) {
      skeletonAnimation->state().ClearTracks();
      skeletonAnimation->state().SetAnimation(0, animIdle, false);
      skeletonAnimation->state().AddAnimation(0, animHold, true, 0.3f);
    }
    co_await engine::WaitSeconds(0.3f);
    const float distance = (end - start).Magnitude();
    const float duration = moveSpeed > 0.0f ? distance / moveSpeed : 0.0f;
    engine::Tween move = engine::Tweens::LocalMove(transform(), end, duration).SetEase(moveCurve);
    auto arrived = [move] { return !move.IsActive(); };
    co_await engine::WaitUntil(arrived);
  }
}

}  // namespace Quelt
