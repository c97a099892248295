/*
 * Runs boxing as one drag followed by a chain of timed steps. PizzaBoxUnFold handles the drag; a
 * drop on the spot activates PizzaBox and lets PizzaBoxRack slide its row before the folded box
 * resets. PizzaBox's active flag links the two ends: while it is set, ValidTouch refuses another
 * folded box. Delevery then plays the closing and hands over to PizzaScene::EndScene.
 */
#include "pizza/stations/Boxing.h"

#include "engine/Tween.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

namespace {
// Starts from the current alpha, so a half-finished fade continues without a jump. The renderer is
// the tween's target so that Tweens::Kill(sr) can stop it.
engine::Tween FadeRenderer(engine::SpriteRenderer* sr, float to, float seconds) {
  engine::Ref<engine::SpriteRenderer> ref(sr);
  engine::Tween t = engine::Tweens::Float(sr->alpha(), to, seconds, [ref](float a) {
    if (ref) ref->SetAlpha(a);
  });
  t.SetTarget(sr);
  return t;
}
}  // namespace

// ---------------------------------------------------------------- PizzaBox

void PizzaBox::ResetToStart() {
  // Stopped before the frames are rewound; otherwise the routine's next step could put a closing
  // picture back over frame 0.
  deliveryRoutine_.Stop();
  delivering_ = false;
  squashing_ = false;
  PizzaTouchObject::ResetToStart();
  frame_ = 0;
  if (engine::SpriteRenderer* b = sprBottom.Get(); b && !animBottom.empty()) b->SetSprite(animBottom[0]);
  if (engine::SpriteRenderer* t = sprTop.Get(); t && !animTop.empty()) t->SetSprite(animTop[0]);
  SetActive(false);
}

void PizzaBox::SetActive(bool active) {
  PizzaTouchObject::SetActive(active);
  engine::SpriteRenderer* renderers[2] = {sprBottom.Get(), sprTop.Get()};
  if (active) {
    GameplayPizza* kitchen = Kitchen();
    PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
    if (scene && scene->SceneActive()) StationSfx(ESfx::SoundBoxClose);
    for (engine::SpriteRenderer* sr : renderers)
      if (sr) FadeRenderer(sr, 1.0f, 0.5f);
    return;
  }
  for (engine::SpriteRenderer* sr : renderers)
    if (sr) {
      // A fade still running would raise the alpha again after it is set to 0.
      engine::Tweens::Kill(sr);
      sr->SetAlpha(0.0f);
    }
}

void PizzaBox::Delevery() { deliveryRoutine_ = StartRoutine(IEDelevery()); }

engine::Routine PizzaBox::IEDelevery() {
  delivering_ = true;
  co_await engine::WaitSeconds(0.3f);
  // The shorter list sets the count, so i is a valid index in both.
  const size_t frames = std::min(animBottom.size(), animTop.size());
  for (size_t i = 0; i < frames; ++i) {
    co_await engine::WaitSeconds(0.1f);
    frame_ = static_cast<int>(i);
    if (engine::SpriteRenderer* b = sprBottom.Get()) b->SetSprite(animBottom[i]);
    if (engine::SpriteRenderer* t = sprTop.Get()) t->SetSprite(animTop[i]);
  }
  StationSfx(ESfx::SoundBoxClose);
  squashing_ = true;
  engine::Ref<PizzaBox> self(this);
  engine::Transform& tr = transform();
  engine::Tweens::Scale(tr, {1.05f, 0.95f, 1.0f}, 0.1f).OnComplete([self] {
    PizzaBox* me = self.Get();
    if (!me) return;
    engine::Tweens::Scale(me->transform(), {0.98f, 1.02f, 1.0f}, 0.15f).OnComplete([self] {
      PizzaBox* m = self.Get();
      if (!m) return;
      engine::Tweens::Scale(m->transform(), {1.0f, 1.0f, 1.0f}, 0.1f).OnComplete([self] {
        if (PizzaBox* b = self.Get()) b->squashing_ = false;
      });
    });
  });
  // The last of the three chained scalings clears squashing_, so the flag has to be set before the
  // first one starts.
  co_await engine::WaitWhile([this] { return squashing_; });
  co_await engine::WaitSeconds(0.5f);
  const engine::Vector3 p = transform().localPosition();
  engine::Tweens::LocalMove(transform(), {p.x, p.y + 10.0f, p.z}, 2.0f).OnComplete([self] {
    PizzaBox* me = self.Get();
    if (!me) return;
    me->delivering_ = false;
    GameplayPizza* kitchen = Kitchen();
    if (PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr) scene->EndScene();
  });
}

// ---------------------------------------------------------------- PizzaBoxRack

void PizzaBoxRack::Start() {
  if (engine::GameObject* boxes = boxParent.Get()) {
    restX_ = boxes->transform().localPosition().x;
    recorded_ = true;
  }
}

// With a rest x of 1.0 and a moveDistance of 0.6, the row slides to 0.4 and then jumps back to
// 1.0. Both ends come from restX_, not from the current position, so a call in mid-slide cannot
// make the row drift. Without a boxParent, done runs at once, so the caller's reset still happens.
void PizzaBoxRack::DoFillAnim(std::function<void()> done) {
  engine::GameObject* boxes = boxParent.Get();
  if (!boxes) {
    if (done) done();
    return;
  }
  if (!recorded_) Start();
  engine::Tweens::Kill(boxes);
  const engine::Vector3 p = boxes->transform().localPosition();
  engine::Ref<engine::GameObject> ref(boxes);
  const float x = restX_;
  engine::Tweens::LocalMoveX(boxes->transform(), x - moveDistance, animTime).OnComplete([ref, x, p, done] {
    if (engine::GameObject* b = ref.Get()) b->transform().SetLocalPosition({x, p.y, p.z});
    if (done) done();
  });
}

void PizzaBoxRack::ResetToStart() {
  engine::GameObject* boxes = boxParent.Get();
  // Until Start has recorded it, restX_ is just 0 and must not be applied to the row.
  if (!boxes || !recorded_) return;
  engine::Tweens::Kill(boxes);
  const engine::Vector3 p = boxes->transform().localPosition();
  boxes->transform().SetLocalPosition({restX_, p.y, p.z});
}

// ---------------------------------------------------------------- PizzaBoxUnFold

bool PizzaBoxUnFold::ValidTouch(engine::Vector2 pos) {
  if (!PizzaDragingObject::ValidTouch(pos)) return false;
  PizzaBox* box = pizzaBox.Get();
  return !(box && box->IsActive());
}

void PizzaBoxUnFold::OnTouchDown(engine::Vector2 pos) {
  PizzaDragingObject::OnTouchDown(pos);
  if (!Interacting()) return;
  if (engine::SpriteRenderer* r = sprOnRack.Get()) r->SetEnabled(false);
  if (engine::SpriteRenderer* h = sprOnHand.Get()) {
    engine::Tweens::Kill(h);
    h->SetAlpha(0.0f);
    h->SetEnabled(true);
    FadeRenderer(h, 1.0f, 0.3f);
  }
  if (engine::GameObject* marker = boxPlaceSupport.Get()) marker->SetActive(true);
  PizzaTutorialController* tutorial = Tutorial();
  if (tutorial && !tutorial->IsCompleteTutBox()) HideFocusMask();
}

void PizzaBoxUnFold::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  PizzaBox* box = pizzaBox.Get();
  EndDrag(box && box->ValidPosition(pos));
}

// A miss sends the folded box home and resets it on arrival. A hit opens the box on the spot at
// once, while the folded one reappears only after the rack's slide. A hit also completes the box
// tutorial if it is still open, which lifts PizzaCutter's limit on cut angles.
void PizzaBoxUnFold::EndDrag(bool onBox) {
  dragging = false;
  if (engine::GameObject* marker = boxPlaceSupport.Get()) marker->SetActive(false);
  engine::Ref<PizzaBoxUnFold> self(this);
  if (!onBox) {
    ReturnToStartPos([self] {
      if (PizzaBoxUnFold* me = self.Get()) me->ResetToStart();
    });
    return;
  }
  if (engine::SpriteRenderer* h = sprOnHand.Get()) {
    engine::Tweens::Kill(h);
    h->SetAlpha(0.0f);
  }
  auto reset = [self] {
    if (PizzaBoxUnFold* me = self.Get()) me->ResetToStart();
  };
  if (PizzaBoxRack* rack = pizzaBoxRack.Get()) rack->DoFillAnim(reset);
  else reset();
  if (PizzaBox* box = pizzaBox.Get()) box->SetActive(true);
  PizzaTutorialController* tutorial = Tutorial();
  if (tutorial && !tutorial->IsCompleteTutBox()) {
    tutorial->SetCompleteTutBox();
    HideBanner();
    HideFocusMask();
  }
}

void PizzaBoxUnFold::ResetToStart() {
  PizzaDragingObject::ResetToStart();
  if (engine::SpriteRenderer* r = sprOnRack.Get()) r->SetEnabled(true);
  if (engine::SpriteRenderer* h = sprOnHand.Get()) {
    engine::Tweens::Kill(h);
    h->SetEnabled(false);
  }
  if (engine::GameObject* marker = boxPlaceSupport.Get()) marker->SetActive(false);
}

bool PizzaBoxUnFold::NeedFocusTut() {
  PizzaTutorialController* tutorial = Tutorial();
  return tutorial && !tutorial->IsCompleteTutBox();
}

}  // namespace Quelt::PizzaMode
