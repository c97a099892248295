#include "burger/hud/BurgerHudQueries.h"
#include "burger/kitchen/GameplayBurger.h"

bool BurgerHud::IsDishPerfectOnTray(const BurgerDish*) { return false; }
