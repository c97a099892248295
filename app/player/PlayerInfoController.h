#pragma once
// What the game knows of the player outside the wallet, saved under
// "player_info": how often each day and order was started, the win streak,
// the rating prompt and free-ingredient offer flags, the chosen language and
// the first-time actions already reported to analytics.
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "core/CoreEnums.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

// First-time actions, stored and reported by name.
enum class EFirstAction : int {
  firstOrderStart = 0,
  firstBunCook = 1,
  firstBeefCook = 2,
  firstBunOnSorting = 3,
  firstBeefOnBurger = 4,
  firstCheeseOnBurger = 5,
  firstBurgerInBox = 6,
  firstOrderDeleveried = 7,
  secondOrderStart = 8,
  firstGreenOnBurger = 9,
  secondOrderDeleveried = 10,
  firstSauceOnBurger = 11,
  firtDayComplete = 12,
  secondDayStart = 13,
  firstFrenchFriesCook = 14,
  firstFrenchFriesInBox = 15,
  secondDayComplete = 16,
  firstDrinkInTray = 17,
  firstShopVisited = 18,
  firstIngredientUnlock = 19,
  firstUpgradePurchased = 20,
  firstDecorPurchased = 21,
  firstQuestCompleted = 22,
  firstAchievementCompleted = 23,
};

struct PlayerInfoCachedData : IControllerCachedData {
  // Member name of the chosen language; empty in a new record.
  std::string languageCode;
  // Day number -> times that day was started.
  engine::OrderedMap<int, int> dicLevelTry;
  // Order counter -> times that order was started.
  engine::OrderedMap<int, int> dicOrderTry;
  // EFirstAction names already reported, in the order reached.
  std::vector<std::string> lstFirstAction;
  bool showRating = false;
  // Days completed since the last replay of a day.
  int winStreak = 0;
  bool freeIngredientPromote = false;

  // Takes the device language when none is chosen, then reads languageCode
  // (a name that is no member gives English) and writes it back as the
  // member name. The localization's current language is not changed here.
  void InitFirstTime() override;
  void OnNewData() override {}

  ELanguage language() const { return _language; }

  JSON_RECORD_DECL(PlayerInfoCachedData)

 private:
  friend class PlayerInfoController;
  // Not saved: rebuilt from languageCode at every load.
  ELanguage _language = ELanguage::English;
};

class IPlayerInfoController {
 public:
  virtual ~IPlayerInfoController() = default;
  virtual int GetLevelTry(int level) const = 0;
  virtual void SetPlayLevel(int level) = 0;
  virtual int GetOrderTry(int orderId) const = 0;
  virtual void SetPlayOrder(int orderId) = 0;
  virtual void OnCompleteDay() = 0;
  virtual int GetWinStreak() const = 0;
  virtual void SetFirstAction(EFirstAction action) = 0;
};

class PlayerInfoController : public BaseLocalController<PlayerInfoCachedData>,
                             public IController<PlayerInfoController>,
                             public IPlayerInfoController {
 public:
  std::string KeyData() const override { return "player_info"; }
  std::string KeyEvent() const override { return "EVENT_ON_PLAYER_INFO_CHANGE"; }

  // 0 when never started.
  int GetLevelTry(int level) const override;
  // Counts a start of the day; starting a day again breaks the win streak.
  void SetPlayLevel(int level) override;
  int GetOrderTry(int orderId) const override;
  void SetPlayOrder(int orderId) override;
  void OnCompleteDay() override;
  int GetWinStreak() const override { return cachedData.winStreak; }
  bool ShowRating() const { return cachedData.showRating; }
  void SetShowRating();
  // True while the free premium-ingredient offer has not been taken.
  bool IsFreeIngredientPromote() const { return !cachedData.freeIngredientPromote; }
  void OnFreeIngredientPromote();
  // The day after the completed ones has never been started.
  bool IsNewDay() const;
  ELanguage GetLanguage() const { return cachedData._language; }
  // Switches the localization; the choice is kept only when that succeeds,
  // the change event comes either way.
  void SetLanguage(ELanguage code);
  // Records and reports ("first_action") an action once; written at once,
  // without a change event.
  void SetFirstAction(EFirstAction action) override;
};
