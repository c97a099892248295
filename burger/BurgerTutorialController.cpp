/*
 * Keeps the record of finished tutorial steps and drives one hand shared by tutorial steps and
 * idle help. Starting a step takes the hand over at once, while idle help waits until it is
 * hidden; the stored target tells which object's use ends the help. `InitFirstTime` has to load
 * the record before steps are completed, because each save writes the whole record over the stored
 * one.
 */
#include "burger/BurgerTutorialController.h"

#include "app/AppHooks.h"
#include "app/data/LocalData.h"
#include "app/quests/AchievementController.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Services.h"

namespace Quelt::BurgerMode {

namespace {

// The controller that woke last, in the current runtime's services.
struct CurrentController {
  engine::Ref<BurgerTutorialController> controller;
};
// Returns a reference to the slot, so waking and destroying can write to it; each runtime has its
// own.
engine::Ref<BurgerTutorialController>& CurrentSlot() {
  return engine::Services::Current().Get<CurrentController>().controller;
}

}  // namespace

BurgerTutorialController* BurgerTutorialController::_Instance() { return CurrentSlot().Get(); }

void BurgerTutorialController::OnAwake() {
  TutorialController::OnAwake();
  CurrentSlot() = engine::Ref<BurgerTutorialController>(this);
}

void BurgerTutorialController::OnDestroy() {
  // Another controller may have woken before this one is destroyed; the test keeps its entry from
  // being cleared.
  if (CurrentSlot().Get() == this) CurrentSlot().Reset();
  TutorialController::OnDestroy();
}

int BurgerTutorialController::DayCompleted() {
  return IController<AchievementController>::Instance().GetProgress(EQuestAction::DayCompleted);
}

bool BurgerTutorialController::GetTutComplete(EBurgerTutorial tut) const {
  if (DayCompleted() > 1) return true;
  // A step missing from the record gives null and counts as open, without being added.
  const bool* done = cachedData.dicTut.TryGet(engine::EnumToString(tut));
  return done && *done;
}

void BurgerTutorialController::SetTutComplete(EBurgerTutorial tut) {
  const std::string name = engine::EnumToString(tut);
  DebugCustom::Log("SetTutComplete: " + name);
  // Has to be tested before the record is set below, or the event would never be sent. Once two
  // days are completed the step already counts as done, so it is recorded without an event.
  if (!GetTutComplete(tut)) {
    const int timePlay = IController<AchievementController>::Instance().GetProgress(EQuestAction::TotalTimePlay);
    AppServices::Analytics().LogEventByParameters("quelt_complete_tut",
                                               {{"tut_name", name}, {"time_play", static_cast<int32_t>(timePlay)}});
  }
  cachedData.dicTut[name] = true;
  SaveData();
}

bool BurgerTutorialController::HandShown() const { return tutHand && tutHand->gameObject()->activeSelf(); }

void BurgerTutorialController::SetHandShown(bool shown) {
  if (tutHand) tutHand->gameObject()->SetActive(shown);
}

void BurgerTutorialController::ActiveTutHand(EBurgerTutorial tutorial, ETutHandAction action, engine::Vector2 startPos,
                                             engine::Vector2 endPos, ESortingLayer sortingLayer) {
  // Forgets the idle help's target, so using that object can't hide the hand now showing a step.
  targetSupportAction = {};
  currentHandTut = tutorial;
  SetHandShown(true);
  if (tutHand) tutHand->SetTut(action, sortingLayer, startPos, endPos);
}

void BurgerTutorialController::HideTutHand(EBurgerTutorial tutorial) {
  // The step is completed even if the hand is hidden or shows another step; only hiding depends on
  // that.
  SetTutComplete(tutorial);
  if (IsActiveTutHand(tutorial)) SetHandShown(false);
}

bool BurgerTutorialController::IsActiveTutHand(EBurgerTutorial tutorial) const {
  // `currentHandTut` keeps its value after the hand is hidden, so the value alone doesn't mean the
  // step is showing.
  return HandShown() && currentHandTut == tutorial;
}

void BurgerTutorialController::ShowActionSupport(engine::GameObject* actionTarget, ETutHandAction action,
                                                 engine::Vector2 startPos, engine::Vector2 endPos,
                                                 ESortingLayer sortingLayer) {
  // A visible hand is left alone, so idle help neither replaces a step nor restarts itself.
  if (HandShown()) return;
  SetHandShown(true);
  if (tutHand) tutHand->SetTut(action, sortingLayer, startPos, endPos);
  targetSupportAction = engine::Ref<engine::GameObject>(actionTarget);
}

bool BurgerTutorialController::IsShowingActionSupport() const { return HandShown(); }

void BurgerTutorialController::OnAction(engine::GameObject* actionTarget) {
  // With no idle help the target is null as well; without the first test a null argument would
  // match it and hide a step's hand.
  if (!actionTarget || targetSupportAction.Get() != actionTarget) return;
  SetHandShown(false);
  targetSupportAction = {};
}

bool BurgerTutorialController::ActiveBooster() const { return DayCompleted() > 1; }

std::string BurgerTutorialController::GetTutLocalize(EBurgerTutorial tut) const {
  return Helper::GetI2Translation("burger_tut_" + engine::EnumToString(tut));
}

void BurgerTutorialController::InitFirstTime() {
  TutorialController::InitFirstTime();
  const std::string text = LocalData::GetLocalData(keyData);
  // Start from an empty record, so stored text that can't be read leaves no steps from before.
  cachedData = BurgerTutorialCachedData{};
  if (!text.empty()) {
    std::string error;
    if (auto parsed = engine::TryRecordFromJsonText<BurgerTutorialCachedData>(text, &error)) {
      cachedData = std::move(*parsed);
    } else {
      const std::string aside = keyData + ".corrupt";
      // The unreadable text is copied to its own key first, because the save at the end overwrites
      // the original key.
      LocalData::SaveLocalData(aside, text);
      engine::Log::Error("Saved record \"" + keyData + "\" could not be read (" + error + "); it is kept as \"" +
                         aside + "\" and a fresh record is used");
    }
  }
  SetHandShown(false);
  SaveData();
}

void BurgerTutorialController::SaveData() {
  TutorialController::SaveData();
  LocalData::SaveLocalData(keyData, engine::RecordToJsonText(cachedData));
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BurgerTutorialCachedData, dicTut)

}  // namespace Quelt::BurgerMode
