// The live features' popups on their real templates: what each shows of its
// controller, and what its buttons do.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/AppHooks.h"
#include "app/backend/AccountManager.h"
#include "app/backend/BackendSettings.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/services/AdsButton.h"
#include "app/services/AdsController.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/wallet/RewardPopup.h"
#include "core/ui/ImageLoader.h"
#include "core/ui/UiDialog.h"
#include "core/ui/UiResourceItem.h"
#include "engine/Texture.h"
#include "engine/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaPopups.h"
#include "meta/live/LivePopups.h"
#include "meta/live/LiveTemplates.h"
#include "platform/Services.h"
#include "tests/support/app/ControllerTestSupport.h"
#include "tests/support/core/PopupTestSupport.h"

namespace {

using namespace popuptest;
using engine::GameObject;

// 2026-01-01 10:00:00 UTC.
constexpr int64_t kNow = 1767261600;

// "Popup Show Reward" standing in for the meta game's reward popup.
class RewardShown : public UIBase, public IPopupShowReward {
 public:
  using UIBase::Show;
  std::vector<std::string> lines;
  int shows = 0;
  // Keeps the lines of the latest package alone, skipping null entries, then opens through the
  // base class so that the manager treats it like a normal popup.
  void Show(const PackageResource& resource) override {
    ++shows;
    lines.clear();
    for (const auto& r : resource.lstResource)
      if (r) lines.push_back(r->GetRewardDataString());
    UIBase::Show();
  }
};

// The reward popup hook as the application frame fills it.
class ShowReward : public IRewardPopup {
 public:
  // Passes the package on to the popup manager, so a claim made in a controller ends at the
  // registered reward popup just as it would in play.
  void ShowPopupReward(const PackageResource& package) override { Popups::ShowPopupReward(package); }
};

// Pictures that never arrive (a failed download) or arrive at once.
class Pictures : public IImageLoader {
 public:
  // While this is true the callback is not called at all, so whatever picture a row already has
  // must stay. When it is false, the callback runs inside LoadImage, before the caller continues.
  bool fail = true;
  std::vector<std::string> asked;
  void LoadImage(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)> done) override {
    asked.push_back(url);
    if (!fail) done(std::make_shared<engine::Texture2D>(4, 4));
  }
};

class LivePopups : public PopupFixture {
 protected:
  LivePopups() {
    // The clock counts in microseconds, hence the factor of a million. It is set before the
    // controllers load, so the times they compute start from 10:00 UTC.
    clock = std::make_shared<engine::ManualWallClock>(kNow * 1000000);
    engine::Clock::Set(clock);
    LiveTemplates::Register(rt);
    rt.RegisterTemplate(UIManager::TemplatePath(IPopupShowReward::kTemplateName), [](GameObject* parent) {
      GameObject* root = engine::ui::CreateUiObject("Reward", parent);
      root->AddComponent<RewardShown>();
      return root;
    });
    ImageLoaders::Set(pictures);
    AppServices::SetRewardPopup(std::make_shared<ShowReward>());
    manager->SetInitialized(true);
    // The plus sign turns each lambda into a plain function pointer; without it the four would
    // have different types and could not share one list. The load is called inside the loop, so a
    // routine is created after the one before it has ended, with the timers and the wallet first.
    for (auto load : {+[] { return IController<TimerSystem>::Instance().IEInit(); },
                      +[] { return IController<PlayerResourceLocal>::Instance().IEInit(); },
                      +[] { return IController<AdsController>::Instance().IEInit(); },
                      +[] { return IController<AchievementController>::Instance().IEInit(); }})
      RunRoutineToEnd(load());
  }
  ~LivePopups() override {
    // The clock and the config assets are global and would otherwise reach into the next test, so
    // both are put back here.
    engine::Clock::Set(nullptr);
    ResetConfigAssets();
  }
  template <typename T>
  T& Load() {
    T& c = IController<T>::Instance();
    RunRoutineToEnd(c.IEInit());
    return c;
  }
  template <typename P>
  P* Popup(const char* name) {
    // Gives null when the popup does not exist or has another type, which is why the tests assert
    // the pointer before using it.
    return dynamic_cast<P*>(manager->GetUI(name));
  }
  // Looks at the whole chain of parents, so an object that is itself on but sits in a hidden panel
  // counts as inactive.
  static bool Active(GameObject* go) { return go && go->activeInHierarchy(); }
  static std::string TextOf(const engine::Ref<engine::ui::Text>& t) { return t ? t->text() : ""; }
  int Wallet(ECommonResource r) { return IController<PlayerResourceLocal>::Instance().GetCommonResource(r); }

  std::shared_ptr<engine::ManualWallClock> clock;
  std::shared_ptr<Pictures> pictures = std::make_shared<Pictures>();
};

TEST_F(LivePopups, TheDailyLoginShowsTheOpenDayAndClosesWhenTheLadderEnds) {
  DataDailyLogin data;
  data.lstRewards = {"CommonResource|Coin|100", "CommonResource|Gem|5"};
  ConfigAsset<DataDailyLogin>::Set(data);
  auto& c = Load<DailyLoginController>();
  engine::Events::Emit("EVENT_TIMER_TICK");  // the fresh install's first day
  Popups::ShowPopupDailyLogin();
  auto* p = Popup<PopupDailyLogin>(PopupDailyLogin::kTemplateName);
  ASSERT_TRUE(p && p->IsOpen());
  ASSERT_EQ(p->lstItems.size(), 2u);
  EXPECT_TRUE(Active(p->lstItems[0]->selectedObj.Get()));
  EXPECT_FALSE(Active(p->lstItems[1]->selectedObj.Get()));
  EXPECT_EQ(TextOf(p->lstItems[1]->txtDay), "Day 2");
  EXPECT_TRUE(Active(p->btnClaim->gameObject()));
  EXPECT_FALSE(Active(p->txtTime->gameObject()));
  const int coins = Wallet(ECommonResource::Coin);
  // Lets the opening animation finish before the button is pressed.
  StepSeconds(0.6f);
  p->btnClaim->Press();
  EXPECT_EQ(Wallet(ECommonResource::Coin), coins + 100);
  EXPECT_TRUE(Active(p->lstItems[0]->checkObj.Get()));
  EXPECT_FALSE(Active(p->btnClaim->gameObject())) << "nothing waits";
  EXPECT_TRUE(Active(p->txtTime->gameObject()));
  // It is 10:00 UTC and the next day starts at midnight, so the wait shown is 14 hours.
  EXPECT_NE(TextOf(p->txtTime).find("14:00:00"), std::string::npos) << TextOf(p->txtTime);
  StepSeconds(0.5f);
  auto* reward = Popup<RewardShown>(IPopupShowReward::kTemplateName);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->lines, (std::vector<std::string>{"CommonResource|Coin|100"}));

  // Opens day 2 by hand in place of a day boundary. The claim then goes to the controller and not
  // through the popup's button, so the popup must close on hearing of the change.
  c.cachedData.validRewardId = 2;
  c.ClaimReward(false);  // the last day, claimed elsewhere: the open popup closes itself
  StepSeconds(0.5f);
  EXPECT_FALSE(p->IsOpen());
}

TEST_F(LivePopups, TheWheelGrantsFirstThenRunsTheFrameOntoTheDrawnSlot) {
  DataLuckyWheel data;
  // With weights 0, 10 and 0 the gem slot is the one possible draw, which makes the spin
  // predictable. The slots follow the order of insertion: sorted by text, the gems would come last
  // and not at index 1.
  data.dicRewards["CommonResource|Coin|100"] = 0;
  data.dicRewards["CommonResource|Gem|7"] = 10;
  data.dicRewards["CommonResource|Coin|300"] = 0;
  ConfigAsset<DataLuckyWheel>::Set(data);
  auto& wheel = Load<LuckyWheelControllerLocal>();
  Popups::ShowPopupLuckyWheel(true);
  auto* p = Popup<PopupLuckyWheel>(PopupLuckyWheel::kTemplateName);
  ASSERT_TRUE(p && p->IsOpen());
  // The template has eight cells and the wheel uses three, so the cells from index 3 on are
  // hidden.
  ASSERT_EQ(p->lstResourceItems.size(), 8u);
  EXPECT_FALSE(Active(p->lstResourceItems[3]->gameObject())) << "slots past the wheel's rewards are hidden";
  EXPECT_TRUE(Active(p->btnFree->gameObject()));
  EXPECT_FALSE(Active(p->btnAds->gameObject()));
  auto* ads = p->btnAds->gameObject()->GetComponent<AdsButton>();
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->adsPlacement, EAdsRewardPlacement::FreeSpin);
  const int gems = Wallet(ECommonResource::Gem);

  StepSeconds(0.6f);  // the show completes and the opening spin starts
  EXPECT_TRUE(p->Spinning());
  // The reward and the spin count are in the records as soon as the wheel starts to turn. Closing
  // the game during the animation therefore costs the player nothing.
  EXPECT_EQ(Wallet(ECommonResource::Gem), gems + 7) << "granted before the wheel turns";
  EXPECT_EQ(wheel.cachedData.totalSpin, 1);
  // The panel covers the popup while the wheel turns and is lifted when the frame has stopped.
  EXPECT_TRUE(Active(p->blockPanel.Get()));
  auto* reward = Popup<RewardShown>(IPopupShowReward::kTemplateName);
  EXPECT_FALSE(reward && reward->IsOpen()) << "the reward popup waits for the wheel";
  // timeRoll is the length of the animation; the extra 0.3 seconds leave room for the steps that
  // follow it.
  StepSeconds(p->timeRoll + 0.3f);
  EXPECT_FALSE(p->Spinning());
  // Six turns of the three slots in use, not of the eight cells, plus the drawn slot: 6 x 3 + 1 =
  // 19, and 19 % 3 = 1.
  EXPECT_EQ(p->currentIndex, LuckyWheelControllerLocal::RollEndIndex(0, 3, 5, 1));
  EXPECT_EQ(p->currentIndex % 3, 1);
  const GameObject* frame = p->selectedObj.Get();
  // The frame is compared with the parent of the reward item, because the parent is the object
  // placed on the wheel and the item sits inside it.
  EXPECT_EQ(engine::ui::RectTransform::Of(const_cast<GameObject*>(frame))->anchoredPosition(),
            engine::ui::RectTransform::Of(p->lstResourceItems[1]->gameObject()->parent())->anchoredPosition());
  // Looked up again because the popup may not have existed when it was first asked for, during the
  // roll.
  reward = Popup<RewardShown>(IPopupShowReward::kTemplateName);
  ASSERT_TRUE(reward);
  EXPECT_EQ(reward->lines, (std::vector<std::string>{"CommonResource|Gem|7"}));
  EXPECT_FALSE(Active(p->blockPanel.Get()));
  EXPECT_FALSE(Active(p->btnFree->gameObject())) << "the next spin is by ad";
  EXPECT_TRUE(Active(p->btnAds->gameObject()));
}

TEST_F(LivePopups, TheMailboxListsNewestFirstAndReadsEverything) {
  auto& box = Load<MailBoxController>();
  PackageResource pack;
  pack.AddResource(GameResource::GetResource("CommonResource|Gem|30"));
  pack.AddResource(GameResource::GetResource("CommonResource|Coin|500"));
  box.AddMail(MailBoxController::MakeMail("Ranking 7 Season 3", "", pack));
  // A minute between the two mails gives them different times, so the newest-first order is
  // definite.
  clock->AdvanceSeconds(60);
  box.AddMail(MailBoxController::MakeMail("Ranking 2 Season 4", "", pack));
  Popups::ShowPopupMailBox();
  auto* p = Popup<PopupMailBox>(PopupMailBox::kTemplateName);
  ASSERT_TRUE(p && p->IsOpen());
  ASSERT_EQ(p->lstItems.size(), 2u);
  EXPECT_EQ(TextOf(p->lstItems[0]->txtName), "Ranking 2 Season 4");
  // The rows are filled before the mails are marked as read. The new mail keeps its mark while the
  // popup is open, although the mailbox no longer reports anything unread.
  EXPECT_TRUE(Active(p->lstItems[0]->notiObj.Get())) << "shown as unread, then read";
  EXPECT_FALSE(box.NotiMail());
  EXPECT_FALSE(Active(p->emptyObj.Get()));
  // The layout places the reward cells during a frame, so their positions are read after one step.
  // Cells piled on the same spot would give a difference of 0 and fail the check below.
  rt.Step();
  ASSERT_EQ(p->lstItems[0]->lstItems.size(), 2u);
  const float x0 = engine::ui::RectTransform::Of(p->lstItems[0]->lstItems[0]->gameObject())->anchoredPosition().x;
  const float x1 = engine::ui::RectTransform::Of(p->lstItems[0]->lstItems[1]->gameObject())->anchoredPosition().x;
  EXPECT_GT(x1 - x0, 150.0f) << "the reward cells sit side by side";
  EXPECT_EQ(p->lstItems[0]->lstItems[0]->visualResource->GetTextValue(), "30");
}

TEST_F(LivePopups, TheInviteCopyPutsTheReferralLinkOnTheClipboard) {
  BackendSettings settings = BackendSettings::Current();
  settings.botUrl = "https://t.me/TestKitchenBot";
  BackendSettings::SetCurrent(settings);
  auto clipboard = std::make_shared<platform::LocalClipboard>();
  platform::Services::SetClipboard(clipboard);
  DataInviteFriend data;
  data.dicRewards[1] = "CommonResource|Gem|10";
  data.dicRewards[3] = "CommonResource|Gem|30";
  data.dicRewards[5] = "CommonResource|Gem|50";
  ConfigAsset<DataInviteFriend>::Set(data);
  GameObject* managers = GameObject::Create("Account");
  auto* account = managers->AddComponent<AccountManager>();
  TelegramUserInfo profile;
  profile.telegram_id = "99";
  profile.ref_code = "abc";
  // With no saved record the baseline is 0, so 4 friends count as 4 new ones. That reaches tiers 1
  // and 3 and leaves tier 5 locked.
  profile.ref_count = 4;
  account->SetTelegramUserInfo(profile);
  auto& invites = Load<FriendInviteControllerLocal>();
  ASSERT_EQ(invites.GetCurrentInvited(), 4);

  Popups::ShowPopupInviteFriend();
  auto* p = Popup<PopupInviteFriend>(PopupInviteFriend::kTemplateName);
  ASSERT_TRUE(p && p->IsOpen());
  EXPECT_EQ(TextOf(p->txtInvited), "Friend Invited: 4");
  // A prefix check: rfind with start position 0 can match just at the beginning. The time behind
  // the prefix is left open.
  EXPECT_EQ(TextOf(p->txtCountDown).rfind("Reset In: ", 0), 0u);
  ASSERT_EQ(p->lstItems.size(), 3u);
  EXPECT_EQ(TextOf(p->lstItems[0]->txtId), "5") << "the highest tier on top";
  EXPECT_TRUE(Active(p->lstItems[0]->lockObj.Get()));
  EXPECT_TRUE(Active(p->lstItems[1]->btnClaim->gameObject()));
  EXPECT_TRUE(Active(p->lstItems[2]->btnClaim->gameObject()));
  StepSeconds(0.6f);
  const int gems = Wallet(ECommonResource::Gem);
  // This is the button of tier 1, worth 10 gems, yet the claim pays 10 + 30 because a claim covers
  // the tiers reached so far. Both rows then show their check mark.
  p->lstItems[2]->btnClaim->Press();
  EXPECT_EQ(Wallet(ECommonResource::Gem), gems + 40) << "one claim, both reached tiers";
  EXPECT_TRUE(Active(p->lstItems[1]->checkObj.Get()));
  EXPECT_TRUE(Active(p->lstItems[2]->checkObj.Get()));

  p->OnClickCoppy();
  EXPECT_EQ(clipboard->GetText(), "https://t.me/TestKitchenBot/Playgame?startApp=abc&startapp=abc");
  EXPECT_TRUE(manager->uIDialog && manager->uIDialog->gameObject()->activeInHierarchy());
  // Cleared so that the next check proves OnClickInvite copied the link itself; the text from the
  // copy button would otherwise still be there.
  clipboard->SetText("");
  p->OnClickInvite();
  EXPECT_EQ(clipboard->GetText(), "https://t.me/TestKitchenBot/Playgame?startApp=abc&startapp=abc");
}

TEST_F(LivePopups, APartnerTapPaysOpensItsHttpsAddressAndLocksTheRow) {
  auto browser = std::make_shared<platform::LocalBrowser>();
  platform::Services::SetBrowser(browser);
  DataPartnerReferal data;
  data.lstConfigs = {{"https://t.me/A", "https://cdn.example/a.png", "A", 20, 5},
                     {"tg://resolve?domain=B", "https://cdn.example/b.png", "B", 15, 5}};
  ConfigAsset<DataPartnerReferal>::Set(data);
  Load<PartnerRefferalLocal>();
  Popups::ShowPopupPartnerReferal();
  auto* p = Popup<PopupPartnerReferal>(PopupPartnerReferal::kTemplateName);
  ASSERT_TRUE(p && p->IsOpen());
  ASSERT_EQ(p->lstItems.size(), 2u);
  EXPECT_EQ(pictures->asked, (std::vector<std::string>{"https://cdn.example/a.png", "https://cdn.example/b.png"}));
  // The pictures fail by default, so the placeholder set before the download has to remain on the
  // icon.
  EXPECT_EQ(p->lstItems[0]->icon->sprite(), PopupPartnerReferal::kPlaceholderIcon) << "a failed download keeps it";
  StepSeconds(0.6f);
  const int gems = Wallet(ECommonResource::Gem);
  p->lstItems[0]->btn->Press();
  EXPECT_EQ(Wallet(ECommonResource::Gem), gems + 20);
  EXPECT_EQ(browser->Opened(), (std::vector<std::string>{"https://t.me/A"}));
  // The tap pays and the rows are filled again in the new order, so index 0 now means B and index
  // 1 the claimed A. The presses below depend on this shift.
  EXPECT_EQ(TextOf(p->lstItems[0]->txtTitle), "B") << "the claimed partner moves to the end";
  EXPECT_EQ(TextOf(p->lstItems[1]->txtTitle), "A");
  EXPECT_TRUE(Active(p->lstItems[1]->lockPanel.Get()));
  EXPECT_FALSE(p->lstItems[1]->btn->interactable());
  // Calls the handler directly, past the disabled button, to show that the claim check also holds
  // without the button's lock.
  p->lstItems[1]->OnClick();
  EXPECT_EQ(Wallet(ECommonResource::Gem), gems + 20) << "paid once";
  p->lstItems[0]->btn->Press();
  // B adds its 15 gems to the 20 from A. The count of opened addresses stays at one, as B's
  // address is not https.
  EXPECT_EQ(Wallet(ECommonResource::Gem), gems + 35);
  EXPECT_EQ(browser->Opened().size(), 1u) << "an address that is not https is not opened";
}

TEST_F(LivePopups, TheLeaderboardShowsTheSeasonTheRankingAndTheBands) {
  DataLeaderboard bands;
  bands.dicRewards[1] = LeaderboardRewardConfig{1, {"CommonResource|Gem|100"}};
  bands.dicRewards[4] = LeaderboardRewardConfig{4, {"CommonResource|Gem|30", "CommonResource|Coin|500"}};
  ConfigAsset<DataLeaderboard>::Set(bands);
  // The controller is used without its load and its state is filled in by hand, so the popup is
  // tested with no backend.
  auto& board = IController<LeaderboardController>::Instance();
  LeaderBoardInfo info;
  auto user = [](const char* name, int rank, int score) {
    LeaderboardUser u;
    u.info = UserDisplay{std::string(name), std::string()};
    u.currentRank = rank;
    u.currentScore = score;
    return u;
  };
  info.ranking = {user("Ana", 1, 900), user("Bo", 2, 600)};
  info.season = LeaderboardSeason{kNow - 60, kNow + 3600, 4};
  info.currentRanking = user("Me", 7, 250);
  board.leaderboardInfo = info;
  // The countdown reads this field, so it is set along with the season's own end time; both lie
  // one hour ahead.
  board.seasonEnd = DateTime::UtcNow() + TimeSpan(1, 0, 0);
  // Differs from the 250 in the ranking reply on purpose, so the score shown in the player's row
  // tells which source was used.
  board.cachedData.seasonScore = 300;
  Popups::ShowPopupLeaderboard();
  auto* p = Popup<PopupLeaderboard>(PopupLeaderboard::kTemplateName);
  ASSERT_TRUE(p && p->IsOpen());
  EXPECT_EQ(TextOf(p->txtSeason), "Season 4");
  EXPECT_EQ(TextOf(p->txtCountDown), "Season End In: 01:00:00");
  auto* rank = p->rankPanel.Get();
  ASSERT_TRUE(Active(rank->gameObject()));
  EXPECT_FALSE(Active(p->rewardPanel->gameObject()));
  ASSERT_EQ(rank->lstItems.size(), 2u);
  rt.Step();
  // Checked after a frame, so the rows must still be attached to the list's own parent once the
  // layout has run.
  for (auto& r : rank->lstItems) EXPECT_EQ(r->gameObject()->parent(), rank->itemParent.Get());
  EXPECT_EQ(TextOf(rank->lstItems[1]->txtRank), "#2");
  EXPECT_EQ(TextOf(rank->lstItems[1]->txtScore), "Score: 600");
  EXPECT_EQ(TextOf(rank->currentUser->txtScore), "Score: 300") << "the stored season score";
  EXPECT_EQ(TextOf(rank->currentUser->txtName), "Me");
  // Switches to the reward panel, where the bands are listed by rank: first 1, then 4. The
  // player's own row shows the real rank 7 with the rewards of band 4 and not the band's number.
  p->OnClickReward();
  auto* reward = p->rewardPanel.Get();
  EXPECT_TRUE(Active(reward->gameObject()));
  ASSERT_EQ(reward->lstItems.size(), 2u);
  EXPECT_EQ(TextOf(reward->lstItems[1]->txtRank), "#4");
  EXPECT_EQ(reward->lstItems[1]->lstItems.size(), 2u);
  EXPECT_EQ(TextOf(reward->currentItem->txtRank), "#7") << "the player's rank with its band";
  // Changes the rank inside the controller and raises the event by hand. The open popup must
  // refresh from it without being shown again.
  board.leaderboardInfo->currentRanking->currentRank = 0;
  engine::Events::Emit("ON_LEADERBOARD_UPDATE");
  EXPECT_EQ(TextOf(reward->currentItem->txtRank), "#0");
  // Rank 0 means the player has no place yet. The row then takes the last band, here band 4 with
  // its 30 gems, instead of searching for a band that starts at or below 0.
  EXPECT_EQ(reward->currentItem->lstItems[0]->visualResource->GetTextValue(), "30") << "rank 0 shows the last band";
}

}  // namespace
