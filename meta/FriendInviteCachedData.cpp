/*
 * Names the claimed tier and the baseline that form the record's JSON.
 */
#include "meta/FriendInviteCachedData.h"

#include "engine/JsonRecord.h"

JSON_RECORD_DEFINE(FriendInviteCachedData, rewardedId, lastInvited)
