#pragma once
// The burger ingredient unlocks and ad trials (key "burger_ingredient_data",
// change event "ON_BURGER_INGREDIENT_UPDATE"): which ingredients the kitchen
// may use, the shop's "can buy now" badges, and the pacing of the premium
// promotion. It takes no price: the shop pays first.
//
// Every wallet change re-computes the badges and emits the change event; the
// record itself is written only when its content changed.
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "burger/BurgerIngredientCachedData.h"
#include "burger/DataBurgerIngredient.h"
#include "engine/Events.h"
#include "engine/OrderedMap.h"

class IBurgerIngredientController {
 public:
  virtual ~IBurgerIngredientController() = default;
};

class BurgerIngredientController : public BaseLocalController<BurgerIngredientCachedData>,
                                   public IController<BurgerIngredientController>,
                                   public IBurgerIngredientController {
 public:
  bool notiIngredient = false;
  engine::OrderedMap<EBurgerIngredientType, bool> dicNotiByType;
  engine::OrderedMap<EBurgerCookingType, bool> dicNotiByCookingType;

  std::string KeyData() const override { return "burger_ingredient_data"; }
  std::string KeyEvent() const override { return "ON_BURGER_INGREDIENT_UPDATE"; }
  // Listens to the wallet and computes the badges once.
  void OnInitSuccess() override;
  void SaveData() override;

  // Bought or granted; a trial does not count.
  bool IsIngredientUnlocked(EBurgerIngredient ingredient) const;
  // May be used in the kitchen now: an ingredient with an improved form while
  // that form is not usable and it is unlocked; any other when unlocked or on
  // a running trial.
  bool IngredientAvailable(EBurgerIngredient ingredient) const;
  // Every configured ingredient that is available, in the asset's order.
  std::vector<EBurgerIngredient> GetListAvailableIngredient() const;
  std::vector<EBurgerIngredient> GetListIngredientUnlocked() const { return cachedData.lstIngredient; }
  int GetTotalUnlockedIngredient() const { return static_cast<int>(cachedData.lstIngredient.size()); }

  // Unlocks for good (counted for the quests even when it was unlocked).
  void UnlockIngredient(EBurgerIngredient ingredient);
  // Starts or overwrites a trial lasting "ads_ingredient_count" more completed days.
  void AdsUnlockIngredient(EBurgerIngredient ingredient);

  // A premium promotion may be offered before the first order of a run.
  bool ShowAdsPromoteIngredient() const;
  void OnSkipPromote();
  // The trial that ended with the day just completed, to offer for extension; None when nothing.
  EBurgerIngredient CheckHomePromoteAdsIngredient() const;

  void CheckNoti();
  bool NotiIngredient() const { return notiIngredient; }
  bool NotiByType(EBurgerIngredientType type) const;
  bool NotiByCookingType(EBurgerCookingType type) const;

 private:
  static int DayCompleted();
  bool Available(EBurgerIngredient ingredient, size_t depth) const;

  engine::EventSubscription walletChange_;
  std::string savedText_;
};
