#pragma once
// The launch user of the game manager (UserDecodeFromUrl and UserId), kept
// here (in the current runtime's services) until the game manager owns them;
// it forwards GetUserDecodeFromUrl.
#include <string>

#include "app/backend/TelegramUrlParser.h"

struct LaunchFields {
  TelegrameUrlUser UserDecodeFromUrl;
  std::string UserId;  // the launch user's Id in decimal

  static LaunchFields& Current();

  // Parses the launch address and sets both fields from its user. Without a
  // launch user nothing changes and the result is false.
  bool GetUserDecodeFromUrl(const std::string& url);
};
