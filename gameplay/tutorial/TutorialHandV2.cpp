/*
 * Shows a hand that taps at one point or drags again and again between two, either as a skeleton
 * in the world or as a separate UI hand on the screen. SetTut stops what ran before, chooses the
 * form and starts a tap or a drag routine. The world drag moves in the parent's local space on
 * game time; the UI hand moves in screen pixels on real time, so it keeps going while the game is
 * paused.
 */
#include "gameplay/tutorial/TutorialHandV2.h"

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Quelt {

void TutorialHandV2::SetTut(ETutHandAction action, ESortingLayer sortingLayer, engine::Vector2 startPos,
                            engine::Vector2 endPos) {
  engine::Transform* parent = transform().parent();
  engine::Vector3 s{startPos.x, startPos.y, 0}, e{endPos.x, endPos.y, 0};
  // The points arrive in world space, but the world hand is moved by local position. The UI branch
  // goes back to the unconverted points.
  if (parent) {
    s = parent->InverseTransformPoint(s);
    e = parent->InverseTransformPoint(e);
  }
  // Routines stop before the tweens are killed, because a drag routine waits for its tween to end
  // and would take the kill for an arrival and begin another lap.
  StopAllRoutines();
  engine::Tweens::Kill(gameObject());
  engine::Camera* cam = engine::Camera::main();
  // All three are needed for the UI form; otherwise even the UIFx layer falls through to the world
  // hand.
  if (sortingLayer == ESortingLayer::UIFx && uiHand && cam) {
    ShowUiHand(true);
    const engine::Vector3 a = cam->WorldToScreenPoint({startPos.x, startPos.y, 0});
    const engine::Vector3 b = cam->WorldToScreenPoint({endPos.x, endPos.y, 0});
    engine::Transform& ui = uiHand->transform();
    ui.SetPosition({a.x, a.y, 0});
    // A tap tween killed midway leaves the hand partly shrunk.
    ui.SetLocalScale({1, 1, 1});
    if (action == ETutHandAction::Drag) {
      StartRoutine(IEDragUi({a.x, a.y, 0}, {b.x, b.y, 0}));
    } else {
      engine::Tweens::Scale(ui, engine::Vector3{0.85f, 0.85f, 1.0f}, 0.35f)
          .SetLoops(-1, engine::LoopType::Yoyo)
          .SetUpdate(true)
          .SetTarget(uiHand->gameObject());
    }
    return;
  }
  ShowUiHand(false);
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
      // The hold is queued at the same 0.3 s as the wait below, so the pose changes as the hand
      // sets off.
      skeletonAnimation->state().AddAnimation(0, animHold, true, 0.3f);
    }
    co_await engine::WaitSeconds(0.3f);
    const float distance = (end - start).Magnitude();
    // A distance of 6 at moveSpeed 3 takes 2 s. A speed of zero or less gives a duration of 0 and
    // avoids the division.
    const float duration = moveSpeed > 0.0f ? distance / moveSpeed : 0.0f;
    engine::Tween move = engine::Tweens::LocalMove(transform(), end, duration).SetEase(moveCurve);
    auto arrived = [move] { return !move.IsActive(); };
    co_await engine::WaitUntil(arrived);
  }
}

void TutorialHandV2::ShowUiHand(bool show) {
  // The skeleton and the UI hand stand in for each other, so showing one turns the other off.
  if (skeletonAnimation) skeletonAnimation->SetEnabled(!show);
  if (!uiHand) return;
  engine::Tweens::Kill(uiHand->gameObject());
  uiHand->gameObject()->SetActive(show);
}

void TutorialHandV2::OnDisable() {
  StopAllRoutines();
  if (uiHand) {
    // The pulse and the drag are aimed at the UI hand's own game object, so stopping this
    // component's routines does not end them.
    engine::Tweens::Kill(uiHand->gameObject());
    uiHand->gameObject()->SetActive(false);
  }
}

engine::Routine TutorialHandV2::IEDragUi(engine::Vector3 start, engine::Vector3 end) {
  // moveSpeed is in world units: the same pace on screen.
  engine::Camera* cam = engine::Camera::main();
  // The orthographic size is half the view's height in world units. A screen 1080 high with size 5
  // has 108 pixels to a unit, so a 540 pixel drag counts as 5 units and takes 1 s at moveSpeed 5.
  const float pixelsPerUnit = cam && cam->orthographicSize() > 0.0f
                                  ? static_cast<float>(engine::Screen::height()) / (2.0f * cam->orthographicSize())
                                  : 100.0f;
  const float distance = (end - start).Magnitude() / pixelsPerUnit;
  const float duration = moveSpeed > 0.0f ? distance / moveSpeed : 0.0f;
  while (gameObject()->activeInHierarchy() && uiHand) {
    uiHand->transform().SetPosition(start);
    co_await engine::WaitRealSeconds(0.3f);
    // The UI hand may have been destroyed during the wait, so its handle is tested again before
    // use.
    if (!uiHand) co_return;
    engine::Tween move = engine::Tweens::Move(uiHand->transform(), end, duration).SetEase(moveCurve).SetUpdate(true);
    auto arrived = [move] { return !move.IsActive(); };
    co_await engine::WaitUntil(arrived);
  }
}

}  // namespace Quelt
