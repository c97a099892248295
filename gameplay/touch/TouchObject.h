#pragma once
// The base of every object in a kitchen that the player can touch. It
// registers with the scene's TouchController once the kitchen loop has
// initialised and then hears every touch-down inside its zone and every drag
// and end of touch; it acts only while it is the controller's interacting
// object. Zones are offsets from the world position (not rotated or scaled).
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "gameplay/GameplayHooks.h"

namespace Quelt {

enum class EInteractionZone : int { Circle = 0, Rectangle = 1 };
enum class EEndSelecthAction : int { None = 0, UnTouch = 1 };

// The pose an object returns to on ResetToStart.
struct PositionStatus {
  engine::Ref<engine::GameObject> parent;
  bool hasParent = false;
  engine::Vector2 position;   // local x and y
  engine::Vector3 rotation;   // local Euler angles
  engine::Vector3 scale{1, 1, 1};
};

class TouchObject : public engine::Component {
 public:
  // Authored.
  int priority = 0;  // smaller is asked first
  EEndSelecthAction endSelectAction = EEndSelecthAction::None;
  bool _showDebug = true;
  EInteractionZone interactionZoneType = EInteractionZone::Circle;
  engine::Vector2 circleCenter;
  float rangeCheckTouch = 0.5f;
  engine::Vector2 rectangleBottomLeft;
  engine::Vector2 rectangleTopRight;

  engine::Vector2 lastPos;  // free for subclasses
  PositionStatus positionStatus;

  bool IsActive() const { return isActive; }

  // Records the pose, waits for the kitchen loop to initialise, resets and registers.
  virtual engine::Routine IEInit();
  virtual void OnTouchDown(engine::Vector2 pos) = 0;
  virtual void OnDrag(engine::Vector2 pos) = 0;
  virtual void OnEndTouch(engine::Vector2 pos) = 0;
  virtual void CheckInteractionEmotion(engine::Vector2 /*pos*/) {}
  // Overrides ask the base first and only narrow its answer.
  virtual bool ValidTouch(engine::Vector2 pos);
  // The zone test; every edge is outside.
  virtual bool ValidPosition(engine::Vector2 pos);
  // This object is the controller's interacting object.
  virtual bool Interacting();
  // Back to the recorded pose, active and accepting touches.
  virtual void ResetToStart();
  // Whether touches are accepted (the scene object is left as it is).
  virtual void SetActive(bool active) { isActive = active; }
  virtual void SetFocusTut(ETutFocusAction action);
  virtual bool NeedFocusTut() { return true; }

  engine::Vector2 GetInteractionCenter() const;
  engine::Rect GetInteractionRect() const;

 protected:
  void Start() override;
  void OnDisable() override;

  bool isActive = true;

 private:
  engine::Vector2 WorldPosition() const;
};

}  // namespace Quelt
