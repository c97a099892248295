/*
 * Turns progress reports into saved counters and derives the rows the player sees from each
 * counter and the last claimed tier. An action report updates its counter, then the daily quests,
 * the matching rows, analytics and the notification flags; an ingredient report skips the daily
 * quests and analytics. A claim checks the record again, stores the tier, grants the reward and
 * rebuilds the rows so that the next tier appears. The rows are not saved: loading rebuilds them
 * from the record and the configured ladders.
 */
#include "app/quests/AchievementController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "app/AppHooks.h"
#include "app/startup/ConfigAsset.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/quests/QuestReward.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace {

std::shared_ptr<IDayOrderCount> DayOrderCount() { return engine::Services::Current().FindShared<IDayOrderCount>(); }

// Static, so the reference GetListQuest returns for a tab without an entry stays valid.
const std::vector<QuestItem>& NoItems() {
  static const std::vector<QuestItem> none;
  return none;
}

template <typename Key, typename Ladders, typename RewardedOf, typename CounterOf>
std::vector<QuestItem> BuildTab(const Ladders& ladders, const DataAchievement& data, RewardedOf rewarded, CounterOf counter) {
  std::vector<QuestItem> items;
  for (const auto& [key, ladder] : ladders) {
    const int last = rewarded(key);
    // Tiers are claimed in order, so the one after the last claimed is shown: last = 2 shows tier
    // 3. When there is no such tier the ladder is finished and gives no row.
    const QuestConfig* shown = data.GetQuestConfig(key, last + 1);
    if (!shown) continue;
    const int64_t progress = counter(key);
    items.push_back(QuestItem{*shown, progress, AchievementController::TierState(last, *shown, progress)});
  }
  return items;
}

}  // namespace

void AchievementController::SetDayOrderCount(std::shared_ptr<IDayOrderCount> source) {
  engine::Services::Current().Set<IDayOrderCount>(std::move(source));
}

const DataAchievement& AchievementController::Data() const { return ConfigAsset<DataAchievement>::Get(); }

// With last claimed 2, tier 3 and a condition of 10, a counter of 9 gives Progress and 10 gives
// CanClaim. Once the last claimed tier is 3 the result is Claimed, whatever the counter.
ERewardState AchievementController::TierState(int lastClaimed, const QuestConfig& tier, int64_t counter) {
  if (lastClaimed < tier.rewardId) return counter >= tier.questCondition ? ERewardState::CanClaim : ERewardState::Progress;
  return ERewardState::Claimed;
}

// The sum is made in 64 bits because signed 32-bit overflow is undefined. It then stops at the
// range's ends: 2147483647 + 1 stays 2147483647. A replacing value is stored as it is.
int32_t AchievementController::NewCounter(int32_t old, int val, bool replace) {
  if (replace) return val;
  const int64_t sum = static_cast<int64_t>(old) + val;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int AchievementController::GetProgress(EQuestAction action) const { return cachedData.GetProgress(action); }
int AchievementController::GetProgress(const std::string& ingredient) const { return cachedData.GetProgress(ingredient); }

void AchievementController::UpdateProgress(EQuestAction questAction, int val, bool replace) {
  ReportProgress(questAction, val, replace, false);
}

void AchievementController::ReportProgress(EQuestAction questAction, int val, bool replace, bool newDayLogin) {
  const std::string name = engine::EnumToString(questAction);
  int32_t& counter = cachedData.dicAchivementProgress[name];
  counter = NewCounter(counter, val, replace);
  const int32_t now = counter;

  auto& daily = IController<DailyQuestControllerLocal>::Instance();
  // The daily quests clear their counters in their own new-day handler, which runs after this one.
  // A new day's login is therefore handed over separately; counted the normal way, it would be
  // wiped.
  if (newDayLogin) daily.CountLoginForNewDay(val);
  else daily.UpdateQuestProgress(questAction, val, replace);

  // Refreshes the row without moving it to another tier; a counter that passes several conditions
  // at once still leaves the lowest unclaimed tier on show.
  for (QuestItem& item : dicQuestItems[EAchievementType::Progress]) {
    if (item.questConfig.questType != name) continue;
    item.progress = now;
    item.rewardState = TierState(GetRewardedId(questAction), item.questConfig, now);
  }

  AppServices::Analytics().LogEventByParameters("achievement_progress",
                                             {{"quest_type", name}, {"total_value", static_cast<int32_t>(now)}});
  CheckNoti();
  OnValueChange();
}

void AchievementController::UpdateProgress(const std::string& ingredient, int val, bool replace) {
  // Checked before the map is indexed, because indexing would add an entry for an unknown name.
  if (!AppHooks::AchievementIngredients().Value(ingredient)) {
    engine::Log::Error("Achievement: no ingredient " + ingredient);
    return;
  }
  const std::string& name = ingredient;
  int32_t& counter = cachedData.dicAchivementProgress[name];
  counter = NewCounter(counter, val, replace);
  const int32_t now = counter;
  for (QuestItem& item : dicQuestItems[EAchievementType::Cooking]) {
    if (item.questConfig.questType != name) continue;
    item.progress = now;
    item.rewardState = TierState(GetRewardedId(ingredient), item.questConfig, now);
  }
  CheckNoti();
  OnValueChange();
}

// Only the item's config is used. Its progress and state may be out of date, so the shown tier and
// the counter are read again from the record.
void AchievementController::ClaimAchievementReward(const QuestItem& questItem) {
  const QuestConfig config = questItem.questConfig;  // the item may be one of the rows rebuilt below
  const DataAchievement& data = Data();
  const QuestConfig* shown = nullptr;
  int last = 0;
  int64_t counter = 0;
  if (auto action = config.Action()) {
    last = GetRewardedId(*action);
    shown = data.GetQuestConfig(*action, last + 1);
    counter = GetProgress(*action);
  } else if (auto ingredient = config.Ingredient()) {
    last = GetRewardedId(*ingredient);
    shown = data.GetQuestConfig(*ingredient, last + 1);
    counter = GetProgress(*ingredient);
  } else {
    engine::Log::Error("Quest type " + config.questType + " is not recognized.");
    return;
  }
  // Comparing the whole config also rejects a repeated claim: after tier 3 is claimed the ladder
  // shows tier 4, and tier 3 no longer matches.
  if (!shown || !(*shown == config) || TierState(last, *shown, counter) != ERewardState::CanClaim) return;

  // Stored before the reward is granted, so a second claim of this tier made during the grant
  // finds it already taken.
  if (auto action = config.Action()) SetRewardedId(*action, config.rewardId);
  else SetRewardedId(*config.Ingredient(), config.rewardId);

  GrantQuestReward(config, EResourceFrom::Achievement);
  // The counter is not reset by a claim, so the next tier can be claimable at once: a counter of
  // 25 meets conditions of both 10 and 20.
  GetListQuest();
  OnValueChange();
  // The level is the completed days plus one: after 4 completed days it is logged as "5".
  AppServices::Analytics().LogEventByParameters(
      "claim_achievement",
      {{"level", std::to_string(GetProgress(EQuestAction::DayCompleted) + 1)}, {"questType", config.questType}});
  RecordFirstAction(QuestFirstAction::Achievement);
}

const std::vector<QuestItem>& AchievementController::GetListQuest(EAchievementType type) const {
  auto it = dicQuestItems.find(type);
  return it == dicQuestItems.end() ? NoItems() : it->second;
}

bool AchievementController::GetNoti(EAchievementType type) const {
  auto it = dicNoti.find(type);
  return it != dicNoti.end() && it->second;
}

bool AchievementController::GetNoti() const {
  return std::any_of(dicNoti.begin(), dicNoti.end(), [](const auto& e) { return e.second; });
}

int AchievementController::GetRewardedId(EQuestAction action) const { return cachedData.GetRewardedId(action); }
int AchievementController::GetRewardedId(const std::string& ingredient) const {
  return cachedData.GetRewardedId(ingredient);
}

// Changes the record but not the rows; call GetListQuest afterwards, as the claim does, or the old
// tier stays on show.
void AchievementController::SetRewardedId(EQuestAction action, int rewardId) {
  cachedData.dicRewardedId[engine::EnumToString(action)] = rewardId;
  OnValueChange();
}

void AchievementController::SetRewardedId(const std::string& ingredient, int rewardId) {
  cachedData.dicRewardedId[ingredient] = rewardId;
  OnValueChange();
}

// Assigns new vectors to both tabs, so references to single rows held from before are no longer
// valid.
void AchievementController::GetListQuest() {
  const DataAchievement& data = Data();
  dicQuestItems[EAchievementType::Progress] = BuildTab<EQuestAction>(
      data.dicAchievementbyQuestType, data, [this](EQuestAction a) { return GetRewardedId(a); },
      [this](EQuestAction a) { return GetProgress(a); });
  dicQuestItems[EAchievementType::Cooking] = BuildTab<std::string>(
      data.dicAchievementbyIngredient, data, [this](const std::string& i) { return GetRewardedId(i); },
      [this](const std::string& i) { return GetProgress(i); });
  CheckNoti();
}

void AchievementController::CheckNoti() {
  for (auto& [type, items] : dicQuestItems) {
    dicNoti[type] = std::any_of(items.begin(), items.end(),
                                [](const QuestItem& q) { return q.rewardState == ERewardState::CanClaim; });
  }
}

// Gives 0 orders while no day-order source is registered.
int AchievementController::GetOrderId() const {
  const auto source = DayOrderCount();
  return source ? source->GetOrderId(GetProgress(EQuestAction::DayCompleted)) : 0;
}

void AchievementController::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  dicQuestItems.clear();
  dicNoti.clear();
  // Every tab gets an entry, so the empty ones also have a list and a false flag.
  for (EAchievementType type : {EAchievementType::Progress, EAchievementType::Cooking, EAchievementType::Story,
                                EAchievementType::Event}) {
    dicQuestItems[type] = {};
    dicNoti[type] = false;
  }
  AppServices::SetProgressReady();
  GetListQuest();
  CheckNoti();
}

void AchievementController::OnFirstTick() {
  BaseLocalController::OnFirstTick();
  UpdateProgress(EQuestAction::SessionLogin, 1, false);
}

// The last argument marks this login as belonging to the new day, which sends it to the daily
// quests' pending count.
void AchievementController::OnNextDay() { ReportProgress(EQuestAction::Login, 1, false, true); }
