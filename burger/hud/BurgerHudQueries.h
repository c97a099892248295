#pragma once
// Small helpers the burger display and its popups share: UI points as world
// points (the tutorial hand takes world points), the tutorial hand on a UI
// element, icon lookups, the finishing tray's perfect dishes and the
// developer switch that hides the cooking clocks.
#include <string>

#include "burger/BurgerEnums.h"
#include "burger/BurgerTutorialController.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"

namespace engine {
class GameObject;
}
class BurgerDish;

namespace BurgerHud {

// The world point under the centre of a UI element (its own point for a non-UI object).
engine::Vector2 UiToWorld(engine::GameObject* ui);
// Shows the tutorial hand tapping the UI element on the layer UIFx, while the step is open.
void ShowUiTutHand(Quelt::BurgerMode::EBurgerTutorial step, engine::GameObject* target);
// Completes the step and hides its hand, while the step is open.
void HideTutHand(Quelt::BurgerMode::EBurgerTutorial step);
std::string Icon(const engine::OrderedMap<EBurgerIngredient, std::string>& map, EBurgerIngredient ingredient);
// Some dish on the finishing tray matches this ordered dish perfectly.
bool IsDishPerfectOnTray(const BurgerDish* dish);
// The display's developer switch asks for the cooking clocks to be hidden.
bool CookingClocksHidden();

}  // namespace BurgerHud
