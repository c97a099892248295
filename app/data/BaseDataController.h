#pragma once
// The base of every feature's data controller: a storage key, a change event,
// a load routine run by the start-up, the timer hooks and the deferred save.
//
// Saving: a change calls OnValueChange, which marks the record and emits the
// change event at once; the record is written at the next "EVENT_TIMER_UPDATE"
// (backend records: at the next "EVENT_TIMER_TICK"), so any number of changes
// between two of those give one write. The record is also written at the end
// of every load. A write that fails keeps the record marked unsaved
// (HasUnsavedChanges), is logged once, and is tried again at the next change.
#include <string>
#include <vector>

#include "engine/Events.h"
#include "engine/Routine.h"

class BaseDataController {
 public:
  BaseDataController() = default;
  virtual ~BaseDataController();
  BaseDataController(const BaseDataController&) = delete;
  BaseDataController& operator=(const BaseDataController&) = delete;

  // The record has changed and waits to be written.
  bool waitSaveData = false;
  // FirstTimeInit has run on this instance (not saved).
  bool firstTimeInited = false;
  // The first-tick step has run on this instance.
  bool firstTicked = false;

  virtual std::string KeyData() const = 0;
  virtual std::string KeyEvent() const = 0;
  virtual engine::Routine IEInit() = 0;
  virtual engine::Routine IEClearData() = 0;
  // Both wait one frame by default; run before the record is read.
  virtual engine::Routine IEFetchData();
  virtual engine::Routine IEFetchConfigs();
  // The end of every load: FirstTimeInit on the first load of this instance,
  // then SaveData. Overrides call this first.
  virtual void OnInitSuccess();
  // Subscribes the timer hooks, once per instance. Overrides call this.
  virtual void FirstTimeInit();
  // Sets firstTicked; an override must call it, or it runs at every tick.
  virtual void OnFirstTick();
  // "EVENT_TIMER_TICK": OnFirstTick until it has run. Overrides call this first.
  virtual void OnTick();
  virtual void OnNextDay();
  virtual void OnNextWeek();
  virtual void OnNextMonth();
  // "EVENT_TIMER_UPDATE": the deferred save.
  virtual void OnUpdate();
  virtual void SaveData() = 0;
  // Marks the record for saving and emits KeyEvent() without data. Overrides
  // refresh their derived state, then call this.
  virtual void OnValueChange();

  // "Loading " + the key with every "_" as a blank ("Loading player resource").
  static std::string LoadingText(const std::string& key);

  // The last write of the record failed; it is tried again at the next change.
  bool HasUnsavedChanges() const { return unsaved_; }

 protected:
  // The outcome of a write of the record: a failure is logged once until a
  // write succeeds again.
  void SaveResult(bool written);

  // Shows LoadingText(KeyData()) on the loading screen and in the log.
  void ShowLoadingText() const;

 private:
  std::vector<engine::EventSubscription> timerHooks_;
  bool unsaved_ = false;
};
