#pragma once
// A burger being built and the take-away box it may stand in.
//  - BurgerBase (pooled): a stack of layers, bottom to top, in a sorting-grid
//    cell or in a box; each layer lands with a drop animation and joins the
//    baked mesh, one renderer with one shadow. A bottom bun only starts a
//    burger; nothing goes on after a top bun. Its layer list is shared with
//    the dish the tray hands over.
//  - BurgerEmptyBox (pooled): waits on a table; an empty box takes any
//    burger and every ingredient that is not a sauce, a filled one asks its
//    burger. A filled box tapped or dropped anywhere but a bin goes onto the
//    tray; dropped on a bin it is thrown away; the table it left gets a new
//    box 0.5 s later.
#include <functional>
#include <memory>
#include <vector>

#include "burger/BurgerOrder.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "core/pooling/PoolingObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/VectorInt.h"

class MeshShadow;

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
  // Bottom to top; a new list at every spawn, shared with the tray's dish.
  std::shared_ptr<BurgerLayers> lstIngredient = std::make_shared<BurgerLayers>();
  float layerOffset = 0.0f;
  engine::Vector2Int gridId{-1, -1};
  engine::Ref<BurgerEmptyBox> emptyBox;
  engine::Ref<MeshShadow> meshShadow;
  bool fading = false;

  void SetGrid(engine::Vector2Int gridId);
  void SetEmptyBox(BurgerEmptyBox* emptyBox);
  void ApplyIngredient(EBurgerIngredient ingredient, EBurgerIngredientState ingredientState,
                       BurgerCookingLayer* cookingLayer);
  void ApplyBurger(BurgerBase* targetBurgerBase);
  bool CanPlaceIngredient(EBurgerIngredient ingredient) const;
  bool CanPlaceIngredient(const BurgerBase* targetBurgerBase) const;
  bool IsCompleteBurger() const;
  int LayerCount() const { return static_cast<int>(lstIngredient->size()); }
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
  void CheckTutBeefOnBun();
  void CheckTutAddCheese(EBurgerIngredient added);
  void CheckTutTopBun(EBurgerIngredient added);
  bool onGrid_ = false;
  bool spawned_ = false;
};

class BurgerEmptyBox : public BurgerDragingObject, public IPoolingObject {
 public:
  static constexpr const char* kTemplatePath = "Prefabs/Burger/BurgerEmptyBox";
  static constexpr int kFrontOffset = 10;

  std::string poolingKey = "BurgerEmptyBox";
  engine::Ref<engine::GameObject> boxVisual;
  engine::Ref<SortingOrderController> frontBox;  // covers the burger: offset 10 + its layers
  engine::Ref<engine::SpriteRenderer> frontBoxRenderer, backBoxRenderer, mainRenderer;
  engine::Ref<BurgerTable> table;
  bool intray = false;
  bool fading = false;
  engine::Ref<BurgerBase> burgerBase;
  engine::Ref<engine::GameObject> perfectFx;
  engine::Vector2 zoneTopRight{1.0f, 1.0f};  // the template's zone corner, restored at despawn

  void SetTable(BurgerTable* table);
  bool CanPlaceBurger(const BurgerBase* burger) const;
  bool CanPlaceIngerdient(EBurgerIngredient ingredient) const;
  void AddIngredient(EBurgerIngredient ingredient, EBurgerIngredientState state);
  void AddBurgerBase(BurgerBase* targetBurgerBase);
  BurgerBase* GetBurgerBase() const { return burgerBase.Get(); }
  // Onto the tray in that slot (the table it left gets a new box).
  void SetSlot(int slotId);
  // Its place on the tray: drawing order and the spot it returns to.
  void OnUpdateSlot(int slotId);
  // The table it waited on spawns a fresh box 0.5 s later; the box forgets it.
  void RespawnOnTable();
  // Thrown away: the burger and the pictures fade, then the box despawns.
  void FadeOut();
  void PlayPerfectFx();
  // The front face covers the burger's layers.
  void UpdateFront();

  void OnDrag(engine::Vector2 pos) override;
  void OnEndTouch(engine::Vector2 pos) override;
  void ReturnToStartPos(std::function<void()> actionComplete) override;
  void StartDrag() override;
  bool ValidInteraction() override { return BurgerDragingObject::ValidInteraction() && !fading; }

  engine::GameObject* GetGameObject() override { return gameObject(); }
  void OnSpawn() override;
  void Despawn() override;
  std::string GetPoolingKey() override { return poolingKey; }

 private:
  void EnsureBurger();
  void FollowTray();
  int slot_ = 0;
  bool spawned_ = false;
};

}  // namespace Quelt::BurgerMode
