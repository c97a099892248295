#pragma once
// The developer scene "kitchen-test": the test kitchen with the customer
// counter, the speech box, the kitchen scroller with two tables, the
// tutorial focus mask and hands, and the heads-up display. Opened with
// `cooking-game --scene kitchen-test`; whole-day tests build it too.
#include "engine/Runtime.h"

namespace kitchen_test {
class TestKitchen;
}

inline constexpr const char* kKitchenTestScene = "kitchen-test";

// Registers the scene and the kitchen core's popup templates.
void RegisterKitchenTestScene(engine::Runtime& rt);

// Plays the test kitchen as the composed game's "Burger Scene" (whole-game
// tests, until the burger kitchen's scene exists): the game's kept-alive
// managers and its scene flow run it.
void RegisterTestKitchenAsBurgerScene(engine::Runtime& rt);

// Loads the data controllers the kitchen loop books into, then starts the
// test kitchen (created inactive by the scene).
class KitchenTestBoot : public engine::Component {
 public:
  engine::Ref<kitchen_test::TestKitchen> kitchen;

 protected:
  // Also tells the core's backgrounds and the popups about the kitchen loop.
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine IEBoot();
};
