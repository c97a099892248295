/*
 * Updates the player's record and announces most changes through OnValueChange, while a first-time
 * action is saved directly. Loading ends in InitFirstTime, which settles the language; the
 * counters then build on the stored maps, where a missing key means zero. Day numbers for the
 * new-day check and for analytics come from the progress service as completed days plus one.
 */
#include "app/player/PlayerInfoController.h"

#include <algorithm>

#include "app/AppHooks.h"
#include "app/player/SystemLanguage.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {
int TryCount(const engine::OrderedMap<int, int>& map, int key) {
  const int* v = map.TryGet(key);
  return v ? *v : 0;
}
}  // namespace

void PlayerInfoCachedData::InitFirstTime() {
  const std::string systemLanguage = SystemLanguageName();
  DebugCustom::Log("System language", systemLanguage);
  // Both Chinese names from the device, such as "ChineseTraditional", become plain "Chinese". A
  // stored choice is never replaced by the device language here.
  if (languageCode.empty())
    languageCode = systemLanguage.find("Chinese") != std::string::npos ? "Chinese" : systemLanguage;
  // The second test catches a value that converts but has no member name.
  if (!Helper::TryToEnum(languageCode, _language) || engine::EnumName(_language).empty())
    _language = ELanguage::English;
  // The code is no longer empty after this, so once saved, later loads stop following the device
  // language.
  languageCode = engine::EnumToString(_language);
}

int PlayerInfoController::GetLevelTry(int level) const { return TryCount(cachedData.dicLevelTry, level); }

void PlayerInfoController::SetPlayLevel(int level) {
  // Starting day 3 for the first time stores 1 and leaves the streak alone; starting it again
  // stores 2 and resets the streak to 0.
  if (int* tries = cachedData.dicLevelTry.TryGet(level)) {
    *tries = *tries + 1;
    cachedData.winStreak = 0;
  } else {
    cachedData.dicLevelTry[level] = 1;
  }
  OnValueChange();
}

int PlayerInfoController::GetOrderTry(int orderId) const { return TryCount(cachedData.dicOrderTry, orderId); }

void PlayerInfoController::SetPlayOrder(int orderId) {
  cachedData.dicOrderTry[orderId] = TryCount(cachedData.dicOrderTry, orderId) + 1;
  OnValueChange();
}

void PlayerInfoController::OnCompleteDay() {
  cachedData.winStreak += 1;
  OnValueChange();
}

void PlayerInfoController::SetShowRating() {
  cachedData.showRating = true;
  OnValueChange();
}

void PlayerInfoController::OnFreeIngredientPromote() {
  cachedData.freeIngredientPromote = true;
  OnValueChange();
}

// With 4 days completed this looks up day 5, and an absent entry counts as 0.
bool PlayerInfoController::IsNewDay() const { return GetLevelTry(AppServices::Progress().GetDayCompleted() + 1) == 0; }

void PlayerInfoController::SetLanguage(ELanguage code) {
  // Stored before the switch, so the language-change listeners read the new language.
  const ELanguage previous = cachedData._language;
  // Both fields must be restored together: only the text is saved, and the enum is rebuilt from it
  // on load.
  const std::string previousCode = cachedData.languageCode;
  cachedData._language = code;
  cachedData.languageCode = engine::EnumToString(code);
  if (!Helper::SetI2Language(code)) {
    cachedData._language = previous;
    cachedData.languageCode = previousCode;
  }
  OnValueChange();
}

void PlayerInfoController::SetFirstAction(EFirstAction action) {
  const std::string name = engine::EnumToString(action);
  auto& list = cachedData.lstFirstAction;
  // A repeated action returns before the event and the save.
  if (std::find(list.begin(), list.end(), name) != list.end()) return;
  list.push_back(name);
  EventParameters parameters{{"action", name},
                             {"level", std::to_string(AppServices::Progress().GetDayCompleted() + 1)},
                             {"time_play", AppServices::Progress().GetTotalTimePlay()}};
  AppServices::Analytics().LogEventByParameters("first_action", parameters);
  SaveData();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(PlayerInfoCachedData, languageCode, dicLevelTry, dicOrderTry, lstFirstAction, showRating,
                   winStreak, freeIngredientPromote)
