#pragma once
// The scene "Burger Scene": the camera and the kitchen's managers, the
// customer counter dressed with the player's decorations, the kitchen of
// three tables with every station, the tutorial's hand and circle, the
// heads-up display, the popup layer and the kitchen manager. The scene flow
// starts the kitchen (the kitchen start-up the burger layer registers).
#include <vector>

#include "burger/BurgerEnums.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Runtime;
class Scene;
}  // namespace engine

namespace Quelt::BurgerMode {

class BurgerCookingScene;
class BurgerOrderScene;
class GameplayBurger;

// The display's coin pill: the kitchen's running coin counter.
class BurgerKitchenCoins : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> label;

 protected:
  void Start() override;

 private:
  void Refresh();
  engine::EventSubscription coinListener_;
  engine::EventSubscription stateListener_;
};

// The ingredient spots of the day-1 row, and of the later rows: every
// ordinary ingredient with a source that the player may use (or a premium
// form of it), in ingredient order.
std::vector<EBurgerIngredient> DayOneIngredientRow();
std::vector<EBurgerIngredient> AvailableIngredientRows();

// Builds the scene's content into the current runtime (the scene's builder).
void BuildBurgerScene(engine::Scene& scene);
// Registers "Burger Scene" (replacing the application frame's shell).
void RegisterBurgerScene(engine::Runtime& rt);

}  // namespace Quelt::BurgerMode
