/*
 * Turns the started, performed and canceled phases of one input action into touch-down, drag and
 * end calls in world space, and passes them to the registered objects in priority order. Down and
 * drag are dropped while the kitchen is not initialised, time runs slower than normal or the
 * pointer is over UI; an end has no such gate. interactingObject is the shared state:
 * HandleTouchDown claims it, and HandleEndTouch gives it up only for an object set to UnTouch.
 */
#include "gameplay/touch/TouchController.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameplayManager.h"

namespace Quelt {

void TouchController::Start() {
  mainCam = engine::Camera::main();
  touchLockAction = engine::Input::FindAction("TouchLock");
  if (!touchLockAction) {
    engine::Log::Error("TouchController: no input action named \"TouchLock\"; touches are not routed");
    return;
  }
  // The ids are kept because OnDisable needs them to take these handlers off; the lambdas capture
  // this and must not outlive it on the action.
  handlerIds_.push_back(
      touchLockAction->AddStarted([this](const engine::InputContext& c) { OnTouchStarted(c); }, this));
  handlerIds_.push_back(
      touchLockAction->AddPerformed([this](const engine::InputContext& c) { OnTouchPerformed(c); }, this));
  handlerIds_.push_back(
      touchLockAction->AddCanceled([this](const engine::InputContext& c) { OnTouchCanceled(c); }, this));
}

void TouchController::OnDisable() {
  if (touchLockAction)
    for (int id : handlerIds_) touchLockAction->Remove(id);
  handlerIds_.clear();
}

bool TouchController::KitchenReady() const {
  GameplayManager* gm = GameplayManager::Instance();
  return gm && gm->Initialized();
}

bool TouchController::IsPointerOverUi() {
  engine::ui::EventSystem* es = engine::ui::EventSystem::current();
  if (!es) return false;
  engine::GameObject* selected = es->currentSelectedGameObject();
  if (!selected || !selected->activeInHierarchy()) return false;
  if (engine::ui::PointerInput::touchCount() < 1) return false;
  auto first = engine::ui::PointerInput::GetTouch(0);
  return first && es->IsPointerOverGameObject(first->pointerId);
}

engine::Vector2 TouchController::ToWorld(engine::Vector2 screen) {
  // An empty handle is looked up again here. With no camera at all, the screen point is passed on
  // unconverted.
  if (!mainCam) mainCam = engine::Camera::main();
  if (!mainCam) return screen;
  engine::Vector3 w = mainCam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
  return {w.x, w.y};
}

void TouchController::OnTouchStarted(const engine::InputContext& ctx) {
  // isTouching makes a further start count for nothing until a cancel or EndTouch clears it.
  if (!KitchenReady() || engine::Time::timeScale() < 1.0f || IsPointerOverUi() || isTouching) return;
  isTouching = true;
  HandleTouchDown(ToWorld(ctx.ReadValue()));
}

void TouchController::OnTouchPerformed(const engine::InputContext& ctx) {
  if (!KitchenReady() || engine::Time::timeScale() < 1.0f || IsPointerOverUi()) return;
  HandleDrag(ToWorld(ctx.ReadValue()));
}

void TouchController::OnTouchCanceled(const engine::InputContext&) {
  // The release must reach the objects even when time has stopped or UI has opened since the
  // touch-down, or a carried object would stay lifted.
  isTouching = false;
  HandleEndTouch(lastPos);
}

void TouchController::EndTouch() {
  isTouching = false;
  HandleEndTouch(lastPos);
}

TouchObject* TouchController::GetInteractingObject() { return interactingObject.Get(); }

void TouchController::AssignTouchObject(TouchObject* touchObject) {
  if (!touchObject) return;
  for (const auto& r : lstTouchObjectIngame)
    if (r == touchObject) return;
  // Appending before a stable sort keeps registration order among equal priorities: a new 0 added
  // to [0, 2] lands after the old 0 and before the 2.
  lstTouchObjectIngame.emplace_back(touchObject);
  // Destroyed entries sort as their last priority would; they are skipped when routing.
  std::stable_sort(lstTouchObjectIngame.begin(), lstTouchObjectIngame.end(),
                   [](const engine::Ref<TouchObject>& a, const engine::Ref<TouchObject>& b) {
                     const int pa = a ? a->priority : 0;
                     const int pb = b ? b->priority : 0;
                     return pa < pb;
                   });
}

void TouchController::HandleTouchDown(engine::Vector2 pos) {
  // The loop runs over a copy because a handler may register an object, which would grow and
  // reorder the live list under the iteration.
  for (const auto& ref : Snapshot()) {
    TouchObject* obj = ref.Get();
    if (!obj || !obj->ValidTouch(pos)) continue;
    // Claimed before the call, so the object already finds itself interacting inside OnTouchDown.
    // Later objects under the same point still get the call but do not take over.
    if (!interactingObject) interactingObject = engine::Ref<TouchObject>(obj);
    DebugCustom::Log("OnTouchDown", obj->gameObject()->name());
    obj->OnTouchDown(pos);
  }
}

void TouchController::HandleDrag(engine::Vector2 pos) {
  for (const auto& ref : Snapshot())
    if (TouchObject* obj = ref.Get()) obj->OnDrag(pos);
  lastPos = pos;
}

void TouchController::HandleEndTouch(engine::Vector2 pos) {
  // An object's release may change the game state, which ends the touch from
  // code: that is this same end, already being routed.
  if (routingEnd_) return;
  routingEnd_ = true;
  // Clears the flag on every way out of the routing, an exception included.
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{routingEnd_};
  for (const auto& ref : Snapshot())
    if (TouchObject* obj = ref.Get()) obj->OnEndTouch(pos);
  // Tested after the routing, so the object still counts as interacting during its own OnEndTouch.
  // With None it stays claimed after the finger lifts.
  if (TouchObject* current = interactingObject.Get(); current && current->endSelectAction == EEndSelecthAction::UnTouch)
    interactingObject.Reset();
}

}  // namespace Quelt
