#pragma once
// The pizza kitchen view over the counter. It slides in when a pizza starts
// (Empty) and out when the counter takes over (Order, and the boxed pizza's
// flight). It never scrolls by drag: its own touch test also needs the shared
// loop's Cooking state, which the pizza kitchen never sets.
//
// On arrival it starts the first-dough tutorial (focus on the dough table
// and its banner) and sets the oven's fast-bake button. What the counter's
// slide and the order flow need beyond that is the order flow's to add.
#include <vector>

#include "gameplay/scroller/CookingScene.h"
#include "pizza/PizzaState.h"

namespace Quelt::PizzaMode {

class ButtonAdsBooster;

class PizzaScene : public CookingScene {
 public:
  std::vector<EPizzaState> validStats;  // the states in which the view itself would take a drag
  bool showBoosterTopping = false;      // the topping-booster hint was shown during this visit
  engine::Ref<ButtonAdsBooster> btnAdsFastBaker;

  bool ValidTouch(engine::Vector2 pos) override;
  void StartScene() override;
  void StartSceneDone() override;
  std::string GetButtonSprite(int) override { return std::string(); }
};

}  // namespace Quelt::PizzaMode
