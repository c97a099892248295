// Achievements and daily quests: counters, the shown tiers, claims, the day
// boundary and the login of a new day.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/quests/AchievementController.h"
#include "app/startup/ConfigAsset.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/player/TimerSystem.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

// Runs the achievement and daily quest controllers together on small tables of tiers, with the
// clock moved by hand. StartUp loads the controllers and Tick draws the day's quests and counts
// the login. An action reported through the achievement controller raises its own counter and the
// daily one, and a claim pays into the wallet and leaves an analytics event. Claims take a
// QuestItem by value, so several tests keep an old copy to try a late or repeated claim.
constexpr int64_t kDay = 24 * 60 * 60;

// The reward text is kind, name and amount: the default pays 100 coins.
QuestConfig Tier(const std::string& type, int id, int condition, const std::string& reward = "CommonResource|Coin|100") {
  return QuestConfig{type, id, condition, reward};
}

// The action ladders open with a tier of condition 0, which counts as claimed from the start, so
// tier 1 is the first one shown. The Radish ladder has no such opening tier and shows its tier 0
// first. With conditions 0, 10 and 50, a progress of 60 reaches every OrderCompleted tier at once.
DataAchievement Ladders() {
  DataAchievement data;
  data.dicAchievementbyQuestType[EQuestAction::Login] = {Tier("Login", 0, 0), Tier("Login", 1, 2), Tier("Login", 2, 5)};
  data.dicAchievementbyQuestType[EQuestAction::OrderCompleted] = {
      Tier("OrderCompleted", 0, 0), Tier("OrderCompleted", 1, 10), Tier("OrderCompleted", 2, 50, "CommonResource|Gem|5")};
  data.dicAchievementbyQuestType[EQuestAction::SessionLogin] = {Tier("SessionLogin", 0, 0), Tier("SessionLogin", 1, 3)};
  data.dicAchievementbyQuestType[EQuestAction::MaxOrderProfit] = {Tier("MaxOrderProfit", 0, 0),
                                                                  Tier("MaxOrderProfit", 1, 100)};
  data.dicAchievementbyIngredient["Radish"] = {Tier("Radish", 0, 5), Tier("Radish", 1, 20)};
  return data;
}

// Holds three quests, no more than a day draws, so the draw takes them all and the tests can count
// on each being there.
DataDailyQuest Pool() {
  DataDailyQuest data;
  data.dicQuestConfig[EQuestAction::Login] = {Tier("Login", 0, 1, "CommonResource|Coin|50")};
  data.dicQuestConfig[EQuestAction::OrderCompleted] = {Tier("OrderCompleted", 0, 3)};
  data.dicQuestConfig[EQuestAction::MaxOrderProfit] = {Tier("MaxOrderProfit", 0, 80)};
  return data;
}

class Quests : public ControllerTest {
 protected:
  // The tables are in place before a test calls StartUp. A test that wants the shipped data resets
  // them first.
  Quests() {
    ConfigAsset<DataAchievement>::Set(Ladders());
    ConfigAsset<DataDailyQuest>::Set(Pool());
  }
  // The start-up order of these controllers.
  void StartUp() {
    Load<TimerSystem>();
    Load<PlayerResourceLocal>();
    Load<AchievementController>();
    Load<PlayerInfoController>();
    Load<DailyQuestControllerLocal>();
  }
  // Callers run Update first, so that changed counters are stored before the controllers are
  // loaded anew.
  void RestartRun() {
    Restart();
    StartUp();
  }
  int Coins() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin); }
  int Gems() { return IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Gem); }
  AchievementController& Ach() { return IController<AchievementController>::Instance(); }
  DailyQuestControllerLocal& Daily() { return IController<DailyQuestControllerLocal>::Instance(); }
  // Null when today has no quest of this type. The state belongs to the moment of the lookup, so
  // tests look the item up again after a change and copy it when they need the old state.
  const QuestItem* DailyItem(const std::string& type) {
    for (const auto& q : Daily().GetQuestItems())
      if (q.questConfig.questType == type) return &q;
    return nullptr;
  }
  const QuestItem* Shown(EAchievementType tab, const std::string& type) {
    for (const auto& q : Ach().GetListQuest(tab))
      if (q.questConfig.questType == type) return &q;
    return nullptr;
  }
  // Reads the counter and not a quest, so it also works for actions without a quest today, such as
  // SpendCoin.
  int DailyCounter(const std::string& type) { return Daily().cachedData.GetProgress(type); }
};

TEST_F(Quests, FreshInstallDrawsTheDayAndCountsLoginAndSessionAtTheFirstTick) {
  StartUp();
  EXPECT_TRUE(Daily().GetQuestItems().empty()) << "no quests before the first tick";
  EXPECT_EQ(Ach().GetProgress(EQuestAction::Login), 0);
  Tick();
  EXPECT_EQ(Daily().GetQuestItems().size(), 3u);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::Login), 1);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::SessionLogin), 1);
  ASSERT_NE(DailyItem("Login"), nullptr);
  // The first tick counts the login, and 1 meets the quest's condition of 1.
  EXPECT_EQ(DailyItem("Login")->progress, 1);
  EXPECT_EQ(DailyItem("Login")->rewardState, ERewardState::CanClaim) << "the player played today";
  EXPECT_TRUE(Daily().NotiQuest());
  Tick();
  EXPECT_EQ(Ach().GetProgress(EQuestAction::SessionLogin), 1) << "once per run";
  Update();
  EXPECT_NE(Stored("daily_quest").find(R"("Login":1)"), std::string::npos) << Stored("daily_quest");
}

TEST_F(Quests, LoginQuestCompletesOnEachNewDayAcrossMidnight) {
  StartUp();
  Tick();
  Daily().ClaimQuestReward(*DailyItem("Login"));
  EXPECT_EQ(DailyItem("Login")->rewardState, ERewardState::Claimed);

  // Integer division drops the time of day. A start of 867600 is day 10 plus an hour: 867600 /
  // 86400 = 10, and (10 + 1) * 86400 = 950400 is the next midnight, so one less is the day's last
  // second.
  SetNow((kStartUtc / kDay + 1) * kDay - 1);  // 23:59:59
  Tick();
  EXPECT_EQ(DailyItem("Login")->rewardState, ERewardState::Claimed) << "no new day yet";
  SetNow((kStartUtc / kDay + 1) * kDay + 1);  // 00:00:01 next day
  Tick();
  EXPECT_EQ(Ach().GetProgress(EQuestAction::Login), 2);
  ASSERT_NE(DailyItem("Login"), nullptr);
  // The counter went back to zero with the new day and then counted that day's login, so it reads
  // 1 and not 2.
  EXPECT_EQ(DailyCounter("Login"), 1);
  EXPECT_EQ(DailyItem("Login")->rewardState, ERewardState::CanClaim);
  EXPECT_EQ(DailyCounter("OrderCompleted"), 0) << "other counters start at zero";
  Daily().ClaimQuestReward(*DailyItem("Login"));
  EXPECT_EQ(analytics->Named("claim_daily_quest").size(), 2u);

  // A restart later that day counts no second login.
  Update();
  RestartRun();
  // The login is counted by day and the session by run, so this tick raises only the session
  // count.
  Tick();
  EXPECT_EQ(Ach().GetProgress(EQuestAction::Login), 2);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::SessionLogin), 2);
  EXPECT_EQ(DailyCounter("Login"), 1);
  EXPECT_EQ(DailyItem("Login")->rewardState, ERewardState::Claimed);
}

TEST_F(Quests, ProgressAndClaimsFollowTheDayBoundary) {
  StartUp();
  Tick();
  // Each call reaches both controllers, so three of them meet the daily condition of 3 and also
  // bring the achievement to 3.
  for (int i = 0; i < 3; ++i) Ach().UpdateProgress(EQuestAction::OrderCompleted, 1, false);
  // A copy taken before midnight. It keeps saying CanClaim with progress 3 after the day's
  // counters are cleared.
  const QuestItem heldFromYesterday = *DailyItem("OrderCompleted");
  EXPECT_EQ(heldFromYesterday.rewardState, ERewardState::CanClaim);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::OrderCompleted), 3);

  SetNow((kStartUtc / kDay + 1) * kDay + 1);
  Tick();
  EXPECT_EQ(DailyCounter("OrderCompleted"), 0);
  EXPECT_EQ(DailyItem("OrderCompleted")->rewardState, ERewardState::Progress);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::OrderCompleted), 3) << "achievements keep counting";

  // The copy still looks claimable, so a refusal here shows that the claim goes by today's state
  // and not by the item handed in.
  Daily().ClaimQuestReward(heldFromYesterday);
  EXPECT_TRUE(analytics->Named("claim_daily_quest").empty()) << "yesterday's quest is not due today";
  EXPECT_TRUE(Daily().cachedData.lstQuestClaimed.empty());

  for (int i = 0; i < 3; ++i) Ach().UpdateProgress(EQuestAction::OrderCompleted, 1, false);
  Daily().ClaimQuestReward(*DailyItem("OrderCompleted"));
  EXPECT_EQ(analytics->Named("claim_daily_quest").size(), 1u);
  EXPECT_EQ(Daily().cachedData.lstQuestClaimed, std::vector<std::string>{"OrderCompleted"});
}

TEST_F(Quests, DailyQuestClaimsOnlyWhatIsDueAndOnce) {
  StartUp();
  Tick();
  // Its progress is 0 of 3, so the claim must neither pay nor report.
  const QuestItem unreached = *DailyItem("OrderCompleted");
  Daily().ClaimQuestReward(unreached);
  EXPECT_TRUE(analytics->Named("claim_daily_quest").empty());

  EXPECT_EQ(Coins(), 100);

  const QuestItem login = *DailyItem("Login");
  Daily().ClaimQuestReward(login);
  // The login quest pays 50 on top of the 100 coins held before.
  EXPECT_EQ(Coins(), 150);
  // First the old copy, which still says CanClaim, then the current item, which says Claimed:
  // neither may pay again.
  Daily().ClaimQuestReward(login);
  Daily().ClaimQuestReward(*DailyItem("Login"));
  EXPECT_EQ(Coins(), 150) << "a second claim grants nothing";
  auto claims = analytics->Named("claim_daily_quest");
  ASSERT_EQ(claims.size(), 1u);
  ASSERT_EQ(analytics->Named("first_action").size(), 1u);
  EXPECT_EQ(*analytics->Named("first_action")[0].Get<std::string>("action"), "firstQuestCompleted");
  EXPECT_EQ(Daily().cachedData.lstQuestClaimed.size(), 1u);
  EXPECT_FALSE(Daily().NotiQuest());
  ASSERT_NE(claims[0].Get<int32_t>("level"), nullptr) << "the daily level is the completed-day count as a number";
  EXPECT_EQ(*claims[0].Get<int32_t>("level"), 0);
  EXPECT_EQ(*claims[0].Get<std::string>("questType"), "Login");

  // It has the type and id of a real quest but a reward and condition of its own. Paying what the
  // item says would give 999 gems.
  QuestItem forged{Tier("Login", 0, 0, "CommonResource|Gem|999"), 1, ERewardState::CanClaim};
  Daily().ClaimQuestReward(forged);
  EXPECT_EQ(analytics->Named("claim_daily_quest").size(), 1u) << "a quest that is not today's grants nothing";
}

TEST_F(Quests, ActionLadderShowsTheNextTierAndKeepsTheLastAsClaimed) {
  StartUp();
  const QuestItem* shown = Shown(EAchievementType::Progress, "OrderCompleted");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->questConfig.rewardId, 1) << "position 0 counts as claimed";
  EXPECT_EQ(shown->rewardState, ERewardState::Progress);

  // 60 is past both 10 and 50, yet the ladder shows one tier at a time, so tier 1 comes up first.
  Ach().UpdateProgress(EQuestAction::OrderCompleted, 60, false);
  EXPECT_EQ(Shown(EAchievementType::Progress, "OrderCompleted")->rewardState, ERewardState::CanClaim);
  EXPECT_TRUE(Ach().GetNoti(EAchievementType::Progress));
  EXPECT_TRUE(Ach().GetNoti());

  Ach().ClaimAchievementReward(*Shown(EAchievementType::Progress, "OrderCompleted"));
  EXPECT_EQ(Ach().GetRewardedId(EQuestAction::OrderCompleted), 1);
  // The claim moved the rewarded id from 0 to 1, so tier 2 is shown. Its condition of 50 is
  // already met, so it can be claimed without further progress.
  shown = Shown(EAchievementType::Progress, "OrderCompleted");
  EXPECT_EQ(shown->questConfig.rewardId, 2);
  EXPECT_EQ(shown->rewardState, ERewardState::CanClaim);

  Ach().ClaimAchievementReward(*shown);
  EXPECT_EQ(Gems(), 5);
  shown = Shown(EAchievementType::Progress, "OrderCompleted");
  EXPECT_EQ(shown->questConfig.rewardId, 2) << "the last tier stays shown";
  EXPECT_EQ(shown->rewardState, ERewardState::Claimed);
  EXPECT_FALSE(Ach().GetNoti(EAchievementType::Progress));

  auto claims = analytics->Named("claim_achievement");
  ASSERT_EQ(claims.size(), 2u);
  ASSERT_NE(claims[0].Get<std::string>("level"), nullptr) << "the achievement level is text, one above the day count";
  EXPECT_EQ(*claims[0].Get<std::string>("level"), "1");
  EXPECT_EQ(*claims[0].Get<std::string>("questType"), "OrderCompleted");
}

TEST_F(Quests, AchievementClaimsOnlyTheDueShownTierOnce) {
  StartUp();
  Ach().UpdateProgress(EQuestAction::OrderCompleted, 60, false);
  const QuestItem first = *Shown(EAchievementType::Progress, "OrderCompleted");
  // The real tier 2, with its condition of 50 met by 60. All that stands against it is that tier 1
  // has not been claimed.
  const QuestItem skipAhead{*ConfigAsset<DataAchievement>::Get().GetQuestConfig(EQuestAction::OrderCompleted, 2), 60,
                            ERewardState::CanClaim};
  Ach().ClaimAchievementReward(skipAhead);
  EXPECT_EQ(Ach().GetRewardedId(EQuestAction::OrderCompleted), 0) << "tiers are claimed in order";

  EXPECT_EQ(Coins(), 100);
  Ach().ClaimAchievementReward(first);
  EXPECT_EQ(Coins(), 200);
  // The held copy still says CanClaim, but tier 1 is now behind the rewarded id.
  Ach().ClaimAchievementReward(first);
  EXPECT_EQ(Coins(), 200) << "a second claim grants nothing";
  EXPECT_EQ(Ach().GetRewardedId(EQuestAction::OrderCompleted), 1);
  EXPECT_EQ(analytics->Named("claim_achievement").size(), 1u);

  // There was no tick in this test, so the login counter is still 0 of the 2 that tier 1 asks for.
  const QuestItem unreached = *Shown(EAchievementType::Progress, "Login");
  Ach().ClaimAchievementReward(unreached);
  EXPECT_EQ(Ach().GetRewardedId(EQuestAction::Login), 0);
  EXPECT_EQ(analytics->Named("claim_achievement").size(), 1u);

  engine::LogCapture cap;
  // The name matches no quest action, so besides granting nothing the claim logs that it does not
  // know the type.
  Ach().ClaimAchievementReward(QuestItem{Tier("Juggling", 1, 0), 5, ERewardState::CanClaim});
  EXPECT_TRUE(cap.Contains("Quest type Juggling is not recognized."));
  EXPECT_EQ(analytics->Named("claim_achievement").size(), 1u) << "an unknown tier grants nothing";
}

TEST_F(Quests, IngredientLadderStartsAtItsFirstTierWithoutDailyReportOrAnalytics) {
  StartUp();
  Tick();
  // Drops the events of start-up and the first tick, so that the empty list below speaks for the
  // ingredient report alone.
  analytics->events.clear();
  const QuestItem* shown = Shown(EAchievementType::Cooking, "Radish");
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->questConfig.rewardId, 0);
  // -1 means that no tier has been claimed. The tier shown is the one after the rewarded id, here
  // 0, while an action ladder starts at 0 and shows 1.
  EXPECT_EQ(Ach().GetRewardedId("Radish"), -1);
  Ach().UpdateProgress("Radish", 5, false);
  EXPECT_EQ(Ach().GetProgress("Radish"), 5);
  EXPECT_EQ(Shown(EAchievementType::Cooking, "Radish")->rewardState, ERewardState::CanClaim);
  EXPECT_TRUE(Ach().GetNoti(EAchievementType::Cooking));
  EXPECT_TRUE(analytics->events.empty());
  // Unlike an action, an ingredient stays out of the daily counters.
  EXPECT_EQ(DailyCounter("Radish"), 0);
  Ach().ClaimAchievementReward(*Shown(EAchievementType::Cooking, "Radish"));
  EXPECT_EQ(Ach().GetRewardedId("Radish"), 0);
  EXPECT_EQ(Shown(EAchievementType::Cooking, "Radish")->questConfig.rewardId, 1);
  EXPECT_TRUE(Ach().GetListQuest(EAchievementType::Story).empty());
  EXPECT_TRUE(Ach().GetListQuest(EAchievementType::Event).empty());
}

TEST_F(Quests, ANameTheKitchenDidNotRegisterCountsNothing) {
  StartUp();
  // Brings the stored record up to date before it is copied. The second Update then gives the
  // unknown name its chance to be written, and comparing the whole text would show even a new
  // entry of zero.
  Update();
  const std::string before = Stored("achievement");
  engine::LogCapture cap;
  Ach().UpdateProgress("Marshmallow", 3, false);
  Update();
  EXPECT_TRUE(cap.Contains("Achievement: no ingredient Marshmallow"));
  EXPECT_EQ(Ach().GetProgress("Marshmallow"), 0);
  EXPECT_EQ(Stored("achievement"), before) << "no counter under an unknown name";
}

TEST_F(Quests, ReplaceWritesTheValueOnBothCountersAndEveryReportIsLogged) {
  StartUp();
  Tick();
  analytics->events.clear();
  Ach().UpdateProgress(EQuestAction::MaxOrderProfit, 120, true);
  // With replace the last value stands, even a lower one: 120 and then 90 gives 90, neither the
  // larger value nor the sum of 210. It still meets the daily condition of 80.
  Ach().UpdateProgress(EQuestAction::MaxOrderProfit, 90, true);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::MaxOrderProfit), 90);
  EXPECT_EQ(DailyCounter("MaxOrderProfit"), 90);
  EXPECT_EQ(DailyItem("MaxOrderProfit")->rewardState, ERewardState::CanClaim);
  // Nothing holds the counter at zero: 0 and -1 give -1, and this report is the third event
  // counted below.
  Ach().UpdateProgress(EQuestAction::OrderCompleted, -1, false);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::OrderCompleted), -1) << "negative amounts subtract";
  auto reports = analytics->Named("achievement_progress");
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(*reports[1].Get<std::string>("quest_type"), "MaxOrderProfit");
  // The event carries the counter's value after the write.
  EXPECT_EQ(*reports[1].Get<int32_t>("total_value"), 90);
}

TEST_F(Quests, CountersSurviveARestartAndEveryNameIsPresent) {
  StartUp();
  Tick();
  Ach().UpdateProgress(EQuestAction::OrderCompleted, 4, false);
  Ach().UpdateProgress("Saffron", 2, false);
  Update();
  const std::string saved = Stored("achievement");
  // Found at position 0, so the record must begin with exactly this text. That fixes the order of
  // the names and shows that an untouched counter is written as 0.
  EXPECT_EQ(saved.find(R"({"dicAchivementProgress":{"Login":1,"OrderCompleted":4,"DayCompleted":0,)"), 0u) << saved;
  EXPECT_NE(saved.find(R"("Walnut":0,"None":0})"), std::string::npos) << "ingredient None comes last";

  RestartRun();
  // No tick has run since the restart, so these values and the day's quests come from storage. On
  // a fresh install the quest list would still be empty here.
  EXPECT_EQ(Ach().GetProgress(EQuestAction::OrderCompleted), 4);
  EXPECT_EQ(Ach().GetProgress("Saffron"), 2);
  EXPECT_EQ(DailyCounter("OrderCompleted"), 4);
  EXPECT_EQ(Daily().GetQuestItems().size(), 3u) << "today's quests are kept";
}

TEST_F(Quests, AStoredRecordWithUnknownAndMissingMembersLoads) {
  // Stored before StartUp, because the controllers read their records while loading. This one has
  // no progress table and carries a member the controller does not know.
  Store("achievement", R"({"dicRewardedId":{"Login":1},"legacy":[1,2]})");
  Store("daily_quest", R"({"lstQuestToday":[{"questType":"OrderCompleted","rewardId":0,"questCondition":3,)"
                       R"("questReward":"CommonResource|Coin|100","hint":"x"}],"dicQuestProgress":{"OrderCompleted":5}})");
  StartUp();
  EXPECT_EQ(Ach().GetRewardedId(EQuestAction::Login), 1);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::WatchAds), 0);
  // With tier 1 stored as rewarded, the ladder goes on at tier 2.
  EXPECT_EQ(Shown(EAchievementType::Progress, "Login")->questConfig.rewardId, 2);
  // The one stored quest is kept as it is. Without a tick no new day begins, so nothing is drawn
  // from the pool.
  ASSERT_EQ(Daily().GetQuestItems().size(), 1u);
  // The stored record holds no reward state. It is worked out from the counter of 5 against the
  // condition of 3.
  EXPECT_EQ(DailyItem("OrderCompleted")->rewardState, ERewardState::CanClaim);
  EXPECT_TRUE(Daily().cachedData.lstQuestClaimed.empty());
  // Start-up has already written the record again, without the unknown member.
  EXPECT_EQ(Stored("achievement").find("legacy"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(Quests, WalletSpendingCountsOnAchievementsAndDailyQuests) {
  StartUp();
  Tick();
  PackageResource cost;
  // Spending is a negative amount: 100 - 30 leaves 70 coins, while the counters rise by the
  // positive 30.
  cost.AddResource(std::make_shared<CommonResource>(ECommonResource::Coin, -30));
  cost.ReceiveResource(EResourceFrom::SpendIngame);
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(Ach().GetProgress(EQuestAction::SpendCoin), 30);
  // No quest in the pool asks for spending, yet the daily counter keeps it.
  EXPECT_EQ(DailyCounter("SpendCoin"), 30);
  EXPECT_EQ(AppServices::Progress().GetDayCompleted(), 0);
  // The completed-day count that the rest of the app reads follows this achievement counter, so
  // one report moves it from 0 to 1.
  Ach().UpdateProgress(EQuestAction::DayCompleted, 1, false);
  EXPECT_EQ(AppServices::Progress().GetDayCompleted(), 1);
}

}  // namespace

namespace {

// The shipped achievement ladders name the burger's ingredients: tests/burger
// checks them (BurgerShippedData); these quests draw from the shipped pool.
TEST_F(Quests, ShippedPoolDrawsTenQuestsOfDifferentActionsAtTheFirstTick) {
  // Has to come before StartUp and the tick that draws the quests.
  ConfigAsset<DataDailyQuest>::Reset();  // the shipped pool, not the fixture's
  StartUp();
  Tick();
  const auto& quests = Daily().GetQuestItems();
  ASSERT_EQ(quests.size(), 10u);
  // A set drops repeats, so ten entries here mean that no two of the ten quests share an action.
  std::set<std::string> types;
  for (const auto& q : quests) types.insert(q.questConfig.questType);
  EXPECT_EQ(types.size(), 10u);
  // The draw may leave the login quest out, so it is checked only when present. If it was drawn,
  // the login counted at the first tick has already met it.
  if (const QuestItem* login = DailyItem("Login")) {
    EXPECT_EQ(login->rewardState, ERewardState::CanClaim);
  }
}

}  // namespace
