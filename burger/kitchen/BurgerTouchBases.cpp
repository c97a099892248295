/*
 * Decides whether a burger object may take a touch: the generic hit test must pass, then a
 * kitchen-state check, then the tutorial gate in BurgerValidTut. Tap objects search their rules
 * for one that holds, while draggable objects look the state up in a list. Both read the state
 * through BurgerKitchenState, so without a gameplay manager they see Pause.
 */
#include "burger/kitchen/BurgerTouchBases.h"

#include <algorithm>

#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "gameplay/tutorial/TutorialFocusMask.h"

namespace Quelt::BurgerMode {

EGameplayState BurgerKitchenState() {
  GameplayManager* gm = GameplayManager::Instance();
  return gm ? gm->currentState : EGameplayState::Pause;
}

bool BurgerInteraction::ValidInteraction() const {
  if (BurgerKitchenState() != activeState) return false;
  // If requirementObject no longer resolves, hasRequirement still records that one was set, so the
  // rule fails below instead of turning unconditional.
  if (!hasRequirement) return true;
  TouchController* controller = TouchController::Instance();
  TouchObject* required = requirementObject.Get();
  return controller && required && controller->GetInteractingObject() == required;
}

bool BurgerValidTut(const TouchObject* self) {
  TutorialController* tutorial = TutorialController::Instance();
  if (!tutorial) return true;
  const TouchObject* focus = tutorial->GetFocusObject();
  if (!focus || focus == self) return true;
  TutorialFocusMask* mask = tutorial->FocusMask();
  return !mask || !mask->IsActive();
}

void BurgerTouchObject::AddInteraction(EGameplayState state, TouchObject* requirement) {
  BurgerInteraction rule;
  rule.activeState = state;
  rule.requirementObject = engine::Ref<TouchObject>(requirement);
  rule.hasRequirement = requirement != nullptr;
  interactions.push_back(rule);
}

bool BurgerTouchObject::ValidTouch(engine::Vector2 pos) { return TouchObject::ValidTouch(pos) && ValidInteraction(); }

bool BurgerTouchObject::ValidInteraction() {
  // any_of over an empty list is false, so an object that was given no rules refuses every touch,
  // whatever the tutorial says.
  const bool any = std::any_of(interactions.begin(), interactions.end(),
                               [](const BurgerInteraction& rule) { return rule.ValidInteraction(); });
  return any && ValidTut();
}

bool BurgerDragingObject::ValidTouch(engine::Vector2 pos) {
  return DragingObject::ValidTouch(pos) && ValidInteraction();
}

bool BurgerDragingObject::ValidPosition(engine::Vector2 pos) {
  return DragingObject::ValidPosition(pos) || Interacting();
}

void BurgerDragingObject::OnDrag(engine::Vector2 pos) {
  if (!Interacting()) return;
  DragingObject::OnDrag(pos);
}

bool BurgerDragingObject::ValidInteraction() {
  const EGameplayState state = BurgerKitchenState();
  const bool listed = std::find(eBurgerStates.begin(), eBurgerStates.end(), state) != eBurgerStates.end();
  return listed && ValidTut();
}

void BurgerDragingObject::SetStartLayer(ESortingLayer layer) {
  // Stored even when there is no sorting controller to apply it to.
  startSortingLayer = layer;
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetLayer(layer);
    sorting->FetchSortingOrder();
  }
}

}  // namespace Quelt::BurgerMode
