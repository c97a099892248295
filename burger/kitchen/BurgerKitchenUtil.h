#pragma once
// Small helpers the burger kitchen's stations share: the ingredient asset,
// a drink's or ingredient's on-hand picture, sprite fades, completing a
// tutorial step with its hand and circle, and world points in an object's
// parent space.
#include <functional>
#include <string>

#include "burger/BurgerTutorialController.h"
#include "burger/DataBurgerIngredient.h"
#include "engine/Math.h"
#include "engine/Tween.h"

namespace engine {
class Component;
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace Quelt::BurgerMode {

const DataBurgerIngredient& KitchenIngredients();
BurgerTutorialController* KitchenTutorial();
// The step is complete (every step once two days are done; without a controller too).
bool KitchenStepComplete(EBurgerTutorial step);

std::string OnHandSprite(EBurgerIngredient ingredient);
std::string FinishedIcon(EBurgerIngredient ingredient);

// Fades the renderer's alpha to `to` (its running fade is replaced).
void FadeRenderer(engine::SpriteRenderer* r, float to, float time, engine::Ease ease,
                  std::function<void()> done = {});

// Hides the step's hand (which completes it) and completes the kitchen's circle on it.
void CompleteTutorial(EBurgerTutorial step);

// Hides the kitchen's focus window when it is around this object.
void HideFocusOn(engine::Component* focus);

// A world point in the object's parent space (x, y).
engine::Vector2 InParentSpace(engine::GameObject* self, engine::Vector3 world);

}  // namespace Quelt::BurgerMode
