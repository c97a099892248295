/*
 * Works out an order and layer, writes them to the renderers present and passes changes down a
 * chain of followers. FetchSortingOrder is the common path: it asks the getters for current values
 * and gives them to SetSortingOder, whose change event makes each follower fetch in turn. The
 * getters recurse up the same chain, so it must never form a loop; SetTarget checks for this
 * before it subscribes.
 */
#include "core/sorting/SortingOrderController.h"

#include "core/sorting/MeshObject.h"
#include "engine/Enum.h"
#include "engine/Log.h"

void SortingOrderOverride::SetSortingOder(int sortingOrder, const std::string& sortingLayerName) {
  if (auto* g = sortingGroup.Get()) {
    g->SetSortingOrder(sortingOrder);
    g->SetSortingLayerName(sortingLayerName);
  }
  if (auto* s = spriteRenderer.Get()) {
    s->SetSortingOrder(sortingOrder);
    s->SetSortingLayerName(sortingLayerName);
  }
  if (auto* m = meshRenderer.Get()) {
    m->SetSortingOrder(sortingOrder);
    m->SetSortingLayerName(sortingLayerName);
  }
  if (auto* mo = meshObject.Get()) mo->SetSortingOrder(sortingOrder, sortingLayerName);
  if (auto* p = particleSystemRenderer.Get()) {
    p->SetSortingOrder(sortingOrder);
    p->SetSortingLayerName(sortingLayerName);
  }
  bool changed = sortingOrder != lastOrder || sortingLayerName != lastSortingLayerName;
  // Stored before the event is raised, so a nested call from a listener compares against the
  // values just applied.
  lastOrder = sortingOrder;
  lastSortingLayerName = sortingLayerName;
  if (changed) onUpdateSortingOrder.Invoke();
}

void SortingOrderOverride::Start() {
  if (!spriteRenderer) spriteRenderer = engine::Ref<engine::SpriteRenderer>(GetComponent<engine::SpriteRenderer>());
  if (!sortingGroup) sortingGroup = engine::Ref<engine::SortingGroup>(GetComponent<engine::SortingGroup>());
  if (!meshRenderer) meshRenderer = engine::Ref<engine::MeshRenderer>(GetComponent<engine::MeshRenderer>());
  if (!particleSystemRenderer)
    particleSystemRenderer = engine::Ref<engine::ParticleEmitter>(GetComponent<engine::ParticleEmitter>());
  if (firstTime) InitFirstTime();
}

// ---- SortingOrderController ---------------------------------------------------

int SortingOrderController::OrderFromHeight(float y) {
  // Lower objects get higher orders and draw in front: y 1.239 gives -123 and y -0.5 gives 50.
  // Heights within 0.01 of zero all share order 0.
  return static_cast<int>(-(y * static_cast<float>(yMultiple)));
}

int SortingOrderController::GetSortingOrder() {
  // A target wins over a fixed value, and a fixed value over height. A target at order 200 with
  // followOffset 5 gives 205.
  if (SortingOrderOverride* target = followTarget.Get()) return target->GetSortingOrder() + followOffset;
  if (fixedSortingOrder) return fixedSortingOrderValue;
  return OrderFromHeight(transform().position().y);
}

std::string SortingOrderController::GetSortingLayerName() {
  if (SortingOrderOverride* target = followTarget.Get()) return target->GetSortingLayerName();
  return engine::EnumToString(sortingLayer);
}

void SortingOrderController::FetchSortingOrder() { SetSortingOder(GetSortingOrder(), GetSortingLayerName()); }

void SortingOrderController::Unfollow() {
  if (SortingOrderOverride* old = listened_.Get()) old->onUpdateSortingOrder.Remove(listenId_);
  listened_.Reset();
  listenId_ = 0;
}

void SortingOrderController::SetTarget(SortingOrderOverride* target) {
  // Walks from the new target up through what it follows. If A follows B, then B.SetTarget(A)
  // visits A, reaches B and is refused, leaving B's current target in place.
  for (SortingOrderOverride* t = target; t;) {
    if (t == this) {
      engine::Log::Error("SortingOrderController: '" + gameObject()->name() +
                         "' cannot follow a target that follows it");
      // OnEnable passes in the authored followTarget, so here the loop is already stored. It must
      // be cleared before fetching, or GetSortingOrder would recurse without end.
      if (followTarget.Get() == target) {  // an authored loop: drop it
        Unfollow();
        followTarget.Reset();
        FetchSortingOrder();
      }
      return;
    }
    // Only a SortingOrderController has a target of its own; another kind of override ends the
    // walk.
    auto* c = dynamic_cast<SortingOrderController*>(t);
    t = c ? c->followTarget.Get() : nullptr;
  }
  Unfollow();
  followTarget = engine::Ref<SortingOrderOverride>(target);
  if (target) {
    engine::Ref<SortingOrderController> self(this);
    listenId_ = target->onUpdateSortingOrder.Add([self] {
      if (SortingOrderController* c = self.Get()) c->FetchSortingOrder();
    });
    listened_ = engine::Ref<SortingOrderOverride>(target);
  }
  FetchSortingOrder();
}

void SortingOrderController::SetOffset(int offset) {
  followOffset = offset;
  FetchSortingOrder();
}

void SortingOrderController::SetLayer(ESortingLayer layer) {
  sortingLayer = layer;
  FetchSortingOrder();
}

void SortingOrderController::OnEnable() {
  // An authored followTarget has no listener yet, so it goes through SetTarget to be checked and
  // subscribed. Enabling again does not subscribe twice, as SetTarget unfollows first.
  SetTarget(followTarget.Get());
  FetchSortingOrder();
}

void SortingOrderController::Update() {
  // A follower is refreshed by its target's event, so only unfollowing objects need polling.
  if (dynamicObject && !followTarget) FetchSortingOrder();
}

void SortingOrderController::OnDestroy() { Unfollow(); }
