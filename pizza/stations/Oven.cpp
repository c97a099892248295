/*
 * Runs the oven's conveyor and starts the bake. PizzaBaker fills the rail with pooled slats once
 * GameplayManager is initialised, then keeps adding one at startPos in step with the rail speed;
 * the slats read that speed in Update and leave at endPos. Timing goes through FastBakeSeconds, so
 * the booster changes travel, spawn delay and fades together. A touch that ends on the oven leads
 * to PutPizza, which changes the kitchen state and starts the pizza's pass.
 */
#include "pizza/stations/Oven.h"

#include "core/pooling/ObjectPooler.h"
#include "core/sound/AudioManager.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "gameplay/GameplayManager.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

float OvenPassSeconds(float baseSeconds, bool fastBakeActive, int fastBakeSeconds) {
  // A booster value of 0 or less falls back to the base time, so it cannot produce a zero-length
  // pass.
  if (fastBakeActive && fastBakeSeconds > 0) return static_cast<float>(fastBakeSeconds);
  return baseSeconds;
}

namespace {
// The fast-bake seconds while that booster runs (0 when it does not).
int FastBakeSeconds() {
  PizzaController* progress = Progress();
  if (!progress || !progress->IsBoosterActive(EPizzaBooster::FastBake)) return 0;
  const BoosterConfig* config = progress->GetBoosterConfig(EPizzaBooster::FastBake);
  return config ? config->effectValue : 0;
}
}  // namespace

// ---------------------------------------------------------------- PizzaBaker

void PizzaBaker::Awake() {
  PizzaTouchObject::Awake();
  instance_ = engine::Ref<PizzaBaker>(this);
}

void PizzaBaker::OnDestroy() {
  // The comparison keeps an oven that is being destroyed from clearing the entry of another one
  // that has since registered.
  if (instance_.Get() == this) instance_ = {};
  PizzaTouchObject::OnDestroy();
}

void PizzaBaker::Start() {
  PizzaTouchObject::Start();
  // The ride is level: the end takes its height from the start, whatever was set for it.
  pizzaEnd.y = pizzaStart.y;
  if (engine::SpriteRenderer* rail = topRail.Get()) railWidth = rail->bounds().width;
  // Both ends are offsets from the rail's middle. A rail 10 wide with an endCapOffset of 0.5 gives
  // -4.5 and 4.5.
  startPos = endCapOffset - railWidth / 2.0f;
  endPos = railWidth / 2.0f - endCapOffset;
  StartRoutine(IESpawnBar());
}

float PizzaBaker::PassSeconds() const {
  const int fast = FastBakeSeconds();
  return OvenPassSeconds(pizzaBakeTime, fast > 0, fast);
}

float PizzaBaker::GetRailMoveSpeed() const {
  const float t = PassSeconds();
  // A path of 7.5 units in 15 s gives 0.5 units per second. A pass time of 0 or less gives 0,
  // which callers treat as a standing rail.
  return t > 0.0f ? (pizzaEnd.x - pizzaStart.x) / t : 0.0f;
}

float PizzaBaker::GetBarAppearSpeed() const {
  const int fast = FastBakeSeconds();
  // The fade shrinks by the same factor as the pass: with 0.5 s, a 15 s base and a 5 s booster it
  // is 0.5 / 3, about 0.17 s.
  if (fast > 0) return railAppearSpeed / (pizzaBakeTime / static_cast<float>(fast));
  return railAppearSpeed;
}

void PizzaBaker::SpawnBar(float x, bool appear) {
  BackerRailBar* bar = ObjectPooler::Spawn(railBar, railBarParent.Get());
  if (!bar) return;
  bar->transform().SetLocalPosition({x, 0.0f, 0.0f});
  bar->Play(appear);
}

engine::Routine PizzaBaker::IESpawnBar() {
  // The base bake time is taken over after GameplayManager reports itself initialised; until then
  // the field keeps its own default.
  co_await engine::WaitUntil([] { return GameplayManager::Instance() != nullptr; });
  co_await engine::WaitUntil([] {
    GameplayManager* gm = GameplayManager::Instance();
    return gm && gm->Initialized();
  });
  if (PizzaController* progress = Progress()) pizzaBakeTime = progress->pizzaConstant.bakerBaseTime;
  // A spacing of 0 or less would keep the filling loop below from ending.
  if (railBarSpacing <= 0.0f) {
    engine::Log::Error("PizzaBaker: railBarSpacing must be above 0; the conveyor stays still");
    co_return;
  }
  // The first row stands at full alpha and moves at once, so the rail is full from the start.
  for (float x = startPos; x < endPos; x += railBarSpacing) SpawnBar(x, false);
  const float speed = GetRailMoveSpeed();
  if (speed <= 0.0f) co_return;
  // A new slat stands still at startPos while it fades in, so it is spawned that much early. At
  // 0.5 units per second with 0.5 spacing and a 0.5 s fade, the wait is 1 - 0.5 = 0.5 s, and the
  // slat sets off just when its predecessor is 0.5 ahead.
  co_await engine::WaitSeconds(std::max(railBarSpacing / speed - GetBarAppearSpeed(), 0.0f));
  while (true) {
    SpawnBar(startPos, true);
    if (!gameObject()->activeInHierarchy()) co_return;
    // Read again for each slat so the delay follows a booster that starts or ends. If the speed is
    // 0, the loop tries again after 1 s.
    const float s = GetRailMoveSpeed();
    co_await engine::WaitSeconds(s > 0.0f ? railBarSpacing / s : 1.0f);
  }
}

void PizzaBaker::OnEndTouch(engine::Vector2 pos) {
  if (ValidTouch(pos)) PutPizza();
}

void PizzaBaker::PutPizza() {
  GameplayPizza* kitchen = Kitchen();
  if (!kitchen) return;
  kitchen->ChangeState(EPizzaState::Backing);
  if (PizzaBase* pizza = kitchen->pizzaBase.Get()) pizza->StartBaking();
}

void PizzaBaker::PlayBakerSound() {
  // Ends a loop that is already running, so repeated calls do not make the ticking overlap.
  StopBakerSound();
  ticking_ = true;
  StartRoutine(IETickTac());
}

void PizzaBaker::StopBakerSound() {
  ticking_ = false;
  // A running IETickTac compares its own number with this one after each wait and ends when they
  // differ. A flag alone would not do, since a quick stop and start would let the old loop go on.
  ++tickGeneration_;
}

engine::Routine PizzaBaker::IETickTac() {
  const int generation = tickGeneration_;
  auto play = [](const std::string& clipName) {
    if (clipName.empty()) return;
    auto clip = engine::AudioClip::Load(clipName);
    AudioManager* am = AudioManager::Instance();
    if (clip && am) am->PlaySfx(clip, 1.0f, 0.0f);
  };
  while (generation == tickGeneration_ && gameObject()->activeInHierarchy()) {
    co_await engine::WaitSeconds(0.5f);
    if (generation != tickGeneration_) co_return;
    play(tickSfx);
    co_await engine::WaitSeconds(0.5f);
    if (generation != tickGeneration_) co_return;
    play(tacSfx);
  }
}

// ---------------------------------------------------------------- BackerRailBar

void BackerRailBar::Play(bool appear) {
  leaving_ = false;
  engine::SpriteRenderer* sr = spr.Get();
  PizzaBaker* oven = PizzaBaker::Instance();
  // Without a fade, or without a sprite to fade, the slat moves straight away.
  if (!appear || !sr) {
    if (sr) sr->SetAlpha(1.0f);
    moving = true;
    return;
  }
  // Held still until the fade completes; Update skips it meanwhile, so it cannot reach endPos and
  // despawn during its own fade-in.
  moving = false;
  sr->SetAlpha(0.0f);
  engine::Ref<engine::SpriteRenderer> ref(sr);
  engine::Ref<BackerRailBar> self(this);
  engine::Tweens::Float(0.0f, 1.0f, oven ? oven->GetBarAppearSpeed() : 0.5f,
                        [ref](float a) {
                          if (ref) ref->SetAlpha(a);
                        })
      .SetEase(engine::Ease::OutBack)
      .SetTarget(sr)
      .OnComplete([self] {
        if (BackerRailBar* me = self.Get()) me->moving = true;
      });
}

float BackerRailBar::GetPos() const { return transform().localPosition().x; }

void BackerRailBar::Update() {
  if (!moving) return;
  PizzaBaker* oven = PizzaBaker::Instance();
  if (!oven) return;
  engine::Vector3 p = transform().position();
  p.x += oven->GetRailMoveSpeed() * engine::Time::deltaTime();
  transform().SetPosition(p);
  if (GetPos() >= oven->endPos) Despawn();
}

void BackerRailBar::Despawn() {
  // Further calls during the fade-out are ignored, so the slat goes back to the pool once. Play
  // clears the flag when the slat is used again.
  if (leaving_) return;
  leaving_ = true;
  moving = false;
  engine::SpriteRenderer* sr = spr.Get();
  PizzaBaker* oven = PizzaBaker::Instance();
  if (!sr) {
    PoolingObject::Despawn();
    return;
  }
  engine::Ref<engine::SpriteRenderer> ref(sr);
  engine::Ref<BackerRailBar> self(this);
  engine::Tweens::Float(sr->alpha(), 0.0f, oven ? oven->GetBarAppearSpeed() : 0.5f,
                        [ref](float a) {
                          if (ref) ref->SetAlpha(a);
                        })
      .SetEase(engine::Ease::InBack)
      .SetTarget(sr)
      .OnComplete([self] {
        // Calls the base version by name, because the override would return at the leaving_ check
        // and the slat would stay out of the pool.
        if (BackerRailBar* me = self.Get()) me->PoolingObject::Despawn();
      });
}

void BackerRailBar::OnDisable() {
  // A pooled slat is reused, so a fade left running could change the alpha of its next use.
  if (engine::SpriteRenderer* sr = spr.Get()) engine::Tweens::Kill(sr);
  PoolingObject::OnDisable();
}

// ---------------------------------------------------------------- PizzaBoard

void PizzaBoard::OnEndTouch(engine::Vector2 pos) {
  if (ValidTouch(pos) || !dragging) PizzaDragingObject::OnEndTouch(pos);
}

void PizzaBoard::ResetToStart() {
  PizzaDragingObject::ResetToStart();
  // Undoes the switch-off made in DoHide.
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetEnabled(true);
}

void PizzaBoard::StartDrag() {
  PizzaDragingObject::StartDrag();
  GameplayPizza* kitchen = Kitchen();
  PizzaBase* pizza = kitchen ? kitchen->pizzaBase.Get() : nullptr;
  PizzaTutorialController* tutorial = Tutorial();
  // The tutorial step counts once the hand is on show, which PizzaLayer::ApplyMask brings about
  // when enough is painted. Lifting the board before that leaves the step open.
  if (tutorial && !tutorial->IsCompleteTutBaker() && pizza && pizza->TutHandShown(PizzaBase::TutHand::BakePizza)) {
    pizza->ShowTutHand(PizzaBase::TutHand::BakePizza, false);
    tutorial->SetCompleteTutBaker();
  }
  if (kitchen) kitchen->UnSelectIngredient();
}

void PizzaBoard::DoHide() {
  if (SortingOrderController* sorting = sortingOrderController.Get()) {
    sorting->SetLayer(startSortingLayer);  // it slides away under the table's things, not over them
    sorting->SetEnabled(false);
  }
  // Stops tweens already on the board so they do not compete with the slide.
  engine::Tweens::Kill(gameObject());
  engine::Vector3 p = transform().localPosition();
  engine::Tweens::LocalMove(transform(), {p.x, p.y - 20.0f, p.z}, 3.0f);
}

}  // namespace Quelt::PizzaMode
