#pragma once
// The partner-referral record (key "partner_referal"): the links already paid.
#include <string>
#include <vector>

#include "engine/Json.h"

struct PartnerReferalCachedData {
  std::vector<std::string> lstPartnerClaimed;

  void InitFirstTime() {}
  void OnNewData() {}

  JSON_RECORD(PartnerReferalCachedData, lstPartnerClaimed)
};
