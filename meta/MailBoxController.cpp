/*
 * Keeps the list of reward notes and the unread flag that goes with it. MakeMail builds a note,
 * AddMail stores it and trims the list, and ReadMail clears the flag. Both of the latter end in
 * OnValueChange, after the list and flag agree.
 */
#include "meta/MailBoxController.h"

#include <algorithm>
#include <cstdio>

#include "core/DateTimeHelper.h"
#include "engine/Random.h"

PackageResource MailItem::GetRewards() const {
  PackageResource pack;
  // Lines that yield no resource are skipped, so one bad text doesn't hide the others.
  for (const std::string& line : lstRewards)
    if (auto res = GameResource::GetResource(line)) pack.AddResource(res);
  return pack;
}

const std::vector<MailItem>& MailBoxController::GetMails() {
  // Mails received in the same second keep their list order. The returned reference is to the live
  // list, so a later AddMail can invalidate its elements.
  std::stable_sort(cachedData.lstMails.begin(), cachedData.lstMails.end(),
                   [](const MailItem& a, const MailItem& b) { return a.timeReceived > b.timeReceived; });
  return cachedData.lstMails;
}

void MailBoxController::ReadMail() {
  for (MailItem& m : cachedData.lstMails) m.isRead = true;
  notiMail = false;
  OnValueChange();
}

void MailBoxController::AddMail(MailItem mail) {
  auto& mails = cachedData.lstMails;
  mails.push_back(std::move(mail));
  // A loop rather than a single erase, so a loaded list that is already too long shrinks to the
  // limit as well. The new mail itself goes if its time is the earliest.
  while (mails.size() > kMaxMails) {
    // The earliest received; the first of them in the list on a tie.
    auto oldest = std::min_element(mails.begin(), mails.end(), [](const MailItem& a, const MailItem& b) {
      return a.timeReceived < b.timeReceived;
    });
    mails.erase(oldest);
  }
  notiMail = true;
  OnValueChange();
}

void MailBoxController::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  const auto& mails = cachedData.lstMails;
  notiMail = std::any_of(mails.begin(), mails.end(), [](const MailItem& m) { return !m.isRead; });
}

MailItem MailBoxController::MakeMail(std::string title, std::string desc, const PackageResource& rewards) {
  MailItem m;
  m.id = NewGuid();
  m.timeReceived = DateTimeHelper::ToUnixTimestamp(DateTime::UtcNow());
  m.title = std::move(title);
  m.desc = std::move(desc);
  m.isRead = false;
  for (const auto& res : rewards.lstResource)
    if (res) m.lstRewards.push_back(res->GetRewardDataString());
  return m;
}

std::string MailBoxController::NewGuid() {
  uint32_t w[4];
  for (uint32_t& x : w) x = engine::Random::NextUInt();
  // For example, 0x1234abcd becomes 0x12344bcd and prints as 1234-4bcd.
  w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
  // Holds 32 hex digits, 4 hyphens and the terminating zero.
  char buf[37];
  std::snprintf(buf, sizeof buf, "%08x-%04x-%04x-%04x-%04x%08x", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                w[2] & 0xFFFFu, w[3]);
  return buf;
}
