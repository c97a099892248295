/*
 * Keeps the launch user in the current runtime's services and derives UserId from the same parse,
 * so both fields change together.
 */
#include "app/backend/LaunchFields.h"

#include "engine/Services.h"

LaunchFields& LaunchFields::Current() { return engine::Services::Current().Get<LaunchFields>(); }

bool LaunchFields::GetUserDecodeFromUrl(const std::string& url) {
  TelegrameUrlData data = TelegramUrlParser::GetUserDecodeFromUrl(url);
  if (!data.User) return false;
  UserDecodeFromUrl = *data.User;
  UserId = std::to_string(UserDecodeFromUrl.Id);
  return true;
}
