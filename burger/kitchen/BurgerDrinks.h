#pragma once
// Drinks: the player drags an empty glass from the stack onto a soda machine,
// which charges the drink's costPerApply and fills it over the drink's
// cooking time (the filling animation is sped up to fit, and a booster change
// re-times a running fill at once); the full glass is dragged from the
// machine onto the finishing tray, where it is one dish, and may be thrown
// into a bin from there. A second glass on a filling machine restarts the
// fill and is charged again.
#include <string>

#include "burger/DataBurgerIngredient.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "core/pooling/PoolingObject.h"
#include "engine/Events.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"

namespace Quelt::BurgerMode {

class BurgerSodaMachine : public BurgerTouchObject {
 public:
  EBurgerIngredient drinkType = EBurgerIngredient::Coca;
  EBurgerIngredientState drinkState = EBurgerIngredientState::Raw;
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string emptyAnim = "empty";
  std::string fillingAnim = "filling";
  std::string filledAnim = "filled";
  float fillingAnimBaseTime = 5.0f;  // the filling animation's length at speed 1
  bool filling = false;

  bool Filling() const { return filling; }
  void SetFilling();
  void SetFilled();
  void SetEmpty();
  void ClearDrink();
  // fillingAnimBaseTime / the drink's cooking time.
  float GetTimeScale() const;
  void OnAnimDone(engine::TrackEntry& entry);
  void OnBurgerUpdate();
  void OnBoosterUpdate();

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}

 protected:
  void OnDestroy() override;

 private:
  engine::EventSubscription boosterListener_, ingredientListener_;
  int completeListener_ = 0;
};

// The stack of empty glasses (shown once Coca is unlocked for good).
class BurgerEmptyGlassDrag : public BurgerDragingObject {
 public:
  engine::Ref<engine::GameObject> glassStack;
  engine::Ref<engine::GameObject> sodaMachineBase;
  engine::Ref<engine::SpriteRenderer> mainRenderer;  // the dragged glass; transparent while idle

  void OnBurgerUpdate();

  engine::Routine IEInit() override;
  void OnTouchDown(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  void StartDrag() override;
  void EndDrag() override;

 protected:
  void OnDestroy() override;

 private:
  engine::EventSubscription ingredientListener_;
};

// The full glass standing in its machine.
class BurgerFilledGlassDrag : public BurgerDragingObject {
 public:
  engine::Ref<engine::SpriteRenderer> mainRenderer;
  engine::Ref<BurgerSodaMachine> sodaMachine;
  bool spawned = false;

  engine::Routine IEInit() override;
  void OnEndTouch(engine::Vector2 pos) override;
  bool ValidTouch(engine::Vector2 pos) override;
  void ReturnToStartPos(std::function<void()> actionComplete) override;
  void StartDrag() override;
};

// A glass on the finishing tray (pooled). Dragged off and not binned, it
// returns to its slot.
class BurgerFilledGlass : public BurgerDragingObject, public IPoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Burger/BurgerFilledGlass";

  std::string poolingKey = "BurgerFilledGlass";
  engine::Ref<engine::SpriteRenderer> mainRenderer;
  EBurgerIngredient drinkType = EBurgerIngredient::None;
  engine::Ref<engine::GameObject> perfectEffect;
  int slotId = 0;

  // The slot argument is not read: the tray assigns the slot.
  void SetSlot(int slotId, EBurgerIngredient drinkType);
  void OnUpdateSlot(int slotId);
  void DoAnimAppear();
  void PlayPerfectEffect();
  void FadeOut();

  void OnEndTouch(engine::Vector2 pos) override;

  engine::GameObject* GetGameObject() override { return gameObject(); }
  void OnSpawn() override;
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 private:
  bool spawned_ = false;
};

}  // namespace Quelt::BurgerMode
