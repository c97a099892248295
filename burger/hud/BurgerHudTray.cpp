/*
 * Tells whether a dish on the finishing tray is already matched to a given ordered dish.
 */
#include "burger/BurgerOrder.h"
#include "burger/hud/BurgerHudQueries.h"
#include "burger/kitchen/BurgerKitchenParts.h"
#include "burger/kitchen/GameplayBurger.h"

bool BurgerHud::IsDishPerfectOnTray(const BurgerDish* dish) {
  Quelt::BurgerMode::GameplayBurger* kitchen = Quelt::BurgerMode::GameplayBurger::_Instance();
  Quelt::BurgerMode::BurgerFinishTray* tray = kitchen ? kitchen->burgerFinishTray.Get() : nullptr;
  // A null dish has to stop here, or it would equal a tray dish that has no match.
  if (!dish || !tray) return false;
  for (const auto& placed : tray->dicDeleveryDish)
    if (placed.dish && placed.dish->perfectMatchDish == dish) return true;
  return false;
}
