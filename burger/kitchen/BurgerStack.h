#pragma once
// A burger being built and the take-away box it may stand in.
//  - BurgerBase (pooled): a stack of layers, bottom to top, in a sorting-grid
//    cell or in a box; each layer lands with a drop animation and joins the
//    baked mesh. A bottom bun only starts a burger; nothing goes on after a
//    top bun.
//  - BurgerEmptyBox (pooled): registers with the kitchen while it is out; an
//    empty box takes any burger and every ingredient that is not a sauce,
//    a filled one asks its burger.
#include <functional>
#include <vector>

#include "burger/BurgerOrder.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "core/pooling/PoolingObject.h"
#include "engine/VectorInt.h"

namespace Quelt::BurgerMode {

class BurgerCookingLayer;
class BurgerEmptyBox;
class BurgerIngredientLayer;
class BurgerTable;

class BurgerBase : public BurgerDragingObject, public IPoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Burger/BurgerBase";

  std::string poolingKey = "BurgerBase";
  engine::Ref<BurgerIngredientLayer> visualLayer;
  std::vector<BurgerIngredientObject> lstIngredient;  // bottom to top
  float layerOffset = 0.0f;
  engine::Vector2Int gridId{-1, -1};
  engine::Ref<BurgerEmptyBox> emptyBox;
  bool fading = false;

  void SetGrid(engine::Vector2Int gridId);
  void SetEmptyBox(BurgerEmptyBox* emptyBox);
  void ApplyIngredient(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState,
                       BurgerCookingLayer* cookingLayer);
  void ApplyBurger(BurgerBase* targetBurgerBase);
  bool CanPlaceIngredient(EBurgerIngredient ingredient) const;
  bool CanPlaceIngredient(const BurgerBase* targetBurgerBase) const;
  bool IsCompleteBurger() const;
  engine::Vector2 GetNextIngredientPosition() const;
  void FadeOut(std::function<void()> actionComplete);

  bool ValidInteraction() override;
  void OnEndTouch(engine::Vector2 pos) override;

  engine::GameObject* GetGameObject() override { return gameObject(); }
  void OnSpawn() override;
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 private:
  void PlayLanding(EBurgerIngredient ingredient, EBurgerIngredientState state, engine::Vector2 anchor);
  bool onGrid_ = false;
  bool spawned_ = false;
};

class BurgerEmptyBox : public BurgerDragingObject, public IPoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Burger/BurgerEmptyBox";

  std::string poolingKey = "BurgerEmptyBox";
  engine::Ref<BurgerBase> burgerBase;
  engine::Ref<BurgerTable> table;
  bool intray = false;
  bool fading = false;

  void SetTable(BurgerTable* table);
  bool CanPlaceBurger(const BurgerBase* burger) const;
  bool CanPlaceIngerdient(EBurgerIngredient ingredient) const;
  void AddIngredient(EBurgerIngredient ingredient, EBurgerIngredientState state);
  void AddBurgerBase(BurgerBase* targetBurgerBase);
  BurgerBase* GetBurgerBase() const { return burgerBase.Get(); }

  bool ValidInteraction() override { return BurgerDragingObject::ValidInteraction() && !fading; }

  engine::GameObject* GetGameObject() override { return gameObject(); }
  void OnSpawn() override;
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 private:
  void EnsureBurger();
  bool spawned_ = false;
};

}  // namespace Quelt::BurgerMode
