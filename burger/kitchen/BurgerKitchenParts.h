#pragma once
// The kitchen's tables and its scroller:
//  - EBurgerTable, BurgerTable: a table page by kind, placed for the day's
//    layout (collapsed on day 1, expanded after), keeping an empty take-away
//    box ready at its box spot; BurgerCookingTable (the day's ingredient rows,
//    a box only on day 1), BurgerSortingTable, BurgerDeleveryTable (no box).
//  - BurgerCookingScene: the scroller that addresses its tables by kind,
//    leaves the sorting table out on day 1 and drives the table tutorial
//    steps and the serving table's glass hint.
//  - BurgerButtonToogleCooking: an animated button object of the kitchen.
// The serving side (tray, bell, delivery zone, bins, counter) is BurgerServing.h.
#include <string>
#include <vector>

#include "burger/kitchen/BurgerServing.h"
#include "burger/kitchen/BurgerTouchBases.h"
#include "engine/OrderedMap.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/CookingTable.h"
#include "gameplay/scroller/CookingScene.h"

namespace Quelt::BurgerMode {

class BurgerEmptyBox;
class BurgerEmptyGlassDrag;
class BurgerSodaMachine;

enum class EBurgerTable : int { None = -1, Cooking = 0, Sorting = 1, Serving = 2 };

class BurgerTable : public CookingTable {
 public:
  EBurgerTable table = EBurgerTable::None;
  engine::Vector2 collapsedPos;
  engine::Vector2 fullExpandPos;
  engine::Vector2 emptyBoxPos;
  engine::Ref<BurgerEmptyBox> currentEmptyBox;
  engine::Ref<BurgerTrashBin> trashBin;

  // Shown or hidden, at its expanded place from day 2 on, else its collapsed
  // one; an active table that never had a box gets one.
  void SetActive(bool active) override;
  // A box from the kitchen's box template at the box spot.
  virtual void SpawnEmptyBox();
  BurgerEmptyBox* GetEmptyBox() const;
};

class BurgerCookingTable : public BurgerTable {
 public:
  engine::Ref<engine::GameObject> smallTrack;  // the rows of the collapsed layout
  engine::Ref<engine::GameObject> fullTrack;   // the rows of the expanded layout

  void SetActive(bool active) override;
  // Only on the first day (collapsed layout) does the cooking table keep a box.
  void SpawnEmptyBox() override;
};

class BurgerSortingTable : public BurgerTable {};

class BurgerDeleveryTable : public BurgerTable {
 public:
  std::vector<engine::Ref<BurgerSodaMachine>> sodaMachine;
  engine::Ref<BurgerEmptyGlassDrag> glassStack;

  // The serving table keeps no empty box.
  void SpawnEmptyBox() override {}
  void ActiveSodaMachine() {}
};

class BurgerCookingScene : public CookingScene {
 public:
  engine::OrderedMap<EBurgerTable, engine::Ref<BurgerTable>> dicBurgerTable;
  std::string cookingSprite = "hud/table_cook";
  std::string sortingSprite = "hud/table_sort";
  std::string servingSprite = "hud/table_serve";

  engine::Routine IEInit() override;
  void StartSceneDone() override;
  // The slide out; the table buttons go with the kitchen.
  void EndScene() override;
  // The neighbouring table, then the NextScene and GlassToFill steps.
  void NextTable() override;
  // The neighbouring table, then the BackToCookingScene step.
  void PreviousTable() override;
  std::string GetButtonSprite(int id) override;

  void SnapToTable(EBurgerTable table, float timeMove);
  using CookingScene::SnapToTable;
  // The notice dot on an active table of that kind; other kinds are ignored.
  void SetNotiTable(EBurgerTable table);
  using CookingScene::SetNotiTable;
  BurgerTable* GetBurgerTable(EBurgerTable tableType) const;
  // The table's place among the active tables, -1 when it is not active.
  int ActiveIndex(EBurgerTable table) const;

 protected:
  // At the serving table with a full glass waiting: the hand drags it to the tray.
  void AfterSnapToTable(int id) override;

 private:
  void BuildTables();
};

class BurgerButtonToogleCooking : public BurgerTouchObject {
 public:
  engine::Ref<engine::SpriteRenderer> mainRenderer;
  std::string onSprite, offSprite;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  std::string animOnIdle = "on_idle", animOffIdle = "off_idle", animOn = "on", animOff = "off";

  // Starts, waits 0.1 s, takes no more touches and plays the on animation.
  engine::Routine IEInit() override;
  void PlayAnimOn();
  void PlayAnimOff();
  void OnTouchDown(engine::Vector2 pos) override;
  void OnDrag(engine::Vector2) override {}
  void OnEndTouch(engine::Vector2 pos) override;
};

}  // namespace Quelt::BurgerMode
