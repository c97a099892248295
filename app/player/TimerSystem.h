#pragma once
// The game's clock: turns the device's UTC clock into the day, week and month
// events "EVENT_TIMER_NEW_DAY", "EVENT_TIMER_NEW_WEEK" and
// "EVENT_TIMER_NEW_MONTH" (emitted inside a one-second tick, in that order),
// and keeps the time of the next free energy. It must be the first data
// controller loaded, so that it hears its own events first and has moved the
// boundary before the other controllers run. Every boundary moves to the first
// one after the current time, so any gap gives one event of each kind.
#include <cstdint>
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "core/DateTime.h"
#include "engine/JsonFwd.h"

// The clock's saved record: Unix seconds (UTC) of the next boundaries.
struct TimerData : IControllerCachedData {
  int64_t nextDay = 0;
  int64_t nextWeek = 0;
  int64_t nextMonth = 0;
  int64_t nextFreeEnergy = 0;

  void InitFirstTime() override {}
  void OnNewData() override {}

  JSON_RECORD_DECL(TimerData)
};

class ITimerController {
 public:
  virtual ~ITimerController() = default;
  // The current UTC time is strictly later than the boundary.
  virtual bool IsNewDay() const = 0;
  virtual bool IsNewWeek() const = 0;
  virtual bool IsNewMonth() const = 0;
  virtual bool IsNextFreeTicket() const = 0;
  virtual void SetNextEnergyRegen(const DateTime& nextTime) = 0;
  virtual DateTime GetNextDay() const = 0;
  virtual DateTime GetNextWeek() const = 0;
  virtual DateTime GetNextMonth() const = 0;
  virtual DateTime GetNextFreeEnergy() const = 0;
};

class TimerSystem : public BaseLocalController<TimerData>, public IController<TimerSystem>, public ITimerController {
 public:
  std::string KeyData() const override { return "timer_system"; }
  std::string KeyEvent() const override { return "EVENT_TIMER_CHANGED"; }

  void OnInitSuccess() override;
  void OnTick() override;
  void OnNextDay() override;
  void OnNextWeek() override;
  void OnNextMonth() override;

  bool IsNewDay() const override;
  bool IsNewWeek() const override;
  bool IsNewMonth() const override;
  bool IsNextFreeTicket() const override;
  void SetNextEnergyRegen(const DateTime& nextTime) override;
  DateTime GetNextDay() const override { return nextDay; }
  DateTime GetNextWeek() const override { return nextWeek; }
  DateTime GetNextMonth() const override { return nextMonth; }
  DateTime GetNextFreeEnergy() const override { return nextFreeEnergy; }

  // The boundaries as UTC date-times, equal to the stored seconds.
  DateTime nextDay = DateTime::UnixEpoch();
  DateTime nextWeek = DateTime::UnixEpoch();
  DateTime nextMonth = DateTime::UnixEpoch();
  DateTime nextFreeEnergy = DateTime::UnixEpoch();
};
