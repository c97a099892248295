/*
 * Passes mesh, material, order and colour to one renderer and tells listeners when DrawMesh or
 * AddMesh has run. Fades are tweens tied to that renderer, which lets a later fade or a respawn
 * stop them. Without a renderer the setters do nothing.
 */
#include "core/sorting/MeshObject.h"

#include "engine/Tween.h"

void MeshObject::DrawMesh(const engine::MeshData* mesh, const engine::Material& mat, int sortingOrder,
                          const std::string& sortingLayerName) {
  if (engine::MeshRenderer* r = meshRenderer.Get()) {
    r->material() = mat;
    if (mesh) r->SetMesh(*mesh);
    else r->ClearMesh();
  }
  // Order and layer are set before the event because MeshShadow reads them from this renderer in
  // its handler.
  SetSortingOrder(sortingOrder, sortingLayerName);
  onMeshUpdate.Invoke();
}

void MeshObject::AddMesh(const engine::MeshData& mesh, engine::Vector2 offset) {
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->AddMesh(mesh, engine::Vector3(offset.x, offset.y, 0.0f));
  onMeshUpdate.Invoke();
}

// Does not raise onMeshUpdate, unlike DrawMesh with a null mesh.
void MeshObject::ClearMesh() {
  SetAlpha(0.0f);
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->ClearMesh();
}

void MeshObject::SetSortingOrder(int sortingOrder, const std::string& sortingLayerName) {
  if (engine::MeshRenderer* r = meshRenderer.Get()) {
    r->SetSortingOrder(sortingOrder);
    r->SetSortingLayerName(sortingLayerName);
  }
}

void MeshObject::SetAlpha(float alpha) {
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->SetAlpha(alpha);
}

void MeshObject::SetColor(engine::Color color) {
  if (engine::MeshRenderer* r = meshRenderer.Get()) r->SetColor(color);
}

float MeshObject::GetAlpha() const {
  const engine::MeshRenderer* r = meshRenderer.Get();
  return r ? r->alpha() : 0.0f;
}

void MeshObject::FadeOut(float duration, std::function<void()> actionComplete) {
  engine::MeshRenderer* r = meshRenderer.Get();
  // Without a renderer no tween starts and actionComplete is not called.
  if (!r) return;
  engine::Tweens::Kill(r, false);
  engine::Ref<engine::MeshRenderer> ref(r);
  auto tween = engine::Tweens::To(
      [ref] { return ref ? ref->alpha() : 0.0f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      0.0f, duration);
  // The target is what Kill looks up, here and in OnSpawn; without it an old fade could go on
  // changing the alpha.
  tween.SetTarget(r);
  if (actionComplete) tween.OnComplete(std::move(actionComplete));
}

void MeshObject::OnSpawn() {
  PoolingObject::OnSpawn();
  // A fade begun in the previous use must not carry on into this one.
  if (engine::MeshRenderer* r = meshRenderer.Get()) engine::Tweens::Kill(r, false);
}

void MeshObject::OnDisable() {
  PoolingObject::OnDisable();
  ClearMesh();
}
