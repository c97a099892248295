/*
 * Defines the JSON mapping that stores the paid partner links.
 */
#include "meta/PartnerReferalCachedData.h"

#include "engine/JsonRecord.h"

JSON_RECORD_DEFINE(PartnerReferalCachedData, lstPartnerClaimed)
