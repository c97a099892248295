#pragma once
// The restaurant decorations owned and equipped (key "data_burger_decoration",
// change event "ON_BURGER_DECORATION_UPDATE") and the stat bonuses of the
// equipped items. It takes no price: the shop pays first.
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BurgerDecorationCachedData.h"
#include "burger/DataBurgerDecoration.h"
#include "engine/OrderedMap.h"

class IBurgerDecorationController {
 public:
  virtual ~IBurgerDecorationController() = default;
  virtual bool IsDecorationUnlocked(EDecorPosition position, int index) const = 0;
  virtual void UnlockDecoration(EDecorPosition position, int index) = 0;
  virtual int GetDecorationEquipped(EDecorPosition position) const = 0;
  virtual bool IsDecorationEquipped(EDecorPosition position, int index) const = 0;
  virtual void EquipDecoration(EDecorPosition position, int index) = 0;
  virtual void UnEquipDecoration(EDecorPosition position) = 0;
  virtual int GetTotalDecorationItemUnlocked() const = 0;
};

class BurgerDecorationController : public BaseLocalController<BurgerDecorationCachedData>,
                                   public IController<BurgerDecorationController>,
                                   public IBurgerDecorationController {
 public:
  std::vector<EDecorPosition> lstDecorPosition;  // positions with item lists, in the asset's order
  engine::OrderedMap<EStatsBonus, float> dicAllStatsBonus;

  std::string KeyData() const override { return "data_burger_decoration"; }
  std::string KeyEvent() const override { return "ON_BURGER_DECORATION_UPDATE"; }
  void OnInitSuccess() override;
  // Re-computes the bonus totals, then marks and announces the change.
  void OnValueChange() override;

  bool IsDecorationUnlocked(EDecorPosition position, int index) const override;
  // Records a bought item and equips it.
  void UnlockDecoration(EDecorPosition position, int index) override;
  // The equipped index, -1 for nothing.
  int GetDecorationEquipped(EDecorPosition position) const override;
  bool IsDecorationEquipped(EDecorPosition position, int index) const override;
  void EquipDecoration(EDecorPosition position, int index) override;
  void UnEquipDecoration(EDecorPosition position) override;
  int GetTotalDecorationItemUnlocked() const override;
  // The summed bonus of that kind of the equipped items, 0 when none.
  float GetStatsBonus(EStatsBonus type) const;

 private:
  void GetAllStatsBonus();
};
