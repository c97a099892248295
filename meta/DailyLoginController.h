#pragma once
// The daily login ladder (key "daily_login", change event "ON_DAILY_LOGIN_UPDATE").
#include <string>

#include "app/data/BaseLocalController.h"
#include "app/data/IController.h"
#include "meta/DailyLoginCachedData.h"

class DailyLoginController : public BaseLocalController<DailyLoginCachedData>, public IController<DailyLoginController> {
 public:
  std::string KeyData() const override { return "daily_login"; }
  std::string KeyEvent() const override { return "ON_DAILY_LOGIN_UPDATE"; }
};
