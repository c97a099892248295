// The home screen in the composed game: the feature buttons' visibility and
// notice dots, the end-of-day step (gift, first hint, rating), the play
// button, the day label and the developer cheats.
#include <gtest/gtest.h>

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/AchievementController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "app/services/AdsController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/ui/Text.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/home/HomeButtons.h"
#include "meta/popups/MetaWidgets.h"
#include "meta/popups/SharedPopups.h"
#include "platform/Services.h"
#include "tests/support/meta/HomeGameSupport.h"

using namespace hometest;

namespace {

// Names of children of the main panel that appear once enough days are completed; the tests see
// them hidden at one day and shown at two.
const char* kDayGated[] = {"BtnStore", "BtnQuest", "BtnAchievement", "BtnDailyLogin", "BtnLuckyWheel", "BtnPromotion"};

AchievementController& Achievements() { return IController<AchievementController>::Instance(); }

// Collects the buttons whose own active flag is set, in the order of the table, so a failure names
// the ones that differ.
std::vector<std::string> ShownDayGated(HomeGame& g) {
  std::vector<std::string> shown;
  for (const char* name : kDayGated)
    if (g.Find(std::string("Main Panel/") + name)->activeSelf()) shown.push_back(name);
  return shown;
}

TEST(HomeScreen, DayGatedButtonsFollowTheCompletedDaysDuringTheVisit) {
  HomeGame g({{"achievement", DayRecord(1)}, {"burger_upgrade", kFrierBought}});
  ASSERT_TRUE(g.ArriveHome());
  EXPECT_TRUE(ShownDayGated(g).empty());
  // The shop button is not gated by days: it is there already after one completed day.
  EXPECT_TRUE(g.Find("Main Panel/BtnShop")->activeSelf());
  // Hidden by their own check, they keep checking every second.
  Achievements().UpdateProgress(EQuestAction::DayCompleted, 2, true);
  // Slightly longer than the one-second interval, so at least one check falls within it. The true
  // in the call above sets the count outright, here to 2 and later back to 0.
  g.RunSeconds(1.1f);
  EXPECT_EQ(ShownDayGated(g).size(), std::size(kDayGated));
  Achievements().UpdateProgress(EQuestAction::DayCompleted, 0, true);
  g.RunSeconds(1.1f);
  EXPECT_TRUE(ShownDayGated(g).empty());
}

TEST(HomeScreen, TheLeaderboardButtonAppearsOnceASeasonIsActive) {
  // Two completed days would bring up the rating request on arrival; the player record marks it as
  // already shown, which keeps that popup out of this test.
  HomeGame g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  ASSERT_TRUE(g.ArriveHome());
  engine::GameObject* board = g.Find("Main Panel/BtnLeaderboard");
  EXPECT_FALSE(board->activeSelf());
  const int64_t now = DateTimeHelper::ToUnixTimestamp(DateTime::UtcNow());
  LeaderBoardInfo info;
  // The season began a minute ago and ends in an hour, so the current time lies inside it for the
  // whole test.
  info.season = LeaderboardSeason{now - 60, now + 3600, 1};
  IController<LeaderboardController>::Instance().leaderboardInfo = info;
  g.RunSeconds(1.1f);
  EXPECT_TRUE(board->activeSelf());
}

// One row of the dot test: a button, a function that makes its rule true or false, and the states
// to go through in order.
struct DotCase {
  const char* button;
  std::function<void(bool)> set;
  // The default also returns to on, which shows that the dot can come back after being cleared.
  std::vector<bool> states{true, false, true};
};

// Uses up the placement's ads of the current window.
void Exhaust(EAdsRewardPlacement placement) {
  // Ends when the controller refuses another ad, so it relies on OnWatchAds counting each one
  // against the placement's limit.
  auto& ads = IController<AdsController>::Instance();
  while (ads.CanWatchAds(placement)) ads.OnWatchAds(placement);
}

TEST(HomeScreen, EachNoticeDotFollowsItsRule) {
  HomeGame g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  ASSERT_TRUE(g.ArriveHome());
  // Used ads cannot be given back within the window, so cases that depend on them go from on to
  // off once and do not return.
  const std::vector<bool> onThenOff{true, false};
  // The order of the rows matters. The store row uses up the coin and gem ads, the promotion row
  // then depends on the spin ads alone, and the wheel row needs those spent as well.
  const DotCase cases[] = {
      {"BtnShop",
       [](bool on) {
         // The shop dot has two sources. The upgrade flag is held at false so that the ingredient
         // flag alone decides.
         IController<BurgerIngredientController>::Instance().notiIngredient = on;
         IController<BurgerUpgradeController>::Instance().notiUpgrade = false;
       }},
      {"BtnQuest", [](bool on) { IController<DailyQuestControllerLocal>::Instance().notiQuest = on; }},
      {"BtnAchievement",
       [](bool on) {
         auto& a = Achievements();
         // Clears every tab first, because a notice left on another tab could keep the dot lit in
         // the off state.
         for (auto& [tab, noti] : a.dicNoti) noti = false;
         a.dicNoti[EAchievementType::Cooking] = on;
       }},
      {"BtnDailyLogin", [](bool on) { IController<DailyLoginController>::Instance().cachedData.validRewardId = on ? 1 : 0; }},
      {"BtnMail", [](bool on) { IController<MailBoxController>::Instance().notiMail = on; }},
      {"BtnFriend", [](bool on) { IController<FriendInviteControllerLocal>::Instance().notiUI = on; }},
      // Fresh ad windows first, then used up: free coins, then free gems.
      {"BtnStore",
       [](bool on) {
         // Nothing to do for on: the ads are still unused at this point, and that alone lights the
         // dot.
         if (on) return;
         Exhaust(EAdsRewardPlacement::FreeCoin);
         Exhaust(EAdsRewardPlacement::FreeGem);
       },
       onThenOff},
      // Free coins and gems are used up; the free spin's ads decide.
      {"BtnPromotion",
       [](bool on) {
         if (!on) Exhaust(EAdsRewardPlacement::FreeSpin);
       },
       onThenOff},
      // Its ads are used up too; the free spin's time decides.
      {"BtnLuckyWheel",
       [](bool on) {
         // On puts the next free spin an hour in the past, so it is due; off puts it an hour
         // ahead.
         IController<LuckyWheelControllerLocal>::Instance().cachedData.nextFree =
             DateTime::UtcNow() + TimeSpan::FromHours(on ? -1 : 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    auto* button = g.Button<HomeFeatureButton>(c.button);
    ASSERT_NE(button, nullptr);
    for (bool on : c.states) {
      c.set(on);
      // The dots are refreshed by a timer rather than by the setters, so each change needs a
      // little over a second to show.
      g.RunSeconds(1.05f);
      EXPECT_EQ(button->notiObj->activeSelf(), on) << (on ? "on" : "off");
    }
    // Leaves this row's source off, so it cannot influence the buttons tested after it.
    c.set(false);
  }
}

TEST(HomeScreen, FirstDayGiftUnlocksAndCountsOnlyTheLockedIngredients) {
  HomeGame g({{"achievement", DayRecord(1)},
              {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\"]}"}});
  ASSERT_TRUE(g.HomeSceneLoaded());
  // Read between the loading of the scene and the arrival, because the gift is granted during the
  // arrival and would already be counted afterwards.
  const int unlocksBefore = Achievements().GetProgress(EQuestAction::UnlockIngredient);
  ASSERT_TRUE(g.ArriveHome());
  EXPECT_TRUE(IController<BurgerIngredientController>::Instance().IsIngredientUnlocked(EBurgerIngredient::Mayonnaise));
  // The save holds Cucumber and FrenchFries but not Mayonnaise, so exactly one unlock is counted,
  // and the popup lists that one name.
  EXPECT_EQ(Achievements().GetProgress(EQuestAction::UnlockIngredient), unlocksBefore + 1);
  auto* gift = g.Popup<PopupUnlockItems>("Popup Unlock Items");
  ASSERT_TRUE(gift && gift->IsOpen());
  EXPECT_EQ(gift->txtTitle->text(), Helper::GetI2Translation("txt_item_available"));
  std::vector<std::string> names;
  // The popup keeps a list of rows and deactivates those it does not need, so inactive rows are
  // skipped when the names are collected.
  for (auto& row : gift->lstItems)
    if (row->gameObject()->activeSelf()) names.push_back(row->txtName->text());
  EXPECT_EQ(names, std::vector<std::string>{Helper::GetI2Translation("Mayonnaise_burger_name")});
  // Closing the gift shows the first hint.
  TutorialPanel* panel = g.Home()->tutPanel.Get();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  g.RunSeconds(0.6f);
  // The hint waits for the gift to close: it is checked as hidden while the popup is open and as
  // shown shortly after Hide.
  gift->Hide();
  g.RunSeconds(0.3f);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST(HomeScreen, WithTheGiftOwnedTheFirstHintComesAtOnce) {
  HomeGame g({{"achievement", DayRecord(1)},
              {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\"]}"}});
  ASSERT_TRUE(g.ArriveHome());
  // With all three ingredients in the save there is nothing to give, so the popup is not even
  // created and the hint need not wait for it.
  EXPECT_EQ(g.Popup("Popup Unlock Items"), nullptr);
  TutorialPanel* panel = g.Home()->tutPanel.Get();
  ASSERT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(panel->txtTut->text(), Helper::GetI2Translation("tut_firstReturnHome"));
}

TEST(HomeScreen, TheRatingIsAskedOnceFromTheRemoteThreshold) {
  {
    // Below the threshold (default 2): no request.
    HomeGame g({{"achievement", DayRecord(1)},
                {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\"]}"},
                {"burger_upgrade", kFrierBought}});
    ASSERT_TRUE(g.ArriveHome());
    EXPECT_FALSE(g.IsOpen(PopupRating::kTemplateName));
  }
  HomeGame g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}});
  ASSERT_TRUE(g.ArriveHome());
  EXPECT_TRUE(g.IsOpen(PopupRating::kTemplateName));
  // The flag is set by showing the popup, before the player answers, so a player who ignores the
  // request is not asked again.
  EXPECT_TRUE(IController<PlayerInfoController>::Instance().ShowRating());
  auto* rating = g.Popup<PopupRating>(PopupRating::kTemplateName);
  g.RunSeconds(0.6f);
  rating->OnClickRate();
  auto* browser = dynamic_cast<platform::LocalBrowser*>(&platform::Services::Browser());
  ASSERT_NE(browser, nullptr);
  EXPECT_EQ(browser->Opened(), std::vector<std::string>{PopupRating::StoreUrl()});
  // Needed beside the comparison above, which would also hold if the browser had been given an
  // empty address.
  EXPECT_FALSE(PopupRating::StoreUrl().empty());
  // The next arrival goes on to the offer or the interstitial.
  GameManager::Instance()->GoSceneHome();
  // Waits until the old screen is torn down. Without this, ArriveHome could be satisfied by the
  // home screen that is still up from the first visit.
  ASSERT_TRUE(g.RunUntil([] { return !UIManager::Instance()->Initialized(); }));
  ASSERT_TRUE(g.ArriveHome());
  EXPECT_FALSE(g.IsOpen(PopupRating::kTemplateName));
}

TEST(HomeScreen, PlayOfflineWarnsAndStartsNothing) {
  HomeGame g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  ASSERT_TRUE(g.ArriveHome());
  // Connectivity is swapped after the arrival, so the game starts online and loses its connection
  // just before the click.
  auto offline = std::make_shared<platform::LocalConnectivity>();
  offline->SetOnline(false);
  platform::Services::SetConnectivity(offline);
  g.Click(g.Find("Main Panel/BtnPlay"));
  auto* warning = g.Popup<PopupConfirmAction>("Popup Confirm Action");
  ASSERT_TRUE(warning && warning->IsOpen());
  EXPECT_EQ(warning->txtTitle->text(), Helper::GetI2Translation("txt_no_internet"));
  EXPECT_EQ(warning->txtDesc->text(), Helper::GetI2Translation("desc_no_internet"));
  // The shared confirm popup serves as a plain notice here, so its refusal button is hidden.
  EXPECT_FALSE(warning->btnNo->gameObject()->activeSelf());
  // Gives a wrongly started scene change time to happen before the state and the scene name are
  // checked.
  g.RunSeconds(3.0f);
  EXPECT_EQ(GameManager::Instance()->GameState(), EGameState::Home);
  EXPECT_EQ(engine::Runtime::Current().activeScene()->name(), Constant::SCENE_MAIN_UI);
}

TEST(HomeScreen, ThePlayButtonShowsTheNextDayInTheCurrentLanguage) {
  HomeGame g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  ASSERT_TRUE(g.ArriveHome());
  engine::ui::Text* day = g.Home()->homePlayButton->txtDay.Get();
  // The label shows the completed days plus one: 2 done gives 3.
  EXPECT_EQ(day->text(), Helper::GetI2Translation("Day_txt") + " 3");
  EXPECT_EQ(day->text(), "Day 3");
  IController<PlayerInfoController>::Instance().SetLanguage(ELanguage::German);
  // The text is read without running a frame, so the label must react to the language change
  // itself and not to a timer.
  EXPECT_EQ(day->text(), "Tag 3");
  // With false the value is added rather than set: 2 + 1 = 3 completed days, so the label moves on
  // to 4.
  Achievements().UpdateProgress(EQuestAction::DayCompleted, 1, false);
  EXPECT_EQ(day->text(), "Tag 4");
}

TEST(HomeScreen, CheatsDoNothingInAPublishBuild) {
  HomeGame g({{"achievement", DayRecord(2)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  ASSERT_TRUE(g.ArriveHome());
  GameManager* gm = GameManager::Instance();
  // Guards the meaning of the test: in a Dev build the cheats work and the checks below would not
  // apply.
  ASSERT_EQ(gm->BuildType(), EBuildType::Publish);
  // One attempt more than the number of steps, so the result is not due to stopping just short of
  // the count.
  for (int i = 0; i < GameManager::kHackModeSteps + 1; ++i) gm->TryActiveHackMode();
  EXPECT_FALSE(gm->hackMode);
  EXPECT_FALSE(g.Find("Main Panel/BtnHack")->activeSelf());
  EXPECT_FALSE(g.Home()->hackObj->activeSelf());
  // Even with the flag forced on, nothing is granted and the panel stays hidden.
  gm->hackMode = true;
  // The build type is checked separately from the flag, so the panel and the cheats must refuse
  // even when hackMode is true.
  g.Home()->ShowHackObject();
  EXPECT_FALSE(g.Home()->hackObj->activeSelf());
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  const int64_t coins = wallet.GetCommonResource(ECommonResource::Coin);
  g.Home()->HackCoin();
  g.Home()->HackCompleteDay();
  g.Button<HomeHackButton>("BtnHack")->OnClick();
  g.RunSeconds(0.2f);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins);
  EXPECT_EQ(Achievements().GetProgress(EQuestAction::DayCompleted), 2);
}

TEST(HomeScreen, DevBuildCheatsGrantAndThePreviousDayStopsAtZero) {
  // Build assets that make this a Dev game. Declared before the game so that they are destroyed
  // after it and their directory stays valid throughout.
  BuildAssets dev(1);
  HomeGame g({{"achievement", DayRecord(1)},
              {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\"]}"},
              {"burger_upgrade", kFrierBought}},
             dev.Dir());
  ASSERT_TRUE(g.ArriveHome());
  GameManager* gm = GameManager::Instance();
  ASSERT_EQ(gm->BuildType(), EBuildType::Dev);
  EXPECT_TRUE(g.Find("Main Panel/BtnHack")->activeSelf());
  // In a Dev build the hack button is visible from the start, while the panel needs the full
  // number of activation steps first.
  EXPECT_FALSE(g.Home()->hackObj->activeSelf());
  for (int i = 0; i < GameManager::kHackModeSteps; ++i) gm->TryActiveHackMode();
  ASSERT_TRUE(gm->hackMode);
  EXPECT_TRUE(g.Home()->hackObj->activeSelf());
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  const int64_t coins = wallet.GetCommonResource(ECommonResource::Coin);
  g.Home()->HackCoin();
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins + 10000);
  // Called twice from one completed day: the first call takes 1 to 0, the second must leave it at
  // 0.
  g.Home()->HackPreviousDay();
  g.Home()->HackPreviousDay();
  EXPECT_EQ(Achievements().GetProgress(EQuestAction::DayCompleted), 0);
  g.Home()->HackCompleteDay();
  // Completing a day gives 1, which also shows that no hidden negative count was kept: from -1 the
  // result would have been 0.
  EXPECT_EQ(Achievements().GetProgress(EQuestAction::DayCompleted), 1);
}

}  // namespace
