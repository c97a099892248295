#pragma once
// The scene "Pizza Scene": the pizza counter (customers, the closed box and
// its delivery zone, the pizza register), the kitchen view with its stations
// sliding over it, the kitchen manager, the progress and tutorial keepers,
// the banner and the heads-up display. The kept-alive managers of the
// start-up (data, pooler, sound, popups, events) serve it; the scene flow
// starts the kitchen once its manager exists.
namespace engine {
class Runtime;
}

namespace Quelt::PizzaMode {

// The counter's layout in world units (the camera at the origin).
struct PizzaCounterLayout {
  static constexpr float kCustomerX = -0.8f, kCustomerY = -5.0f;
  static constexpr float kBoxX = 2.6f, kBoxY = -6.2f;  // the closed box on the counter top
  // The delivery zone: around the customer, above the counter top.
  static constexpr float kZoneLeft = -4.2f, kZoneBottom = -3.2f, kZoneRight = 2.6f, kZoneTop = 4.0f;
};

void BuildPizzaKitchenScene();
// Registers "Pizza Scene" (replacing the application frame's shell).
void RegisterPizzaScene(engine::Runtime& rt);

}  // namespace Quelt::PizzaMode
