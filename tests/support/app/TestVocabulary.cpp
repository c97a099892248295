/*
 * Supplies the tests' booster and ingredient enumerations through the application hooks. An int
 * that arrives through IBoosterKinds is cast back to ETestBooster and its text is built from the
 * enumerator's name: 4 gives "The BigTips booster".
 */
#include "tests/support/app/TestVocabulary.h"

#include <memory>

#include "app/AppHooks.h"
#include "core/EnumVocabulary.h"
#include "engine/Enum.h"

namespace apptest {

namespace {

class TestBoosters : public IBoosterKinds {
 public:
  const EnumVocabulary& Boosters() const override { return boosters_; }
  std::string GetBoosterName(int booster) const override { return TestBoosterName(static_cast<ETestBooster>(booster)); }
  std::string GetBoosterDesc(int booster) const override { return TestBoosterDesc(static_cast<ETestBooster>(booster)); }
  std::string GetBoosterIcon(int booster) const override { return TestBoosterIcon(static_cast<ETestBooster>(booster)); }

 private:
  // Kept as a member because Boosters() returns a reference, which must stay valid after the call.
  EnumVocabulary boosters_ = EnumVocabulary::Of<ETestBooster>();
};

}  // namespace

std::string TestBoosterName(ETestBooster booster) { return "The " + engine::EnumToString(booster) + " booster"; }
std::string TestBoosterDesc(ETestBooster booster) { return "What " + engine::EnumToString(booster) + " does"; }
std::string TestBoosterIcon(ETestBooster booster) { return "test/booster_" + engine::EnumToString(booster); }

// Makes new objects on each call, so runtimes do not share them.
void RegisterTestVocabulary() {
  AppHooks::SetBoosters(std::make_shared<TestBoosters>());
  AppHooks::SetAchievementIngredients(std::make_shared<const EnumVocabulary>(EnumVocabulary::Of<ETestIngredient>()));
}

}  // namespace apptest
