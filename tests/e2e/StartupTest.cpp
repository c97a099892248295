// Whole-game start-up: the real scenes and managers, headless, fresh store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string_view>
#include <vector>
#include <fstream>
#include <unistd.h>

#include "app/quests/AchievementController.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "engine/Assets.h"
#include "engine/Events.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/SqlitePrefStore.h"
#include "app/data/ICommonDataBackend.h"
#include "game/GameComposition.h"
#include "platform/Services.h"

namespace {

// Boots the whole game headless and checks its start-up: the loading order, the scene chosen by
// saved progress, a restart, the clearing of data, the build type and a broken asset. StartedGame
// installs the store, composes the game, registers fakes and boots, in that order; tests then step
// frames until the GameManager reports a state. Tests with changed assets repeat these steps by
// hand, with the assets installed before composing. Managers are reached through static instances,
// so each test has one game alive at a time and ends it before starting another.
struct StartedGame {
  // `beforeBoot` registers a test's fakes in the game's runtime.
  explicit StartedGame(std::unique_ptr<engine::PrefStore> store = nullptr,
                       const std::function<void()>& beforeBoot = {}) {
    // With no store given, the runtime keeps the one it has.
    if (store) runner.runtime().SetPrefStore(std::move(store));
    ComposeGame(runner.runtime());
    // Runs after composing, so a fake registered here comes last, and before booting, so the first
    // load already uses it.
    if (beforeBoot) beforeBoot();
    runner.Boot(kFirstScene);
  }
  engine::Runtime& rt() { return runner.runtime(); }
  // The default limit of 60 * 30 = 1800 frames is 30 seconds at 60 frames a second.
  bool RunUntilState(EGameState s, int maxFrames = 60 * 30) {
    return runner.RunUntil(
        [s] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == s;
        },
        maxFrames);
  }
  engine::HeadlessRunner runner;
};

// Gives the first occurrence, or npos when there is none. As npos is the largest size_t, it would
// pass a "greater than" check, so presence has to be tested separately.
size_t IndexOf(const std::string& all, const std::string& needle) { return all.find(needle); }

TEST(E2EStartup, NewPlayerGoesFromSplashIntoTheKitchen) {
  engine::LogCapture cap;
  StartedGame game;
  int updatesBeforeInit = 0;
  // Subscribed before the game is stepped towards the kitchen. An update counts as too early when
  // the manager is absent or not yet initialised, and none may be.
  game.rt().events().Subscribe(GameManager::EVENT_TIMER_UPDATE, [&] {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->Initilized()) ++updatesBeforeInit;
  });
  ASSERT_TRUE(game.RunUntilState(EGameState::Gameplay)) << cap.All();
  EXPECT_EQ(game.rt().activeScene()->name(), Constant::SCENE_BURGER);
  EXPECT_EQ(updatesBeforeInit, 0);
  // The controllers load in the fixed order, the Android branch (mail box alone) last.
  const std::string log = cap.All();
  const char* order[] = {"Loading timer system",        "Loading player resource",      "Loading ads data",
                         "Loading achievement",         "Loading game setting",         "Loading player info",
                         "Loading data iap",            "Loading daily quest",          "Loading lucky wheel",
                         "Loading burger ingredient data", "Loading burger booster data", "Loading data burger decoration",
                         "Loading burger upgrade",      "Loading daily login",          "Loading mail box"};
  // Each message must start strictly after the one before it. Starting from 0 works because the
  // account message comes earlier in the log than the first of these.
  size_t last = 0;
  for (const char* step : order) {
    size_t at = IndexOf(log, step);
    ASSERT_NE(at, std::string::npos) << step;
    EXPECT_GT(at, last) << step;
    last = at;
  }
  EXPECT_EQ(IndexOf(log, "Loading friend invite"), std::string::npos);
  // If the account message were absent, its position would be npos and this check would fail as
  // well.
  EXPECT_LT(IndexOf(log, "Init Account Done"), IndexOf(log, "Loading timer system"));
  EXPECT_FALSE(LoadingPanel::Instance()->Playing());
}

TEST(E2EStartup, PlayerWithACompletedDayGoesHomeAndRecordsSurviveARestart) {
  auto dir = std::filesystem::temp_directory_path() / ("cg-e2e-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::string walletBefore;
  {
    // The block ends this game and its store before the second one opens the same folder, so the
    // restart sees only what was written there.
    StartedGame game(engine::OpenPrefStore(dir));
    ASSERT_TRUE(game.RunUntilState(EGameState::Gameplay));
    // Records a completed day directly instead of playing one through.
    IController<AchievementController>::Instance().UpdateProgress(EQuestAction::DayCompleted, 1, true);
    game.runner.Step(2);  // the deferred save
    walletBefore = game.rt().prefs().GetText("player_resource");
  }
  {
    StartedGame game(engine::OpenPrefStore(dir));
    // The single completed day is what now leads home; the first run, without one, went to the
    // kitchen.
    ASSERT_TRUE(game.RunUntilState(EGameState::Home));
    EXPECT_EQ(game.rt().activeScene()->name(), Constant::SCENE_MAIN_UI);
    // The whole text is compared, so a second start that granted or changed anything in the wallet
    // would fail.
    EXPECT_EQ(game.rt().prefs().GetText("player_resource"), walletBefore);
    EXPECT_EQ(IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted), 1);
  }
  std::filesystem::remove_all(dir);
}

// Records every text written as empty (a clearing).
class ClearRecordingStore : public engine::MemoryPrefStore {
 public:
  bool Set(std::string_view key, std::string_view value) override {
    // The key is noted and the write still goes through, so the game sees an ordinary memory
    // store.
    if (value.empty()) emptied.emplace_back(key);
    return MemoryPrefStore::Set(key, value);
  }
  std::vector<std::string> emptied;
};

// The backend's shared user data, kept in memory.
class MemoryBackend : public ICommonDataBackend {
 public:
  // Answers within the call itself and ignores the failure callback. An unknown key gives an empty
  // text, because the map's operator adds the entry.
  void GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                     std::function<void()>) override {
    onSuccess(stored[key]);
  }
  // The arguments are taken by value, since a coroutine must own what it uses after it is
  // suspended. The write is recorded before the wait for the next frame.
  engine::Routine SetCommonData(std::string key, std::string text) override {
    sets.emplace_back(key, text);
    stored[key] = text;
    co_await engine::NextFrame();
  }
  std::map<std::string, std::string> stored;
  // Keeps every write in order, repeats included, while the map holds only the latest text for a
  // key.
  std::vector<std::pair<std::string, std::string>> sets;
};

TEST(E2EStartup, TickGoesOnAtTimeScaleZeroAndClearDataEmptiesTwelveRecords) {
  auto backend = std::make_shared<MemoryBackend>();
  auto owned = std::make_unique<ClearRecordingStore>();
  // Ownership moves into the game's runtime below; this plain pointer keeps the recording within
  // reach while the game lives.
  ClearRecordingStore* store = owned.get();
  StartedGame game(std::move(owned), [&] { CommonDataBackend::Set(backend); });
  ASSERT_TRUE(game.RunUntilState(EGameState::Gameplay));
  int ticks = 0;
  game.rt().events().Subscribe(GameManager::EVENT_TIMER_TICK, [&] { ++ticks; });
  // Counted from a tick, so the kitchen's start-up time does not shift the count.
  ASSERT_TRUE(game.runner.RunUntil([&] { return ticks > 0; }, 120));
  // Counting restarts right at a tick, so the next ones fall after 1, 2 and 3 seconds and 3.05
  // seconds hold exactly three.
  ticks = 0;
  engine::Time::SetTimeScale(0.0f);
  bool waited = false;
  // This wait follows the scaled time, unlike the tick: it stays open for 3.05 seconds at scale 0
  // and ends within 0.6 seconds at scale 1.
  GameManager::Instance()->DoWaitAction(0.5f, [&] { waited = true; });
  game.runner.RunSeconds(3.05f);
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(waited);
  engine::Time::SetTimeScale(1.0f);
  game.runner.RunSeconds(0.6f);
  EXPECT_TRUE(waited);

  auto& prefs = game.rt().prefs();
  const char* kept[] = {"ads_data", "burger_ingredient_data", "burger_booster_data", "data_burger_decoration",
                        "burger_upgrade", "daily_login"};
  std::map<std::string, std::string> keptBefore;
  for (const char* key : kept) {
    // An empty record would also be equal to itself after the clearing and prove nothing, so each
    // must hold something first.
    ASSERT_FALSE(prefs.GetText(key).empty()) << key;
    keptBefore[key] = prefs.GetText(key);
  }
  // Forgets the writes made so far, so the lists hold only what the clearing and the start-up
  // after it cause.
  store->emptied.clear();
  backend->sets.clear();

  GameManager::Instance()->ClearData();
  // The flag must first be seen to drop. Without this wait the next one would be met at once by
  // the old, still initialised state.
  ASSERT_TRUE(game.runner.RunUntil([] { return !GameManager::Instance()->Initilized(); }, 10));
  ASSERT_TRUE(game.runner.RunUntil(
      [] {
        GameManager* gm = GameManager::Instance();
        return gm->Initilized() && gm->GameState() == EGameState::Gameplay;
      },
      60 * 30));
  // The clearing emptied its eleven local records in order and sent the empty
  // leaderboard to the backend; the others kept what was stored.
  EXPECT_EQ(store->emptied,
            (std::vector<std::string>{"timer_system", "player_resource", "game_setting", "achievement", "player_info",
                                      "data_iap", "daily_quest", "lucky_wheel", "friend_invite", "partner_referal",
                                      "mail_box"}));
  ASSERT_FALSE(backend->sets.empty());
  // This record and the eleven local ones make the twelve in the test's name. Only the first send
  // is compared, so later ones during the reload do not matter.
  EXPECT_EQ(backend->sets.front(), (std::pair<std::string, std::string>{"leader_board", ""}));
  for (const char* key : kept) EXPECT_EQ(prefs.GetText(key), keptBefore[key]) << key;
  EXPECT_TRUE(prefs.GetText("friend_invite").empty());  // cleared, and not loaded again on this platform
  ticks = 0;
  ASSERT_TRUE(game.runner.RunUntil([&] { return ticks > 0; }, 120));
  ticks = 0;
  // The handler from before the clearing is still subscribed. A second timer running beside the
  // first would give it about four ticks in this time instead of two.
  game.runner.RunSeconds(2.05f);
  EXPECT_EQ(ticks, 2);  // not doubled
}

TEST(E2EStartup, DeveloperModeGestureOnlyInADevelopmentBuild) {
  {
    StartedGame game;  // the shipped build settings: Publish
    ASSERT_TRUE(game.RunUntilState(EGameState::Gameplay));
    GameManager* gm = GameManager::Instance();
    ASSERT_EQ(gm->BuildType(), EBuildType::Publish);
    // Twice as many calls as are enough in a Dev build, and the mode must still be off.
    for (int i = 0; i < GameManager::kHackModeSteps * 2; ++i) gm->TryActiveHackMode();
    EXPECT_FALSE(gm->hackMode);
  }
  auto dir = std::filesystem::temp_directory_path() / ("cg-dev-assets-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // Works on a copy, so the shipped assets stay as they are while the build settings are replaced.
  std::filesystem::copy(engine::Assets::ResolveRoot(), dir, std::filesystem::copy_options::recursive);
  { std::ofstream(dir / "data" / "BuildVersion.json") << R"({"version": 1, "buildType": 1, "platform": 2})"; }
  {
    engine::HeadlessRunner runner;
    // The changed assets have to be in place before the game is composed and booted, because the
    // build type is read from them.
    runner.runtime().SetAssets(std::make_unique<engine::Assets>(dir));
    ComposeGame(runner.runtime());
    runner.Boot(kFirstScene);
    ASSERT_TRUE(runner.RunUntil(
        [] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 30));
    GameManager* gm = GameManager::Instance();
    // Confirms that the replaced settings took effect; otherwise the gesture below would be tried
    // in the wrong kind of build.
    ASSERT_EQ(gm->BuildType(), EBuildType::Dev);
    for (int i = 0; i < GameManager::kHackModeSteps; ++i) gm->TryActiveHackMode();
    EXPECT_TRUE(gm->hackMode) << "the same gesture switches developer mode on in a Dev build";
  }
  std::filesystem::remove_all(dir);
}

TEST(E2EStartup, MalformedAssetStopsWithAClearError) {
  auto dir = std::filesystem::temp_directory_path() / ("cg-assets-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::copy(engine::Assets::ResolveRoot(), dir, std::filesystem::copy_options::recursive);
  { std::ofstream(dir / "data" / "DataCustomerEmotion.json") << "{\"dicEmotionTimer\": {\"Happy\": \"x\"}}"; }
  engine::LogCapture cap;
  engine::HeadlessRunner runner;
  runner.runtime().SetAssets(std::make_unique<engine::Assets>(dir));
  ComposeGame(runner.runtime());
  runner.Boot(kFirstScene);
  // Start-up is expected to stop, so there is no state to wait for; the game simply gets five
  // seconds to run into the error.
  runner.RunSeconds(5);
  GameManager* gm = GameManager::Instance();
  ASSERT_NE(gm, nullptr);
  EXPECT_FALSE(gm->Initilized());
  EXPECT_NE(gm->StartupError().find("DataCustomerEmotion.json"), std::string::npos) << gm->StartupError();
  // The file's name must reach the player's screen as well as the manager's error text.
  EXPECT_NE(LoadingPanel::Instance()->ShownText().find("DataCustomerEmotion.json"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
