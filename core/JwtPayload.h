#pragma once
// The claims the game reads from the backend's access token.
#include <cstdint>
#include <string>

#include "engine/JsonFwd.h"

struct JwtPayload {
  int64_t Expiration = 0;  // "exp", Unix seconds
  int64_t IssuedAt = 0;    // "iat", Unix seconds
  std::string TelegramId;  // "telegram_id"
  std::string userId;      // "sub"

  // Unknown claims are ignored, missing ones keep their defaults; an id sent
  // as a JSON number is read as its decimal text.
  JSON_RECORD_DECL(JwtPayload)
};
