/*
 * Counts rewards per placement and times the window that limits them. Each window end is held
 * twice: as Unix seconds under the placement's name, which is saved, and as a DateTime under the
 * enum, which the comparisons read. OnWatchAds writes both, and InitFirstTime must rebuild the
 * second after a load, or every window would look ended. OnTick clears the count but leaves the
 * old end in place; being past, it lets the next counted ad open a new window.
 */
#include "app/services/AdsCachedData.h"

#include "core/DateTimeHelper.h"
#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "engine/Enum.h"
#include "engine/JsonRecord.h"

void AdsCachedData::InitFirstTime() {
  for (EAdsRewardPlacement placement : Helper::GetListEnum<EAdsRewardPlacement>()) {
    const std::string name = engine::EnumToString(placement);
    // Existing values are kept, so a placement added to the enum later simply starts at 0.
    if (!dicAdsCooldown.contains(name)) dicAdsCooldown[name] = 0;
    if (!dicAdsLimit.contains(name)) dicAdsLimit[name] = 0;
    if (!dicAdsWatched.contains(name)) dicAdsWatched[name] = 0;
  }
  _dicAdsCooldown.clear();
  for (const auto& [name, seconds] : dicAdsCooldown) {
    auto placement = engine::EnumFromName<EAdsRewardPlacement>(name);
    // A saved name that matches no placement is left out of the lookup but stays in the saved map.
    if (placement) _dicAdsCooldown[*placement] = DateTimeHelper::ParseUnixTimestampNormal(seconds);
  }
}

namespace {
int Read(const engine::OrderedMap<std::string, int32_t>& map, EAdsRewardPlacement placement) {
  const int32_t* v = map.TryGet(engine::EnumToString(placement));
  return v ? *v : 0;
}
}  // namespace

int AdsCachedData::GetAdsLimit(EAdsRewardPlacement placement) const { return Read(dicAdsLimit, placement); }
int AdsCachedData::GetAdsWatched(EAdsRewardPlacement placement) const { return Read(dicAdsWatched, placement); }

DateTime AdsCachedData::GetWindowEnd(EAdsRewardPlacement placement) const {
  const DateTime* end = _dicAdsCooldown.TryGet(placement);
  // The epoch is long past, so a placement without an entry counts as having no running window.
  return end ? *end : DateTimeHelper::ParseUnixTimestampNormal(0);
}

void AdsCachedData::OnWatchAds(EAdsRewardPlacement placement, bool hasFree, int cooldownMinutes) {
  const std::string name = engine::EnumToString(placement);
  // A free reward raises only the watched count. From zero, a first call gives watched 1 and limit
  // 0, and a second gives watched 2 and limit 1 and opens the window.
  if (hasFree && dicAdsWatched[name] <= 0) {
    dicAdsWatched[name] += 1;
    return;
  }
  dicAdsLimit[name] += 1;
  const DateTime now = DateTime::UtcNow();
  // Later ads do not extend a running window: with 120 minutes, ads at 10:00 and 11:00 both belong
  // to the one ending at 12:00.
  if (now >= GetWindowEnd(placement)) {
    const DateTime end = now.AddMinutes(cooldownMinutes);
    _dicAdsCooldown[placement] = end;
    dicAdsCooldown[name] = DateTimeHelper::ToUnixTimestamp(end);
  }
  DebugCustom::Log("Watch ads ", name, ", limit: ", dicAdsLimit[name]);
  rewardAdsWatched += 1;
  dicAdsWatched[name] += 1;
}

void AdsCachedData::OnTick() {
  const DateTime now = DateTime::UtcNow();
  for (auto& [name, count] : dicAdsLimit) {
    if (count <= 0) continue;
    auto placement = engine::EnumFromName<EAdsRewardPlacement>(name);
    // An end equal to now counts as ended, as it does in OnWatchAds.
    if (!placement || GetWindowEnd(*placement) > now) continue;
    count = 0;
    DebugCustom::Log("Reset ads ", name, ", limit: ", count);
  }
}

bool AdsCachedData::CanWatchAds(EAdsRewardPlacement placement, int limit) const {
  return GetAdsLimit(placement) < limit;
}

std::string AdsCachedData::GetAdsCooldown(EAdsRewardPlacement placement) const {
  TimeSpan left = GetWindowEnd(placement) - DateTime::UtcNow();
  // The end may already have passed while the count waits for its reset tick.
  if (left < TimeSpan()) left = TimeSpan();
  return Helper::TimeToString(left);
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(AdsCachedData, dicAdsCooldown, dicAdsLimit, dicAdsWatched, rewardAdsWatched, interAdsWatched)
