#pragma once
// The achievements (key "achievement", change event
// "EVENT_ON_ACHIEVEMENT_CHANGE"): one counter per counted action and per
// ingredient (by name, as the kitchen registers its ingredients), fed by every progress report of the game, and a ladder
// of tiers per counter whose reached tiers are claimed once each, in order.
// Every action report also reaches the daily quests. `DayCompleted`,
// `SessionLogin` and `TotalTimePlay` are read game-wide as the player's
// level - 1, the number of game starts and the play time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/quests/AchievementCachedData.h"
#include "app/quests/DataAchievement.h"
#include "app/quests/QuestConfig.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"

class IAchievementController {
 public:
  virtual ~IAchievementController() = default;
  virtual int GetProgress(EQuestAction action) const = 0;
  virtual void UpdateProgress(EQuestAction questAction, int val, bool replace) = 0;
  virtual int GetProgress(const std::string& ingredient) const = 0;
  virtual void UpdateProgress(const std::string& ingredient, int val, bool replace) = 0;
  virtual void ClaimAchievementReward(const QuestItem& questItem) = 0;
  virtual const std::vector<QuestItem>& GetListQuest(EAchievementType type) const = 0;
  virtual bool GetNoti(EAchievementType type) const = 0;
  virtual bool GetNoti() const = 0;
};

// The number of orders in the first `completedDays` days of play; the burger
// day plans provide it.
class IDayOrderCount {
 public:
  virtual ~IDayOrderCount() = default;
  virtual int GetOrderId(int completedDays) const = 0;
};

class AchievementController : public BaseLocalController<AchievementCachedData>,
                              public IController<AchievementController>,
                              public IAchievementController {
 public:
  // The tier shown for each ladder, per tab (Story and Event stay empty).
  std::map<EAchievementType, std::vector<QuestItem>> dicQuestItems;
  // Per tab: some item can be claimed.
  std::map<EAchievementType, bool> dicNoti;

  std::string KeyData() const override { return "achievement"; }
  std::string KeyEvent() const override { return "EVENT_ON_ACHIEVEMENT_CHANGE"; }

  int GetProgress(EQuestAction action) const override;
  // Adds `val` to the counter (or stores it when `replace`), passes the same
  // report to the daily quests, refreshes the shown tier and reports it to analytics.
  void UpdateProgress(EQuestAction questAction, int val, bool replace) override;
  // By the ingredient's member name; a name the kitchen did not register is
  // logged and counts nothing.
  int GetProgress(const std::string& ingredient) const override;
  void UpdateProgress(const std::string& ingredient, int val, bool replace) override;
  // Grants the item's tier when it is the ladder's shown tier and can be
  // claimed now; anything else (a claimed, unreached or stale tier) grants nothing.
  void ClaimAchievementReward(const QuestItem& questItem) override;
  const std::vector<QuestItem>& GetListQuest(EAchievementType type) const override;
  bool GetNoti(EAchievementType type) const override;
  bool GetNoti() const override;

  int GetRewardedId(EQuestAction action) const;
  void SetRewardedId(EQuestAction action, int rewardId);
  int GetRewardedId(const std::string& ingredient) const;
  void SetRewardedId(const std::string& ingredient, int rewardId);
  // Rebuilds both ladder tabs from the record.
  void GetListQuest();
  void CheckNoti();
  // The number of orders of all completed days (callers add 1 for the next order).
  int GetOrderId() const;

  // The state of tier `tier` of a ladder whose last claimed tier is `lastClaimed`.
  static ERewardState TierState(int lastClaimed, const QuestConfig& tier, int64_t counter);

  static void SetDayOrderCount(std::shared_ptr<IDayOrderCount> source);

  void OnInitSuccess() override;
  void OnFirstTick() override;
  void OnNextDay() override;

 private:
  const DataAchievement& Data() const;
  void ReportProgress(EQuestAction questAction, int val, bool replace, bool newDayLogin);
  static int32_t NewCounter(int32_t old, int val, bool replace);
};
