#pragma once
// The partner-referral record (key "partner_referal"): the links already paid.
#include <string>
#include <vector>

#include "app/data/IControllerCachedData.h"
#include "engine/JsonFwd.h"

struct PartnerReferalCachedData : IControllerCachedData {
  std::vector<std::string> lstPartnerClaimed;

  void InitFirstTime() override {}
  void OnNewData() override {}

  JSON_RECORD_DECL(PartnerReferalCachedData)
};
