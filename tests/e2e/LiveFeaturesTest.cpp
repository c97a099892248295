// Whole game, headless: the live features in the real composition. The
// desktop start-up loads the daily login, the wheel and the mailbox (not the
// invites, partners or leaderboard), their assets pass the start-up check,
// and a doubled daily login goes through the local ad service. A returning
// player opens the daily login and the wheel from the home screen's buttons
// by taps at their screen positions, and collects their rewards.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/data/IController.h"
#include "app/quests/AchievementController.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/wallet/GameResource.h"
#include "app/wallet/RewardPopup.h"
#include "core/ui/ImageLoader.h"
#include "core/ui/UIManager.h"
#include "engine/Headless.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComposition.h"
#include "meta/DailyLoginController.h"
#include "meta/FriendInviteControllerLocal.h"
#include "meta/LeaderboardController.h"
#include "meta/LuckyWheelControllerLocal.h"
#include "meta/MailBoxController.h"
#include "meta/MetaPopups.h"
#include "meta/home/HomeButtons.h"
#include "meta/home/UiHome.h"
#include "meta/live/LivePopups.h"
#include "platform/Services.h"

namespace {

// A new player's game from an empty data folder. The constructor does the whole start-up, so a
// test only has to check started. The ad service is set after ComposeGame and before Boot: the
// start-up runs with it in place, and the test keeps a pointer to the same object to ask whether
// an ad is showing.
struct LiveGame {
  LiveGame() {
    // The process id in the name keeps test processes running at the same time out of each other's
    // saves, and remove_all clears what an earlier process with the same id left behind.
    dir = std::filesystem::temp_directory_path() / ("cg-live-e2e-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    CompositionOptions o;
    o.dataDir = dir;
    ComposeGame(runner.runtime(), o);
    platform::LocalAdService::Options ao;
    // Short times keep the test quick, and the waits below depend on them: up to 300 frames for a
    // 0.5 second load, and 2.5 seconds for a 2 second ad. Raise these and those waits must grow
    // too.
    ao.loadSeconds = 0.5f;
    ao.rewardedSeconds = 2.0f;
    ads = std::make_shared<platform::LocalAdService>(ao);
    platform::Services::SetAds(ads);
    runner.Boot(kFirstScene);
    // The limit is 60 * 30 = 1800 frames, or 30 seconds at 60 frames a second. The result is
    // stored because a fatal gtest assertion cannot be used in a constructor; each test has to
    // assert it before touching the controllers.
    started = runner.RunUntil(
        [] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 30);
  }
  ~LiveGame() {
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
  engine::HeadlessRunner runner;
  std::shared_ptr<platform::LocalAdService> ads;
  bool started = false;
};

TEST(E2ELiveFeatures, TheDesktopStartUpBringsUpTheDailyFeaturesAndADoubledClaimPaysTwice) {
  LiveGame game;
  ASSERT_TRUE(game.started);
  GameManager* gm = GameManager::Instance();
  EXPECT_EQ(gm->StartupError(), "");
  EXPECT_EQ(gm->Platform(), EPlatform::Android);
  auto& login = IController<DailyLoginController>::Instance();
  EXPECT_EQ(login.DayCount(), 7) << "the shipped ladder";
  EXPECT_EQ(login.cachedData.validRewardId, 1) << "the first tick opened day 1";
  EXPECT_TRUE(IController<LuckyWheelControllerLocal>::Instance().FreeSpin());
  EXPECT_FALSE(IController<LeaderboardController>::Instance().firstTimeInited) << "not started on this platform";
  EXPECT_FALSE(IController<MailBoxController>::Instance().NotiMail());

  game.runner.RunUntil([&] { return game.ads->IsAdReady(platform::AdFormat::Rewarded, ""); }, 300);
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  const int coins = wallet.GetCommonResource(ECommonResource::Coin);
  // A doubled claim pays only once the ad has run. The ad must be showing right after the call,
  // and the wallet is read 2.5 seconds later, when the 2 second ad is over: 200 * 2 = 400 coins.
  login.ClaimReward(true);
  EXPECT_TRUE(game.ads->IsShowing());
  game.runner.RunSeconds(2.5f);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins + 400) << "day 1's 200 coins, doubled";
  EXPECT_EQ(login.cachedData.rewardedId, 1);
  // The day is already booked in rewardedId, so the same call must neither open an ad nor pay. The
  // extra second of frames would let a late payment show up in the wallet.
  login.ClaimReward(true);
  EXPECT_FALSE(game.ads->IsShowing()) << "no second ad for a claimed day";
  game.runner.RunSeconds(1.0f);
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins + 400);

  // The popups come from the meta layer's templates.
  Popups::ShowPopupDailyLogin();
  game.runner.RunSeconds(0.6f);
  auto* popup = dynamic_cast<PopupDailyLogin*>(UIManager::Instance()->GetUI(PopupDailyLogin::kTemplateName));
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsOpen());
  EXPECT_EQ(popup->lstItems.size(), 7u);
}

// An image loader that notes each address and drops the callback. Callers therefore stay as they
// were before the download, which is how the test sees both the request and the placeholder.
class NoPictures : public IImageLoader {
 public:
  std::vector<std::string> asked;
  void LoadImage(const std::string& url, std::function<void(std::shared_ptr<engine::Texture2D>)>) override {
    asked.push_back(url);
  }
};

// A returning player (three days played, the first frier bought, the rating
// asked) started through the composition on saved records, up to the end of
// the home screen's set-up.
class E2ELiveHome : public ::testing::Test {
 protected:
  // The records must be in the store before ComposeGame and Boot, so that the start-up finds them
  // already saved. The member initialisers run before this body, so pictures already holds its
  // loader when it is handed over. Everything saved stays in memory, and the fixture has no folder
  // to delete.
  E2ELiveHome() {
    auto store = std::make_unique<engine::MemoryPrefStore>();
    store->Set("achievement", "{\"dicAchivementProgress\":{\"DayCompleted\":3}}");
    // With the first frier owned, the home's first hint does not hold the screen, and the taps on
    // the home buttons get through.
    store->Set("burger_upgrade", "{\"lstUpgradePurchased\":[\"FirstFrier\"]}");
    store->Set("player_info", "{\"showRating\":true}");
    runner.runtime().SetPrefStore(std::move(store));
    ImageLoaders::Set(pictures);
    ComposeGame(runner.runtime(), {});
    runner.Boot(kFirstScene);
  }

  bool RunUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  // The Home state alone is not enough: the test goes straight on to the UI manager's popups and
  // the home screen's buttons, so both must be ready as well. Each pointer is tested before use
  // because the first frames run before these objects exist.
  bool ArriveHome() {
    return RunUntil([] {
      GameManager* gm = GameManager::Instance();
      UIManager* ui = UIManager::Instance();
      return gm && gm->GameState() == EGameState::Home && ui && ui->Initialized() && UiHome::Current();
    });
  }
  // Gives null when there is no home screen or no such child; Tap turns that null into a test
  // failure.
  engine::GameObject* HomeButton(const std::string& name) {
    UiHome* home = UiHome::Current();
    return home ? home->gameObject()->Find("Main Panel/" + name) : nullptr;
  }
  template <typename T>
  T* Popup(const char* name) {
    // Looks the popup up without adding an entry to the map. The result is null when there is no
    // manager, when the name is not in the map, or when the popup is of another type than T.
    UIManager* m = UIManager::Instance();
    if (!m) return nullptr;
    auto it = m->dicUsedUI.find(name);
    return it != m->dicUsedUI.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
  }
  // A popup that is not in the map yet counts as closed, so CollectReward can start waiting before
  // the reward popup exists.
  bool IsOpen(const char* name) {
    UIBase* p = Popup<UIBase>(name);
    return p && p->IsOpen();
  }
  // A press and release at the middle of the object's rectangle on screen.
  void Tap(engine::GameObject* go) {
    // A fatal assertion in a helper ends only the helper. The calling test goes on, and its next
    // check has to notice that the tap did not happen.
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->activeInHierarchy()) << go->name();
    // Brings the layout up to date first; otherwise the rectangle could be that of an earlier
    // frame and the tap would land beside the object.
    engine::ui::Canvas::ForceUpdateCanvases();
    const engine::Vector2 at = engine::ui::RectTransform::Of(go)->WorldRect().center();
    engine::ui::PointerInput::Down(0, at);
    // The press gets a frame of its own before the release, so the event system handles them as
    // two events in order.
    runner.Step();
    engine::ui::PointerInput::Up(0, at);
    runner.Step();
  }
  // Closes the reward popup with its button.
  void CollectReward() {
    ASSERT_TRUE(RunUntil([&] { return IsOpen(IPopupShowReward::kTemplateName); }, 10.0f));
    runner.RunSeconds(0.6f);
    Tap(Popup<UIBase>(IPopupShowReward::kTemplateName)->gameObject()->Find("Panel/BtnClaim"));
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(IPopupShowReward::kTemplateName); }, 5.0f));
  }

  engine::HeadlessRunner runner;
  // Partner icons: asked for, never arriving (no network in tests).
  std::shared_ptr<NoPictures> pictures = std::make_shared<NoPictures>();
};

TEST_F(E2ELiveHome, TheDailyLoginAndTheWheelOpenFromTheHomeButtonsAndPay) {
  ASSERT_TRUE(ArriveHome());
  EXPECT_EQ(GameManager::Instance()->StartupError(), "");
  // The pause gives a popup that opens by itself shortly after arrival the time to appear, so the
  // loop below would catch it. A map entry may hold no popup, hence the null test there.
  runner.RunSeconds(1.5f);
  for (const auto& [name, popup] : UIManager::Instance()->dicUsedUI)
    EXPECT_FALSE(popup && popup->IsOpen()) << name << " is open on arrival";
  auto& wallet = IController<PlayerResourceLocal>::Instance();
  auto& login = IController<DailyLoginController>::Instance();

  // Day 1 of the ladder waits: the button shows its notice dot.
  engine::GameObject* loginButton = HomeButton("BtnDailyLogin");
  ASSERT_NE(loginButton, nullptr);
  ASSERT_TRUE(loginButton->activeInHierarchy());
  EXPECT_TRUE(loginButton->GetComponent<HomeButtonDailyLogin>()->notiObj->activeSelf());
  Tap(loginButton);
  runner.RunSeconds(0.6f);
  auto* daily = Popup<PopupDailyLogin>(PopupDailyLogin::kTemplateName);
  ASSERT_NE(daily, nullptr);
  ASSERT_TRUE(daily->IsOpen());
  const int coins = wallet.GetCommonResource(ECommonResource::Coin);
  Tap(daily->btnClaim->gameObject());
  // The coins are in the wallet as soon as the claim is tapped, before the reward popup is closed.
  // This claim is not doubled, so it is 200 and not 400.
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coins + 200) << "day 1's 200 coins";
  EXPECT_EQ(login.cachedData.rewardedId, 1);
  CollectReward();
  EXPECT_FALSE(daily->btnClaim->gameObject()->activeInHierarchy()) << "nothing more to claim today";
  Tap(daily->buttonClose->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !daily->IsOpen(); }, 5.0f));
  // The notice dot gets a little over a second after the popup closes to go out before it is read.
  runner.RunSeconds(1.1f);
  EXPECT_FALSE(loginButton->GetComponent<HomeButtonDailyLogin>()->notiObj->activeSelf());

  // The free spin: the wheel's draw is paid, the frame stops on its slot.
  engine::GameObject* wheelButton = HomeButton("BtnLuckyWheel");
  ASSERT_NE(wheelButton, nullptr);
  Tap(wheelButton);
  runner.RunSeconds(0.6f);
  auto* wheel = Popup<PopupLuckyWheel>(PopupLuckyWheel::kTemplateName);
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(wheel->IsOpen());
  ASSERT_TRUE(wheel->btnFree->gameObject()->activeInHierarchy());
  const int coinsBefore = wallet.GetCommonResource(ECommonResource::Coin);
  const int gemsBefore = wallet.GetCommonResource(ECommonResource::Gem);
  Tap(wheel->btnFree->gameObject());
  ASSERT_TRUE(wheel->Spinning());
  // The slot is drawn when the spin starts, so the target can be read while the frame is still
  // turning. The check for a negative value must come before the cast to size_t, which would turn
  // -1 into a huge index.
  const int target = wheel->LastTarget();
  ASSERT_GE(target, 0);
  const std::shared_ptr<GameResource> slot = wheel->dicRate[static_cast<size_t>(target)].first;
  ASSERT_TRUE(slot);
  ASSERT_TRUE(RunUntil([&] { return !wheel->Spinning(); }, 10.0f));
  // The index keeps counting over whole laps, and the remainder gives the slot. With 8 slots, for
  // example, an index of 27 is three laps and slot 3.
  EXPECT_EQ(wheel->currentIndex % static_cast<int>(wheel->dicRate.size()), target);
  if (auto* common = dynamic_cast<const CommonResource*>(slot.get())) {
    // A common resource that is not coins is taken to be gems, and the other balance must not
    // move. A slot of 50 gems means gems + 50 and coins + 0.
    const bool coin = common->resourceType == ECommonResource::Coin;
    EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Coin), coinsBefore + (coin ? common->resourceValue : 0));
    EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), gemsBefore + (coin ? 0 : common->resourceValue));
  } else if (auto* booster = dynamic_cast<const BoosterResource*>(slot.get())) {
    // Compares the whole balance and not a difference, so it relies on the player owning none of
    // this booster before the spin.
    EXPECT_EQ(wallet.GetBoosterResource(booster->resourceType), booster->resourceValue);
  }
  CollectReward();
  EXPECT_FALSE(IController<LuckyWheelControllerLocal>::Instance().FreeSpin()) << "the next free spin is hours away";
  EXPECT_FALSE(wheel->btnFree->gameObject()->activeInHierarchy());
  EXPECT_TRUE(wheel->btnAds->gameObject()->activeInHierarchy());
  Tap(wheel->buttonClose->gameObject());
  ASSERT_TRUE(RunUntil([&] { return !wheel->IsOpen(); }, 5.0f));

  // The other live buttons open their popups too; on this platform the
  // invites and partners were never started, and their popups show nothing.
  struct Case {
    const char* button;
    const char* popup;
  };
  // Each popup is closed before the next button is tapped, so it cannot cover that button. Closed
  // popups stay in the manager's map, which is why the checks after the loop can still look them
  // up.
  for (const Case& c : {Case{"BtnMail", PopupMailBox::kTemplateName}, Case{"BtnFriend", PopupInviteFriend::kTemplateName},
                        Case{"BtnPartner", PopupPartnerReferal::kTemplateName}}) {
    SCOPED_TRACE(c.button);
    Tap(HomeButton(c.button));
    runner.RunSeconds(0.6f);
    auto* popup = Popup<UIBase>(c.popup);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsOpen());
    Tap(popup->buttonClose->gameObject());
    ASSERT_TRUE(RunUntil([&] { return !popup->IsOpen(); }, 5.0f));
  }
  // The mailbox is closed by now. activeSelf asks for the object's own flag, so a hidden parent
  // does not change the answer.
  EXPECT_TRUE(Popup<PopupMailBox>(PopupMailBox::kTemplateName)->emptyObj->activeSelf());
  EXPECT_EQ(IController<FriendInviteControllerLocal>::Instance().RefLink(), "");
  auto* partners = Popup<PopupPartnerReferal>(PopupPartnerReferal::kTemplateName);
  EXPECT_EQ(pictures->asked.size(), partners->lstItems.size()) << "each partner's icon was asked for";
  for (auto& row : partners->lstItems)
    EXPECT_EQ(row->icon->sprite(), PopupPartnerReferal::kPlaceholderIcon) << "a failed download keeps the placeholder";
  // A partner tap pays nothing here: the partner claims were never loaded,
  // so the claim could not be kept.
  Tap(HomeButton("BtnPartner"));
  runner.RunSeconds(0.6f);
  ASSERT_TRUE(partners->IsOpen());
  const int gems = wallet.GetCommonResource(ECommonResource::Gem);
  // Needs at least one partner in the list. Tap asserts that the button is active, so an unchanged
  // gem count comes from a real tap and not from a hidden row.
  Tap(partners->lstItems[0]->btn->gameObject());
  EXPECT_EQ(wallet.GetCommonResource(ECommonResource::Gem), gems);
  EXPECT_FALSE(IsOpen(IPopupShowReward::kTemplateName));
  EXPECT_FALSE(HomeButton("BtnLeaderboard")->activeSelf()) << "no ranking without the leaderboard";
}

}  // namespace
