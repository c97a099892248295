// The settings and player info records and controllers.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/player/SystemLanguage.h"
#include "core/DeviceServices.h"
#include "engine/Events.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Runtime.h"
#include "tests/support/app/AppTestSupport.h"

using namespace engine;

namespace {

// Loads the settings and player info controllers against a runtime of the test's own. Members are
// destroyed in reverse order, so the event subscriptions and the hooks go before the runtime they
// were made under.
struct AppRecords : ::testing::Test {
  // This body runs after rt is constructed, so the culture lands in this test's runtime. Tests
  // about other languages replace it before they load the player info.
  AppRecords() { DeviceServices::SetCultureName(std::string("en-US")); }
  // Runs the controller's loading routine to its end on each call, so a stored record has to be
  // put in the preferences first. Tests call it once and keep the reference.
  GameSettingController& Settings() {
    auto& c = IController<GameSettingController>::Instance();
    apptest::RunRoutine(rt, c.IEInit());
    return c;
  }
  // The language is settled while this routine runs. Culture, stored record and localization table
  // must therefore be in place before the call.
  PlayerInfoController& Info() {
    auto& c = IController<PlayerInfoController>::Instance();
    apptest::RunRoutine(rt, c.IEInit());
    return c;
  }
  // Counts from the moment of the call, so events raised while a controller loads are left out
  // when it is called after Settings() or Info(). An event that was not raised reads as 0, because
  // the map creates the entry.
  int Count(const std::string& event) {
    subs.push_back(Events::Listen(event, [this, event] { ++counts[event]; }));
    return 0;
  }
  Runtime rt;  // its own localization instance and culture
  apptest::FakeHooks hooks;
  std::vector<EventSubscription> subs;
  std::map<std::string, int> counts;
};

// ---- settings

TEST_F(AppRecords, NewPlayerHasEverySettingOn) {
  auto& s = Settings();
  // Loading alone puts the full default record in the store; the test toggles nothing first.
  EXPECT_EQ(rt.prefs().GetText("game_setting"), R"({"dicGameSetting":{"Music":true,"Sound":true,"Vibration":true}})");
  EXPECT_TRUE(s.GetSetting(EGameSetting::Vibration));
  // The loaded value is also passed on to the device, not just kept in the record.
  EXPECT_TRUE(DeviceServices::IsVibrationOn());
}

TEST_F(AppRecords, StoredSettingsMissingMembersComeBackOn) {
  // A stored false has to survive while the two absent members are filled in with true.
  rt.prefs().Set("game_setting", R"({"dicGameSetting":{"Music":false}})");
  auto& s = Settings();
  EXPECT_FALSE(s.GetSetting(EGameSetting::Music));
  EXPECT_TRUE(s.GetSetting(EGameSetting::Sound));
  EXPECT_TRUE(s.GetSetting(EGameSetting::Vibration));
  // The filled-in record is written back, so the next load finds all three members.
  EXPECT_EQ(rt.prefs().GetText("game_setting"), R"({"dicGameSetting":{"Music":false,"Sound":true,"Vibration":true}})");
}

TEST_F(AppRecords, SettingsRecordWithoutItsMapLoadsAllOn) {
  // Valid JSON without dicGameSetting is treated like a new player's record, and the unknown
  // member is gone from the text written back.
  rt.prefs().Set("game_setting", R"({"somethingElse":1})");
  auto& s = Settings();
  EXPECT_TRUE(s.GetSetting(EGameSetting::Music));
  EXPECT_EQ(rt.prefs().GetText("game_setting"), R"({"dicGameSetting":{"Music":true,"Sound":true,"Vibration":true}})");
}

TEST_F(AppRecords, ToggleFlipsEmitsAndSavesAtTheNextUpdate) {
  auto& s = Settings();
  Count("EVENT_ON_GAME_SETTING_CHANGE");
  s.ToggleSetting(EGameSetting::Vibration);
  // The event is raised inside ToggleSetting, before any timer update.
  EXPECT_EQ(counts["EVENT_ON_GAME_SETTING_CHANGE"], 1);
  EXPECT_FALSE(s.GetSetting(EGameSetting::Vibration));
  EXPECT_FALSE(DeviceServices::IsVibrationOn());
  // Stands for one frame of 16 ms. Pending changes are written on this event, so the stored text
  // is compared after it.
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  EXPECT_EQ(rt.prefs().GetText("game_setting"), R"({"dicGameSetting":{"Music":true,"Sound":true,"Vibration":false}})");
  s.ToggleSetting(EGameSetting::Vibration);
  EXPECT_TRUE(s.GetSetting(EGameSetting::Vibration));
}

// ---- language

struct LanguageCase {
  // Becomes the suffix of the generated test's name, so it may hold letters, digits and
  // underscores but no spaces or dashes.
  const char* label;
  const char* culture;
  const char* stored;  // nullptr: a new player
  // Name of an ELanguage member, compared with both the saved code and the enum value.
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// bytes of the struct.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.label; }


// AppRecords already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class PlayerLanguage : public AppRecords, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(PlayerLanguage, ChosenOrDeviceLanguage) {
  DeviceServices::SetCultureName(std::string(GetParam().culture));
  // With nullptr the key stays absent, which is what makes the player new; an empty record would
  // be a different case.
  if (GetParam().stored) rt.prefs().Set("player_info", GetParam().stored);
  auto& info = Info();
  // The fallback has to reach the record as well as the getter: for a saved "Klingon" both must
  // say English.
  EXPECT_EQ(info.cachedData.languageCode, GetParam().expected);
  EXPECT_EQ(EnumToString(info.GetLanguage()), GetParam().expected);
}

// A saved language wins over the device: Vietnamese stays on a de-DE device. A saved name that
// matches no member falls back to English, not to the device's German, and "99" counts as such a
// name even though it is numeric.
INSTANTIATE_TEST_SUITE_P(
    Devices, PlayerLanguage,
    ::testing::Values(LanguageCase{"German", "de-DE", nullptr, "German"},
                      LanguageCase{"PortugueseIsNotOffered", "pt-BR", nullptr, "English"},
                      LanguageCase{"ChineseTraditional", "zh-TW", nullptr, "Chinese"},
                      LanguageCase{"ChineseSimplified", "zh-Hans-CN", nullptr, "Chinese"},
                      LanguageCase{"Malay", "ms_MY.UTF-8", nullptr, "Malay"},
                      LanguageCase{"NoCulture", "", nullptr, "English"},
                      LanguageCase{"SavedSurvivesDeviceChange", "de-DE", R"({"languageCode":"Vietnamese"})", "Vietnamese"},
                      LanguageCase{"SavedUnknownName", "de-DE", R"({"languageCode":"Klingon"})", "English"},
                      LanguageCase{"SavedNumberNamesNoMember", "de-DE", R"({"languageCode":"99"})", "English"}),
    [](const auto& info) { return std::string(info.param.label); });

// The region can decide the name: zh-HK gives ChineseTraditional and a bare zh gives
// ChineseSimplified. The player's language above folds both into Chinese.
TEST(SystemLanguage, CultureNames) {
  EXPECT_EQ(SystemLanguageNameOf("de-DE"), "German");
  EXPECT_EQ(SystemLanguageNameOf("en"), "English");
  EXPECT_EQ(SystemLanguageNameOf("zh-HK"), "ChineseTraditional");
  EXPECT_EQ(SystemLanguageNameOf("zh"), "ChineseSimplified");
  EXPECT_EQ(SystemLanguageNameOf("xx-YY"), "Unknown");
}

TEST_F(AppRecords, SetLanguageSwitchesKeepsAndIsRemembered) {
  auto& info = Info();
  Count("EVENT_ON_PLAYER_INFO_CHANGE");
  info.SetLanguage(ELanguage::German);
  EXPECT_EQ(info.GetLanguage(), ELanguage::German);
  EXPECT_EQ(info.cachedData.languageCode, "German");
  EXPECT_EQ(Localization::Get().CurrentLanguage(), "German");
  // The localization remembers the language under a key of its own, apart from languageCode in the
  // player_info record.
  EXPECT_EQ(rt.prefs().GetText(Localization::kRememberedLanguageKey), "German");
  EXPECT_EQ(counts["EVENT_ON_PLAYER_INFO_CHANGE"], 1);
}

TEST_F(AppRecords, SetLanguageTheLocalizationLacksKeepsTheOldOneButStillEmits) {
  // A table of two languages (the shipped one offers every language).
  auto table = std::make_shared<engine::Localization>();
  ASSERT_TRUE(table->LoadCsvText("Key,English,German\ntxt_ok,OK,OK\n"));
  // Set hands back the table it replaces, kept here for the end of the test. The swap comes before
  // Info() because loading picks the language.
  auto shipped = engine::Localization::Set(table);
  auto& info = Info();
  Count("EVENT_ON_PLAYER_INFO_CHANGE");
  LogCapture cap;
  info.SetLanguage(ELanguage::Thai);
  EXPECT_EQ(info.GetLanguage(), ELanguage::English);
  EXPECT_EQ(info.cachedData.languageCode, "English");
  // Listeners are told although nothing changed, so they must read the language again and not
  // assume a new one.
  EXPECT_EQ(counts["EVENT_ON_PLAYER_INFO_CHANGE"], 1);
  EXPECT_TRUE(cap.Contains("Thai")) << cap.All();
  // The checks after the swap are EXPECTs, which do not leave the test, so a failed one still
  // reaches this line.
  engine::Localization::Set(shipped);
}

// ---- days, orders, streak

TEST_F(AppRecords, ReplayingADayBreaksTheStreak) {
  auto& info = Info();
  info.SetPlayLevel(3);
  EXPECT_EQ(info.GetLevelTry(3), 1);
  info.OnCompleteDay();
  EXPECT_EQ(info.GetWinStreak(), 1);
  // Starting day 3 a second time raises its tries to 2 and drops the streak from 1 to 0. The two
  // completions that follow count up from there.
  info.SetPlayLevel(3);
  EXPECT_EQ(info.GetLevelTry(3), 2);
  EXPECT_EQ(info.GetWinStreak(), 0);
  info.OnCompleteDay();
  info.OnCompleteDay();
  EXPECT_EQ(info.GetWinStreak(), 2);
  // A day that was not started reads as 0 tries.
  EXPECT_EQ(info.GetLevelTry(4), 0);
}

TEST_F(AppRecords, OrdersCountAndTheRecordIsWrittenInItsForm) {
  auto& info = Info();
  info.SetPlayLevel(1);
  // One start of order 1 and two of order 2 give the {"1":1,"2":2} expected in the record.
  info.SetPlayOrder(1);
  info.SetPlayOrder(2);
  info.SetPlayOrder(2);
  info.SetFirstAction(EFirstAction::firstOrderStart);
  EXPECT_EQ(info.GetOrderTry(2), 2);
  EXPECT_EQ(info.GetOrderTry(9), 0);
  Events::Emit("EVENT_TIMER_UPDATE", 0.016f);
  // Compares the whole text, so renaming or reordering a member fails here. Number keys are
  // written as strings. freeIngredientPromote is false for a new player although
  // IsFreeIngredientPromote() then answers true, so the two are not the same flag.
  EXPECT_EQ(rt.prefs().GetText("player_info"),
            R"({"languageCode":"English","dicLevelTry":{"1":1},"dicOrderTry":{"1":1,"2":2},"lstFirstAction":["firstOrderStart"],"showRating":false,"winStreak":0,"freeIngredientPromote":false})");
}

TEST_F(AppRecords, FirstActionIsReportedOnceAndWrittenAtOnceWithoutEvent) {
  auto& info = Info();
  // Two completed days make the reported level "3", the day being played: completed days plus one.
  hooks.progress->dayCompleted = 2;
  hooks.progress->totalTimePlay = 345;
  Count("EVENT_ON_PLAYER_INFO_CHANGE");
  info.SetFirstAction(EFirstAction::firtDayComplete);
  // The repeat must add neither a list entry nor an analytics event. The member's spelling is the
  // text that is saved and reported, so changing it would no longer match existing records.
  info.SetFirstAction(EFirstAction::firtDayComplete);
  EXPECT_EQ(info.cachedData.lstFirstAction, std::vector<std::string>{"firtDayComplete"});
  ASSERT_EQ(hooks.analytics->events.size(), 1u);
  const auto& e = hooks.analytics->events[0];
  EXPECT_EQ(e.name, "first_action");
  EXPECT_EQ(e.Param("action"), "firtDayComplete");
  EXPECT_EQ(e.Param("level"), "3");
  // The time is sent as an integer, while the level is sent as text.
  EXPECT_EQ(e.Param("time_play"), "int:345");
  EXPECT_EQ(counts["EVENT_ON_PLAYER_INFO_CHANGE"], 0);
  // Read without a timer update in between, so the write took place inside SetFirstAction.
  EXPECT_NE(rt.prefs().GetText("player_info").find("firtDayComplete"), std::string::npos);
}

TEST_F(AppRecords, IsNewDayUntilTheNextDayIsStarted) {
  auto& info = Info();
  info.SetPlayLevel(1);
  EXPECT_FALSE(info.IsNewDay());
  // Day 1 is completed and day 2 has not been started, which makes it a new day. SetPlayLevel(2)
  // then ends that state.
  hooks.progress->dayCompleted = 1;
  EXPECT_TRUE(info.IsNewDay());
  info.SetPlayLevel(2);
  EXPECT_FALSE(info.IsNewDay());
}

TEST_F(AppRecords, RatingAndFreeIngredientFlags) {
  auto& info = Info();
  Count("EVENT_ON_PLAYER_INFO_CHANGE");
  EXPECT_FALSE(info.ShowRating());
  EXPECT_TRUE(info.IsFreeIngredientPromote());
  info.SetShowRating();
  info.OnFreeIngredientPromote();
  EXPECT_TRUE(info.ShowRating());
  EXPECT_FALSE(info.IsFreeIngredientPromote());
  // One event for each of the two setters.
  EXPECT_EQ(counts["EVENT_ON_PLAYER_INFO_CHANGE"], 2);
}

}  // namespace
