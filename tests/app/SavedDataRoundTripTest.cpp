// The application frame's records through the SQLite store: saved in one run,
// read back in the next.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/AppLayer.h"
#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "app/player/TimerSystem.h"
#include "app/data/ControllerRegistry.h"
#include "core/DateTimeHelper.h"
#include "core/DeviceServices.h"
#include "engine/Events.h"
#include "engine/Localization.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "engine/SqlitePrefStore.h"
#include "engine/WallClock.h"
#include "tests/support/app/AppTestSupport.h"
#include "tests/support/app/TestVocabulary.h"
#include "tests/support/engine/TestFiles.h"

using namespace engine;
using apptest::ETestBooster;

namespace {

// The order in which Start() loads the controllers, one finished before the next begins.
const std::vector<std::string> kOrder = {"TimerSystem", "PlayerResourceLocal", "GameSettingController",
                                         "PlayerInfoController"};
// Records() returns the texts in this order and the tests index into it: 0 is the timer, 1 the
// wallet, 2 the settings, 3 the player info.
const std::vector<std::string> kKeys = {"timer_system", "player_resource", "game_setting", "player_info"};

// Folder, clock and culture belong to the fixture and outlive a run; the runtime and the hooks are
// made anew by each Start().
struct SavedData : ::testing::Test {
  // Nine in the morning UTC leaves the one-minute step of the restart test well inside the same
  // day.
  SavedData() { clock->SetUtcSeconds(DateTimeHelper::ToUnixTimestamp(DateTime(2025, 5, 14, 9))); }
  // A new run (a new process: fresh services, localization included): a runtime
  // on the store in the folder, every controller loaded in order.
  std::unique_ptr<Runtime> Start() {
    // The runtime comes first because the clock, culture, controllers and store below are set up
    // for it.
    auto rt = std::make_unique<Runtime>();
    Clock::Set(clock);
    DeviceServices::SetCultureName(culture);
    RegisterAppControllers();
    hooks = std::make_unique<apptest::FakeHooks>();
    // Opens the same folder each time, which is how the next run finds the records of the last. It
    // must precede the loading loop, or the controllers would read another store.
    rt->SetPrefStore(OpenPrefStore(dir.Path()));
    for (const auto& name : kOrder) apptest::RunRoutine(*rt, ControllerRegistry::IEInit(name));
    return rt;
  }
  std::vector<std::string> Records(Runtime& rt) {
    std::vector<std::string> out;
    for (const auto& k : kKeys) out.push_back(rt.prefs().GetText(k));
    return out;
  }

  testfiles::TempDir dir;
  std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>();
  std::string culture = "fr-FR";
  std::unique_ptr<apptest::FakeHooks> hooks;
};

TEST_F(SavedData, EveryRecordSurvivesARestart) {
  std::vector<std::string> saved;
  {
    // The inner block destroys this runtime before the second Start(), so two runs do not have the
    // store open together.
    auto rt = Start();
    Events::Emit("EVENT_TIMER_TICK");
    PackageResource p;
    p.AddResource(GameResource::GetResource("CommonResource|Coin|50"));
    p.AddResource(GameResource::GetResource("CommonResource|Gem|7"));
    p.AddResource(GameResource::GetResource("BoosterResource|Calm|2"));
    p.ReceiveResource(EResourceFrom::DailyLogin);
    IController<GameSettingController>::Instance().ToggleSetting(EGameSetting::Music);
    auto& info = IController<PlayerInfoController>::Instance();
    info.SetPlayLevel(1);
    info.SetPlayOrder(1);
    info.OnCompleteDay();
    info.SetLanguage(ELanguage::German);
    info.SetFirstAction(EFirstAction::firstShopVisited);
    // Gives the controllers their update, so pending changes are in the store before the records
    // are copied.
    Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
    saved = Records(*rt);
  }
  // A new wallet holds 100 coins, so the 50 received make 150. Maps without entries are still
  // written, as {}.
  EXPECT_EQ(saved[1],
            R"({"dicCommonResource":{"Coin":150,"Gem":7},"dicExpireableResource":{},"dicContentActiveResource":{},"dicBoosterResource":{"Calm":2}})");

  // A different device language on the second run shows that the saved German is used and not the
  // culture.
  culture = "ja-JP";
  clock->AdvanceSeconds(60);
  auto rt = Start();
  // Loading must leave the records exactly as they were; a default filled in or a member reordered
  // would show here.
  EXPECT_EQ(Records(*rt), saved);
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin), 150);
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetBoosterResource(ETestBooster::Calm), 2);
  EXPECT_FALSE(IController<GameSettingController>::Instance().GetSetting(EGameSetting::Music));
  auto& info = IController<PlayerInfoController>::Instance();
  EXPECT_EQ(info.GetLanguage(), ELanguage::German);
  EXPECT_EQ(info.GetWinStreak(), 1);
  EXPECT_EQ(info.GetLevelTry(1), 1);
  EXPECT_EQ(Localization::Get().CurrentLanguage(), "German") << "the chosen language is shown after a restart";
  auto& timer = IController<TimerSystem>::Instance();
  // A minute after nine on 14 May the next day is still midnight of the 15th.
  EXPECT_EQ(timer.GetNextDay(), DateTime(2025, 5, 15));
  EXPECT_FALSE(timer.IsNewDay());
}

TEST_F(SavedData, ACorruptRecordDoesNotTouchTheOthers) {
  std::vector<std::string> saved;
  {
    auto rt = Start();
    // Moves a setting off its default, so a reset of the settings record could not pass for its
    // survival.
    IController<GameSettingController>::Instance().ToggleSetting(EGameSetting::Sound);
    Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
    saved = Records(*rt);
    // JSON cut off in the middle, written over the wallet after the good records were copied.
    rt->prefs().Set("player_resource", "{\"dicCommonResource\":{\"Coin\":");
  }
  auto rt = Start();
  // The unreadable text is kept under the key with ".corrupt" added, and the wallet starts again
  // with its 100 coins.
  EXPECT_EQ(rt->prefs().GetText("player_resource.corrupt"), "{\"dicCommonResource\":{\"Coin\":");
  EXPECT_EQ(IController<PlayerResourceLocal>::Instance().GetCommonResource(ECommonResource::Coin), 100);
  EXPECT_FALSE(IController<GameSettingController>::Instance().GetSetting(EGameSetting::Sound));
  auto now = Records(*rt);
  // Index 1 is left out of the comparison because the wallet is the record that was replaced.
  EXPECT_EQ(now[0], saved[0]);
  EXPECT_EQ(now[2], saved[2]);
  EXPECT_EQ(now[3], saved[3]);
}

}  // namespace
