#pragma once
// One ingredient on the grill or in the frier, from the drop until it leaves:
// it lands (a short drop animation), waits while the first tutorial step is
// open, cooks from raw to cooked over the ingredient's cooking time, may burn
// when burning is on, is turned over once when it is a grill item (each side
// cooks for the whole time), and shows its progress on a round clock. The
// player drags it onto a burger, into a box or onto the sorting grid (where it
// starts a burger), or into a bin. Progress pauses while it is held, while it
// is inactive (landing, flip) and while the order timer does not run.
//
// While it waits for the tutorial it can only be thrown into a bin, so a full
// grill can always be freed.
#include <string>

#include "burger/DataBurgerIngredient.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "core/pooling/PoolingObject.h"
#include "engine/Events.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "engine/VectorInt.h"

namespace Quelt::BurgerMode {

class BurgerBase;
class BurgerIngredientLayer;

class BurgerCookingClock : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> fillBack, fillTop, tick, fire;
  std::string fillUncooked = "burger/clock/fill_uncooked";
  std::string fillCooked = "burger/clock/fill_cooked";
  std::string fillBurnt = "burger/clock/fill_burnt";
  engine::Ref<engine::GameObject> speedUpObject;
  float fill = 0.0f;

  // 0..1 raw, 1..2 towards burnt; the ring draws the stage's part.
  void SetFill(float value);
  // The value the ring draws ("_Fill").
  float DrawnFill() const;
};

class BurgerCookingLayer : public BurgerDragingObject, public IPoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Burger/BurgerCookingLayer";

  std::string poolingKey = "BurgerCookingLayer";
  float cookingPercent = 0.0f;
  engine::Ref<BurgerCookingClock> clock;
  engine::Ref<BurgerIngredientLayer> mainLayer, subLayer;
  engine::Vector2Int gridId{-1, -1};
  BurgerIngredientConfig config;
  bool cooking = false;
  bool despawning = false;
  bool needActiveClock = false;
  engine::Ref<SortingOrderOverride> _targetFollow;
  engine::Ref<engine::GameObject> smokeEffect;
  bool playedSpeedUp = false;
  bool fliped = false;  // still to be turned over
  EBurgerCookingType cookingType = EBurgerCookingType::All;
  engine::Ref<engine::GameObject> visual;
  float timeFlip = 0.5f;
  float highFlip = 1.0f;

  EBurgerIngredient Ingredient() const { return ingredient; }
  EBurgerIngredientState IngredientState() const { return ingredientState; }
  bool CheckActionFlip() const { return ingredientState == EBurgerIngredientState::Cooked && fliped; }

  void SetIngredient(engine::Vector2Int gridId, EBurgerIngredient ingredient);
  void StartCooking();
  void SetBurgerBase(BurgerBase* burgerBase, std::function<void()> actionMoveComplete);
  void PlaySpeedUp();
  void Flip();
  void ActiveClock(bool active);

  engine::Routine IEInit() override;
  void OnEndTouch(engine::Vector2 pos) override;
  bool ValidTouch(engine::Vector2 pos) override;
  void ResetToStart() override;
  void StartDrag() override;
  void EndDrag() override;

  engine::GameObject* GetGameObject() override { return gameObject(); }
  void OnSpawn() override;
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 protected:
  bool needFlip() const { return cookingType == EBurgerCookingType::Grill; }
  void Update() override;
  void OnDestroy() override;

 private:
  void SetVisual();
  engine::Routine IECookingWait();
  void OnCookDone();
  void OnBurned();
  void FollowStation();
  engine::Vector2 WorldPos() const;

  EBurgerIngredient ingredient = EBurgerIngredient::None;
  EBurgerIngredientState ingredientState = EBurgerIngredientState::Raw;
  bool landed_ = false;
  bool spawned_ = false;
  engine::EventSubscription settingListener_;
};

}  // namespace Quelt::BurgerMode
