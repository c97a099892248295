/*
 * Records an object's start pose, brings it into play once the kitchen is ready, and works out
 * where it can be touched. Start launches IEInit, which ends by registering with the
 * TouchController; from then on the controller asks ValidTouch at a touch-down. The hit test, the
 * centre and the rectangle each read the same zone fields separately, so a change to a zone's
 * shape has to be made in all three.
 */
#include "gameplay/touch/TouchObject.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/touch/TouchController.h"

namespace Quelt {

void TouchObject::Start() { StartRoutine(IEInit()); }

void TouchObject::OnDisable() { StopAllRoutines(); }

engine::Routine TouchObject::IEInit() {
  engine::Transform& tr = transform();
  // The pose is taken before the first wait, so a move made while the kitchen is still loading
  // does not become the start pose.
  positionStatus = PositionStatus{};
  engine::GameObject* parent = gameObject()->parent();
  positionStatus.parent = engine::Ref<engine::GameObject>(parent);
  positionStatus.hasParent = parent != nullptr;
  positionStatus.position = {tr.localPosition().x, tr.localPosition().y};
  positionStatus.rotation = tr.localEulerAngles();
  positionStatus.scale = tr.localScale();

  auto managerExists = [] { return GameplayManager::Instance() != nullptr; };
  co_await engine::WaitUntil(managerExists);
  auto managerReady = [] {
    // The instance is fetched anew at each check, so no manager pointer is held across frames.
    GameplayManager* gm = GameplayManager::Instance();
    return gm && gm->Initialized();
  };
  co_await engine::WaitUntil(managerReady);
  // Reset comes before registration, so the object is in its start pose and accepting touches
  // before the first one can be routed to it.
  ResetToStart();
  if (TouchController* controller = TouchController::Instance()) controller->AssignTouchObject(this);
  else engine::Log::Error("TouchObject " + gameObject()->name() + ": no TouchController in the scene");
}

engine::Vector2 TouchObject::WorldPosition() const {
  engine::Vector3 p = transform().position();
  return {p.x, p.y};
}

bool TouchObject::ValidTouch(engine::Vector2 pos) { return ValidPosition(pos) && isActive; }

bool TouchObject::ValidPosition(engine::Vector2 pos) {
  const engine::Vector2 p = WorldPosition();
  switch (interactionZoneType) {
    case EInteractionZone::Circle:
      // Compares squares and so needs no root. With the default radius 0.5 the limit is 0.25: a
      // point 0.3 right and 0.3 up gives 0.18 and is inside, 0.4 and 0.4 gives 0.32 and is
      // outside.
      return (pos - (p + circleCenter)).SqrMagnitude() < rangeCheckTouch * rangeCheckTouch;
    case EInteractionZone::Rectangle:
      return p.x + rectangleBottomLeft.x < pos.x && pos.x < p.x + rectangleTopRight.x &&
             p.y + rectangleBottomLeft.y < pos.y && pos.y < p.y + rectangleTopRight.y;
  }
  return false;
}

bool TouchObject::Interacting() {
  TouchController* controller = TouchController::Instance();
  return controller && controller->GetInteractingObject() == this;
}

void TouchObject::ResetToStart() {
  // A move still running on this object would overwrite the pose set below.
  engine::Tweens::Kill(gameObject());
  // A null parent can mean two things: the object began without one, or its parent has been
  // destroyed. hasParent tells them apart, and in the second case the object stays under its
  // present parent.
  engine::GameObject* parent = positionStatus.hasParent ? positionStatus.parent.Get() : nullptr;
  const bool parentGone = positionStatus.hasParent && !parent;
  if (!parentGone && gameObject()->parent() != parent) gameObject()->SetParent(parent, false);
  engine::Transform& tr = transform();
  tr.SetLocalPosition({positionStatus.position.x, positionStatus.position.y, 0.0f});
  tr.SetLocalEulerAngles(positionStatus.rotation);
  tr.SetLocalScale(positionStatus.scale);
  gameObject()->SetActive(true);
  // This is the touch flag, apart from the scene object switched on above; being virtual, it also
  // runs a subclass's override on each reset.
  SetActive(true);
}

void TouchObject::SetFocusTut(ETutFocusAction action) { GameplayServices::Tutorial().SetFocusObject(this, action); }

engine::Vector2 TouchObject::GetInteractionCenter() const {
  const engine::Vector2 p = WorldPosition();
  switch (interactionZoneType) {
    case EInteractionZone::Circle:
      return p + circleCenter;
    case EInteractionZone::Rectangle:
      return p + (rectangleBottomLeft + rectangleTopRight) * 0.5f;
  }
  return {};
}

// A circle is reported as the square around it: radius 0.5 centred on (2, 1) gives a corner at
// (1.5, 0.5) and a size of 1 by 1.
engine::Rect TouchObject::GetInteractionRect() const {
  const engine::Vector2 p = WorldPosition();
  switch (interactionZoneType) {
    case EInteractionZone::Circle: {
      const engine::Vector2 c = p + circleCenter;
      return {c.x - rangeCheckTouch, c.y - rangeCheckTouch, 2.0f * rangeCheckTouch, 2.0f * rangeCheckTouch};
    }
    case EInteractionZone::Rectangle: {
      const engine::Vector2 size = rectangleTopRight - rectangleBottomLeft;
      return {p.x + rectangleBottomLeft.x, p.y + rectangleBottomLeft.y, size.x, size.y};
    }
  }
  return {};
}

}  // namespace Quelt
