#pragma once
// The weekly friend-invite ladder (key "friend_invite", change event "EVENT_ON_FRIEND_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "meta/FriendInviteCachedData.h"

class FriendInviteControllerLocal : public BaseLocalController<FriendInviteCachedData>,
                                    public IController<FriendInviteControllerLocal> {
 public:
  std::string KeyData() const override { return "friend_invite"; }
  std::string KeyEvent() const override { return "EVENT_ON_FRIEND_UPDATE"; }

  // The invite count rose since the last claim.
  bool notiUI = false;
  bool NotiUI() const { return notiUI; }
};
