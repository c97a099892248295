/*
 * Turns a dragged dough ball into a flat dough and lets the player roll it out bone by bone. A
 * ball dropped on the spot moves the kitchen from Empty to UnRolled, spends its slot and calls
 * FadeIn on the dough. The dough first measures two poses of its skeleton into a DoughRing; after
 * that the ring decides what a drag may do, and tweens make the visible bones follow. When the
 * ring reports Completed, the kitchen is told through OnCompleteDough. Delayed callbacks hold
 * engine::Ref handles and check them, since the objects may be gone by then.
 */
#include "pizza/stations/Dough.h"

#include "core/DebugCustom.h"
#include "engine/Log.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

// ---------------------------------------------------------------- BabyDough

engine::Routine BabyDough::IEInit() {
  co_await PizzaDragingObject::IEInit();
  // The listener_ check keeps a second run of this routine from subscribing twice; 0 means not
  // subscribed.
  if (PizzaController* progress = Progress(); progress && !listener_)
    listener_ = progress->OnDoughUpdate.Add([this] { OnDoughUpdate(); });
  // The event reports later changes, so the present state of the slot has to be read once here.
  OnDoughUpdate();
}

void BabyDough::OnDestroy() {
  // The callback captures a bare this, so it must be removed before the ball goes away.
  if (PizzaController* progress = Progress(); progress && listener_) progress->OnDoughUpdate.Remove(listener_);
  listener_ = 0;
}

void BabyDough::OnDoughUpdate() {
  PizzaController* progress = Progress();
  // Without a PizzaController the ball is hidden, the same as with an empty slot.
  SetActive(progress && progress->GetValidDough(doughIndex));
}

void BabyDough::SetActive(bool active) {
  PizzaDragingObject::SetActive(active);
  if (engine::SpriteRenderer* sr = icon.Get()) sr->SetColor({1, 1, 1, active ? 1.0f : 0.0f});
}

void BabyDough::ResetToStart() {
  PizzaDragingObject::ResetToStart();
  // Runs after the base reset so that the slot's content decides whether the ball shows.
  OnDoughUpdate();
}

bool BabyDough::ValidTut() {
  if (PizzaDragingObject::ValidTut()) return true;
  PizzaDoughTable* table = doughTable.Get();
  return table && table->ValidTut();
}

void BabyDough::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  PizzaDragingObject::OnEndTouch(pos);
  PizzaDough* dough = pizzaDough.Get();
  GameplayPizza* kitchen = Kitchen();
  if (!dough || !kitchen || !dough->ValidPosition(pos) || kitchen->PizzaState != EPizzaState::Empty) return;
  // The state changes before the 0.2 s move starts, so another ball dropped meanwhile fails the
  // Empty test above and spends no second slot.
  kitchen->ChangeState(EPizzaState::UnRolled);
  engine::Tweens::Kill(gameObject());
  const engine::Vector3 c = dough->transform().position();
  engine::Ref<BabyDough> self(this);
  engine::Ref<PizzaDough> doughRef(dough);
  // The ball moves to one unit above the dough's centre, for example to (2, 0) for a dough at (2,
  // -1). The slot is spent and the dough fades in when it arrives.
  engine::Tweens::Move(transform(), {c.x, c.y + 1.0f, 0.0f}, 0.2f).OnComplete([self, doughRef] {
    BabyDough* me = self.Get();
    if (!me) return;
    if (PizzaController* progress = Progress()) progress->UseDough(me->doughIndex);
    if (PizzaDough* d = doughRef.Get()) d->FadeIn();
    me->ReturnToStartPos(nullptr);
  });
}

// ---------------------------------------------------------------- PizzaDough

engine::Routine PizzaDough::IEInit() {
  co_await IEBakedMesh();
  co_await PizzaTouchObject::IEInit();
}

engine::Bone* PizzaDough::BoneAt(int i) {
  engine::SkeletonAnimation* sa = skeleton.Get();
  // Null for a missing skeleton or an index outside lstBones; callers check the result before they
  // use it.
  if (!sa || i < 0 || i >= static_cast<int>(lstBones.size())) return nullptr;
  return sa->skeleton().FindBone(lstBones[static_cast<size_t>(i)]);
}

// Follow is set while an animation poses the rim, Override while this class writes the bone
// positions itself.
void PizzaDough::SetBonesMode(engine::BoneMode mode) {
  for (int i = 0; i < static_cast<int>(lstBones.size()); ++i)
    if (engine::Bone* b = BoneAt(i)) b->mode = mode;
}

void PizzaDough::SetAlpha(float a) {
  if (engine::SkeletonAnimation* sa = skeleton.Get()) sa->skeleton().SetAlpha(a);
}

float PizzaDough::Alpha() const {
  const engine::SkeletonAnimation* sa = skeleton.Get();
  return sa ? sa->instance().skeleton().alpha() : 0.0f;
}

engine::Routine PizzaDough::IEBakedMesh() {
  engine::SkeletonAnimation* sa = skeleton.Get();
  if (!sa || !sa->valid()) {
    engine::Log::Error("PizzaDough " + gameObject()->name() + ": no skeleton to measure");
    co_return;
  }
  // A missing bone is reported but does not stop the measuring. It enters both poses as (0, 0),
  // which keeps ring indices equal to lstBones indices.
  for (int i = 0; i < static_cast<int>(lstBones.size()); ++i)
    if (!BoneAt(i)) engine::Log::Error("PizzaDough: the skeleton has no bone '" + lstBones[static_cast<size_t>(i)] + "'");
  SetBonesMode(engine::BoneMode::Follow);
  sa->state().SetAnimation(0, maxState, false);
  // The pose is read a frame later, once the animation has had time to be applied.
  co_await engine::NextFrame();
  std::vector<engine::Vector2> complete, start;
  for (int i = 0; i < static_cast<int>(lstBones.size()); ++i) {
    engine::Bone* b = BoneAt(i);
    complete.push_back(b ? b->localPosition : engine::Vector2{});
  }
  // The skeleton is fetched again because it may have gone during the wait.
  if (engine::SkeletonAnimation* s = skeleton.Get()) s->state().SetAnimation(0, minState, false);
  co_await engine::NextFrame();
  for (int i = 0; i < static_cast<int>(lstBones.size()); ++i) {
    engine::Bone* b = BoneAt(i);
    start.push_back(b ? b->localPosition : engine::Vector2{});
  }
  // Set before Measure, which works out the first travel limits from it.
  ring_.deltaDistance = deltaDistance;
  ring_.Measure(start, complete);
  boneTweens_.assign(lstBones.size(), engine::Tween{});
  SetBonesMode(engine::BoneMode::Override);
  measured_ = true;
}

void PizzaDough::KillTweens() {
  for (auto& t : boneTweens_) t.Kill();
  fade_.Kill();
}

void PizzaDough::OnDestroy() { KillTweens(); }

void PizzaDough::ResetToStart() {
  PizzaTouchObject::ResetToStart();
  // Tweens stop before the bones are placed; one still running would pull its bone away from the
  // start again.
  KillTweens();
  SetAlpha(0.0f);
  if (engine::SkeletonAnimation* sa = skeleton.Get()) sa->state().SetAnimation(0, minState, false);
  ring_.Reset();
  // The ring is empty until the poses are measured, so an earlier reset places no bones.
  for (int i = 0; i < ring_.size(); ++i)
    if (engine::Bone* b = BoneAt(i)) b->localPosition = ring_.bones()[static_cast<size_t>(i)].start;
}

void PizzaDough::OnTouchDown(engine::Vector2 pos) { lastPos = pos; }

int PizzaDough::GetNearestBone(engine::Vector2 pos) const {
  const engine::Vector3 c = transform().position();
  return ring_.NearestBone(pos - engine::Vector2{c.x, c.y});
}

void PizzaDough::OnDrag(engine::Vector2 pos) {
  GameplayPizza* kitchen = Kitchen();
  if (!kitchen || kitchen->PizzaState != EPizzaState::UnRolled || !ValidInteraction()) return;
  const int i = GetNearestBone(pos);
  const engine::Vector2 delta = pos - lastPos;
  // Updated before the step is tried, so the movement of a refused step is dropped and not added
  // to the next one.
  lastPos = pos;
  const DoughRing::StepResult result = ring_.Step(i, delta);
  // An index of -1 from an empty ring is refused too, so the indexing below stays in range.
  if (result == DoughRing::StepResult::Refused) return;
  const engine::Vector2 to = ring_.bones()[static_cast<size_t>(i)].current;
  engine::Tween& tw = boneTweens_[static_cast<size_t>(i)];
  // The ring already holds the new position; the visible bone catches up over 0.2 s. The bone's
  // older tween is stopped so that two do not write it at once, and the new one starts from
  // wherever the bone is now.
  tw.Kill();
  engine::Ref<PizzaDough> self(this);
  const int bone = i;
  tw = engine::Tweens::To(
      [self, bone]() -> engine::Vector2 {
        PizzaDough* me = self.Get();
        engine::Bone* b = me ? me->BoneAt(bone) : nullptr;
        return b ? b->localPosition : engine::Vector2{};
      },
      [self, bone](engine::Vector2 v) {
        PizzaDough* me = self.Get();
        if (engine::Bone* b = me ? me->BoneAt(bone) : nullptr) b->localPosition = v;
      },
      to, 0.2f);
  tw.SetTarget(this);
  StationSfx(ESfx::SoundRollDough);
  if (result == DoughRing::StepResult::Completed) OnCompleteDough();
}

void PizzaDough::OnCompleteDough() {
  DebugCustom::Log("Complete Dough");
  if (GameplayPizza* kitchen = Kitchen()) kitchen->OnCompleteDough();
}

void PizzaDough::FadeIn() {
  // A FadeOut still running would otherwise keep writing the alpha and then switch the new dough
  // off.
  fade_.Kill();
  SetAlpha(0.0f);
  engine::Ref<PizzaDough> self(this);
  fade_ = engine::Tweens::Float(0.0f, 1.0f, 0.1f, [self](float a) {
    if (PizzaDough* me = self.Get()) me->SetAlpha(a);
  });
  fade_.SetTarget(this);
  SetBonesMode(engine::BoneMode::Follow);
  if (engine::SkeletonAnimation* sa = skeleton.Get()) sa->state().SetAnimation(0, startState, false);
  StationSfx(ESfx::SoundRollDough);
  GameplayPizza* kitchen = Kitchen();
  if (!kitchen) return;
  // The start animation gets 1.2 s with the bones in Follow, then Override hands them to the
  // tweens of OnDrag. Until the first-roller tutorial is done, the same callback points the player
  // at the roller.
  kitchen->DoWaitAction(1.2f, [self] {
    PizzaDough* me = self.Get();
    if (!me) return;
    StationSfx(ESfx::SoundRollDough);
    me->SetBonesMode(engine::BoneMode::Override);
    PizzaTutorialController* tutorial = Tutorial();
    GameplayPizza* k = Kitchen();
    if (!tutorial || tutorial->IsCompleteTutFirstRoller() || !k) return;
    PizzaScene* scene = k->scenePizza.Get();
    PizzaBase* pizza = k->pizzaBase.Get();
    auto focusRoller = [self] {
      PizzaDough* d = self.Get();
      if (PizzaDoughRoller* roller = d ? d->doughRoller.Get() : nullptr) roller->SetFocusTut(ETutFocusAction::None);
    };
    if (scene && pizza) scene->FocusTo(pizza, focusRoller);
    else focusRoller();
  });
}

void PizzaDough::FadeOut() {
  fade_.Kill();
  engine::Ref<PizzaDough> self(this);
  // Starts from the present alpha, so a dough at 0.4 fades on from 0.4 without a jump to 1.
  fade_ = engine::Tweens::Float(Alpha(), 0.0f, fadeDuration, [self](float a) {
    if (PizzaDough* me = self.Get()) me->SetAlpha(a);
  });
  fade_.SetTarget(this);
  fade_.OnComplete([self] {
    if (PizzaDough* me = self.Get()) {
      me->SetActive(false);
      me->SetAlpha(0.0f);
    }
  });
}

// ---------------------------------------------------------------- PizzaDoughRoller

bool PizzaDoughRoller::NeedFocusTut() {
  PizzaTutorialController* tutorial = Tutorial();
  return tutorial && !tutorial->IsCompleteTutFirstRoller();
}

void PizzaDoughRoller::StartDrag() {
  PizzaDragingObject::StartDrag();
  PizzaTutorialController* tutorial = Tutorial();
  // The first drag completes the tutorial, after which NeedFocusTut returns false.
  if (tutorial && !tutorial->IsCompleteTutFirstRoller()) {
    HideFocusMask();
    tutorial->SetCompleteTutFirstRoller();
  }
}

// ---------------------------------------------------------------- PizzaDoughTable

bool PizzaDoughTable::ValidTouch(engine::Vector2 pos) {
  if (!PizzaTouchObject::ValidTouch(pos)) return false;
  PizzaTutorialController* tutorial = Tutorial();
  // This test has a side effect: a call with a valid point while the mask is shown completes the
  // tutorial. Touches made before the mask is up leave the tutorial waiting.
  if (ShownFocusMask() && tutorial && !tutorial->IsCompleteTutFirstDough()) {
    HideFocusMask();
    tutorial->SetCompleteTutFirstDough();
    HideBanner();
  }
  return true;
}

}  // namespace Quelt::PizzaMode
