#pragma once
// The mailbox (key "mail_box", change event "ON_MAIL_BOX_UPDATE"): at most 30
// notes of rewards already granted.
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "meta/MailBoxCachedData.h"

class MailBoxController : public BaseLocalController<MailBoxCachedData>, public IController<MailBoxController> {
 public:
  std::string KeyData() const override { return "mail_box"; }
  std::string KeyEvent() const override { return "ON_MAIL_BOX_UPDATE"; }

  // Some mail is unread.
  bool notiMail = false;
  bool NotiMail() const { return notiMail; }
  void OnInitSuccess() override;
};
