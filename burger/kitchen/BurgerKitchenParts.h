#pragma once
// The kitchen's tables and the serving side that the stations put things on:
//  - EBurgerTable, BurgerTable: a table page by kind, placed for the day's
//    layout (collapsed on day 1, expanded after); BurgerCookingScene: the
//    scroller that addresses its tables by kind and leaves the sorting table
//    out on day 1.
//  - BurgerTrashBin: a drop target; it only answers whether a point is on it.
//  - BurgerFinishTray: the tray that collects finished dishes, laid out by
//    count (one to five objects).
#include <string>
#include <vector>

#include "burger/kitchen/BurgerTouchBases.h"
#include "engine/OrderedMap.h"
#include "gameplay/CookingTable.h"
#include "gameplay/scroller/CookingScene.h"

namespace Quelt::BurgerMode {

class BurgerEmptyBox;
class BurgerFilledGlass;
class BurgerTrashBin;

enum class EBurgerTable : int { None = -1, Cooking = 0, Sorting = 1, Serving = 2 };

class BurgerTable : public CookingTable {
 public:
  EBurgerTable table = EBurgerTable::None;
  engine::Vector2 collapsedPos;
  engine::Vector2 fullExpandPos;
  engine::Vector2 emptyBoxPos;
  engine::Ref<BurgerEmptyBox> currentEmptyBox;
  engine::Ref<BurgerTrashBin> trashBin;

  // Shown or hidden, at its expanded place from day 2 on, else its collapsed one.
  void SetActive(bool active) override;
  BurgerEmptyBox* GetEmptyBox() const;
};

class BurgerCookingScene : public CookingScene {
 public:
  engine::OrderedMap<EBurgerTable, engine::Ref<BurgerTable>> dicBurgerTable;
  std::string cookingSprite = "hud/table_cook";
  std::string sortingSprite = "hud/table_sort";
  std::string servingSprite = "hud/table_serve";

  engine::Routine IEInit() override;
  void StartSceneDone() override;
  std::string GetButtonSprite(int id) override;

  void SnapToTable(EBurgerTable table, float timeMove);
  using CookingScene::SnapToTable;
  // The notice dot on an active table of that kind; other kinds are ignored.
  void SetNotiTable(EBurgerTable table);
  using CookingScene::SetNotiTable;
  BurgerTable* GetBurgerTable(EBurgerTable tableType) const;
  // The table's place among the active tables, -1 when it is not active.
  int ActiveIndex(EBurgerTable table) const;

 private:
  void BuildTables();
};

class BurgerTrashBin : public BurgerTouchObject {
 public:
  void OnTouchDown(engine::Vector2) override {}
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2) override {}
};

class BurgerFinishTray : public BurgerDragingObject {
 public:
  static constexpr int kMaxObject = 5;
  // Local slot positions for one to five objects (lstPos1 has one entry...).
  std::vector<engine::Vector2> lstPos1, lstPos2, lstPos3, lstPos4, lstPos5;

  bool CanAddObject() const { return Count() < kMaxObject; }
  int GetValidId() const { return Count(); }
  // Before an object is added: the slot's world point in the layout for one more object.
  engine::Vector2 GetWorldPos(int slotId) const;
  // After it was added: the slot's point in the layout for the current count.
  engine::Vector2 GetLocalPos(int slotId) const;
  int GetSortingOrderOffset(int slotId) const { return slotId * 100 + 3; }
  void AddObject(engine::Component* obj);
  void RemoveObject(engine::Component* obj);
  bool IsEmpty() const { return Count() == 0; }
  int Count() const;
  bool Contains(const engine::Component* obj) const;
  bool ValidInteraction() override { return BurgerDragingObject::ValidInteraction() && isActive; }
  // Back to where it started; with clearAll every object on it is given back to the pool.
  void ResetTray(bool clearAll);

 protected:
  virtual void OnObjectChange();
  const std::vector<engine::Vector2>& Layout(int count) const;

  std::vector<engine::Ref<engine::Component>> lstObject;  // in slot order
};

}  // namespace Quelt::BurgerMode
