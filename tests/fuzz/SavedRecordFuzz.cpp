// Every saved record of the game, stored as text in the key-value store and
// read as the data controllers read it (BaseLocalController: the text from
// LocalData, TryRecordFromJsonText with the out-of-range notes collected,
// then InitFirstTime; the leaderboard's record as the backend record is read,
// the burger tutorial's as its controller reads it). The first byte picks
// the record type; the pizza kitchen's records are in pizza_data.
//  - the store gives back the text it was given;
//  - a text either reads or gives a reason, never both;
//  - a record that reads (and completes itself) writes a text that reads
//    again, with no value out of range, to the same value.
#include <memory>
#include <optional>
#include <string>

#include "app/data/LocalData.h"
#include "app/player/GameSettingController.h"
#include "app/player/PlayerInfoController.h"
#include "app/player/TimerSystem.h"
#include "app/quests/AchievementCachedData.h"
#include "app/quests/DailyQuestCachedData.h"
#include "app/services/AdsCachedData.h"
#include "app/services/IAPCachedData.h"
#include "app/wallet/PlayerResourceLocal.h"
#include "burger/BoosterCachedData.h"
#include "burger/BurgerDecorationCachedData.h"
#include "burger/BurgerIngredientCachedData.h"
#include "burger/BurgerTutorialController.h"
#include "burger/BurgerUpgradeCachedData.h"
#include "engine/Json.h"
#include "engine/Runtime.h"
#include "engine/SqlitePrefStore.h"
#include "meta/DailyLoginCachedData.h"
#include "meta/FriendInviteCachedData.h"
#include "meta/LeaderboardCachedData.h"
#include "meta/LuckyWheelCacheData.h"
#include "meta/MailBoxCachedData.h"
#include "meta/PartnerReferalCachedData.h"
#include "tests/fuzz/FuzzTargets.h"

namespace {

const std::string kKey = "fuzz_saved_record";

// The stored text, read back from the store.
std::string Stored(const std::string& text) {
  LocalData::SaveLocalData(kKey, text);
  std::string stored = LocalData::GetLocalData(kKey);
  FUZZ_CHECK(stored == text, "the store did not give back the text it was given");
  return stored;
}

// Reads `text` as the data controllers do; the notes of values changed to fit.
template <typename T>
std::optional<T> Read(const std::string& text, std::vector<std::string>& notes, std::string& error) {
  engine::JsonReadNotes collect;
  std::optional<T> parsed = engine::TryRecordFromJsonText<T>(text, &error);
  notes = collect.Notes();
  return parsed;
}

// The record, completed as after a load, writes a text that reads to itself.
template <typename T>
void CheckWritten(const T& record, const char* what) {
  const std::string written = engine::RecordToJsonText(record);
  std::vector<std::string> notes;
  std::string error;
  std::optional<T> again = Read<T>(Stored(written), notes, error);
  FUZZ_CHECK(again, std::string(what) + ": its own text does not read: " + error + "\n" + written);
  FUZZ_CHECK(notes.empty(), std::string(what) + ": its own text has a value out of range: " + notes.front());
  FUZZ_CHECK(engine::RecordToJsonText(*again) == written, std::string(what) + ": reads to another value\n" + written);
}

template <typename T>
void Record(const std::string& input, const char* what) {
  const std::string text = Stored(input);
  std::vector<std::string> notes;
  std::string error;
  std::optional<T> parsed = Read<T>(text, notes, error);
  if (!parsed) {
    FUZZ_CHECK(!error.empty(), std::string(what) + ": a text was refused without a reason");
    return;
  }
  FUZZ_CHECK(error.empty(), std::string(what) + ": a text read and gave a reason");
  for (const std::string& note : notes) FUZZ_CHECK(!note.empty(), std::string(what) + ": an empty note");
  parsed->InitFirstTime();
  CheckWritten(*parsed, what);
}

// The burger tutorial's record: its controller reads it without notes.
void Tutorial(const std::string& input) {
  const std::string text = Stored(input);
  std::string error;
  std::optional<Quelt::BurgerMode::BurgerTutorialCachedData> parsed = engine::TryFromJsonText<Quelt::BurgerMode::BurgerTutorialCachedData>(text, &error);
  if (!parsed) {
    FUZZ_CHECK(!error.empty(), "the burger tutorial: a text was refused without a reason");
    return;
  }
  const std::string written = engine::ToJsonText(*parsed);
  std::optional<Quelt::BurgerMode::BurgerTutorialCachedData> again = engine::TryFromJsonText<Quelt::BurgerMode::BurgerTutorialCachedData>(written, &error);
  FUZZ_CHECK(again, "the burger tutorial: its own text does not read: " + error + "\n" + written);
  FUZZ_CHECK(engine::ToJsonText(*again) == written, "the burger tutorial: reads to another value\n" + written);
}

}  // namespace

void fuzz::SavedRecord(const uint8_t* data, size_t size) {
  Setup();
  // The game's store (SQLite), in memory so that no input waits for the disk.
  static const bool sqlite = [] {
    std::unique_ptr<engine::SqlitePrefStore> store = engine::SqlitePrefStore::Open(":memory:");
    FUZZ_CHECK(store != nullptr, "no SQLite store in memory");
    engine::Runtime::Current().SetPrefStore(std::move(store));
    return true;
  }();
  (void)sqlite;
  if (size == 0) return;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 19) {
    case 0: Record<GameSettingCachedData>(text, "GameSettingCachedData"); break;
    case 1: Record<PlayerInfoCachedData>(text, "PlayerInfoCachedData"); break;
    case 2: Record<TimerData>(text, "TimerData"); break;
    case 3: Record<AchievementCachedData>(text, "AchievementCachedData"); break;
    case 4: Record<DailyQuestCachedData>(text, "DailyQuestCachedData"); break;
    case 5: Record<AdsCachedData>(text, "AdsCachedData"); break;
    case 6: Record<IAPCachedData>(text, "IAPCachedData"); break;
    case 7: Record<PlayerResourceLocalData>(text, "PlayerResourceLocalData"); break;
    case 8: Record<BoosterCachedData>(text, "BoosterCachedData"); break;
    case 9: Record<BurgerDecorationCachedData>(text, "BurgerDecorationCachedData"); break;
    case 10: Record<BurgerIngredientCachedData>(text, "BurgerIngredientCachedData"); break;
    case 11: Record<BurgerUpgradeCachedData>(text, "BurgerUpgradeCachedData"); break;
    case 12: Record<DailyLoginCachedData>(text, "DailyLoginCachedData"); break;
    case 13: Record<FriendInviteCachedData>(text, "FriendInviteCachedData"); break;
    case 14: Record<LuckyWheelCacheData>(text, "LuckyWheelCacheData"); break;
    case 15: Record<MailBoxCachedData>(text, "MailBoxCachedData"); break;
    case 16: Record<PartnerReferalCachedData>(text, "PartnerReferalCachedData"); break;
    case 17: Record<LeaderboardCachedData>(text, "LeaderboardCachedData"); break;
    default: Tutorial(text); break;
  }
}
