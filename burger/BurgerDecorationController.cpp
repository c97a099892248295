/*
 * Keeps the owned and equipped decorations in the cached record and derives the stat bonuses from
 * them. Changes write to the record under the spot's enum name and then go through OnValueChange,
 * which rebuilds the totals before the base class announces the change. The totals are never
 * edited in place, so they follow whatever the record says is equipped. Unlocking also equips the
 * item, advances the quest and reports to analytics.
 */
#include "burger/BurgerDecorationController.h"

#include <algorithm>
#include <cctype>

#include "app/AppHooks.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "engine/Enum.h"

namespace {
const DataBurgerDecoration& Data() { return ConfigAsset<DataBurgerDecoration>::Get(); }

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
}  // namespace

void BurgerDecorationController::OnInitSuccess() {
  // Has to be filled before GetAllStatsBonus runs, since that walks this list; with it empty every
  // bonus would be missing.
  lstDecorPosition.clear();
  for (const auto& [position, items] : Data().dicDecorItem) lstDecorPosition.push_back(position);
  BaseLocalController::OnInitSuccess();
  GetAllStatsBonus();
}

void BurgerDecorationController::OnValueChange() {
  // Totals come first so that a listener reacting to the change event reads the new bonuses, not
  // the old ones.
  GetAllStatsBonus();
  BaseLocalController::OnValueChange();
}

void BurgerDecorationController::GetAllStatsBonus() {
  dicAllStatsBonus.clear();
  for (EDecorPosition position : lstDecorPosition) {
    const int index = GetDecorationEquipped(position);
    const DecorationItemConfig* item = Data().GetDecorationItem(position, index);
    // An empty spot (-1) or an index without a configuration row adds nothing.
    if (!item) continue;
    // Items sharing a bonus type add up: values 5 and 3 on two spots give 8.
    dicAllStatsBonus[item->statsBonus.statsBonusType] += item->statsBonus.valueBonus;
  }
}

bool BurgerDecorationController::IsDecorationUnlocked(EDecorPosition position, int index) const {
  const auto* unlocked = cachedData.dicDecorUnlocked.TryGet(engine::EnumToString(position));
  return unlocked && std::find(unlocked->begin(), unlocked->end(), index) != unlocked->end();
}

void BurgerDecorationController::UnlockDecoration(EDecorPosition position, int index) {
  std::vector<int32_t>& unlocked = cachedData.dicDecorUnlocked[engine::EnumToString(position)];
  // Unlocking an owned item again leaves the list as it is, but still equips it and counts for the
  // quest.
  if (std::find(unlocked.begin(), unlocked.end(), index) == unlocked.end()) unlocked.push_back(index);
  EquipDecoration(position, index);
  auto& achievements = IController<AchievementController>::Instance();
  achievements.UpdateProgress(EQuestAction::UnlockDecoration, 1, false);
  OnValueChange();
  const DecorationItemConfig* item = Data().GetDecorationItem(position, index);
  // Without a configuration row the event is still sent, with a default row's cost.
  const DecorationItemConfig row = item ? *item : DecorationItemConfig{};
  // The level is the day being played: 4 completed days are reported as 5.
  AppServices::Analytics().LogEventByParameters(
      "unlock_decor", {{"level", std::to_string(achievements.GetProgress(EQuestAction::DayCompleted) + 1)},
                       {"decor_type", engine::EnumToString(position)},
                       {"decor_id", std::to_string(index)},
                       {"value", Lower(engine::EnumToString(row.costType)) + "_" + std::to_string(row.costValue)}});
  if (row.costValue > 0) IController<PlayerInfoController>::Instance().SetFirstAction(EFirstAction::firstDecorPurchased);
}

int BurgerDecorationController::GetDecorationEquipped(EDecorPosition position) const {
  const int32_t* equipped = cachedData.dicCurrentDecoration.TryGet(engine::EnumToString(position));
  return equipped ? *equipped : -1;
}

bool BurgerDecorationController::IsDecorationEquipped(EDecorPosition position, int index) const {
  return GetDecorationEquipped(position) == index;
}

void BurgerDecorationController::EquipDecoration(EDecorPosition position, int index) {
  cachedData.dicCurrentDecoration[engine::EnumToString(position)] = index;
  OnValueChange();
}

void BurgerDecorationController::UnEquipDecoration(EDecorPosition position) {
  cachedData.dicCurrentDecoration[engine::EnumToString(position)] = -1;
  OnValueChange();
}

int BurgerDecorationController::GetTotalDecorationItemUnlocked() const {
  // Counts owned items over all spots, including the free ones InitFirstTime adds.
  int total = 0;
  for (const auto& [position, unlocked] : cachedData.dicDecorUnlocked) total += static_cast<int>(unlocked.size());
  return total;
}

float BurgerDecorationController::GetStatsBonus(EStatsBonus type) const {
  const float* bonus = dicAllStatsBonus.TryGet(type);
  return bonus ? *bonus : 0.0f;
}
