#pragma once
// Reading the launch address a Telegram Mini App host opens the game at:
// page address, optionally "?tgWebAppStartParam=<start parameter>", then "#"
// and a fragment whose "tgWebAppData" value holds the signed launch data.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/JsonFwd.h"

// The launch user (JSON of the launch data's "user" value).
struct TelegrameUrlUser {
  int64_t Id = 0;
  std::optional<std::string> FirstName;
  std::optional<std::string> LastName;
  std::optional<std::string> Username;
  std::optional<std::string> LanguageCode;
  bool AllowsWriteToPm = false;
  std::optional<std::string> PhotoUrl;
  std::optional<std::string> AppStartParam;

  // Members named as the launch data names them ("first_name", "tgWebAppStartParam").
  JSON_RECORD_DECL(TelegrameUrlUser)
};

// The parsed launch data; every field at its default when there is none.
struct TelegrameUrlData {
  std::optional<std::string> QueryId;
  std::optional<TelegrameUrlUser> User;
  int64_t AuthDate = 0;
  std::optional<std::string> Signature;
  std::optional<std::string> Hash;
};

class TelegramUrlParser {
 public:
  static constexpr const char* kStartParamMarker = "?tgWebAppStartParam=";
  static constexpr const char* kDirectLogin = "Direct_Login";

  // Parses the launch address. Problems are logged without quoting the
  // address (it carries the signed launch data).
  static TelegrameUrlData GetUserDecodeFromUrl(const std::string& url);
  // The launch data as the host signed it, for the login request: the pieces
  // query_id, user, auth_date, signature, hash, chat_instance, chat_type and
  // start_param in their own order, with only the outer escaping undone.
  static std::string ExtractSpecificQuery(const std::string& url);

  // Percent escapes as UTF-8 bytes and '+' as a space; a broken escape stays as written.
  static std::string UrlDecode(std::string_view text);
  // "a=1&b=2" as decoded (name, value) pairs in order; a piece without '=' has an empty name.
  static std::vector<std::pair<std::string, std::string>> ParseQuery(std::string_view query);
};
