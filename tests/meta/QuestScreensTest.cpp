// The quest and achievement screens and the quests' go action, in the composed game.
#include <gtest/gtest.h>

#include "app/data/IController.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "core/DateTimeHelper.h"
#include "core/ui/CommonFill.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "meta/MetaPopups.h"
#include "meta/MetaTemplates.h"
#include "meta/quests/QuestScreens.h"
#include "tests/support/meta/HomeGameSupport.h"

using namespace hometest;

namespace {

class QuestScreens : public ::testing::Test {
 protected:
  // The composed game starts from these saved records. Arriving home waits for SetUp, because a
  // fatal assertion cannot be used in a constructor.
  QuestScreens() : g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}}) {}
  void SetUp() override { ASSERT_TRUE(g.ArriveHome()); }

  // Today's quests, with their counters.
  static void SetQuests(const std::vector<std::pair<QuestConfig, int>>& quests) {
    // Writes today's quests straight into the controller's cached data. Claims are cleared too, so
    // a quest claimed earlier in the test does not count as claimed in the new list. Counters of
    // types not listed keep their values.
    auto& daily = IController<DailyQuestControllerLocal>::Instance();
    daily.cachedData.lstQuestToday.clear();
    daily.cachedData.lstQuestClaimed.clear();
    for (const auto& [config, progress] : quests) {
      daily.cachedData.lstQuestToday.push_back(config);
      daily.cachedData.dicQuestProgress[config.questType] = progress;
    }
    // Comes last, once list and counters are complete. An open popup lists its rows again on this
    // call, which is why a test can read new rows without showing the popup a second time.
    daily.NewQuestList();
  }
  static QuestConfig Quest(const std::string& type, int condition) {
    return QuestConfig{type, 0, condition, "CommonResource|Coin|50"};
  }
  // Returns the quest types in list order, leaving out empty references and hidden rows. The popup
  // keeps spare rows, so the size of its list alone does not tell what the player sees.
  static std::vector<std::string> RowTypes(const std::vector<engine::Ref<UIQuestItem>>& rows) {
    std::vector<std::string> types;
    for (const auto& r : rows)
      if (r && r->gameObject()->activeSelf()) types.push_back(r->questItem.questConfig.questType);
    return types;
  }

  HomeGame g;
};

TEST_F(QuestScreens, ProgressAboveTheConditionFillsTheBarAndShowsTheRealCount) {
  engine::GameObject* go = engine::Runtime::Current().Instantiate(MetaTemplates::kQuestRow, g.Home()->gameObject());
  auto* row = go->GetComponent<UIQuestItem>();
  // 12 of 10 would be a fill of 1.2; the bar stops at 1.0 while the text keeps the real count.
  row->InitQuest(QuestItem{Quest("OrderCompleted", 10), 12, ERewardState::CanClaim}, false);
  EXPECT_FLOAT_EQ(row->questFill->fillValue, 1.0f);
  EXPECT_EQ(row->txtProgress->text(), "12/10");
  EXPECT_TRUE(row->btnClaim->activeSelf());
  EXPECT_FALSE(row->btnGo->activeSelf());
  EXPECT_FALSE(row->checkObj->activeSelf());
  // The same row is filled again, so nothing of the claimable state may stick: 4 of 10 gives 0.4
  // and the go button is back.
  row->InitQuest(QuestItem{Quest("OrderCompleted", 10), 4, ERewardState::Progress}, false);
  EXPECT_FLOAT_EQ(row->questFill->fillValue, 0.4f);
  EXPECT_TRUE(row->btnGo->activeSelf());
}

TEST_F(QuestScreens, AClaimMovesTheRowBelowTheUnclaimedOnesAndFewerQuestsHideRows) {
  // Only OrderCompleted has reached its condition, 5 of 5, so it is listed first. HappyOrder at 1
  // of 3 and SpendCoin at 0 of 100 follow in the given order.
  SetQuests({{Quest("HappyOrder", 3), 1}, {Quest("OrderCompleted", 5), 5}, {Quest("SpendCoin", 100), 0}});
  Popups::ShowPopupQuest();
  auto* popup = g.Popup<PopupQuest>(PopupQuest::kTemplateName);
  ASSERT_TRUE(popup && popup->IsOpen());
  EXPECT_EQ(RowTypes(popup->lstItems), (std::vector<std::string>{"OrderCompleted", "HappyOrder", "SpendCoin"}));
  popup->lstItems[0]->OnClickClaim();
  EXPECT_EQ(RowTypes(popup->lstItems), (std::vector<std::string>{"HappyOrder", "SpendCoin", "OrderCompleted"}));
  // Index 2 is looked up after the claim, since positions change with the new order; the claimed
  // quest is now the last one and shows its check mark.
  EXPECT_TRUE(popup->lstItems[2]->checkObj->activeSelf());
  // A day with fewer quests lists exactly its quests.
  SetQuests({{Quest("Login", 1), 0}});
  EXPECT_EQ(RowTypes(popup->lstItems), std::vector<std::string>{"Login"});
  // One quest is visible, yet all three rows remain: surplus rows are hidden and kept for reuse.
  EXPECT_EQ(popup->lstItems.size(), 3u);
}

TEST_F(QuestScreens, TheCountdownReadsThirtySecondsBeforeMidnight) {
  Popups::ShowPopupQuest();
  auto* popup = g.Popup<PopupQuest>(PopupQuest::kTemplateName);
  // Midnight comes from the game's own timer, so the expected texts do not depend on the time at
  // which the game was started.
  const int64_t midnight = DateTimeHelper::ToUnixTimestamp(IController<TimerSystem>::Instance().GetNextDay());
  g.runner.wallClock().SetUtcSeconds(midnight - 30);
  popup->OnTick();
  EXPECT_EQ(popup->txtDailyCountdown->text(), "Reset In: 00:30");
  // 3 * 3600 + 61 seconds before midnight is 3 hours, 1 minute and 1 second. The text gains an
  // hours part here, while 30 seconds read as 00:30.
  g.runner.wallClock().SetUtcSeconds(midnight - 3 * 3600 - 61);
  popup->OnTick();
  EXPECT_EQ(popup->txtDailyCountdown->text(), "Reset In: 03:01:01");
}

TEST_F(QuestScreens, TheAchievementPopupReopensOnItsProgressTab) {
  Popups::ShowPopupAchievement();
  auto* popup = g.Popup<PopupAchievement>(PopupAchievement::kTemplateName);
  ASSERT_TRUE(popup && popup->IsOpen());
  const auto& achievements = IController<AchievementController>::Instance();
  EXPECT_EQ(RowTypes(popup->lstItems).size(), achievements.GetListQuest(EAchievementType::Progress).size());
  popup->SelectCooking();
  EXPECT_EQ(popup->achievementType, EAchievementType::Cooking);
  EXPECT_TRUE(popup->btnCookingOn->activeSelf());
  EXPECT_FALSE(popup->btnProgessOn->activeSelf());
  EXPECT_EQ(RowTypes(popup->lstItems).size(), achievements.GetListQuest(EAchievementType::Cooking).size());
  // Time passes before and after the hide, so the popup is reopened from a settled state and not
  // halfway through a transition.
  g.RunSeconds(0.6f);
  popup->Hide();
  g.RunSeconds(0.5f);
  Popups::ShowPopupAchievement();
  // The cooking tab chosen before the hide is not remembered; each new show starts on progress.
  EXPECT_EQ(popup->achievementType, EAchievementType::Progress);
  EXPECT_TRUE(popup->btnProgessOn->activeSelf());
  EXPECT_TRUE(popup->btnCookingOff->activeSelf());
}

// Notes which screen was asked for without opening it, so a case can compare the exact list of
// requests, including an empty one.
class RecordingNavigation : public IQuestNavigation {
 public:
  std::vector<std::string> calls;
  void ShowShopMenu() override { calls.push_back("shop"); }
  void ShowLuckyWheel() override { calls.push_back("wheel"); }
  void ShowShopDecoration() override { calls.push_back("decoration"); }
};

TEST_F(QuestScreens, TheGoButtonClosesThePopupsOrOpensWhereTheQuestIsDone) {
  auto navigation = std::make_shared<RecordingNavigation>();
  // The navigation is set through a static function and so reaches beyond this test's objects; the
  // last line sets it back to null.
  DailyQuestControllerLocal::SetNavigation(navigation);
  auto& daily = IController<DailyQuestControllerLocal>::Instance();
  struct Case {
    EQuestAction action;
    bool closes;
    std::vector<std::string> opens;
  };
  // Closing the quest popup and opening another screen are independent. SpendGem does both,
  // OrderCompleted only closes, SpinLuckyWheel opens the wheel and leaves the quests up, and
  // WatchAds does neither.
  const Case cases[] = {
      {EQuestAction::OrderCompleted, true, {}},    {EQuestAction::MaxDayProfit, true, {}},
      {EQuestAction::UseBooster, true, {}},        {EQuestAction::SpendGem, true, {"shop"}},
      {EQuestAction::UnlockUpgrade, true, {"shop"}}, {EQuestAction::SpinLuckyWheel, false, {"wheel"}},
      {EQuestAction::UnlockDecoration, false, {"decoration"}}, {EQuestAction::WatchAds, false, {}},
      {EQuestAction::TotalTimePlay, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(engine::EnumToString(c.action));
    // Shown again for every case, because the case before may have closed it.
    Popups::ShowPopupQuest();
    g.RunSeconds(0.6f);
    // Cleared just before the action, so the list holds only what this one action asked for.
    navigation->calls.clear();
    daily.OnGoQuest(c.action);
    // Read right after the action, before any time runs: a closing popup must already count as not
    // open.
    EXPECT_EQ(!g.IsOpen(PopupQuest::kTemplateName), c.closes);
    EXPECT_EQ(navigation->calls, c.opens);
    g.RunSeconds(0.5f);
  }
  DailyQuestControllerLocal::SetNavigation(nullptr);
}

}  // namespace
