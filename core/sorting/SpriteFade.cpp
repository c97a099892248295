/*
 * Cross-fades a sprite by fading the new image in on a child renderer above the main one, then
 * fading the main one out beneath it. When both fades end, the main renderer takes over the new
 * image and the child is hidden, ready for the next fade. The child is created on first use by
 * FadeTo or ResetToStart.
 */
#include "core/sorting/SpriteFade.h"

#include "engine/Tween.h"

namespace {
engine::Tween FadeRenderer(engine::SpriteRenderer* r, float to, float duration) {
  engine::Ref<engine::SpriteRenderer> ref(r);
  auto tween = engine::Tweens::To(
      [ref] { return ref ? ref->alpha() : 0.0f; },
      [ref](float a) {
        if (ref) ref->SetAlpha(a);
      },
      to, duration);
  // Tying the tween to its renderer lets ResetToStart kill it.
  tween.SetTarget(r);
  return tween;
}
}  // namespace

void SpriteFade::SyncChild() {
  engine::SpriteRenderer* main = mainRenderer.Get();
  engine::SpriteRenderer* sub = subRenderer.Get();
  if (!main || !sub) return;
  // One order above the main renderer, so the incoming image covers the old one as it appears.
  sub->SetSortingOrder(main->sortingOrder() + 1);
  sub->SetSortingLayerID(main->sortingLayerID());
}

void SpriteFade::InitFirsTime() {
  engine::GameObject* child = engine::GameObject::Create("SpriteFade", gameObject());
  child->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
  child->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  child->transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  child->SetAsFirstSibling();
  subRenderer = engine::Ref<engine::SpriteRenderer>(child->AddComponent<engine::SpriteRenderer>());
}

void SpriteFade::ResetToStart() {
  if (!subRenderer) InitFirsTime();
  engine::SpriteRenderer* main = mainRenderer.Get();
  engine::SpriteRenderer* sub = subRenderer.Get();
  // Running fades are killed before the colours are set, or they would overwrite them on their
  // next step.
  if (main) engine::Tweens::Kill(main, false);
  if (sub) engine::Tweens::Kill(sub, false);
  if (main) main->SetColor(engine::Color::white());
  if (sub) sub->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  SyncChild();
}

void SpriteFade::FadeTo(const std::string& toSprite, float timeFade, std::function<void()> actionComplete) {
  if (!subRenderer) InitFirsTime();
  engine::SpriteRenderer* main = mainRenderer.Get();
  engine::SpriteRenderer* sub = subRenderer.Get();
  if (!main || !sub) return;
  SyncChild();
  sub->SetSprite(toSprite);
  engine::Ref<engine::SpriteRenderer> mainRef(main), subRef(sub);
  // Captures by value because it runs after FadeTo has returned. The main renderer becomes opaque
  // with the new sprite before the child is hidden, so the image does not drop out.
  auto finish = [mainRef, subRef, toSprite, actionComplete] {
    if (engine::SpriteRenderer* m = mainRef.Get()) {
      m->SetSprite(toSprite);
      m->SetColor(engine::Color::white());
    }
    if (engine::SpriteRenderer* s = subRef.Get()) s->SetAlpha(0.0f);
    if (actionComplete) actionComplete();
  };
  // The second fade adds 0.2 seconds: with timeFade 0.5, actionComplete runs after about 0.7
  // seconds.
  FadeRenderer(sub, 1.0f, timeFade).OnComplete([mainRef, finish] {
    if (engine::SpriteRenderer* m = mainRef.Get()) FadeRenderer(m, 0.0f, 0.2f).OnComplete(finish);
  });
}
