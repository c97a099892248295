#include "app/backend/LaunchFields.h"

LaunchFields& LaunchFields::Current() {
  static LaunchFields fields;
  return fields;
}

bool LaunchFields::GetUserDecodeFromUrl(const std::string& url) {
  TelegrameUrlData data = TelegramUrlParser::GetUserDecodeFromUrl(url);
  if (!data.User) return false;
  UserDecodeFromUrl = *data.User;
  UserId = std::to_string(UserDecodeFromUrl.Id);
  return true;
}
