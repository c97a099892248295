/*
 * Gives the kitchen's stations short, null-tolerant access to shared data, tutorial state and
 * sprite fades. The tutorial helpers fetch the controller and kitchen instances on each call and
 * hold no state, so they can be called while either is absent.
 */
#include "burger/kitchen/BurgerKitchenUtil.h"

#include "app/quests/AchievementController.h"
#include "app/startup/DataSystem.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/GameplayBurger.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/tutorial/TutCircle.h"
#include "gameplay/tutorial/TutorialFocusMask.h"

namespace Quelt::BurgerMode {

const DataBurgerIngredient& KitchenIngredients() { return DataSystem::Get<DataBurgerIngredient>(); }

BurgerTutorialController* KitchenTutorial() { return BurgerTutorialController::_Instance(); }

bool KitchenStepComplete(EBurgerTutorial step) {
  // The controller's answer decides whenever there is one. Only without it does quest progress
  // count: one completed day gives false, two give true.
  if (BurgerTutorialController* t = KitchenTutorial()) return t->GetTutComplete(step);
  return IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted) > 1;
}

std::string OnHandSprite(EBurgerIngredient ingredient) {
  // An ingredient without an entry gives an empty string rather than an error, and FinishedIcon
  // does the same.
  const std::string* s = KitchenIngredients().dicOnHandSprite.TryGet(ingredient);
  return s ? *s : std::string();
}

std::string FinishedIcon(EBurgerIngredient ingredient) {
  const std::string* s = KitchenIngredients().dicFinishedIcon.TryGet(ingredient);
  return s ? *s : std::string();
}

void FadeRenderer(engine::SpriteRenderer* r, float to, float time, engine::Ease ease, std::function<void()> done) {
  if (!r) return;
  // Tweens are found by target, so this works only because SetTarget below registers each fade on
  // the renderer. The new fade starts from the current alpha, which avoids a jump when one fade
  // interrupts another.
  engine::Tweens::Kill(r);
  // The tween holds a Ref instead of the raw pointer, so a renderer destroyed during the fade is
  // skipped.
  engine::Ref<engine::SpriteRenderer> ref(r);
  engine::Tween t = engine::Tweens::Float(r->alpha(), to, time, [ref](float a) {
    if (engine::SpriteRenderer* s = ref.Get()) s->SetAlpha(a);
  });
  t.SetEase(ease).SetTarget(r);
  if (done) t.OnComplete(std::move(done));
}

void CompleteTutorial(EBurgerTutorial step) {
  BurgerTutorialController* tutorial = KitchenTutorial();
  // Checked before the hand is hidden, since hiding completes the step. A repeated call ends here
  // and does not complete the circle twice.
  if (!tutorial || tutorial->GetTutComplete(step)) return;
  tutorial->HideTutHand(step);
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  BurgerCookingScene* scene = kitchen ? kitchen->burgerCookingScene.Get() : nullptr;
  if (scene && scene->TutCircle) scene->TutCircle->CompleteTut(static_cast<int>(step));
}

void HideFocusOn(engine::Component* focus) {
  BurgerTutorialController* tutorial = KitchenTutorial();
  GameplayBurger* kitchen = GameplayBurger::_Instance();
  Quelt::TutorialFocusMask* mask = kitchen ? kitchen->tutorialFocusMask.Get() : nullptr;
  if (!tutorial || !mask || !focus || !mask->IsActive()) return;
  // Both sides are compared as Component pointers, so the test is about the same object. A mask
  // focused on something else stays up.
  if (static_cast<engine::Component*>(tutorial->GetFocusObject()) == focus) mask->Hide();
}

engine::Vector2 InParentSpace(engine::GameObject* self, engine::Vector3 world) {
  // An object without a parent, or a null one, gets the world point back unchanged.
  engine::GameObject* parent = self ? self->parent() : nullptr;
  const engine::Vector3 local = parent ? parent->transform().InverseTransformPoint(world) : world;
  return {local.x, local.y};
}

}  // namespace Quelt::BurgerMode
