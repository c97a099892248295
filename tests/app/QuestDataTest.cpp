/*
 * Checks the quest and achievement data: the shipped assets load, a ladder gives the tier for an
 * index, validation names the faulty tier, and the daily draw picks its quests. QuestTier builds
 * single tiers and PoolOf builds pools from them, so apart from the asset test the cases run on
 * small data made in place. The draw takes its chance from the engine's shared random state, so
 * the tests set the seed before each draw and a failure repeats the same way.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/quests/DataAchievement.h"
#include "app/quests/DataDailyQuest.h"
#include "app/services/DataIAP.h"
#include "app/quests/QuestConfig.h"
#include "engine/Assets.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// The default reward is a well-formed line, so a validation case fails for the one thing it gets
// wrong and not for its reward.
QuestConfig QuestTier(const std::string& type, int id, int condition,
                      const std::string& reward = "CommonResource|Coin|10") {
  return QuestConfig{type, id, condition, reward};
}

DataDailyQuest PoolOf(int actions) {
  DataDailyQuest data;
  for (int i = 0; i < actions; ++i) {
    // Relies on the actions being numbered from 0 without gaps: PoolOf(6) uses the values 0 to 5.
    auto action = static_cast<EQuestAction>(i);
    std::string name = engine::EnumToString(action);
    // The three quests differ in their condition, 1, 2 or 3, which lets a test tell which of them
    // was drawn.
    data.dicQuestConfig[action] = {QuestTier(name, 0, 1), QuestTier(name, 1, 2), QuestTier(name, 2, 3)};
  }
  return data;
}

// The shipped DataAchievement names the burger's ingredients: tests/burger
// loads it with them (BurgerShippedData).
TEST(QuestData, ShippedAssetsLoadAndPassTheirChecks) {
  engine::Assets assets;
  auto daily = assets.LoadAsset<DataDailyQuest>("DataDailyQuest");
  // The loaded result tests false when loading or a check fails. ASSERT stops here because the
  // next lines dereference it.
  ASSERT_TRUE(daily) << daily.Error();
  EXPECT_EQ(daily->dicQuestConfig.size(), 14u);
  EXPECT_TRUE(daily->dicQuestConfig.contains(EQuestAction::Login));
  auto ads = assets.LoadAsset<DataDailyAds>("DataDailyAds");
  ASSERT_TRUE(ads) << ads.Error();
  auto iap = assets.LoadAsset<DataIAP>("DataIAP");
  ASSERT_TRUE(iap) << iap.Error();
  EXPECT_EQ(iap->dicConfigs.size(), 13u);
}

TEST(QuestData, LadderTierAtIndexOrLastTier) {
  DataAchievement data;
  data.dicAchievementbyQuestType[EQuestAction::OrderCompleted] = {
      QuestTier("OrderCompleted", 0, 0), QuestTier("OrderCompleted", 1, 10), QuestTier("OrderCompleted", 2, 50)};
  data.dicAchievementbyIngredient["Radish"] = {QuestTier("Radish", 0, 10)};
  struct Case {
    int index;
    // An index past the end stays on the last tier: with three tiers, both 3 and 99 give id 2.
    int expectedId;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}};
  for (const auto& c : cases) {
    const QuestConfig* tier = data.GetQuestConfig(EQuestAction::OrderCompleted, c.index);
    ASSERT_NE(tier, nullptr);
    EXPECT_EQ(tier->rewardId, c.expectedId) << "index " << c.index;
  }
  EXPECT_EQ(data.GetQuestConfig("Radish", 5)->rewardId, 0);
  // An action without a ladder gives a null pointer, so callers must check before reading a tier.
  EXPECT_EQ(data.GetQuestConfig(EQuestAction::Login, 0), nullptr);
  // Tiers of both maps are counted: three for OrderCompleted and one for Radish.
  EXPECT_EQ(data.GetTotalAchievementCount(), 4);
}

TEST(QuestData, ValidationNamesTheBadTier) {
  struct Case {
    const char* what;
    QuestConfig tier;
    const char* expected;
  } cases[] = {
      {"rewardId off its position", QuestTier("SpendCoin", 1, 10), "dicAchievementbyQuestType.SpendCoin[0].rewardId"},
      {"type of another ladder", QuestTier("SpendGem", 0, 10), "dicAchievementbyQuestType.SpendCoin[0].questType"},
      {"no reward", QuestTier("SpendCoin", 0, 10, ""), "dicAchievementbyQuestType.SpendCoin[0].questReward"},
  };
  for (const auto& c : cases) {
    DataAchievement data;
    // The tier stands at index 0 of the SpendCoin ladder, so a rewardId of 1 is off its position
    // and a SpendGem type belongs elsewhere.
    data.dicAchievementbyQuestType[EQuestAction::SpendCoin] = {c.tier};
    auto problem = DataAchievement::Validate(data);
    ASSERT_TRUE(problem) << c.what;
    EXPECT_NE(problem->find(c.expected), std::string::npos) << *problem;
  }
  DataAchievement empty;
  empty.dicAchievementbyIngredient["Saffron"] = {};
  EXPECT_EQ(DataAchievement::Validate(empty), "dicAchievementbyIngredient.Saffron: a ladder needs at least one tier");
  DataAchievement unknown;
  unknown.dicAchievementbyIngredient["Marshmallow"] = {QuestTier("Marshmallow", 0, 10)};
  EXPECT_EQ(DataAchievement::Validate(unknown), "dicAchievementbyIngredient.Marshmallow: not an ingredient")
      << "ingredient ladders are keyed by the names the kitchen registers";

  DataDailyQuest daily;
  // Type and rewardId are right, which leaves the condition of 0 as the fault to be named.
  daily.dicQuestConfig[EQuestAction::Login] = {QuestTier("Login", 0, 0)};
  auto problem = DataDailyQuest::Validate(daily);
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("dicQuestConfig.Login[0].questCondition"), std::string::npos);
}

TEST(QuestData, DailyDrawKeepsAtMostTenDistinctActionsInPoolOrder) {
  struct Case {
    int poolActions;
    size_t expected;
  } cases[] = {{14, 10}, {10, 10}, {6, 6}, {0, 0}};
  for (const auto& c : cases) {
    DataDailyQuest data = PoolOf(c.poolActions);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      engine::Random::InitState(seed);
      auto quests = data.GetDailyQuest(10);
      ASSERT_EQ(quests.size(), c.expected) << c.poolActions << " actions";
      std::set<std::string> types;
      // One below the lowest action value, so that action 0 passes the first comparison.
      int last = -1;
      for (const auto& q : quests) {
        types.insert(q.questType);
        int value = static_cast<int>(q.GetQuestType());
        // Strictly greater, so a repeated action fails here as well as one out of order.
        EXPECT_GT(value, last) << "pool order kept";
        last = value;
      }
      EXPECT_EQ(types.size(), quests.size()) << "one quest per action";
    }
  }
}

TEST(QuestData, DailyDrawSkipsAnEmptyPoolAndPicksEveryQuestOfAPool) {
  DataDailyQuest data = PoolOf(2);
  // Adds a third pool with no quests beside the two filled ones. Asking for ten still gives two,
  // so the empty pool yields nothing and is not read.
  data.dicQuestConfig[EQuestAction::DayCompleted] = {};
  std::set<int> conditions;
  // Sixty fixed seeds leave room for each of the three conditions to turn up in the first quest,
  // with the same outcome on each run.
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    engine::Random::InitState(seed);
    auto quests = data.GetDailyQuest(10);
    ASSERT_EQ(quests.size(), 2u);
    conditions.insert(quests[0].questCondition);
  }
  EXPECT_EQ(conditions, (std::set<int>{1, 2, 3}));
}

TEST(QuestData, DescriptionsAndTypes) {
  QuestConfig unknown = QuestTier("Juggling", 0, 3);
  engine::LogCapture cap;
  EXPECT_EQ(unknown.GetQuestDesc(), "");
  EXPECT_TRUE(cap.Contains("Quest type Juggling is not recognized."));
  // An unknown type falls back to Login, so the action alone does not tell it from a real Login
  // quest.
  EXPECT_EQ(unknown.GetQuestType(), EQuestAction::Login);
  EXPECT_EQ(QuestTier("WatchAds", 0, 3).GetQuestType(), EQuestAction::WatchAds);
  // An action's name is not an ingredient, so the result is empty; an ingredient quest carries the
  // ingredient's name as its type.
  EXPECT_FALSE(QuestTier("WatchAds", 0, 3).Ingredient());
  EXPECT_EQ(QuestTier("Saffron", 0, 3).Ingredient(), "Saffron");
  // A placeholder may occur more than once; both {0} become 5.
  EXPECT_EQ(FormatQuestText("Serve {0} {1}, {0} left", "5", "burgers"), "Serve 5 burgers, 5 left");
}

}  // namespace
