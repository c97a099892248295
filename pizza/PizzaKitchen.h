#pragma once
// The pizza kitchen's stations as scene objects, laid out on two tables of
// the kitchen view (10 world units apart):
//  - the dough table: the oven's conveyor across the upper part, six dough
//    balls on a shelf with the fast-bake button at its end, the rolling
//    table with the dough spot and the pizza's board (peel), the rolling
//    pin, and the row of nine ingredient bins;
//  - the cutting table: the cutting board with the wheel above, the box spot
//    and the rack of folded boxes below (the pizza is carried there, and the
//    view follows it).
// BuildPizzaStations builds them under the kitchen view (built inactive by
// the caller) and points the kitchen manager at them. The pooled pieces
// (toppings, cut lines, conveyor slats) are templates RegisterPizzaTemplates
// adds to the runtime.
namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace Quelt {
class TutorialFocusMask;
}

namespace Quelt::PizzaMode {

class GameplayPizza;
class PizzaScene;

inline constexpr const char* kToppingTemplate = "Pizza/PizzaToping";
inline constexpr const char* kCutLineTemplate = "Pizza/CutLine";
inline constexpr const char* kRailBarTemplate = "Pizza/BackerRailBar";

void RegisterPizzaTemplates(engine::Runtime& rt);

// The stations' layout, in the kitchen view's space.
struct PizzaKitchenLayout {
  static constexpr float kTableSpacing = 10.0f;
  static constexpr float kDoughX = 0.0f, kDoughY = -1.2f;  // the dough spot and the pizza's board
  static constexpr float kOvenX = 0.0f, kOvenY = 5.2f;     // the conveyor's centre
  static constexpr float kBallsY = 2.25f;
  static constexpr float kBinsY = -5.0f;  // above the bottom banner
  static constexpr float kCutBoardX = 10.0f, kCutBoardY = 4.7f;
  static constexpr float kBoxX = 10.0f, kBoxY = -2.4f;
  static constexpr float kRackX = 10.0f, kRackY = -5.3f;  // above the bottom banner
};

// Builds every station under `scene`'s object and wires `kitchen` to them.
void BuildPizzaStations(PizzaScene* scene, GameplayPizza* kitchen);

// The kitchen view: "Pizza Scene View" with its back wall, the kitchen
// manager "Gameplay Pizza" with its stations, the tutorial's focus mask
// (hidden) and the customer's emoji. Both objects stay inactive: the caller
// links them and switches them on.
struct PizzaSceneView {
  engine::GameObject* sceneGo = nullptr;
  PizzaScene* scene = nullptr;
  engine::GameObject* kitchenGo = nullptr;
  GameplayPizza* kitchen = nullptr;
  TutorialFocusMask* focus = nullptr;
};
PizzaSceneView BuildPizzaSceneView();

}  // namespace Quelt::PizzaMode
