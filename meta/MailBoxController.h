#pragma once
// The mailbox (key "mail_box", change event "ON_MAIL_BOX_UPDATE"): at most 30
// notes of rewards already granted. Opening the mailbox reads every mail; the
// rewards a mail lists are shown only, never granted from here.
#include <string>
#include <vector>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "app/wallet/PackageResource.h"
#include "meta/MailBoxCachedData.h"

class IMailboxController {
 public:
  virtual ~IMailboxController() = default;
  // The stored list, sorted in place by the time received, newest first.
  virtual const std::vector<MailItem>& GetMails() = 0;
  virtual bool NotiMail() const = 0;
  virtual void ReadMail() = 0;
  // Appends the mail; past 30 mails the oldest one (earliest received) goes.
  virtual void AddMail(MailItem mail) = 0;
};

class MailBoxController : public BaseLocalController<MailBoxCachedData>,
                          public IController<MailBoxController>,
                          public IMailboxController {
 public:
  static constexpr size_t kMaxMails = 30;

  std::string KeyData() const override { return "mail_box"; }
  std::string KeyEvent() const override { return "ON_MAIL_BOX_UPDATE"; }

  // Some mail is unread.
  bool notiMail = false;

  const std::vector<MailItem>& GetMails() override;
  bool NotiMail() const override { return notiMail; }
  void ReadMail() override;
  void AddMail(MailItem mail) override;

  void OnInitSuccess() override;

  // A new unread mail received now, listing the package's entries.
  static MailItem MakeMail(std::string title, std::string desc, const PackageResource& rewards);
  // A new lower-case hyphenated random GUID (version 4).
  static std::string NewGuid();
};
