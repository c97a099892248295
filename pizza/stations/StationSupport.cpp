/*
 * Looks up the kitchen's singletons for the stations and keeps the null checks in one place, so
 * station code can ask for the focus mask, the banner or a local point without testing each link
 * itself. The three plain getters pass a null instance on, so their callers still have to check.
 */
#include "pizza/stations/StationSupport.h"

#include "engine/Transform.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/tutorial/TutorialController.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/UIBaner.h"

namespace Quelt::PizzaMode {

GameplayPizza* Kitchen() { return GameplayPizza::Instance(); }
PizzaController* Progress() { return PizzaController::Instance(); }
PizzaTutorialController* Tutorial() { return PizzaTutorialController::Instance(); }

TutorialFocusMask* ShownFocusMask() {
  TutorialController* tc = TutorialController::Instance();
  TutorialFocusMask* mask = tc ? tc->FocusMask() : nullptr;
  return mask && mask->IsActive() ? mask : nullptr;
}

void HideFocusMask() {
  TutorialController* tc = TutorialController::Instance();
  if (TutorialFocusMask* mask = tc ? tc->FocusMask() : nullptr) mask->Hide();
}

void StationSfx(ESfx sfx) { GameplayServices::Scene().PlaySfx(sfx); }

void ShowBanner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position, float timeAutoHide,
                std::function<void()> onHide) {
  // Without a banner the call is dropped together with onHide, so steps placed in onHide do not
  // happen in such a scene.
  if (UIBaner* banner = UIBaner::Instance()) banner->ShowBaner(text, anim, tapToHide, position, timeAutoHide, std::move(onHide));
}

void HideBanner() {
  if (UIBaner* banner = UIBaner::Instance()) banner->HideBaner();
}

engine::Vector3 ToLocal(const engine::Transform* parent, engine::Vector3 world) {
  return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace Quelt::PizzaMode
