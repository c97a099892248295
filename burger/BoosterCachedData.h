#pragma once
// The burger booster record (key "burger_booster_data"): when each booster's
// last activation ends, which boosters have been introduced, and when the next
// promotion may come. The date-time views are rebuilt at every load.
#include <cstdint>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "burger/BurgerEnums.h"
#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"
#include "engine/OrderedMap.h"

struct BoosterCachedData : IControllerCachedData {
  engine::OrderedMap<std::string, int64_t> dicBoosterActive;  // booster name -> end, Unix seconds (UTC)
  std::vector<std::string> lstBoosterOn;
  int64_t nextPromotion = 0;  // Unix seconds (UTC)

  int promotionDelay = 3;  // minutes between two promotions
  DateTime _nextPromotionTime;
  engine::OrderedMap<EBooster, DateTime> _dicBoosterActiveTime;  // the minimum date-time for a booster that never ran

  void InitFirstTime() override;
  void OnNewData() override {}

  // The booster's end lies after now (UTC).
  bool IsBoosterActive(EBooster booster) const;
  // Starts the booster for `durationSeconds` from now; a running one is restarted, not extended.
  void ActiveBooster(EBooster booster, float durationSeconds);
  // The time left, as Helper::TimeToString writes it.
  std::string GetBoosterCooldown(EBooster booster) const;
  bool CanPromotion() const;
  void OnPromotion();
  bool IsBoosterOn(EBooster booster) const;
  void SetBoosterOn(EBooster booster);

  JSON_RECORD_DECL(BoosterCachedData)
};
