/*
 * Places each shadow in LateUpdate by subtracting a resting and an animated offset from the
 * followed object's position. Start measures the resting offset, ResetVisual puts it into use, and
 * AddOffset animates the extra part. The sprite shadow copies its look from the parent every
 * frame, whereas the mesh shadow copies the mesh when notified and only its alpha per frame.
 */
#include "core/sorting/ShadowObject.h"

#include "core/CoreHooks.h"

namespace {
bool KitchenLoopExists() { return CoreHooks::KitchenLoop().Exists(); }
bool KitchenLoopInitialized() { return CoreHooks::KitchenLoop().IsInitialized(); }
}  // namespace

// ---- ShadowObject -------------------------------------------------------------

void ShadowObject::Start() {
  if (engine::GameObject* parent = parentTransform.Get()) {
    // Must be measured before LateUpdate moves the shadow. An object at (2, 5) with its shadow at
    // (2.1, 4.8) gives (-0.1, 0.2), and subtracting that returns the shadow to its authored place.
    engine::Vector3 d = parent->transform().position() - transform().position();
    startOffset = {d.x, d.y};
  }
  StartRoutine(IEInit());
}

engine::Routine ShadowObject::IEInit() {
  co_await engine::WaitUntil(KitchenLoopExists);
  co_await engine::WaitUntil(KitchenLoopInitialized);
  ResetVisual();
}

void ShadowObject::ResetVisual() {
  offset = startOffset;
  dynamicOffset = {};
  targetOffset = {};
  engine::GameObject* parent = parentTransform.Get();
  if (!parent) return;
  engine::Vector3 p = parent->transform().position();
  transform().SetPosition({p.x - offset.x, p.y - offset.y, p.z});
}

void ShadowObject::LateUpdate() {
  engine::GameObject* parent = parentTransform.Get();
  if (!parent) return;
  engine::Vector3 p = parent->transform().position();
  engine::Vector2 total = offset + dynamicOffset;
  transform().SetPosition({p.x - total.x, p.y - total.y, p.z});
  transform().SetEulerAngles({0.0f, 0.0f, parent->transform().eulerAngles().z + startRotation});
}

void ShadowObject::AddOffset(float y) {
  // Calls add up in targetOffset, not in the animated value, so a call during a tween loses
  // nothing. Two calls with 0.4 give (-0.4, 0.8), which puts the shadow 0.4 to the right and 0.8
  // down; a call with -0.4 undoes one of them.
  targetOffset += engine::Vector2(-y / 2.0f, y);
  // Only one tween may write dynamicOffset; the new one starts from wherever the old one stopped.
  offsetTween.Kill(false);
  engine::Ref<ShadowObject> self(this);
  offsetTween = engine::Tweens::To(
      [self] { return self ? self->dynamicOffset : engine::Vector2{}; },
      [self](engine::Vector2 v) {
        if (self) self->dynamicOffset = v;
      },
      targetOffset, 0.2f);
  offsetTween.SetTarget(this);
}

// ---- DynamicShadow ------------------------------------------------------------

void DynamicShadow::Start() {
  if (engine::SpriteRenderer* parent = parentVisual.Get()) {
    engine::Vector3 d = parent->transform().position() - transform().position();
    // Gives LateUpdate a measured offset while the kitchen loop is still starting; ResetVisual
    // later replaces it with startOffset.
    offset = {d.x, d.y};
    if (engine::SpriteRenderer* shadow = shadowVisual.Get()) startAlpha = shadow->alpha();
  }
  ShadowObject::Start();
}

void DynamicShadow::LateUpdate() {
  ShadowObject::LateUpdate();
  engine::SpriteRenderer* parent = parentVisual.Get();
  engine::SpriteRenderer* shadow = shadowVisual.Get();
  if (!parent || !shadow) return;
  // A parent alpha of 0.8 with startAlpha 0.5 gives a shadow alpha of 0.4.
  if (followAlpha) shadow->SetColor({0.0f, 0.0f, 0.0f, parent->alpha() * startAlpha});
  shadow->SetSortingOrder(parent->sortingOrder() + offsetOrder);
  shadow->SetSortingLayerID(parent->sortingLayerID());
}

// ---- MeshShadow ---------------------------------------------------------------

void MeshShadow::Start() {
  // Runs before the base Start, because it sets the parentTransform from which the offset is
  // measured.
  SetParentVisual(parentVisual.Get());
  ShadowObject::Start();
}

void MeshShadow::SetParentVisual(MeshObject* parent) {
  // Dropping the old listener first means that passing the same parent again still leaves one
  // subscription.
  if (MeshObject* old = listened_.Get()) old->onMeshUpdate.Remove(listenId_);
  listened_.Reset();
  listenId_ = 0;
  parentVisual = engine::Ref<MeshObject>(parent);
  if (!parent) return;
  parentTransform = engine::Ref<engine::GameObject>(parent->gameObject());
  engine::Ref<MeshShadow> self(this);
  listenId_ = parent->onMeshUpdate.Add([self] {
    if (MeshShadow* s = self.Get()) s->OnParentMeshUpdate();
  });
  listened_ = engine::Ref<MeshObject>(parent);
  // The parent may have drawn its mesh before this listener was added, so the first copy is made
  // here.
  OnParentMeshUpdate();
}

void MeshShadow::OnParentMeshUpdate() {
  MeshObject* parent = parentVisual.Get();
  MeshObject* shadow = shadowVisual.Get();
  if (!parent || !shadow) return;
  engine::MeshRenderer* pr = parent->meshRenderer.Get();
  if (!pr) return;
  shadow->DrawMesh(pr->mesh(), pr->material(), pr->sortingOrder() + offsetOrder, pr->sortingLayerName());
  shadow->SetColor(engine::Color::black());
  // Follows SetColor, which replaces the whole colour, alpha included.
  shadow->SetAlpha(startAlpha * (followAlpha ? parent->GetAlpha() : 1.0f));
}

void MeshShadow::LateUpdate() {
  ShadowObject::LateUpdate();
  MeshObject* parent = parentVisual.Get();
  MeshObject* shadow = shadowVisual.Get();
  if (followAlpha && parent && shadow) shadow->SetAlpha(startAlpha * parent->GetAlpha());
}

void MeshShadow::OnDestroy() {
  // The parent can outlive this shadow, so the listener is taken off its list.
  if (MeshObject* old = listened_.Get()) old->onMeshUpdate.Remove(listenId_);
  listened_.Reset();
}
