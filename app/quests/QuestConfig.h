#pragma once
// The vocabulary of quests and achievements: the counted player actions, the
// reward states shared by the claimable features, one quest or achievement
// tier (`QuestConfig`, authored and also saved in the daily-quest record) and
// the row a screen shows (`QuestItem`).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/JsonFwd.h"

class GameResource;

// A counted player action; its counter is kept under the member name.
enum class EQuestAction : int {
  Login = 0,
  OrderCompleted = 1,
  DayCompleted = 2,
  UseBooster = 3,
  SpendCoin = 4,
  SpendGem = 5,
  SpinLuckyWheel = 6,
  WatchAds = 7,
  UnlockIngredient = 8,
  UnlockDecoration = 9,
  UnlockUpgrade = 10,
  AngryOrder = 11,
  HappyOrder = 12,
  EarnProfit = 13,
  DeleveredBurger = 14,
  DeleveredSideDish = 15,
  DeleveredDrink = 16,
  DeleveredSalad = 17,
  BurntIngredient = 18,
  PerfectDay = 19,
  FullComboOrder = 20,
  FullBurgerOrder = 21,
  MaxOrderProfit = 22,
  MaxDayProfit = 23,
  SessionLogin = 24,
  TimePlayFirstSession = 25,
  TotalTimePlay = 26,
};

// The tabs of the achievement screen.
enum class EAchievementType : int {
  Progress = 0,
  Cooking = 1,
  Story = 2,
  Event = 3,
};

// Where a claimable reward stands.
enum class ERewardState : int {
  Progress = 0,
  CanClaim = 1,
  Claimed = 2,
};

// One tier of an achievement ladder, or one daily quest.
struct QuestConfig {
  std::string questType;    // an EQuestAction name, or an ingredient name for an ingredient tier
  int32_t rewardId = 0;     // the tier's position in its ladder
  int32_t questCondition = 0;
  std::string questReward;  // "Kind|Type|Amount"

  // The translated description; empty (and an error logged) for a type that
  // names neither an action nor an ingredient.
  std::string GetQuestDesc() const;
  // The parsed reward; nullptr (and an error logged) when it does not parse.
  std::shared_ptr<GameResource> GetQuestReward() const;
  // The action named by questType, or Login when it names none.
  EQuestAction GetQuestType() const;

  std::optional<EQuestAction> Action() const;
  // questType when it names an ingredient the kitchen registered
  // (AppHooks::AchievementIngredients).
  std::optional<std::string> Ingredient() const;

  bool operator==(const QuestConfig&) const = default;
  JSON_RECORD_DECL(QuestConfig)
};

// A row of the quest or achievement screen; never saved.
struct QuestItem {
  QuestConfig questConfig;
  int64_t progress = 0;
  ERewardState rewardState = ERewardState::Progress;
};

// The text with every "{0}" (and "{1}") replaced.
std::string FormatQuestText(std::string text, const std::string& arg0, const std::string& arg1 = {});
