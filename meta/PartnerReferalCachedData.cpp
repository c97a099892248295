#include "meta/PartnerReferalCachedData.h"

#include "engine/Json.h"

JSON_RECORD_DEFINE(PartnerReferalCachedData, lstPartnerClaimed)
