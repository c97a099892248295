#pragma once
// The friend-invite record (key "friend_invite"): the highest tier claimed
// this week and the invite count at the last weekly reset.
#include <cstdint>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

struct FriendInviteCachedData : IControllerCachedData {
  int32_t rewardedId = 0;
  int32_t lastInvited = 0;

  void InitFirstTime() override {}
  void OnNewData() override {}

  JSON_RECORD_DECL(FriendInviteCachedData)
};
