/*
 * Maps the token's claims to and from JSON, with both ids read through a helper that also takes
 * integers.
 */
#include "core/JwtPayload.h"

#include "engine/Json.h"

namespace {
void ReadId(const engine::Json& j, const char* name, std::string& out) {
  auto it = j.find(name);
  // A missing or null id leaves out untouched, so a record being reused keeps its earlier value.
  if (it == j.end() || it->is_null()) return;
  if (it->is_number_integer()) {
    out = it->dump();
    return;
  }
  engine::json_detail::ReadMember(j, name, out);
}
}  // namespace

void to_json(engine::Json& j, const JwtPayload& v) {
  j = engine::Json::object();
  j["exp"] = v.Expiration;
  j["iat"] = v.IssuedAt;
  j["telegram_id"] = v.TelegramId;
  j["sub"] = v.userId;
}

void from_json(const engine::Json& j, JwtPayload& v) {
  if (!j.is_object()) throw engine::JsonError("", "expected an object");
  engine::json_detail::ReadMember(j, "exp", v.Expiration);
  engine::json_detail::ReadMember(j, "iat", v.IssuedAt);
  ReadId(j, "telegram_id", v.TelegramId);
  ReadId(j, "sub", v.userId);
}
