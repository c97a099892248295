/*
 * Keeps each UTC boundary twice, as a date-time to compare with the clock and as Unix seconds in
 * the saved record. A tick emits the events but moves nothing; the OnNext handlers set the later
 * boundary, and until one has run, each further tick emits its event again.
 */
#include "app/player/TimerSystem.h"

#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Events.h"
#include "engine/JsonRecord.h"

// The record's defaults of 0 give 1970, so the first tick on a new record emits all three events.
void TimerSystem::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  nextDay = Helper::ParseDateTime(cachedData.nextDay);
  nextWeek = Helper::ParseDateTime(cachedData.nextWeek);
  nextMonth = Helper::ParseDateTime(cachedData.nextMonth);
  nextFreeEnergy = Helper::ParseDateTime(cachedData.nextFreeEnergy);
}

void TimerSystem::OnTick() {
  BaseLocalController::OnTick();
  if (IsNewDay()) engine::Events::Emit("EVENT_TIMER_NEW_DAY");
  if (IsNewWeek()) engine::Events::Emit("EVENT_TIMER_NEW_WEEK");
  if (IsNewMonth()) engine::Events::Emit("EVENT_TIMER_NEW_MONTH");
}

void TimerSystem::OnNextDay() {
  nextDay = Helper::NextDay(DateTime::UtcNow());
  cachedData.nextDay = DateTimeHelper::ToUnixTimestamp(nextDay);
  OnValueChange();
}

void TimerSystem::OnNextWeek() {
  nextWeek = Helper::NextWeek(DateTime::UtcNow());
  cachedData.nextWeek = DateTimeHelper::ToUnixTimestamp(nextWeek);
  OnValueChange();
}

void TimerSystem::OnNextMonth() {
  nextMonth = Helper::NextMonth(DateTime::UtcNow());
  cachedData.nextMonth = DateTimeHelper::ToUnixTimestamp(nextMonth);
  OnValueChange();
}

// The comparison is strict: at the exact boundary instant the old day still counts.
bool TimerSystem::IsNewDay() const { return DateTime::UtcNow() > nextDay; }
bool TimerSystem::IsNewWeek() const { return DateTime::UtcNow() > nextWeek; }
bool TimerSystem::IsNewMonth() const { return DateTime::UtcNow() > nextMonth; }
bool TimerSystem::IsNextFreeTicket() const { return DateTime::UtcNow() > nextFreeEnergy; }

// Both forms change together, so a reload gives back the same time.
void TimerSystem::SetNextEnergyRegen(const DateTime& nextTime) {
  nextFreeEnergy = nextTime;
  cachedData.nextFreeEnergy = DateTimeHelper::ToUnixTimestamp(nextTime);
  OnValueChange();
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(TimerData, nextDay, nextWeek, nextMonth, nextFreeEnergy)
