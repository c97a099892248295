/*
 * Carries a drink from an empty glass to a dish on the finishing tray. Dropping an empty glass on
 * a machine charges coins and starts the filling animation, whose end marks the drink Cooked. The
 * full glass can then be dragged to the tray, where a pooled glass takes its place and the machine
 * is cleared. The machine's drinkState and filling flag link these steps: the state stays Raw
 * while filling, and stays Cooked while the full glass is in the player's hand.
 */
#include "burger/kitchen/BurgerDrinks.h"

#include "app/startup/DataSystem.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerTutorialController.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/BurgerKitchenUtil.h"
#include "burger/kitchen/GameplayBurger.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/Tween.h"
#include "gameplay/tutorial/TutCircle.h"

namespace Quelt::BurgerMode {

namespace {

const DataBurgerIngredient& Ingredients() { return KitchenIngredients(); }

}  // namespace

// ---- machine

engine::Routine BurgerSodaMachine::IEInit() {
  co_await TouchObject::IEInit();
  boosterListener_ = engine::Events::Listen(GameplayManager::ON_BURGER_BOOSTER_UPDATE, [this] { OnBoosterUpdate(); });
  ingredientListener_ = engine::Events::Listen("ON_BURGER_INGREDIENT_UPDATE", [this] { OnBurgerUpdate(); });
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) {
    // The callback holds a Ref and resolves it on each event, so an animation that completes after
    // the machine is gone does nothing.
    engine::Ref<BurgerSodaMachine> self(this);
    completeListener_ = skel->state().AddCompleteListener([self](engine::TrackEntry& entry) {
      if (BurgerSodaMachine* me = self.Get()) me->OnAnimDone(entry);
    });
  }
  OnBurgerUpdate();
  SetEmpty();
}

void BurgerSodaMachine::OnDestroy() {
  boosterListener_.Dispose();
  ingredientListener_.Dispose();
}

// The speed that makes the animation last exactly the cooking time: with a base of 5 s and a
// cooking time of 2.5 s it plays at 2. Without a kitchen it plays at normal speed.
float BurgerSodaMachine::GetTimeScale() const {
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  return kitchen ? fillingAnimBaseTime / kitchen->GetCookingTime(drinkType) : 1.0f;
}

void BurgerSodaMachine::OnBurgerUpdate() {
  const bool available = IController<BurgerIngredientController>::Instance().IngredientAvailable(drinkType);
  SetActive(available);
  if (skeletonAnimation) skeletonAnimation->gameObject()->SetActive(available);
}

// Changing the scale alone keeps the animation's progress, so only the rest of a running fill gets
// faster or slower.
void BurgerSodaMachine::OnBoosterUpdate() {
  if (skeletonAnimation) skeletonAnimation->timeScale = GetTimeScale();
}

void BurgerSodaMachine::SetFilling() {
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) {
    skel->state().ClearTracks();
    skel->timeScale = GetTimeScale();
    // Not looped, because the end of this animation is what finishes the drink in OnAnimDone.
    skel->state().SetAnimation(0, fillingAnim, false);
  }
  // Raw covers both an empty and a filling machine; only the filling flag tells them apart.
  drinkState = EBurgerIngredientState::Raw;
  filling = true;
  CompleteTutorial(EBurgerTutorial::GlassToFill);
  if (GameplayBurger* kitchen = GameplayBurger::_Instance())
    kitchen->ShowOrderPreviewHint(static_cast<int>(EBurgerTutorial::ScrollFirstDish));
}

void BurgerSodaMachine::OnAnimDone(engine::TrackEntry& entry) {
  // The looping empty and filled animations also complete, once per loop, so the name is checked.
  // The flag rejects a fill that has already ended or been cancelled.
  if (entry.animationName != fillingAnim || !filling) return;
  SetFilled();
  drinkState = EBurgerIngredientState::Cooked;
}

// Changes the look and the flag but not drinkState. OnAnimDone sets Cooked itself, and a glass
// that returns to the machine is still Cooked when this is called.
void BurgerSodaMachine::SetFilled() {
  filling = false;
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) {
    skel->state().ClearTracks();
    skel->state().SetAnimation(0, filledAnim, true);
  }
  if (GameplayBurger* kitchen = GameplayBurger::_Instance())
    kitchen->SetNotiTable(static_cast<int>(EBurgerTable::Serving));
}

// Leaves drinkState alone, so a full glass that is picked up can still be put back. ClearDrink is
// what really gives the drink away.
void BurgerSodaMachine::SetEmpty() {
  filling = false;
  if (engine::SkeletonAnimation* skel = skeletonAnimation.Get()) {
    skel->state().ClearTracks();
    skel->state().SetAnimation(0, emptyAnim, true);
  }
}

// Sets no animation, since the machine already looks empty from the moment the glass was picked
// up. Raw lets it accept an empty glass again.
void BurgerSodaMachine::ClearDrink() {
  drinkState = EBurgerIngredientState::Raw;
  filling = false;
}

// ---- glass stack

engine::Routine BurgerEmptyGlassDrag::IEInit() {
  co_await TouchObject::IEInit();
  ingredientListener_ = engine::Events::Listen("ON_BURGER_INGREDIENT_UPDATE", [this] { OnBurgerUpdate(); });
  OnBurgerUpdate();
  if (mainRenderer) mainRenderer->SetAlpha(0.0f);
}

void BurgerEmptyGlassDrag::OnDestroy() { ingredientListener_.Dispose(); }

void BurgerEmptyGlassDrag::OnBurgerUpdate() {
  const bool active = IController<BurgerIngredientController>::Instance().IsIngredientUnlocked(EBurgerIngredient::Coca);
  SetActive(active);
  if (glassStack) glassStack->SetActive(active);
  if (sodaMachineBase) sodaMachineBase->SetActive(active);
}

void BurgerEmptyGlassDrag::OnTouchDown(engine::Vector2 pos) {
  if (!Interacting()) return;
  const engine::Vector3 p = transform().position();
  // The glass jumps under the finger before the base class handles the touch; z is kept so its
  // depth does not change.
  transform().SetPosition({pos.x, pos.y, p.z});
  BurgerDragingObject::OnTouchDown(pos);
}

void BurgerEmptyGlassDrag::StartDrag() {
  BurgerDragingObject::StartDrag();
  FadeRenderer(mainRenderer.Get(), 1.0f, 0.2f, engine::Ease::OutQuad);
}

void BurgerEmptyGlassDrag::EndDrag() {
  BurgerDragingObject::EndDrag();
  if (engine::SpriteRenderer* r = mainRenderer.Get()) {
    // A fade-in still running after a short drag would overwrite the zero alpha, so it is killed
    // first.
    engine::Tweens::Kill(r);
    r->SetAlpha(0.0f);
  }
}

void BurgerEmptyGlassDrag::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerSodaMachine* machine = kitchen ? kitchen->GetSodaMachine(pos) : nullptr;
  // Raw also lets a filling machine through; a Cooked one refuses the glass, so a finished drink
  // is not lost.
  if (machine && machine->IsActive() && machine->drinkState == EBurgerIngredientState::Raw) {
    const BurgerIngredientConfig* row = Ingredients().GetConfig(machine->drinkType);
    // A drink without a config row costs nothing. Having exactly the price is enough: 5 coins pay
    // for a drink of 5. With too few, nothing is charged and no fill starts.
    const int price = row ? row->costPerApply : 0;
    if (kitchen->LocalCoin >= price) {
      kitchen->AddLocalCoin(-price);
      machine->SetFilling();
    }
  }
  BurgerDragingObject::OnEndTouch(pos);
}

// ---- full glass in the machine

engine::Routine BurgerFilledGlassDrag::IEInit() {
  co_await TouchObject::IEInit();
  if (engine::SpriteRenderer* r = mainRenderer.Get()) {
    r->SetAlpha(0.0f);
    if (sodaMachine) r->SetSprite(OnHandSprite(sodaMachine->drinkType));
  }
}

// The touch must also lie on the machine, and the drink must be Cooked, so an empty or filling
// machine offers no glass to drag.
bool BurgerFilledGlassDrag::ValidTouch(engine::Vector2 pos) {
  BurgerSodaMachine* machine = sodaMachine.Get();
  return TouchObject::ValidTouch(pos) && ValidInteraction() && machine && machine->ValidPosition(pos) &&
         machine->drinkState == EBurgerIngredientState::Cooked;
}

void BurgerFilledGlassDrag::StartDrag() {
  BurgerDragingObject::StartDrag();
  // Only the machine's look is emptied; drinkState stays Cooked until the tray takes the glass,
  // which is what allows the return in ReturnToStartPos.
  if (BurgerSodaMachine* machine = sodaMachine.Get()) machine->SetEmpty();
  if (engine::SpriteRenderer* r = mainRenderer.Get()) r->SetAlpha(1.0f);
  spawned = false;
}

void BurgerFilledGlassDrag::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  BurgerSodaMachine* machine = sodaMachine.Get();
  // Room on the tray is checked before a slot is asked for.
  if (tray && machine && tray->IsActive() && tray->ValidPosition(pos) && tray->CanAddObject()) {
    const int slot = tray->GetValidId();
    const engine::Vector2 at = tray->GetWorldPos(slot);
    // If no glass is spawned, the machine keeps its drink and spawned stays false, so the drink
    // can go back.
    if (BurgerFilledGlass* glass =
            ObjectPooler::Spawn(kitchen->burgerFilledGlassPrefab, {at.x, at.y, 0.0f}, tray->gameObject())) {
      glass->SetSlot(slot, machine->drinkType);
      machine->ClearDrink();
      // Set before the base handler runs, because the callback in ReturnToStartPos reads it to
      // decide whether the machine shows a full glass again.
      spawned = true;
      if (engine::SpriteRenderer* r = mainRenderer.Get()) r->SetAlpha(0.0f);
    }
  }
  BurgerDragingObject::OnEndTouch(pos);
}

void BurgerFilledGlassDrag::ReturnToStartPos(std::function<void()> actionComplete) {
  engine::Ref<BurgerFilledGlassDrag> self(this);
  BurgerDragingObject::ReturnToStartPos([self, actionComplete] {
    BurgerFilledGlassDrag* me = self.Get();
    // Reached with spawned false when the tray did not take the glass. The machine looks full
    // again and the dragged picture is hidden, so the glass is not drawn twice.
    if (me && !me->spawned) {
      BurgerSodaMachine* machine = me->sodaMachine.Get();
      if (machine && machine->drinkState == EBurgerIngredientState::Cooked) {
        machine->SetFilled();
        if (engine::SpriteRenderer* r = me->mainRenderer.Get()) r->SetAlpha(0.0f);
      }
    }
    // Called even if this object is gone, so the caller's follow-up is not lost.
    if (actionComplete) actionComplete();
  });
}

// ---- glass on the tray

void BurgerFilledGlass::OnSpawn() {
  spawned_ = true;
  gameObject()->SetActive(true);
  SetActive(true);
  if (perfectEffect) perfectEffect->SetActive(false);
}

void BurgerFilledGlass::SetSlot(int, EBurgerIngredient drink) {
  drinkType = drink;
  if (engine::SpriteRenderer* r = mainRenderer.Get()) {
    r->SetSprite(OnHandSprite(drink));
    // A pooled glass may come back transparent from FadeOut, so full colour is restored.
    r->SetColor({1, 1, 1, 1});
  }
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  if (tray) {
    if (SortingOrderController* sorting = sortingOrderController.Get())
      sorting->SetTarget(tray->sortingOrderController.Get());
    tray->AddObject(this);
  }
  DoAnimAppear();
  CompleteTutorial(EBurgerTutorial::GlassToDeleveryTray);
}

// The picture drops from 2 units above its place in 0.3 s, slightly overshooting, then squashes,
// stretches and settles in 0.1 s each, 0.6 s in all. The sequence is targeted at the picture's
// object so that the Kill at the top finds it when the animation is started again.
void BurgerFilledGlass::DoAnimAppear() {
  engine::SpriteRenderer* r = mainRenderer.Get();
  if (!r) return;
  engine::Transform& picture = r->transform();
  engine::Tweens::Kill(r->gameObject());
  const engine::Vector3 p = picture.localPosition();
  picture.SetLocalPosition({p.x, 2.0f, p.z});
  engine::Tween seq = engine::Tweens::Sequence();
  seq.Append(engine::Tweens::LocalMoveY(picture, 0.0f, 0.3f).SetEase(engine::Ease::OutBack));
  seq.Append(engine::Tweens::Scale(picture, engine::Vector3{1.2f, 0.8f, 1.0f}, 0.1f));
  seq.Append(engine::Tweens::Scale(picture, engine::Vector3{0.9f, 1.1f, 1.0f}, 0.1f));
  seq.Append(engine::Tweens::Scale(picture, 1.0f, 0.1f));
  seq.SetTarget(r->gameObject());
}

void BurgerFilledGlass::OnUpdateSlot(int slot) {
  slotId = slot;
  // Slots lie 100 sorting orders apart, so slot 2 gets offset 203 and neighbouring dishes do not
  // mix while each uses fewer than 100. The new startPos makes a dropped glass return to its
  // current slot.
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetOffset(slot * 100 + 3);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr) startPos = tray->GetLocalPos(slot);
}

void BurgerFilledGlass::PlayPerfectEffect() {
  if (!perfectEffect) return;
  // Switching off first makes the effect start over if it is still active.
  perfectEffect->SetActive(false);
  perfectEffect->SetActive(true);
}

void BurgerFilledGlass::OnEndTouch(engine::Vector2 pos) {
  if (!Interacting()) return;
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  if (BurgerTrashBin* bin = kitchen ? kitchen->GetTrashBin(pos) : nullptr) {
    // startPos is in the parent's space, so the bin's world position is converted. It is set
    // before EndDrag, and the glass leaves the tray before its 0.3 s fade begins.
    startPos = InParentSpace(gameObject(), bin->transform().position());
    EndDrag();
    if (BurgerFinishTray* tray = kitchen->burgerFinishTray.Get()) tray->RemoveObject(this);
    FadeOut();
    return;
  }
  BurgerDragingObject::OnEndTouch(pos);
}

void BurgerFilledGlass::FadeOut() {
  engine::Ref<BurgerFilledGlass> self(this);
  auto gone = [self] {
    if (BurgerFilledGlass* me = self.Get()) me->Despawn();
  };
  // Without a renderer there is nothing to fade, so the glass is despawned at once.
  if (engine::SpriteRenderer* r = mainRenderer.Get()) FadeRenderer(r, 0.0f, 0.3f, engine::Ease::OutQuad, gone);
  else gone();
}

void BurgerFilledGlass::Despawn() {
  // A repeated call stops here, so one spawn returns the glass to the pool only once.
  if (!spawned_) return;
  spawned_ = false;
  // Detached from the tray's sorting, so a pooled glass does not keep following it.
  if (SortingOrderController* sorting = sortingOrderController.Get()) sorting->SetTarget(nullptr);
  if (perfectEffect) perfectEffect->SetActive(false);
  gameObject()->SetActive(false);
  ObjectPooler::Despawn(this);
}

}  // namespace Quelt::BurgerMode
