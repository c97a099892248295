#pragma once
// The ingredient bins and the topping pieces. A tap on an unlocked bin picks
// its ingredient up (selects it) while the base is Rolled; with sauce or
// cheese selected, touches paint that layer; with a topping selected, each
// tap on the pizza drops one piece, one application. A guide ring shows
// where to place pieces during the first pizzas; with the auto-topping
// booster, selecting an ingredient not yet on the pizza places it by itself
// along the stored patterns.
#include <string>
#include <vector>

#include "core/pooling/PoolingObject.h"
#include "core/sorting/SpriteFade.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "pizza/PizzaOrder.h"
#include "pizza/PizzaTouch.h"

namespace Quelt::PizzaMode {

enum class EIngredientBoxAnimState : int { EmptyIdle = 0, UnlockedIdle = 1, Pickup = 2, PickingIdle = 3, Drop = 4 };

// The pattern an auto-placed topping uses: the distinct toppings already on
// the pizza (halved on a half-and-half order) modulo the number of patterns
// (0 without patterns).
int ToppingPatternIndex(int toppingCount, bool halfHalf, int patternCount);

// A piece's random look, drawn in this order: the turn (whole degrees 0 to
// 359), the squash (0.15 to 0.3) and the drop height (0.6 to 1.0 units).
struct ToppingLook {
  int rotation = 0;
  float squash = 0;
  float height = 0;
};
ToppingLook DrawToppingLook();

class IngredientBox : public PizzaTouchObject {
 public:
  EPizzaIngredient ingredientType = EPizzaIngredient::TomatoSauce;
  EIngredientBoxAnimState animState = EIngredientBoxAnimState::EmptyIdle;
  engine::Ref<engine::SkeletonAnimation> animator;
  std::string animPickup = "pickup", animDrop = "drop", animEmpty = "empty", animIdle = "idle";
  bool unlocked = false;

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
  void CheckInteractionEmotion(engine::Vector2 pos) override;
  bool NeedFocusTut() override;
  virtual void OnSelected();
  virtual void OnUnSelected();

  void OnBoosterUpdate();
  bool Selecting() const;
  void OnPizzaUpdate();
  void CheckStateIdle();
  void SetAnimState(EIngredientBoxAnimState state);

 protected:
  void OnDestroy() override;

 private:
  int doughListener_ = 0;
  int boosterListener_ = 0;
};

class PizzaToping : public PoolingObject {
 public:
  engine::Ref<SpriteFade> spriteFade;
  EPizzaIngredient ingredientType = EPizzaIngredient::Pepperoni;
  std::vector<std::string> onPizzaVisuals;

  // Counts one application on the pizza and drops the piece in place.
  void InitToping(EPizzaIngredient ingredient, PizzaStatus& status);
  void SwapToBaked(int bakeCount, float timeFade);
};

class ToppingSupport : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  std::vector<engine::Vector2> lstLayerPos;  // auto-painting points around the centre

  void AddLayerPos(float startAngle, int count, float distance);
  void SetShown(bool shown);
  bool Shown() const;
};

}  // namespace Quelt::PizzaMode
