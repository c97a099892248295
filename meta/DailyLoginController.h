#pragma once
// The daily login ladder (key "daily_login", change event "ON_DAILY_LOGIN_UPDATE").
// Each new UTC day opens the next day of the ladder once everything open was
// claimed; an open day is claimed plainly or, after a rewarded ad, twice.
// The ladder never resets; the feature ends when its last day is claimed.
#include <memory>
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "app/quests/QuestConfig.h"
#include "app/wallet/PackageResource.h"
#include "meta/DailyLoginCachedData.h"
#include "meta/LiveAds.h"

// The day rewards (asset "DataDailyLogin"): entry i is the reward of day i + 1.
struct DataDailyLogin {
  static constexpr const char* kAssetName = "DataDailyLogin";
  std::vector<std::string> lstRewards;
  JSON_RECORD_DECL(DataDailyLogin)
};

class IDailyLoginController {
 public:
  virtual ~IDailyLoginController() = default;
  // Claimed up to rewardedId, CanClaim for the open day, else Progress.
  virtual ERewardState GetRewardState(int day) const = 0;
  // Some day of the ladder is still unclaimed.
  virtual bool ActiveFeture() const = 0;
  // A day waits to be claimed.
  virtual bool NotiFeature() const = 0;
  // Claims the open day, doubled after a rewarded ad when `ads`. Only a day
  // that is open when the press happens (and, for the ad, still open when the
  // ad's reward is earned) is granted.
  virtual void ClaimReward(bool ads) = 0;
};

class DailyLoginController : public BaseLocalController<DailyLoginCachedData>,
                             public IController<DailyLoginController>,
                             public IDailyLoginController {
 public:
  std::string KeyData() const override { return "daily_login"; }
  std::string KeyEvent() const override { return "ON_DAILY_LOGIN_UPDATE"; }

  ERewardState GetRewardState(int day) const override;
  bool ActiveFeture() const override;
  bool NotiFeature() const override { return cachedData.rewardedId < cachedData.validRewardId && ActiveFeture(); }
  void ClaimReward(bool ads) override;

  // The open day's reward, added twice (doubled) when `ads`; empty when no
  // day of the ladder is open.
  PackageResource GetReward(bool ads) const;
  // The ladder's days.
  int DayCount() const;

  void OnNextDay() override;

  RewardedAdRequest adsReward;

 private:
  void Grant(bool ads);
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
