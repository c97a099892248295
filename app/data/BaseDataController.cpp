/*
 * Carries a record from the end of its load through timer events to its deferred save. The first
 * completed load subscribes the timer hooks; from then on a change only marks the record, and the
 * update hook writes it if marked. Derived controllers supply the keys, the load and the actual
 * write.
 */
#include "app/data/BaseDataController.h"

#include <algorithm>

#include "app/data/LocalData.h"
#include "engine/Log.h"

BaseDataController::~BaseDataController() = default;

engine::Routine BaseDataController::IEFetchData() { co_await engine::NextFrame(); }

engine::Routine BaseDataController::IEFetchConfigs() { co_await engine::NextFrame(); }

void BaseDataController::OnInitSuccess() {
  if (!firstTimeInited) {
    // Set before the call, so that a FirstTimeInit that leads back here doesn't subscribe a second
    // time.
    firstTimeInited = true;
    FirstTimeInit();
  }
  SaveData();
}

void BaseDataController::FirstTimeInit() {
  // The callbacks go through virtual methods, so overrides in derived controllers are reached.
  // Running this twice would add a second set of hooks and repeat each step at every event.
  timerHooks_.push_back(engine::Events::Listen("EVENT_TIMER_UPDATE", [this] { OnUpdate(); }));
  timerHooks_.push_back(engine::Events::Listen("EVENT_TIMER_TICK", [this] { OnTick(); }));
  timerHooks_.push_back(engine::Events::Listen("EVENT_TIMER_NEW_DAY", [this] { OnNextDay(); }));
  timerHooks_.push_back(engine::Events::Listen("EVENT_TIMER_NEW_WEEK", [this] { OnNextWeek(); }));
  timerHooks_.push_back(engine::Events::Listen("EVENT_TIMER_NEW_MONTH", [this] { OnNextMonth(); }));
}

void BaseDataController::OnFirstTick() { firstTicked = true; }

void BaseDataController::OnTick() {
  if (!firstTicked) OnFirstTick();
}

void BaseDataController::OnNextDay() {}
void BaseDataController::OnNextWeek() {}
void BaseDataController::OnNextMonth() {}

void BaseDataController::OnUpdate() {
  if (waitSaveData) {
    SaveData();
    waitSaveData = false;
  }
}

void BaseDataController::OnValueChange() {
  // Marked before the event goes out, so listeners already see the record as waiting.
  waitSaveData = true;
  engine::Events::Emit(KeyEvent());
}

std::string BaseDataController::LoadingText(const std::string& key) {
  std::string text = key;
  std::replace(text.begin(), text.end(), '_', ' ');
  return "Loading " + text;
}

void BaseDataController::SaveResult(bool written) {
  if (written) {
    if (unsaved_) engine::Log::Info("Saved record \"" + KeyData() + "\" is written again");
    unsaved_ = false;
    return;
  }
  // unsaved_ still holds the previous outcome here, so it is updated only after the test. Failure,
  // failure, success, failure logs an error, nothing, the recovery, then an error again.
  if (!unsaved_)
    engine::Log::Error("Saved record \"" + KeyData() +
                       "\" could not be written; it is kept in memory and written again at its next change");
  unsaved_ = true;
}

void BaseDataController::ShowLoadingText() const {
  const std::string text = LoadingText(KeyData());
  LocalData::ShowTextLoading(text);
  engine::Log::Info(text);
}
