#pragma once
// The kitchen's cell maps: the grill, the frier and the sorting grid keep a
// small rectangle of cells, each free or taken. Cells are made in x-major
// order ((0,0), (0,1), ... (1,0), ...), and every "first in map order" rule
// walks them so. (-1, -1) is "no cell". A grid makes its map once the burger
// kitchen exists; callers take a cell before they put an item in it and
// release it when the item leaves.
//
// BurgerSlotObject keeps the same bookkeeping over free-form slot points; the
// kitchen does not use it.
#include <vector>

#include "burger/kitchen/BurgerTouchBases.h"
#include "core/sorting/SortingOrderController.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/VectorInt.h"

namespace Quelt::BurgerMode {

class BurgerCookingLayer;

inline constexpr engine::Vector2Int kNoCell{-1, -1};

class BurgerGridObject : public engine::Component {
 public:
  // Authored.
  engine::Ref<SortingOrderController> visualChild;  // what grill items draw relative to
  engine::Vector2Int GridCount{3, 3};
  engine::Vector2 gridSpacing{1.5f, 1.5f};

  engine::OrderedMap<engine::Vector2Int, bool> dicValidPos;  // cell -> free

  virtual void GenDic();
  virtual void ReleaseGrid(engine::Vector2Int gridPos);
  void TakeGrid(engine::Vector2Int gridPos);

  // At least slotCount cells are free.
  bool EmptySlot(int slotCount) const;
  // At least one free cell; two when doublePos.
  bool ValidDrop(bool doublePos) const;
  // The first free cell in map order.
  engine::Vector2Int GetValidPos() const;
  // The free cell nearest to a world point (halves of the grid coordinate round to even).
  engine::Vector2Int GetValidPos(engine::Vector2 pos) const;
  // The free cell nearest to a cell, other than that cell.
  engine::Vector2Int GetNearestValidPos(engine::Vector2Int gridPos) const;
  // (0, 0) and logged for a cell that is not in the map.
  engine::Vector2 GetLocalPos(engine::Vector2Int gridPos) const;
  engine::Vector2 GetWorldPos(engine::Vector2Int gridPos) const;

  int FreeCount() const;
  bool Generated() const { return generated_; }

 protected:
  void Start() override;

 private:
  engine::Routine IEInit();
  bool generated_ = false;
};

class BurgerGrill : public BurgerGridObject {};
class BurgerSortingGrid : public BurgerGridObject {};

// One frier basket: its frying animation shows while an item fries in it.
class BurgerFrierAnim : public engine::Component {
 public:
  engine::Ref<SortingOrderController> sortingOrderController;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<BurgerCookingLayer> cookingLayer;

  void SetIngredient(BurgerCookingLayer* layer);
  void RemoveLayer();
  void PlayFryAnim();
  void PlayIdleAnim();
  bool Frying() const;
};

class BurgerFrier : public BurgerGridObject {
 public:
  engine::Ref<SortingOrderController> sortingOrderController;  // fried items and idle baskets draw relative to it
  std::vector<engine::Ref<BurgerFrierAnim>> lstFrierAnim;      // one per cell, in cell order
  engine::OrderedMap<engine::Vector2Int, engine::Ref<BurgerFrierAnim>> dicGridFrierAnim;

  void GenDic() override;
  void ReleaseGrid(engine::Vector2Int gridPos) override;
  BurgerFrierAnim* GetFrierAnim(engine::Vector2Int gridId) const;
};

class BurgerSlotObject : public BurgerTouchObject {
 public:
  std::vector<engine::Vector2> lstSlot;  // relative to the object
  float slotSize = 1.0f;
  engine::OrderedMap<int, bool> dicValidPos;

  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}

  virtual void GenDic();
  bool ValidDrop(engine::Vector2 pos);
  int GetValidSlot(engine::Vector2 pos) const;
  engine::Vector2 GetWorldPos(int slotId) const;
  void TakeSlot(int slotId);
  void ReleaseSlot(int slotId);

 protected:
  void Start() override;
};

}  // namespace Quelt::BurgerMode
