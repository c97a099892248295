/*
 * Runs the ingredient boxes, the pieces they put on the pizza and the guide ring. The kitchen's
 * interactinIngredient is the one record of which box is selected: OnSelected writes it,
 * OnUnSelected clears it, and the idle animation and the booster check both read it back through
 * Selecting(). The progress controller's events refresh the lock state on a dough update and start
 * auto-topping on a booster update. A piece gets its sprites in InitToping, and SwapToBaked later
 * picks from that same list.
 */
#include "pizza/stations/Toppings.h"

#include <algorithm>
#include <cmath>

#include "app/startup/DataSystem.h"
#include "core/Helper.h"
#include "core/HelperGeometry.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "pizza/DataIngredient.h"
#include "pizza/DataTutorial.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaScene.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"
#include "pizza/stations/PizzaBase.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

int ToppingPatternIndex(int toppingCount, bool halfHalf, int patternCount) {
  if (patternCount <= 0) return 0;
  // Halving rounds down: 5 toppings with 4 patterns give 5 / 2 = 2, so pattern 2, on a
  // half-and-half order, and 5 % 4 = 1 on a whole one.
  const int a = halfHalf ? toppingCount / 2 : toppingCount;
  return a % patternCount;
}

ToppingLook DrawToppingLook() {
  ToppingLook look;
  look.rotation = engine::Random::Range(0, 360);
  look.squash = engine::Random::Range(0.15f, 0.3f);
  look.height = engine::Random::Range(0.6f, 1.0f);
  return look;
}

namespace {
PizzaBase* Pizza() {
  GameplayPizza* kitchen = Kitchen();
  return kitchen ? kitchen->pizzaBase.Get() : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- IngredientBox

engine::Routine IngredientBox::IEInit() {
  co_await PizzaTouchObject::IEInit();
  if (PizzaController* progress = Progress()) {
    // A listener id of 0 means not subscribed, so running the init again does not add a second
    // handler.
    if (!doughListener_) doughListener_ = progress->OnDoughUpdate.Add([this] { OnPizzaUpdate(); });
    if (!boosterListener_) boosterListener_ = progress->onBoosterUpdate.Add([this] { OnBoosterUpdate(); });
  }
  OnPizzaUpdate();
}

void IngredientBox::OnDestroy() {
  // The handlers hold a plain this pointer, so they have to be removed before the box is gone.
  if (PizzaController* progress = Progress()) {
    if (doughListener_) progress->OnDoughUpdate.Remove(doughListener_);
    if (boosterListener_) progress->onBoosterUpdate.Remove(boosterListener_);
  }
  doughListener_ = boosterListener_ = 0;
}

void IngredientBox::OnPizzaUpdate() {
  PizzaController* progress = Progress();
  unlocked = progress && progress->IsIngredientUnlocked(ingredientType);
  CheckStateIdle();
}

void IngredientBox::CheckStateIdle() {
  if (!unlocked) SetAnimState(EIngredientBoxAnimState::EmptyIdle);
  else if (!Selecting()) SetAnimState(EIngredientBoxAnimState::UnlockedIdle);
  else SetAnimState(EIngredientBoxAnimState::PickingIdle);
}

void IngredientBox::SetAnimState(EIngredientBoxAnimState state) {
  animState = state;
  engine::SkeletonAnimation* sa = animator.Get();
  if (!sa) return;
  switch (state) {
    case EIngredientBoxAnimState::EmptyIdle: sa->state().SetAnimation(0, animEmpty, true); break;
    case EIngredientBoxAnimState::UnlockedIdle: sa->state().SetAnimation(0, animIdle, true); break;
    case EIngredientBoxAnimState::Pickup: sa->state().SetAnimation(0, animPickup, false); break;
    case EIngredientBoxAnimState::Drop: sa->state().SetAnimation(0, animDrop, false); break;
    // Leaves track 0 as it is, so a dough update while the box is selected does not cut off the
    // pickup animation.
    case EIngredientBoxAnimState::PickingIdle: break;
  }
}

bool IngredientBox::Selecting() const {
  GameplayPizza* kitchen = Kitchen();
  return kitchen && kitchen->interactinIngredient.Get() == this;
}

void IngredientBox::OnTouchDown(engine::Vector2) {
  if (!unlocked) return;
  if (GameplayPizza* kitchen = Kitchen()) kitchen->OnTouchIngredient(this);
}

void IngredientBox::CheckInteractionEmotion(engine::Vector2 pos) {
  if (unlocked) PizzaTouchObject::CheckInteractionEmotion(pos);
}

bool IngredientBox::NeedFocusTut() {
  PizzaTutorialController* tutorial = Tutorial();
  return tutorial && !tutorial->IsCompleteTutFirstSauce();
}

void IngredientBox::OnSelected() {
  GameplayPizza* kitchen = Kitchen();
  if (kitchen) kitchen->interactinIngredient = engine::Ref<IngredientBox>(this);
  SetAnimState(EIngredientBoxAnimState::Pickup);
  PizzaTutorialController* tutorial = Tutorial();
  PizzaBase* pizza = Pizza();
  if (ingredientType == EPizzaIngredient::Pepperoni && tutorial && !tutorial->IsCompleteTutPeperoni()) {
    // The tutorial step is marked complete from the banner's hide callback, not here, so picking
    // pepperoni again before the banner has hidden starts it again.
    auto banner = [] {
      ShowBanner(Helper::GetI2Translation(DataSystem::Get<DataTutorial>().txtTutPeperoni), true, false,
                 EBanerPosition::Bottom, 7.0f, [] {
                   if (PizzaTutorialController* t = Tutorial()) t->SetCompleteTutPeperoni();
                 });
    };
    PizzaScene* scene = kitchen ? kitchen->scenePizza.Get() : nullptr;
    if (scene && pizza) scene->FocusTo(pizza, banner);
    else banner();
  }
  if (ingredientType == EPizzaIngredient::TomatoSauce && tutorial && !tutorial->IsCompleteTutFirstSauce()) {
    HideFocusMask();
    tutorial->SetCompleteTutFirstSauce();
    HideBanner();
    if (pizza) pizza->ShowTutHand(PizzaBase::TutHand::SpareSauce, true);
  }
  if (tutorial && tutorial->ShowToppingSupport() && IsTopping(ingredientType) && pizza)
    if (ToppingSupport* ring = pizza->toppingSupport.Get()) ring->SetShown(true);
  PizzaController* progress = Progress();
  // Covers a booster that was already running at selection; OnBoosterUpdate covers one that starts
  // while the box is held.
  if (progress && progress->IsBoosterActive(EPizzaBooster::AutoToping) && pizza) pizza->AutoToping(ingredientType);
}

void IngredientBox::OnUnSelected() {
  // Clears the reference without checking whose it is, so the old box must be unselected before
  // the next one's OnSelected, or the new selection is lost.
  if (GameplayPizza* kitchen = Kitchen()) kitchen->interactinIngredient = {};
  SetAnimState(EIngredientBoxAnimState::Drop);
  StationSfx(ESfx::SoundPickup);
  if (IsTopping(ingredientType))
    if (PizzaBase* pizza = Pizza())
      if (ToppingSupport* ring = pizza->toppingSupport.Get()) ring->SetShown(false);
}

void IngredientBox::OnBoosterUpdate() {
  PizzaController* progress = Progress();
  if (!Selecting() || !progress || !progress->IsBoosterActive(EPizzaBooster::AutoToping)) return;
  if (PizzaBase* pizza = Pizza()) pizza->AutoToping(ingredientType);
}

// ---------------------------------------------------------------- PizzaToping

void PizzaToping::InitToping(EPizzaIngredient ingredient, PizzaStatus& status) {
  status.AddIngredient(ingredient);
  SpriteFade* fade = spriteFade.Get();
  if (fade) fade->ResetToStart();
  ingredientType = ingredient;
  // A pooled piece may still hold the last ingredient's sprites; clearing them keeps an ingredient
  // with no visual config from baking into the wrong picture.
  onPizzaVisuals.clear();
  if (const IngredientVisualConfig* visual = DataSystem::Get<DataIngredient>().dicVisualConfigs.TryGet(ingredient))
    onPizzaVisuals = visual->onPizzaVisuals;
  if (fade && !onPizzaVisuals.empty())
    if (engine::SpriteRenderer* sr = fade->mainRenderer.Get()) sr->SetSprite(onPizzaVisuals[0]);
  const ToppingLook look = DrawToppingLook();
  engine::Transform& tr = transform();
  tr.SetLocalEulerAngles({0, 0, static_cast<float>(look.rotation)});
  // Stretching by r and flattening by 1 / r keeps the area: a squash of 0.25 gives 1.25 wide and
  // 0.8 high.
  const float r = 1.0f + look.squash;
  tr.SetLocalScale({r, 1.0f / r, 1.0f});
  // The current local position is taken as the landing spot, so the caller has to place the piece
  // before calling InitToping.
  const engine::Vector3 place = tr.localPosition();
  tr.SetLocalPosition({place.x, place.y + look.height, place.z});
  engine::Ref<PizzaToping> self(this);
  engine::Tweens::LocalMove(tr, place, 0.2f).SetEase(engine::Ease::OutBack).OnComplete([self] {
    if (PizzaToping* me = self.Get())
      engine::Tweens::Scale(me->transform(), {1.0f, 1.0f, 1.0f}, 0.3f).SetEase(engine::Ease::OutBack);
  });
}

void PizzaToping::SwapToBaked(int bakeCount, float timeFade) {
  if (onPizzaVisuals.empty()) return;
  // The last sprite serves for every further bake: with 3 sprites, bakeCount 1 gives sprite 1 and
  // 5 gives sprite 2; a negative count falls back to sprite 0.
  const int k = std::min(bakeCount, static_cast<int>(onPizzaVisuals.size()) - 1);
  if (SpriteFade* fade = spriteFade.Get()) fade->FadeTo(onPizzaVisuals[static_cast<size_t>(std::max(k, 0))], timeFade);
}

// ---------------------------------------------------------------- ToppingSupport

void ToppingSupport::AddLayerPos(float startAngle, int count, float distance) {
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) {
    // Spreads the points evenly over the circle: a start of 45 with 4 points gives 45, 135, 225
    // and 315 degrees. Points are appended, so repeated calls build up several rings.
    const float angle = startAngle + (360.0f / static_cast<float>(count)) * static_cast<float>(i);
    lstLayerPos.push_back(Helper::GetDirectionFromAngle(angle) * distance);
  }
}

void ToppingSupport::SetShown(bool shown) {
  if (engine::SpriteRenderer* sr = spriteRenderer.Get()) sr->SetEnabled(shown);
}

bool ToppingSupport::Shown() const {
  const engine::SpriteRenderer* sr = spriteRenderer.Get();
  return sr && sr->enabled();
}

}  // namespace Quelt::PizzaMode
