#pragma once
// The burger ingredient unlocks and ad trials (key "burger_ingredient_data",
// change event "ON_BURGER_INGREDIENT_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BurgerIngredientCachedData.h"

class BurgerIngredientController : public BaseLocalController<BurgerIngredientCachedData>,
                                   public IController<BurgerIngredientController> {
 public:
  std::string KeyData() const override { return "burger_ingredient_data"; }
  std::string KeyEvent() const override { return "ON_BURGER_INGREDIENT_UPDATE"; }
};
