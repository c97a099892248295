#pragma once
// The partner links paid once each (key "partner_referal", change event "EVENT_ON_PARTNER_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "meta/PartnerReferalCachedData.h"

class PartnerRefferalLocal : public BaseLocalController<PartnerReferalCachedData>, public IController<PartnerRefferalLocal> {
 public:
  std::string KeyData() const override { return "partner_referal"; }
  std::string KeyEvent() const override { return "EVENT_ON_PARTNER_UPDATE"; }
};
