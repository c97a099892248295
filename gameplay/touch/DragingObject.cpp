/*
 * Lets a finger pick up an object, carry it and let it fly back to its starting place. Touch
 * callbacks lead to StartDrag and EndDrag, which change the tilt, shadow and sorting layer as a
 * pair, while OnDrag only moves. The home position, angle and layer are recorded in Start, and
 * ResetToStart replaces the first two from positionStatus.
 */
#include "gameplay/touch/DragingObject.h"

#include "core/DebugCustom.h"

namespace Quelt {

void DragingObject::Start() {
  TouchObject::Start();
  engine::Transform& tr = transform();
  startPos = {tr.localPosition().x, tr.localPosition().y};
  startEulerZ = tr.eulerAngles().z;
  if (sortingOrderController) startSortingLayer = sortingOrderController->sortingLayer;
}

void DragingObject::ResetToStart() {
  TouchObject::ResetToStart();
  dragging = false;
  startPos = positionStatus.position;
  startEulerZ = positionStatus.rotation.z;
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetLayer(startSortingLayer);
    sorting->FetchSortingOrder();
  }
}

void DragingObject::OnTouchDown(engine::Vector2 pos) {
  if (!Interacting()) return;
  lastPos = pos;
  engine::Vector3 p = transform().position();
  // Keeps the grabbed point under the finger: a touch at (5, 3) on an object at (4, 1) gives (1,
  // 2), so a finger at (7, 3) puts the object at (6, 1).
  offset = pos - engine::Vector2{p.x, p.y};
  StartDrag();
}

void DragingObject::OnDrag(engine::Vector2 pos) {
  if (!Interacting()) return;
  lastPos = pos;
  _pos = pos - offset;
  // Stops just the previous move. Killing by game object, as StartDrag does, would also end the
  // pick-up turn.
  dragMove_.Kill();
  dragMove_ = engine::Tweens::Move(transform(), {_pos.x, _pos.y, 0.0f}, 0.1f);
}

void DragingObject::OnEndTouch(engine::Vector2) {
  if (!Interacting()) return;
  EndDrag();
}

void DragingObject::StartDrag() {
  dragging = true;
  engine::Tweens::Kill(gameObject());
  DebugCustom::Log("Start Dragging " + gameObject()->name());
  if (ShadowObject* s = shadow.Get()) s->AddOffset(shadowPickingOffset);
  SortingOrderController* sorting = sortingOrderController.Get();
  // An object already on the OrderSceneFly layer keeps it, both here and on the way back.
  if (sorting && sorting->sortingLayer != ESortingLayer::OrderSceneFly) {
    sorting->SetLayer(ESortingLayer::CookingSceneFly);
    sorting->FetchSortingOrder();
  }
  engine::Transform& tr = transform();
  engine::Vector3 e = tr.eulerAngles();
  engine::Tweens::Rotate(tr, {e.x, e.y, dragEulerZ}, 0.5f).SetEase(engine::Ease::OutBack);
  GameplayServices::Scene().PlaySfx(ESfx::SoundPickup);
}

void DragingObject::EndDrag() {
  dragging = false;
  DebugCustom::Log("End Dragging " + gameObject()->name());
  // Takes back exactly what StartDrag added, so the two must stay paired.
  if (ShadowObject* s = shadow.Get()) s->AddOffset(-shadowPickingOffset);
  ReturnToStartPos(nullptr);
  if (playSoundEndDrag) GameplayServices::Scene().PlaySfx(ESfx::SoundDrop);
}

void DragingObject::ReturnToStartPos(std::function<void()> actionComplete) {
  engine::Tweens::Kill(gameObject());
  engine::Transform& tr = transform();
  // The home position is local, so the object returns to its place under its parent even if the
  // parent has moved.
  engine::Tweens::LocalMove(tr, {startPos.x, startPos.y, 0.0f}, 0.5f);
  engine::Vector3 e = tr.eulerAngles();
  // The callback runs half a second later, so it holds a reference it can test; if the object is
  // gone, actionComplete is not run.
  engine::Ref<DragingObject> self(this);
  engine::Tweens::Rotate(tr, {e.x, e.y, startEulerZ}, 0.5f)
      .SetEase(engine::Ease::OutBack)
      .OnComplete([self, actionComplete] {
        DragingObject* me = self.Get();
        if (!me) return;
        SortingOrderController* sorting = me->sortingOrderController.Get();
        if (sorting && sorting->sortingLayer != ESortingLayer::OrderSceneFly) {
          // The layer is restored only on arrival, so the object keeps its flying layer while it
          // travels back.
          sorting->SetLayer(me->startSortingLayer);
          sorting->FetchSortingOrder();
        }
        if (ShadowObject* s = me->shadow.Get()) s->ResetVisual();
        if (actionComplete) actionComplete();
      });
}

}  // namespace Quelt
