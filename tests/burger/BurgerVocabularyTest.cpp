// The burger's boosters and ingredients as the application frame knows them
// once the burger layer registers its vocabulary: the wallet's names and
// texts, the achievement counters and the shipped ladders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/quests/AchievementController.h"
#include "app/wallet/GameResource.h"
#include "burger/BurgerEnums.h"
#include "burger/BurgerLayer.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

TEST(BurgerVocabulary, TheWalletReadsWritesAndShowsTheBurgerBoosters) {
  RegisterBurgerVocabulary();
  // Goes from enum to name to parsed resource and back to the number, so a booster whose name was
  // not registered shows up here.
  for (EBooster b : Helper::GetListEnum<EBooster>()) {
    const std::string line = "BoosterResource|" + engine::EnumToString(b) + "|1";
    // The cast gives null both for a line that was not understood and for a resource of another
    // kind, so one ASSERT covers both.
    auto r = std::dynamic_pointer_cast<BoosterResource>(GameResource::GetResource(line));
    ASSERT_NE(r, nullptr) << line;
    EXPECT_EQ(r->resourceType, static_cast<int>(b)) << line;
  }
  BoosterResource tips(EBooster::ExtraTips, 2);
  EXPECT_EQ(tips.GetRewardDataString(), "BoosterResource|ExtraTips|2");
  // The logged name is in lower case, unlike the name that is saved.
  EXPECT_EQ(tips.GetLogingString(), "booster_extratips");
  EXPECT_EQ(tips.GetName(), Helper::GetI2Translation("ExtraTips_burger_booster_name"));
}

class BurgerAchievements : public ControllerTest {
 protected:
  // Registered through EveryRun and not just once, because the test restarts and loads the
  // controller a second time.
  BurgerAchievements() {
    EveryRun([] { RegisterBurgerVocabulary(); });
  }
};

TEST_F(BurgerAchievements, ShippedLaddersShowEveryActionAndIngredientAndCountersKeepTheirNames) {
  AchievementController& ach = Load<AchievementController>();
  EXPECT_EQ(ach.GetListQuest(EAchievementType::Progress).size(), engine::EnumCount<EQuestAction>());
  EXPECT_EQ(ach.GetListQuest(EAchievementType::Cooking).size(), engine::EnumCount<EBurgerIngredient>() - 1)
      << "one ladder per ingredient but None";
  ach.UpdateProgress("Tomato", 2, false);
  // The update comes before the stored text is read, so that the new count can reach the store.
  Update();
  const std::string saved = Stored("achievement");
  // The comma is part of the match, so Tomato must not be the last counter written.
  EXPECT_NE(saved.find(R"("Tomato":2,)"), std::string::npos) << saved;
  // None has no ladder but still has a counter in the saved text. The closing brace in the match
  // pins it to the end.
  EXPECT_NE(saved.find(R"("EnokiBaconStrip":0,"None":0})"), std::string::npos) << "ingredient None comes last";
  Restart();
  // After the restart the count of 2 can only come from what was saved.
  EXPECT_EQ(Load<AchievementController>().GetProgress("Tomato"), 2);
}

}  // namespace
