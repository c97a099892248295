/*
 * Holds each booster's end twice: as Unix seconds under its name for the saved record, and as a
 * date-time under its enum value for comparing with now. InitFirstTime derives the second form
 * from the first, and must run after a load before the queries mean anything. ActiveBooster and
 * OnPromotion write both forms together, so the two stay in step.
 */
#include "burger/BoosterCachedData.h"

#include <algorithm>

#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

void BoosterCachedData::InitFirstTime() {
  _dicBoosterActiveTime.clear();
  // Walking the enum instead of the saved map gives every booster an entry, even one the record
  // has never seen.
  for (EBooster booster : Helper::GetListEnum<EBooster>()) {
    const int64_t* end = dicBoosterActive.TryGet(engine::EnumToString(booster));
    _dicBoosterActiveTime[booster] = end ? DateTimeHelper::ParseUnixTimestampNormal(*end) : DateTime::MinValue();
  }
  _nextPromotionTime = DateTimeHelper::ParseUnixTimestampNormal(nextPromotion);
}

namespace {
// A missing entry reads as the minimum date-time, which counts as long ended.
DateTime EndOf(const engine::OrderedMap<EBooster, DateTime>& ends, EBooster booster) {
  const DateTime* end = ends.TryGet(booster);
  return end ? *end : DateTime::MinValue();
}
}  // namespace

bool BoosterCachedData::IsBoosterActive(EBooster booster) const {
  return EndOf(_dicBoosterActiveTime, booster) > DateTime::UtcNow();
}

void BoosterCachedData::ActiveBooster(EBooster booster, float durationSeconds) {
  // Counted from now, whatever was left: with 20 s remaining, a 60 s activation leaves 60 s, not
  // 80.
  const DateTime end = DateTime::UtcNow().AddSeconds(static_cast<double>(durationSeconds));
  _dicBoosterActiveTime[booster] = end;
  dicBoosterActive[engine::EnumToString(booster)] = DateTimeHelper::ToUnixTimestamp(end);
}

std::string BoosterCachedData::GetBoosterCooldown(EBooster booster) const {
  // Once the booster has ended the difference is negative and is passed on as it is.
  return Helper::TimeToString(EndOf(_dicBoosterActiveTime, booster) - DateTime::UtcNow());
}

bool BoosterCachedData::CanPromotion() const { return DateTime::UtcNow() > _nextPromotionTime; }

void BoosterCachedData::OnPromotion() {
  _nextPromotionTime = DateTime::UtcNow().AddMinutes(promotionDelay);
  nextPromotion = DateTimeHelper::ToUnixTimestamp(_nextPromotionTime);
}

bool BoosterCachedData::IsBoosterOn(EBooster booster) const {
  const std::string name = engine::EnumToString(booster);
  return std::find(lstBoosterOn.begin(), lstBoosterOn.end(), name) != lstBoosterOn.end();
}

void BoosterCachedData::SetBoosterOn(EBooster booster) {
  // The check keeps a name from being listed twice.
  if (!IsBoosterOn(booster)) lstBoosterOn.push_back(engine::EnumToString(booster));
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BoosterCachedData, dicBoosterActive, lstBoosterOn, nextPromotion)
