#pragma once
// The daily login ladder (key "daily_login", change event "ON_DAILY_LOGIN_UPDATE").
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "engine/JsonFwd.h"
#include "meta/DailyLoginCachedData.h"

// The day rewards (asset "DataDailyLogin"): entry i is the reward of day i + 1.
struct DataDailyLogin {
  static constexpr const char* kAssetName = "DataDailyLogin";
  std::vector<std::string> lstRewards;
  JSON_RECORD_DECL(DataDailyLogin)
};

class DailyLoginController : public BaseLocalController<DailyLoginCachedData>, public IController<DailyLoginController> {
 public:
  std::string KeyData() const override { return "daily_login"; }
  std::string KeyEvent() const override { return "ON_DAILY_LOGIN_UPDATE"; }

  // Some day of the ladder is still unclaimed.
  bool ActiveFeture() const;
  // A day waits to be claimed.
  bool NotiFeature() const { return cachedData.rewardedId < cachedData.validRewardId && ActiveFeture(); }
};
