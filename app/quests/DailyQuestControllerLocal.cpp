/*
 * Runs the daily quests from draw to claim. Reports change the saved counters and the one matching
 * row in lstQuest, whose state comes from the counter, the condition and the list of claims. At a
 * new day the record is refilled first and the rows are then rebuilt from it. The go button is
 * served through a navigation service that does nothing until one is registered.
 */
#include "app/quests/DailyQuestControllerLocal.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/quests/AchievementController.h"
#include "app/AppHooks.h"
#include "app/startup/ConfigAsset.h"
#include "app/quests/QuestReward.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/Services.h"

namespace {
class NoNavigation : public IQuestNavigation {
 public:
  void ShowShopMenu() override {}
  void ShowLuckyWheel() override {}
  void ShowShopDecoration() override {}
};

IQuestNavigation& Navigate() { return engine::Services::Current().Get<IQuestNavigation, NoNavigation>(); }

// Without a UI manager there is nothing to close, and the go button carries on.
void CloseAllPopup() {
  if (UIManager* ui = UIManager::Instance()) ui->CloseAllPopup();
}
}  // namespace

void DailyQuestControllerLocal::SetNavigation(std::shared_ptr<IQuestNavigation> navigation) {
  engine::Services::Current().Set<IQuestNavigation>(std::move(navigation));
}

void DailyQuestControllerLocal::OnGoQuest(EQuestAction questType) {
  switch (questType) {
    // Popups are closed before the shop book opens; the lucky wheel and decoration cases below
    // leave them open.
    case EQuestAction::SpendCoin:
    case EQuestAction::SpendGem:
    case EQuestAction::UnlockIngredient:
    case EQuestAction::UnlockUpgrade:
      CloseAllPopup();
      Navigate().ShowShopMenu();
      return;
    case EQuestAction::SpinLuckyWheel: Navigate().ShowLuckyWheel(); return;
    case EQuestAction::UnlockDecoration: Navigate().ShowShopDecoration(); return;
    case EQuestAction::Login:
    case EQuestAction::WatchAds:
    case EQuestAction::SessionLogin:
    case EQuestAction::TimePlayFirstSession:
    case EQuestAction::TotalTimePlay: return;
    default:
      // The kitchen's actions (orders, days, boosters, 11 to 23): back to the screen below.
      CloseAllPopup();
      return;
  }
}

// The claim is tested first because the counter keeps its value after a claim: with a condition of
// 3 and a counter of 5, the quest would otherwise become claimable again.
ERewardState DailyQuestControllerLocal::QuestState(const QuestConfig& quest) const {
  if (cachedData.IsClaimed(quest.questType)) return ERewardState::Claimed;
  if (cachedData.GetProgress(quest.questType) >= quest.questCondition) return ERewardState::CanClaim;
  return ERewardState::Progress;
}

// The counter grows even when the action is not among today's quests; only the row and the
// notification flag depend on a match.
void DailyQuestControllerLocal::UpdateQuestProgress(EQuestAction questType, int val, bool replace) {
  const std::string name = engine::EnumToString(questType);
  int32_t& counter = cachedData.dicQuestProgress[name];
  if (replace) {
    counter = val;
  } else {
    // Added in 64 bits and clamped, so 2147483640 + 100 stops at 2147483647 instead of
    // overflowing.
    counter = static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(counter) + val,
                                                       std::numeric_limits<int32_t>::min(),
                                                       std::numeric_limits<int32_t>::max()));
  }
  auto it = std::find_if(lstQuest.begin(), lstQuest.end(),
                         [&](const QuestItem& q) { return q.questConfig.questType == name; });
  if (it != lstQuest.end()) {
    it->progress = counter;
    it->rewardState = QuestState(it->questConfig);
    CheckNotiQuest();
  }
  OnValueChange();
}

void DailyQuestControllerLocal::ClaimQuestReward(const QuestItem& questItem) {
  // Looks for the same config in today's list, so an item kept from an earlier day finds nothing
  // unless an equal quest was drawn again.
  auto it = std::find_if(lstQuest.begin(), lstQuest.end(),
                         [&](const QuestItem& q) { return q.questConfig == questItem.questConfig; });
  if (it == lstQuest.end() || QuestState(it->questConfig) != ERewardState::CanClaim) return;
  // A copy, so the reward and the analytics below still have the config if the list is rebuilt
  // during the grant.
  const QuestConfig config = it->questConfig;
  it->rewardState = ERewardState::Claimed;
  // Recorded before the grant: a second claim made meanwhile gets Claimed from QuestState and
  // returns.
  cachedData.lstQuestClaimed.push_back(config.questType);
  GrantQuestReward(config, EResourceFrom::DailyQuest);
  CheckNotiQuest();
  OnValueChange();
  const int32_t dayCompleted = IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted);
  AppServices::Analytics().LogEventByParameters("claim_daily_quest",
                                             {{"level", dayCompleted}, {"questType", config.questType}});
  RecordFirstAction(QuestFirstAction::DailyQuest);
}

// Reads quests, counters and claims together, so all three must be up to date before the call.
void DailyQuestControllerLocal::NewQuestList() {
  lstQuest.clear();
  for (const QuestConfig& quest : cachedData.lstQuestToday)
    lstQuest.push_back(QuestItem{quest, cachedData.GetProgress(quest.questType), QuestState(quest)});
  CheckNotiQuest();
  OnValueChange();
}

void DailyQuestControllerLocal::CheckNotiQuest() {
  notiQuest = std::any_of(lstQuest.begin(), lstQuest.end(),
                          [](const QuestItem& q) { return q.rewardState == ERewardState::CanClaim; });
}

// Held outside the record, because the counters there are cleared when the new day's quests are
// drawn.
void DailyQuestControllerLocal::CountLoginForNewDay(int val) { pendingLogin_ += val; }

void DailyQuestControllerLocal::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  pendingLogin_ = 0;
  NewQuestList();
}

// The order matters: the counters are cleared, refilled with 0, given the held login, and only
// then turned into rows. With one login held, a Login quest with a condition of 1 starts the day
// as CanClaim.
void DailyQuestControllerLocal::OnNextDay() {
  cachedData.lstQuestToday = ConfigAsset<DataDailyQuest>::Get().GetDailyQuest(kQuestsPerDay);
  cachedData.lstQuestClaimed.clear();
  cachedData.dicQuestProgress.clear();
  cachedData.InitFirstTime();
  cachedData.dicQuestProgress[engine::EnumToString(EQuestAction::Login)] += pendingLogin_;
  // Reset so that the same login is not added again on the following day.
  pendingLogin_ = 0;
  NewQuestList();
}
