#pragma once
// The weekly friend-invite ladder (key "friend_invite", change event
// "EVENT_ON_FRIEND_UPDATE"). The Telegram profile counts the friends who
// joined through the player's link (ref_count); each week, from Monday 00:00
// UTC, the invites above the week's baseline climb a ladder of tiers whose
// rewards are claimed once. The count is taken at start-up and asked again
// from the backend every minute while the game runs.
#include <memory>
#include <string>

#include "app/backend/HTTPMessages.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "app/quests/QuestConfig.h"
#include "engine/OrderedMap.h"
#include "engine/Routine.h"
#include "engine/Timers.h"
#include "meta/FriendInviteCachedData.h"

// The invite ladder (asset "DataInviteFriend"): invite count of a tier ->
// its reward line, in ascending order of the counts.
struct DataInviteFriend {
  static constexpr const char* kAssetName = "DataInviteFriend";
  engine::OrderedMap<int32_t, std::string> dicRewards;
  JSON_RECORD_DECL(DataInviteFriend)

  static std::optional<std::string> Validate(const DataInviteFriend& d);
};

class IFriendInviteController {
 public:
  virtual ~IFriendInviteController() = default;
  virtual int GetRewardedId() const = 0;
  virtual int GetCurrentInvited() const = 0;
  virtual ERewardState GetRewardState(int rewardId) const = 0;
  // Claims every reached, unclaimed tier at once.
  virtual void ClaimReward() = 0;
  virtual bool NotiUI() const = 0;
};

class FriendInviteControllerLocal : public BaseLocalController<FriendInviteCachedData>,
                                    public IController<FriendInviteControllerLocal>,
                                    public IFriendInviteController {
 public:
  static constexpr float kProfileRefreshSeconds = 60.0f;

  std::string KeyData() const override { return "friend_invite"; }
  std::string KeyEvent() const override { return "EVENT_ON_FRIEND_UPDATE"; }

  // The profile's ref_count.
  int totalInvited = 0;
  // This week's invites (totalInvited - lastInvited).
  int currentInvited = 0;
  // The invite count rose since the last claim.
  bool notiUI = false;

  int GetRewardedId() const override { return cachedData.rewardedId; }
  int GetCurrentInvited() const override { return currentInvited; }
  ERewardState GetRewardState(int rewardId) const override;
  void ClaimReward() override;
  bool NotiUI() const override { return notiUI; }

  // A fresh Telegram profile: takes its invite count.
  void OnProfile(const TelegramUserInfo& profile);
  // Whether a Telegram profile was seen in this run.
  bool HasProfile() const { return hasProfile_; }
  // The player's referral link (the profile's ref_code); "" without a profile.
  std::string RefLink() const;

  void OnInitSuccess() override;
  void FirstTimeInit() override;
  void OnNextWeek() override;

  // Asks the backend for the profile again (the one-minute timer's step).
  void RefreshProfile();

 private:
  bool hasProfile_ = false;
  engine::RoutineHandle refreshing_;
  engine::ScopedTimer refreshTimer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
