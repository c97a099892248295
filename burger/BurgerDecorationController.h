#pragma once
// The restaurant decorations owned and equipped (key "data_burger_decoration",
// change event "ON_BURGER_DECORATION_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BurgerDecorationCachedData.h"

class BurgerDecorationController : public BaseLocalController<BurgerDecorationCachedData>,
                                   public IController<BurgerDecorationController> {
 public:
  std::string KeyData() const override { return "data_burger_decoration"; }
  std::string KeyEvent() const override { return "ON_BURGER_DECORATION_UPDATE"; }
};
