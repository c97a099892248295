/*
 * Lists the mail and mailbox fields that are stored as JSON.
 */
#include "meta/MailBoxCachedData.h"

#include "engine/JsonRecord.h"

JSON_RECORD_DEFINE(MailItem, id, timeReceived, title, desc, isRead, lstRewards)
JSON_RECORD_DEFINE(MailBoxCachedData, lstMails)
