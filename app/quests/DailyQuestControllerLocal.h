#pragma once
// The daily quests (key "daily_quest", change event
// "EVENT_ON_DAILY_QUEST_CHANGE"): ten action quests drawn at each new day,
// counted from zero that day and claimed once each. Their counters are fed
// only by the achievements' progress reports.
//
// The achievements count the day's login in their new-day handler, which runs
// before this controller's redraw; that login is held here and counted on the
// new day's quests, so a daily Login quest completes for a player who plays
// that day.
#include <memory>
#include <string>
#include <vector>

#include "app/quests/DailyQuestCachedData.h"
#include "app/quests/DataDailyQuest.h"
#include "app/quests/QuestConfig.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"

// Where a quest's go button sends the player: the screens of the higher
// layers, which the meta game registers (nothing opens by default).
class IQuestNavigation {
 public:
  virtual ~IQuestNavigation() = default;
  // The shop book on its menu page.
  virtual void ShowShopMenu() = 0;
  // The lucky wheel, without an automatic spin.
  virtual void ShowLuckyWheel() = 0;
  virtual void ShowShopDecoration() = 0;
};

class IDailyQuestController {
 public:
  virtual ~IDailyQuestController() = default;
  virtual void UpdateQuestProgress(EQuestAction questType, int val, bool replace) = 0;
  virtual const std::vector<QuestItem>& GetQuestItems() const = 0;
  virtual void ClaimQuestReward(const QuestItem& questItem) = 0;
  // The go button of a quest of that action.
  virtual void OnGoQuest(EQuestAction questType) = 0;
  virtual bool NotiQuest() const = 0;
};

class DailyQuestControllerLocal : public BaseLocalController<DailyQuestCachedData>,
                                  public IController<DailyQuestControllerLocal>,
                                  public IDailyQuestController {
 public:
  static constexpr int kQuestsPerDay = 10;

  // Today's quests, in the order of lstQuestToday.
  std::vector<QuestItem> lstQuest;
  bool notiQuest = false;

  std::string KeyData() const override { return "daily_quest"; }
  std::string KeyEvent() const override { return "EVENT_ON_DAILY_QUEST_CHANGE"; }

  void UpdateQuestProgress(EQuestAction questType, int val, bool replace) override;
  const std::vector<QuestItem>& GetQuestItems() const override { return lstQuest; }
  // Grants the quest when it is one of today's and can be claimed now; a
  // claimed, unreached or stale quest grants nothing.
  void ClaimQuestReward(const QuestItem& questItem) override;
  // Closes the popups for the kitchen's actions, opens the shop book, the
  // lucky wheel or the decoration shop for theirs; nothing for the rest.
  void OnGoQuest(EQuestAction questType) override;
  bool NotiQuest() const override { return notiQuest; }
  static void SetNavigation(std::shared_ptr<IQuestNavigation> navigation);

  // Rebuilds lstQuest from the record, then CheckNotiQuest and the change.
  void NewQuestList();
  void CheckNotiQuest();
  // The login of a day that has begun but whose quests are not drawn yet.
  void CountLoginForNewDay(int val);

  // The daily state of a quest under today's counters and claims.
  ERewardState QuestState(const QuestConfig& quest) const;

  void OnInitSuccess() override;
  void OnNextDay() override;

 private:
  int pendingLogin_ = 0;
};
