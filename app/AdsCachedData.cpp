/*
 * Completes the saved ad counters with a zero entry for each placement, keeping existing values,
 * then rebuilds the enum-keyed cooldown map from the name-keyed one.
 */
#include "app/AdsCachedData.h"

#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Enum.h"

void AdsCachedData::InitFirstTime() {
  for (EAdsRewardPlacement placement : Helper::GetListEnum<EAdsRewardPlacement>()) {
    const std::string name = engine::EnumToString(placement);
    if (!dicAdsCooldown.contains(name)) dicAdsCooldown[name] = 0;
    if (!dicAdsLimit.contains(name)) dicAdsLimit[name] = 0;
    if (!dicAdsWatched.contains(name)) dicAdsWatched[name] = 0;
  }
  _dicAdsCooldown.clear();
  for (const auto& [name, seconds] : dicAdsCooldown) {
    auto placement = engine::EnumFromName<EAdsRewardPlacement>(name);
    // A saved name that matches no placement is skipped here but stays in dicAdsCooldown.
    if (placement) _dicAdsCooldown[*placement] = DateTimeHelper::ParseUnixTimestampNormal(seconds);
  }
}
