#pragma once
// The app tests' own boosters and achievement ingredients: a small table
// registered through the same hooks a kitchen registers its vocabulary with
// (AppHooks::SetBoosters, AppHooks::SetAchievementIngredients), so the wallet,
// the store and the quests are tested without any kitchen's names or data.
#include <gtest/gtest.h>

#include <string>

#include "engine/Runtime.h"

namespace apptest {

// The boosters the wallet counts in the app tests. The numbers have gaps: the
// wallet goes by the registered names, never by position.
enum class ETestBooster : int {
  Haste = 1,
  Calm = 2,
  BigTips = 4,
};

// The ingredients with achievement counters and ladders; None last, as a
// kitchen's own enumeration has it.
enum class ETestIngredient : int {
  None = -1,
  Radish = 0,
  Saffron = 1,
  Walnut = 2,
};

// What the test boosters show the player (their name, description and icon).
std::string TestBoosterName(ETestBooster booster);
std::string TestBoosterDesc(ETestBooster booster);
std::string TestBoosterIcon(ETestBooster booster);

// Registers both in the current runtime (or the detached registry).
void RegisterTestVocabulary();

// Registers them in every runtime of the test binary.
class TestVocabularyEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { engine::Runtime::AddSetup([] { RegisterTestVocabulary(); }); }
};

}  // namespace apptest
