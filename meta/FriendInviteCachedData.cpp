#include "meta/FriendInviteCachedData.h"

#include "engine/Json.h"

JSON_RECORD_DEFINE(FriendInviteCachedData, rewardedId, lastInvited)
