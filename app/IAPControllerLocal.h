#pragma once
// The store-pack bookkeeping (key "data_iap", change event
// "EVENT_ON_IAP_CHANGE"): purchases per pack and where each was started.
#include <string>

#include "app/IAPCachedData.h"
#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"

class IAPControllerLocal : public BaseLocalController<IAPCachedData>, public IController<IAPControllerLocal> {
 public:
  std::string KeyData() const override { return "data_iap"; }
  std::string KeyEvent() const override { return "EVENT_ON_IAP_CHANGE"; }
};
