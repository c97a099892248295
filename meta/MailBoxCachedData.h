#pragma once
// The mailbox record (key "mail_box"): notes of rewards already granted.
#include <cstdint>
#include <string>
#include <vector>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

class PackageResource;

struct MailItem {
  std::string id;             // a lower-case hyphenated GUID
  int64_t timeReceived = 0;   // Unix seconds (UTC)
  std::string title;
  std::string desc;
  bool isRead = false;
  std::vector<std::string> lstRewards;  // reward texts, "Kind|Type|Amount"

  // The listed rewards, parsed (for display only).
  PackageResource GetRewards() const;

  JSON_RECORD_DECL(MailItem)
};

struct MailBoxCachedData : IControllerCachedData {
  std::vector<MailItem> lstMails;

  void InitFirstTime() override {}
  void OnNewData() override {}

  JSON_RECORD_DECL(MailBoxCachedData)
};
