// The live features' controllers: daily login, lucky wheel, mailbox, friend
// invites and partner referrals (the leaderboard has its own file).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AppHooks.h"
#include "app/backend/AccountManager.h"
#include "app/backend/BackendSettings.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementController.h"
#include "app/services/AdsController.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PackageResource.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/PartnerRefferalLocal.h"
#include "tests/support/app/ControllerTestSupport.h"

namespace {

constexpr int64_t kHour = 60 * 60;
constexpr int64_t kOneDay = 24 * kHour;

// The reward popups asked for, as their reward lines.
class RecordingRewardPopup : public IRewardPopup {
 public:
  void ShowPopupReward(const PackageResource& package) override {
    std::vector<std::string> lines;
    for (const auto& r : package.lstResource)
      if (r) lines.push_back(r->GetRewardDataString());
    shown.push_back(lines);
  }
  // One entry for each popup asked for, so the size counts popups and would also show one opened
  // with an empty package. The order is that of the calls.
  std::vector<std::vector<std::string>> shown;
};

// Rewarded ads the test answers: each request is kept until Earn or Close.
struct FakeAds {
  struct Request {
    std::function<void()> onEarned;
    EAdsRewardPlacement placement;
    int rewardValue;
    std::string rewardType;
  };
  std::vector<Request> requests;
  RewardedAdRequest Hook() {
    RewardedAdRequest r;
    // The request is stored and not answered, so a test can look at the state while an ad is
    // running, or leave the ad unearned. The hook keeps a pointer to this object, which must
    // outlive the controller holding it.
    r.request = [this](std::function<void()> onEarned, EAdsRewardPlacement placement, int value,
                       const std::string& type) { requests.push_back({std::move(onEarned), placement, value, type}); };
    return r;
  }
  // The game manager's success path: the ad is counted, then the reward runs.
  void Earn(size_t i) {
    // The ad is counted before its reward runs, so code in the callback already sees the new
    // count. Requests stay in the list after being earned, which keeps their indexes valid for the
    // whole test.
    IController<AdsController>::Instance().OnWatchAds(requests.at(i).placement);
    requests.at(i).onEarned();
  }
};

class Live : public ControllerTest {
 protected:
  Live() { AppServices::SetRewardPopup(popups); }
  void StartUp() {
    Load<TimerSystem>();
    Load<PlayerResourceLocal>();
    Load<AdsController>();
    Load<AchievementController>();
    // Read once the wallet is loaded, so that Coins() and Gems() leave out both the starting coins
    // and anything saved by an earlier run. A test that skips StartUp() measures from zero.
    coinBase_ = Wallet(ECommonResource::Coin);
    gemBase_ = Wallet(ECommonResource::Gem);
  }
  static int Wallet(ECommonResource r) { return IController<PlayerResourceLocal>::Instance().GetCommonResource(r); }
  // Gained since the start-up (a fresh wallet holds starting coins).
  int Coins() { return Wallet(ECommonResource::Coin) - coinBase_; }
  int Gems() { return Wallet(ECommonResource::Gem) - gemBase_; }
  int coinBase_ = 0, gemBase_ = 0;
  // Moves the clock and nothing else. A controller notices a new day or week at the next Tick().
  void Advance(int64_t seconds) { SetNow(engine::Clock::UtcNowSeconds() + seconds); }
  std::shared_ptr<RecordingRewardPopup> popups = std::make_shared<RecordingRewardPopup>();
  FakeAds ads;
};

// ---------------------------------------------------------------- daily login

class DailyLogin : public Live {
 protected:
  DailyLogin() {
    DataDailyLogin data;
    // A ladder of three days. Claimed once each, they add up to 400 coins and 5 gems; the gem day
    // in the middle lets a test tell a claim of day 2 from the coin days around it.
    data.lstRewards = {"CommonResource|Coin|100", "CommonResource|Gem|5", "CommonResource|Coin|300"};
    ConfigAsset<DataDailyLogin>::Set(data);
  }
  DailyLoginController& Start() {
    StartUp();
    auto& c = Load<DailyLoginController>();
    c.adsReward = ads.Hook();
    return c;
  }
  std::vector<ERewardState> States(DailyLoginController& c) {
    return {c.GetRewardState(1), c.GetRewardState(2), c.GetRewardState(3)};
  }
};

TEST_F(DailyLogin, FreshInstallOpensDayOneAtTheFirstTick) {
  auto& c = Start();
  EXPECT_FALSE(c.NotiFeature()) << "nothing open before the first tick";
  const int coins = Coins();
  c.ClaimReward(false);
  EXPECT_EQ(Coins(), coins) << "a press before the first day opens grants nothing";
  EXPECT_EQ(c.cachedData.rewardedId, 0);
  Tick();
  // The first tick on a fresh record counts as a new day and opens day 1. validRewardId is the
  // last day opened and rewardedId the last day claimed, so a reward waits while the first is
  // ahead of the second.
  EXPECT_EQ(c.cachedData.validRewardId, 1);
  EXPECT_EQ(States(c), (std::vector<ERewardState>{ERewardState::CanClaim, ERewardState::Progress, ERewardState::Progress}));
  EXPECT_TRUE(c.NotiFeature());
  EXPECT_TRUE(c.ActiveFeture());
  // The changed record is saved in Update(), so it has to run before the stored text is read.
  Update();
  EXPECT_EQ(Stored("daily_login"), R"({"validRewardId":1,"rewardedId":0})");
}

TEST_F(DailyLogin, AClaimedDayWaitsForTheNextDayHoweverManyPass) {
  auto& c = Start();
  Tick();
  c.ClaimReward(false);
  EXPECT_EQ(Coins(), 100);
  EXPECT_EQ(popups->shown, (std::vector<std::vector<std::string>>{{"CommonResource|Coin|100"}}));
  c.ClaimReward(false);
  EXPECT_EQ(Coins(), 100) << "a second press grants nothing";
  EXPECT_FALSE(c.NotiFeature());
  // Three days pass before a single tick. The ladder moves one step, from 1 to 2, and does so
  // because day 1 was claimed; after the next day it stays at 2, as day 2 is still unclaimed.
  Advance(3 * kOneDay);
  Tick();
  EXPECT_EQ(c.cachedData.validRewardId, 2) << "only day 2 opens";
  EXPECT_EQ(States(c), (std::vector<ERewardState>{ERewardState::Claimed, ERewardState::CanClaim, ERewardState::Progress}));
  Advance(kOneDay);
  Tick();
  EXPECT_EQ(c.cachedData.validRewardId, 2) << "an unclaimed day waits";
}

TEST_F(DailyLogin, TheDoubledClaimPaysTwiceOnceTheAdIsEarnedAndOnlyOnce) {
  auto& c = Start();
  Tick();
  c.ClaimReward(true);
  ASSERT_EQ(ads.requests.size(), 1u);
  EXPECT_EQ(ads.requests[0].placement, EAdsRewardPlacement::DoubleDailyReward);
  // The request names the doubled amount, 2 x 100 coins, although nothing is granted yet.
  EXPECT_EQ(ads.requests[0].rewardValue, 200);
  EXPECT_EQ(ads.requests[0].rewardType, "coin");
  EXPECT_EQ(Coins(), 0) << "nothing before the ad's reward is earned";
  // The day is still unclaimed, so this press sends a second request, at index 1. The claim has to
  // be checked again when an ad is earned, or the two ads together would pay 400 coins.
  c.ClaimReward(true);  // a second press while the first ad runs
  ads.Earn(0);
  EXPECT_EQ(Coins(), 200);
  EXPECT_EQ(c.cachedData.rewardedId, 1);
  ads.Earn(1);
  EXPECT_EQ(Coins(), 200) << "the second ad finds the day claimed";
  c.ClaimReward(true);
  EXPECT_EQ(ads.requests.size(), 2u) << "no ad offered without an open day";

  // A plain claim while the ad runs leaves the ad with nothing to double.
  Advance(kOneDay);
  Tick();
  // Day 2 is worth 5 gems. The plain claim pays them while the ad is open, and the ad earned
  // afterwards finds the day claimed and adds nothing, where a fresh double claim would have paid
  // 10.
  c.ClaimReward(true);
  c.ClaimReward(false);
  EXPECT_EQ(Gems(), 5);
  ads.Earn(2);
  EXPECT_EQ(Gems(), 5);
  EXPECT_EQ(c.cachedData.rewardedId, 2);
}

TEST_F(DailyLogin, TheLastDayClaimedEndsTheFeature) {
  auto& c = Start();
  for (int day = 1; day <= 3; ++day) {
    Tick();
    ASSERT_TRUE(c.NotiFeature()) << "day " << day;
    c.ClaimReward(false);
    Advance(kOneDay);
  }
  // The feature ends with the third claim itself, without waiting for another tick. From then on
  // GetReward gives an empty package, so a further claim has nothing to grant.
  EXPECT_FALSE(c.ActiveFeture());
  Tick();
  EXPECT_FALSE(c.NotiFeature());
  EXPECT_TRUE(c.GetReward(false).lstResource.empty()) << "no day past the ladder";
  c.ClaimReward(false);
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Gems(), 5);
}

// ---------------------------------------------------------------- lucky wheel

TEST(LuckyWheelPick, WeightBoundariesWalkTheSlotsInOrder) {
  // The weights are walked as running sums of 50, 80 and 100, and the first slot whose sum lies
  // above r is drawn. A value on a boundary thus goes to the next slot: 50 gives slot 1 and 80
  // gives slot 2. At r = 100 no sum lies above it, and the last slot is used.
  const std::vector<float> w = {50, 30, 20};
  struct Case {
    float r;
    int slot;
  };
  for (Case k : {Case{0, 0}, Case{49.99f, 0}, Case{50, 1}, Case{79.99f, 1}, Case{80, 2}, Case{99.99f, 2}, Case{100, 2}})
    EXPECT_EQ(LuckyWheelControllerLocal::PickSlot(w, k.r), k.slot) << "r = " << k.r;
  EXPECT_EQ(LuckyWheelControllerLocal::PickSlot({}, 0), -1);
  // The first sum is 0, which is not above r = 0, so the walk goes on to slot 1. A comparison that
  // accepted equality would draw the slot of weight 0.
  EXPECT_EQ(LuckyWheelControllerLocal::PickSlot({0, 5, 0}, 0), 1) << "a slot of weight 0 is never drawn";
}

TEST(LuckyWheelPick, TheDrawComesFromTheEngineRandomSource) {
  const std::vector<float> w = {50, 30, 20};
  std::vector<int> counts(3, 0);
  engine::Random::InitState(1234);
  for (int i = 0; i < 200; ++i) {
    // The random state is saved, one value is read ahead, and the state is put back. PickSlot then
    // draws that same value, so its slot must match the one worked out from r.
    const engine::Random::State s = engine::Random::GetState();
    const float r = engine::Random::Value() * 100.0f;
    engine::Random::SetState(s);
    const int slot = LuckyWheelControllerLocal::PickSlot(w);
    ASSERT_EQ(slot, LuckyWheelControllerLocal::PickSlot(w, r));
    ++counts[static_cast<size_t>(slot)];
  }
  // The seed makes the 200 draws repeatable. The checks ask just for the order the weights
  // suggest, not for exact counts.
  EXPECT_GT(counts[0], counts[1]);
  EXPECT_GT(counts[1], counts[2]);
  EXPECT_GT(counts[2], 0);
}

TEST(LuckyWheelRoll, TheFrameRunsSixTurnsAndStopsOnTheTarget) {
  // The start is taken back to the beginning of its turn, six turns are added, then the target
  // slot: 13 - 5 = 8, 8 + 6 x 8 = 56, 56 + 2 = 58. The argument 5 gives six turns, and the
  // remainder by the slot count is the slot where the frame stops.
  EXPECT_EQ(LuckyWheelControllerLocal::RollEndIndex(13, 8, 5, 2), 58);
  EXPECT_EQ(58 % 8, 2);
  EXPECT_EQ(LuckyWheelControllerLocal::RollEndIndex(0, 8, 5, 0), 48);
  EXPECT_EQ(LuckyWheelControllerLocal::RollEndIndex(58, 8, 5, 7) % 8, 7);
}

class LuckyWheel : public Live {
 protected:
  LuckyWheelControllerLocal& Start() {
    StartUp();
    auto& c = Load<LuckyWheelControllerLocal>();
    c.adsReward = ads.Hook();
    return c;
  }
};

TEST_F(LuckyWheel, EverySpinFreeOrByAdRestartsTheEightHourWait) {
  auto& c = Start();
  EXPECT_TRUE(c.FreeSpin()) << "a fresh record makes the first spin free";
  int spun = 0;
  c.SpinWheel([&] { ++spun; });
  EXPECT_EQ(spun, 1);
  EXPECT_TRUE(ads.requests.empty());
  EXPECT_EQ(c.cachedData.nextFreeSpin, kStartUtc + 8 * kHour);
  EXPECT_FALSE(c.FreeSpin());
  EXPECT_EQ(c.GetNextFreeCountdown(), "08:00:00");

  // Two hours into the eight-hour wait the wheel is not free, so this spin asks for an ad. The
  // wait restarts when the ad is earned, at hour 2, which moves the next free spin from hour 8 to
  // hour 10.
  Advance(2 * kHour);
  c.SpinWheel([&] { ++spun; });
  ASSERT_EQ(ads.requests.size(), 1u);
  EXPECT_EQ(ads.requests[0].placement, EAdsRewardPlacement::FreeSpin);
  EXPECT_EQ(ads.requests[0].rewardValue, 1);
  EXPECT_EQ(ads.requests[0].rewardType, "free_spin");
  EXPECT_EQ(spun, 1) << "nothing until the ad is earned";
  EXPECT_EQ(c.cachedData.nextFreeSpin, kStartUtc + 8 * kHour) << "an unearned ad leaves the wait";
  ads.Earn(0);
  EXPECT_EQ(spun, 2);
  EXPECT_EQ(c.cachedData.nextFreeSpin, kStartUtc + 10 * kHour) << "8 hours after the ad spin";
  EXPECT_EQ(c.cachedData.todaySpin, 2);
  EXPECT_EQ(c.cachedData.totalSpin, 2);
  EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::SpinLuckyWheel), 2);
  // One event per completed spin; the second carries the counters after they were raised, so both
  // read 2.
  auto events = analytics->Named("spin_wheel");
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(*events[1].Get<int32_t>("total_spin"), 2);
  EXPECT_EQ(*events[1].Get<int32_t>("today_spin"), 2);
  Update();
  EXPECT_EQ(Stored("lucky_wheel"),
            R"({"nextFreeSpin":)" + std::to_string(kStartUtc + 10 * kHour) + R"(,"todaySpin":2,"totalSpin":2})");
}

TEST_F(LuckyWheel, TheAdSpinKeepsToTheRewardedAdLimit) {
  auto& c = Start();
  // Uses up the free spin first, so that the spins in the loop all go through ads. An empty
  // callback is accepted by SpinWheel.
  c.SpinWheel({});
  for (int i = 0; i < AdsController::adsLimit; ++i) {
    ASSERT_TRUE(IController<AdsController>::Instance().CanWatchAds(EAdsRewardPlacement::FreeSpin));
    c.SpinWheel({});
    ads.Earn(ads.requests.size() - 1);
  }
  EXPECT_FALSE(IController<AdsController>::Instance().CanWatchAds(EAdsRewardPlacement::FreeSpin));
  c.SpinWheel({});
  EXPECT_EQ(ads.requests.size(), static_cast<size_t>(AdsController::adsLimit)) << "no ad past the limit";
  // The refused spin adds nothing: the total is the one free spin plus one for each ad up to the
  // limit.
  EXPECT_EQ(c.cachedData.totalSpin, 1 + AdsController::adsLimit);
}

TEST_F(LuckyWheel, TheNewDayZeroesTodaysSpins) {
  auto& c = Start();
  Tick();  // the fresh install's day boundary
  c.SpinWheel({});
  EXPECT_EQ(c.cachedData.todaySpin, 1);
  // Exactly one day after the start, so the tick crosses a day boundary. Today's count is cleared
  // while the total is kept.
  SetNow(kStartUtc + kOneDay);
  Tick();
  EXPECT_EQ(c.cachedData.todaySpin, 0);
  EXPECT_EQ(c.cachedData.totalSpin, 1);
  Update();
  Restart();
  StartUp();
  auto& again = Load<LuckyWheelControllerLocal>();
  // The saved record holds seconds, and nextFree is not one of its fields. The load must work it
  // out again: the spin at 10:00 UTC plus eight hours is 18:00.
  EXPECT_EQ(again.cachedData.nextFree, DateTime(2026, 1, 1, 18, 0, 0)) << "rebuilt from the stored seconds";
}

// ---------------------------------------------------------------- mailbox

TEST_F(Live, TheMailboxCapRemovesTheOldestMail) {
  auto& box = Load<MailBoxController>();
  EXPECT_FALSE(box.NotiMail());
  box.ReadMail();
  EXPECT_FALSE(box.NotiMail()) << "opening an empty mailbox";
  PackageResource pack;
  pack.AddResource(GameResource::GetResource("CommonResource|Gem|30"));
  pack.AddResource(GameResource::GetResource("CommonResource|Coin|1000"));
  for (int i = 0; i < 30; ++i) {
    box.AddMail(MailBoxController::MakeMail("Mail " + std::to_string(i), "", pack));
    // Mails made in the same second could not be ordered by time; a minute between them gives one
    // definite oldest mail.
    Advance(60);
  }
  // Fetching the mails sorts them newest first, which puts the oldest at the back. The cap must
  // therefore remove by age: dropping whatever stands first would lose Mail 29 instead of Mail 0.
  box.GetMails();  // the list is now newest first
  box.ReadMail();
  EXPECT_FALSE(box.NotiMail());
  box.AddMail(MailBoxController::MakeMail("Mail 30", "", pack));
  EXPECT_TRUE(box.NotiMail());
  const auto& mails = box.GetMails();
  ASSERT_EQ(mails.size(), 30u);
  EXPECT_EQ(mails.front().title, "Mail 30");
  EXPECT_EQ(mails.back().title, "Mail 1") << "Mail 0 went";
  EXPECT_EQ(mails.front().lstRewards, (std::vector<std::string>{"CommonResource|Gem|30", "CommonResource|Coin|1000"}));
  EXPECT_EQ(mails.front().GetRewards().GetCommonResource(ECommonResource::Gem), 30);
  // The id has the text form of a random UUID: 36 characters with its hyphens, and the version
  // digit 4 at index 14.
  EXPECT_EQ(mails.front().id.size(), 36u);
  EXPECT_EQ(mails.front().id[14], '4');
  EXPECT_NE(mails.front().id, mails.back().id);
  EXPECT_EQ(Gems(), 0) << "a mail grants nothing";
  Update();
  Restart();
  EXPECT_TRUE(Load<MailBoxController>().NotiMail()) << "the unread mail survives a restart";
}

// ---------------------------------------------------------------- friend invites

class Invites : public Live {
 protected:
  Invites() {
    DataInviteFriend data;
    // The key is the number of invited friends a tier needs. The steps 1, 3 and 5 leave gaps, so a
    // count of 4 reaches two tiers and stays below the third.
    data.dicRewards[1] = "CommonResource|Gem|10";
    data.dicRewards[3] = "CommonResource|Gem|30";
    data.dicRewards[5] = "CommonResource|Gem|50";
    ConfigAsset<DataInviteFriend>::Set(data);
  }
  void WithProfile(int refCount, const std::string& code = "abc") {
    // A second call replaces the profile on the same AccountManager, so a test can raise the
    // friend count without creating another account.
    if (!managers) {
      managers = engine::GameObject::Create("Managers");
      account = managers->AddComponent<AccountManager>();
    }
    TelegramUserInfo p;
    p.telegram_id = "424242";
    p.ref_code = code;
    p.ref_count = refCount;
    account->SetTelegramUserInfo(p);
  }
  FriendInviteControllerLocal& Start() {
    StartUp();
    return Load<FriendInviteControllerLocal>();
  }
  std::vector<ERewardState> Rows(FriendInviteControllerLocal& c) {
    // Highest tier first, so the expected lists read from 5 down to 1.
    return {c.GetRewardState(5), c.GetRewardState(3), c.GetRewardState(1)};
  }
  engine::GameObject* managers = nullptr;
  AccountManager* account = nullptr;
};

TEST_F(Invites, OneClaimGrantsEveryReachedTier) {
  Store("friend_invite", R"({"rewardedId":0,"lastInvited":2})");
  WithProfile(6);
  auto& c = Start();
  // The count is the profile's total less the stored baseline, 6 - 2 = 4. That reaches tiers 1 and
  // 3, whose 10 and 30 gems are merged into a single line of 40.
  EXPECT_EQ(c.GetCurrentInvited(), 4);
  EXPECT_EQ(Rows(c), (std::vector<ERewardState>{ERewardState::Progress, ERewardState::CanClaim, ERewardState::CanClaim}));
  c.ClaimReward();
  EXPECT_EQ(Gems(), 40);
  EXPECT_EQ(popups->shown, (std::vector<std::vector<std::string>>{{"CommonResource|Gem|40"}}));
  // The highest tier paid is stored rather than a list. Tiers up to it count as claimed, which is
  // why the second claim finds nothing.
  EXPECT_EQ(c.GetRewardedId(), 3);
  EXPECT_EQ(Rows(c), (std::vector<ERewardState>{ERewardState::Progress, ERewardState::Claimed, ERewardState::Claimed}));
  c.ClaimReward();
  EXPECT_EQ(Gems(), 40) << "nothing reached is left";
  EXPECT_EQ(popups->shown.size(), 1u) << "no empty reward popup";
  EXPECT_FALSE(c.NotiUI());
}

TEST_F(Invites, TheWeeklyResetLeavesNothingClaimable) {
  Store("friend_invite", R"({"rewardedId":3,"lastInvited":5})");
  WithProfile(9);
  auto& c = Start();
  EXPECT_EQ(c.GetCurrentInvited(), 4);
  Tick();  // a fresh timer record: the week boundary at the first tick
  EXPECT_EQ(c.cachedData.lastInvited, 9);
  EXPECT_EQ(c.cachedData.rewardedId, 0);
  // The reset moves the baseline to 9 and sets rewardedId back to 0. If the count kept its old
  // value of 4, tiers 1 and 3 would look reached and unpaid, and last week's 40 gems could be
  // claimed again.
  EXPECT_EQ(c.GetCurrentInvited(), 0) << "recomputed at once";
  EXPECT_EQ(Rows(c), (std::vector<ERewardState>{ERewardState::Progress, ERewardState::Progress, ERewardState::Progress}));
  c.ClaimReward();
  EXPECT_EQ(Gems(), 0) << "last week's tiers are not paid again";

  // A friend joins: the profile handler raises the count and the notice.
  WithProfile(10);
  c.OnProfile(account->TelegramUserInfo());
  EXPECT_EQ(c.GetCurrentInvited(), 1);
  EXPECT_TRUE(c.NotiUI());
  c.ClaimReward();
  EXPECT_EQ(Gems(), 10);
}

TEST_F(Invites, WithoutATelegramProfileTheControllerStaysEmpty) {
  Store("friend_invite", R"({"rewardedId":0,"lastInvited":7})");
  engine::LogCapture log;
  auto& c = Start();
  EXPECT_EQ(c.GetCurrentInvited(), 0);
  EXPECT_FALSE(c.HasProfile());
  EXPECT_EQ(c.RefLink(), "");
  Tick();
  // Treating the absent profile as a count of 0 would store 0 as the baseline. A later profile
  // with 9 friends would then show 9 new ones instead of 2.
  EXPECT_EQ(c.cachedData.lastInvited, 7) << "the baseline is kept without a profile";
  EXPECT_EQ(c.GetCurrentInvited(), 0);
  c.ClaimReward();
  c.RefreshProfile();  // no account: nothing is asked
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(log.Contains("no Telegram profile"));
}

TEST_F(Invites, TheReferralLinkCarriesTheCodeTwice) {
  BackendSettings settings = BackendSettings::Current();
  settings.botUrl = "https://t.me/TestKitchenBot";
  BackendSettings::SetCurrent(settings);
  WithProfile(0, "r3f-77");
  auto& c = Start();
  // The code is sent under two parameter names that differ just in one letter's case, so both
  // spellings have to stay in the link.
  EXPECT_EQ(c.RefLink(), "https://t.me/TestKitchenBot/Playgame?startApp=r3f-77&startapp=r3f-77");
}

// ---------------------------------------------------------------- partner referrals

class Partners : public Live {
 protected:
  Partners() { SetPartners(); }
  static void SetPartners() {
    DataPartnerReferal data;
    data.lstConfigs = {{"https://t.me/A", "https://cdn.example/a.png", "A", 20, 5},
                       {"https://t.me/B", "https://cdn.example/b.png", "B", 15, 5},
                       {"https://t.me/C", "https://cdn.example/c.png", "C", 10, 5}};
    ConfigAsset<DataPartnerReferal>::Set(data);
  }
};

TEST_F(Partners, APartnerTappedTwicePaysOnceAndMovesToTheEnd) {
  StartUp();
  auto& c = Load<PartnerRefferalLocal>();
  int changes = 0;
  engine::EventSubscription sub = engine::Events::Listen("EVENT_ON_PARTNER_UPDATE", [&] { ++changes; });
  c.OnClickPartner("https://t.me/A");
  c.OnClickPartner("https://t.me/A");
  // An address outside the configured list pays nothing and raises no event, so the change count
  // stays at the one made by A's first tap.
  c.OnClickPartner("https://t.me/unknown");
  EXPECT_EQ(Gems(), 20);
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(c.GetPartnerClaimed("https://t.me/A"));
  std::vector<std::string> order;
  for (const auto& p : c.OrderedConfigs()) order.push_back(p.title);
  // Unclaimed partners keep the order of the config, and the claimed one goes behind them.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "C", "A"}));
  Update();
  EXPECT_EQ(Stored("partner_referal"), R"({"lstPartnerClaimed":["https://t.me/A"]})");
  Restart();
  // The config does not carry over a restart and is set again before the load; the claims come
  // from the saved record.
  SetPartners();
  StartUp();
  Load<PartnerRefferalLocal>().OnClickPartner("https://t.me/A");
  EXPECT_EQ(Gems(), 0) << "claims last across runs";
  // The wallet still holds the 20 gems of the first run. Gems() reads 0 because its base was taken
  // after they were loaded.
  EXPECT_EQ(Wallet(ECommonResource::Gem), 20);
}

TEST_F(Partners, NothingIsPaidBeforeTheClaimsWereLoaded) {
  StartUp();
  engine::LogCapture log;
  // Instance() gives the controller without running its load, so its saved claims are not known
  // yet. The tap is refused and logged instead of being paid.
  IController<PartnerRefferalLocal>::Instance().OnClickPartner("https://t.me/A");
  EXPECT_EQ(Gems(), 0) << "the claim could not be kept, so every run would pay it";
  EXPECT_FALSE(IController<PartnerRefferalLocal>::Instance().GetPartnerClaimed("https://t.me/A"));
  EXPECT_TRUE(log.Contains("not started"));
}

TEST(PartnerConfig, ATextThatIsNotAPartnerListKeepsTheOldList) {
  DataPartnerReferal data;
  data.lstConfigs = {{"https://t.me/A", "", "A", 20, 0}};
  engine::LogCapture log;
  // This is valid JSON but an object where an array is expected. It is rejected as a whole and
  // partner A stays in place.
  data.ParseConfig(Helper::CompressToBase64GzipData(R"({"url":"https://t.me/B"})"));
  EXPECT_TRUE(log.Contains("Cannot Parse Config"));
  ASSERT_EQ(data.lstConfigs.size(), 1u);
  EXPECT_EQ(data.lstConfigs[0].title, "A");
  // A proper array replaces the old list instead of adding to it. The entry leaves out some fields
  // and is still accepted.
  data.ParseConfig(Helper::CompressToBase64GzipData(R"([{"url":"https://t.me/B","title":"B","gemReward":7}])"));
  ASSERT_EQ(data.lstConfigs.size(), 1u);
  EXPECT_EQ(data.lstConfigs[0].title, "B");
  EXPECT_EQ(data.lstConfigs[0].GetRewards().GetCommonResource(ECommonResource::Gem), 7);
  EXPECT_FALSE(data.configString.empty());
}

}  // namespace
