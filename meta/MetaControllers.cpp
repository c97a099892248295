/*
 * Defines the daily login's JSON fields and its active check, along with the mailbox's start-up
 * step.
 */
#include <algorithm>

#include "app/startup/ConfigAsset.h"
#include "engine/Json.h"
#include "meta/DailyLoginController.h"
#include "meta/MailBoxController.h"

JSON_RECORD_DEFINE(DataDailyLogin, lstRewards)

bool DailyLoginController::ActiveFeture() const {
  // With 7 rewards, a `rewardedId` of 6 is still active and 7 is not; an empty list is inactive
  // from 0 on.
  return cachedData.rewardedId < static_cast<int32_t>(ConfigAsset<DataDailyLogin>::Get().lstRewards.size());
}

void MailBoxController::OnInitSuccess() {
  BaseLocalController::OnInitSuccess();
  const auto& mails = cachedData.lstMails;
  notiMail = std::any_of(mails.begin(), mails.end(), [](const MailItem& m) { return !m.isRead; });
}
