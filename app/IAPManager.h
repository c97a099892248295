#pragma once
// The link to the app store. The start-up starts it (InitializePurchasing)
// without waiting for it.
#include "core/Singleton.h"

class IAPManager : public Singleton<IAPManager> {
 public:
  void InitializePurchasing();
  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};
