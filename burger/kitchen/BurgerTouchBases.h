#pragma once
// The bases of every touchable object of the burger kitchen. Both add to the
// kitchen's generic touch objects one decision: whether the object may take a
// touch now, given the kitchen's state and the tutorial's focus.
//  - BurgerTouchObject: tapped or dropped onto (tracks, soda machine, bins...);
//    it takes a touch while one of its `interactions` rules holds.
//  - BurgerDragingObject: picked up and dragged; it takes a touch in the
//    kitchen states listed in `eBurgerStates`. A held object is under every
//    point (ValidPosition), so drop-target searches skip it themselves.
// While the tutorial focuses one object and its mask is shown, every other
// burger object refuses touches.
#include <vector>

#include "core/sorting/SortingOrderController.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/touch/DragingObject.h"
#include "gameplay/touch/TouchObject.h"

namespace Quelt::BurgerMode {

// One rule under which a tap-only object accepts touches.
struct BurgerInteraction {
  EGameplayState activeState = EGameplayState::Ordering;
  engine::Ref<TouchObject> requirementObject;  // none: no requirement
  bool hasRequirement = false;                 // set with requirementObject

  bool ValidInteraction() const;
};

// The tutorial gate shared by both bases: no focus object, or this object is
// it, or the kitchen's focus mask is not shown.
bool BurgerValidTut(const TouchObject* self);
// The kitchen's current state (Pause when there is no kitchen).
EGameplayState BurgerKitchenState();

class BurgerTouchObject : public TouchObject {
 public:
  std::vector<BurgerInteraction> interactions;

  // Adds a rule (authoring).
  void AddInteraction(EGameplayState state, TouchObject* requirement = nullptr);

  bool ValidTouch(engine::Vector2 pos) override;
  void CheckInteractionEmotion(engine::Vector2) override {}
  // Some rule holds, and the tutorial gate passes.
  virtual bool ValidInteraction();
  virtual bool ValidTut() { return BurgerValidTut(this); }
};

class BurgerDragingObject : public DragingObject {
 public:
  std::vector<EGameplayState> eBurgerStates;

  bool ValidTouch(engine::Vector2 pos) override;
  // In the zone, or this object is the one being held.
  bool ValidPosition(engine::Vector2 pos) override;
  // Only while held: the generic drag.
  void OnDrag(engine::Vector2 pos) override;
  void CheckInteractionEmotion(engine::Vector2) override {}
  // The kitchen's state is listed, and the tutorial gate passes. Subclasses
  // call this first and narrow it.
  virtual bool ValidInteraction();
  virtual bool ValidTut() { return BurgerValidTut(this); }

  const std::vector<EGameplayState>& GetActiveState() const { return eBurgerStates; }
  void SetStartPos(engine::Vector2 pos) { startPos = pos; }
  void SetStartLayer(ESortingLayer layer);

 protected:
  // The per-frame step (empty here).
  void Update() override {}
};

}  // namespace Quelt::BurgerMode
