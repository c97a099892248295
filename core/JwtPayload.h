#pragma once
// The claims the game reads from the backend's access token.
#include <cstdint>
#include <string>

#include "engine/Json.h"

struct JwtPayload {
  int64_t Expiration = 0;  // "exp", Unix seconds
  int64_t IssuedAt = 0;    // "iat", Unix seconds
  std::string TelegramId;  // "telegram_id"
  std::string userId;      // "sub"

  template <typename BasicJsonType>
  friend void to_json(BasicJsonType& j, const JwtPayload& v) {
    j = BasicJsonType::object();
    j["exp"] = v.Expiration;
    j["iat"] = v.IssuedAt;
    j["telegram_id"] = v.TelegramId;
    j["sub"] = v.userId;
  }
  // Unknown claims are ignored, missing ones keep their defaults; an id sent
  // as a JSON number is read as its decimal text.
  template <typename BasicJsonType>
  friend void from_json(const BasicJsonType& j, JwtPayload& v) {
    if (!j.is_object()) throw engine::JsonError("", "expected an object");
    engine::json_detail::ReadMember(j, "exp", v.Expiration);
    engine::json_detail::ReadMember(j, "iat", v.IssuedAt);
    ReadId(j, "telegram_id", v.TelegramId);
    ReadId(j, "sub", v.userId);
  }

 private:
  template <typename BasicJsonType>
  static void ReadId(const BasicJsonType& j, const char* name, std::string& out) {
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return;
    if (it->is_number_integer()) {
      out = it->dump();
      return;
    }
    engine::json_detail::ReadMember(j, name, out);
  }
};
