/*
 * Takes a launch address apart in two ways: into a typed record for the game, and into query text
 * for the login request. The typed path peels off one layer after another, from start parameter
 * and fragment to the launch data, its pairs and the user's JSON; when a layer is missing it
 * returns what it has gathered so far. The text path keeps the inner escapes and the order of the
 * pieces. Neither path keeps state between calls.
 */
#include "app/backend/TelegramUrlParser.h"

#include <charconv>

#include "core/DebugCustom.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

// Returns -1 for a character that is no hex digit; 0 is a real digit, so callers must test for >=
// 0.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The text after the first `marker`, up to its next occurrence.
std::string_view AfterFirst(std::string_view text, std::string_view marker) {
  // With marker "?", the text "a?b?c" gives "b". The result is a view into text, which must
  // outlive it, and it is empty both when the marker is absent and when nothing follows it.
  size_t at = text.find(marker);
  if (at == std::string_view::npos) return {};
  std::string_view rest = text.substr(at + marker.size());
  size_t next = rest.find(marker);
  return next == std::string_view::npos ? rest : rest.substr(0, next);
}

std::optional<std::string> Value(const std::vector<std::pair<std::string, std::string>>& pairs,
                                 std::string_view name) {
  // The first pair of that name wins over later duplicates. A name with an empty value gives an
  // empty string, which stays distinct from an absent name.
  for (const auto& [n, v] : pairs)
    if (n == name) return v;
  return std::nullopt;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // Builds the result in one pass, so inserted text is not searched again. from must not be empty,
  // or pos would never advance.
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (true) {
    size_t at = text.find(from, pos);
    if (at == std::string::npos) break;
    out.append(text, pos, at - pos);
    out.append(to);
    pos = at + from.size();
  }
  out.append(text, pos, std::string::npos);
  text = std::move(out);
}

int64_t ParseInt64(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars accepts a minus sign but no plus sign, so a plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t v = 0;
  auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be one number: "12x" gives 0, not 12, and so does a value too large for
  // int64_t. A result of 0 can therefore also mean unreadable text.
  if (text.empty() || res.ec != std::errc() || res.ptr != text.data() + text.size()) return 0;
  return v;
}

}  // namespace

std::string TelegramUrlParser::UrlDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // One escape gives one byte: "%4A" is 4 * 16 + 10 = 74, the letter J. Longer UTF-8
      // characters arise from several escapes in a row.
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      // Skips both digits, so decoded output is not decoded again: "%2541" becomes "%41", one
      // layer per call.
      i += 2;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> TelegramUrlParser::ParseQuery(std::string_view query) {
  std::vector<std::pair<std::string, std::string>> out;
  size_t pos = 0;
  // After the last piece pos is query.size() + 1, which ends the loop; an empty query makes one
  // round and adds nothing.
  while (pos <= query.size()) {
    size_t end = query.find('&', pos);
    if (end == std::string_view::npos) end = query.size();
    std::string_view piece = query.substr(pos, end - pos);
    // Doubled or trailing separators add no pair: "a=1&&b=2" gives two.
    if (!piece.empty()) {
      size_t eq = piece.find('=');
      if (eq == std::string_view::npos) {
        out.emplace_back(std::string(), UrlDecode(piece));
      } else {
        // The split comes before decoding, so an escaped "&" or "=" stays inside its name or
        // value. Only the first "=" separates: "a=b=c" gives the value "b=c".
        out.emplace_back(UrlDecode(piece.substr(0, eq)), UrlDecode(piece.substr(eq + 1)));
      }
    }
    pos = end + 1;
  }
  return out;
}

TelegrameUrlData TelegramUrlParser::GetUserDecodeFromUrl(const std::string& url) {
  std::string_view text = url;
  bool hasStartParam = text.find(kStartParamMarker) != std::string_view::npos;
  // From here the text begins with the start parameter itself, as in "ref7#tgWebAppData=...", so
  // everything before the "#" is its value.
  if (hasStartParam) text = AfterFirst(text, kStartParamMarker);

  size_t hash = text.find('#');
  if (hash == std::string_view::npos) {
    engine::Log::Error("No fragment found in the URL.");
    return {};
  }
  // The start parameter is kept as written, without decoding. kDirectLogin stands in only when the
  // marker is absent; a marker with nothing after it gives an empty parameter.
  std::string startParam = hasStartParam ? std::string(text.substr(0, hash)) : std::string(kDirectLogin);
  std::string_view fragment = text.substr(hash + 1);
  if (size_t next = fragment.find('#'); next != std::string_view::npos) fragment = fragment.substr(0, next);
  if (fragment.empty()) {
    engine::Log::Error("No fragment found in the URL.");
    return {};
  }

  auto appData = Value(ParseQuery(fragment), "tgWebAppData");
  if (!appData || appData->empty()) {
    DebugCustom::LogConsole("No tgWebAppData found in the URL.");
    return {};
  }
  auto fields = ParseQuery(UrlDecode(*appData));

  TelegrameUrlData data;
  data.QueryId = Value(fields, "query_id");
  data.Signature = Value(fields, "signature");
  data.Hash = Value(fields, "hash");
  if (auto authDate = Value(fields, "auth_date")) data.AuthDate = ParseInt64(*authDate);

  auto userText = Value(fields, "user");
  if (!userText) {
    engine::Log::Error("The launch data has no user.");
    // The other fields stay filled, so callers must test User and not the record as a whole.
    return data;
  }
  std::string why;
  auto user = engine::TryFromJsonText<TelegrameUrlUser>(*userText, &why);
  if (!user) {
    // The parser's message may quote the text, which is launch data: not logged.
    engine::Log::Error("The launch data's user is not a valid user record.");
    return data;
  }
  // Set after the JSON is read, so the address's start parameter replaces one that the user record
  // may carry.
  user->AppStartParam = startParam;
  data.User = std::move(user);
  return data;
}

std::string TelegramUrlParser::ExtractSpecificQuery(const std::string& url) {
  static constexpr std::string_view kMarker = "tgWebAppData=";
  if (url.find(kMarker) == std::string::npos) return {};
  std::string text(AfterFirst(url, kMarker));
  ReplaceAll(text, "%3D", "=");
  ReplaceAll(text, "%26", "&");
  // Must come last: "%253D" then ends as "%3D" and keeps its inner escape. Done first, it would
  // expose "%3D" to the replacement of "=" and undo two layers.
  ReplaceAll(text, "%25", "%");

  static constexpr std::string_view kKept[] = {"query_id=", "user=",          "auth_date=", "signature=",
                                               "hash=",     "chat_instance=", "chat_type=", "start_param="};
  std::string out;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('&', pos);
    if (end == std::string::npos) end = text.size();
    std::string_view piece(text.data() + pos, end - pos);
    // The prefixes include "=", so a longer name that merely begins like a kept one doesn't match.
    // Pieces that match none, such as other launch parameters after the data, are dropped.
    for (std::string_view prefix : kKept) {
      if (piece.substr(0, prefix.size()) == prefix) {
        if (!out.empty()) out.push_back('&');
        out.append(piece);
        break;
      }
    }
    pos = end + 1;
  }
  return out;
}

// ---------------------------------------------------------------- JSON

void to_json(engine::Json& j, const TelegrameUrlUser& v) {
  j = engine::Json::object();
  j["id"] = v.Id;
  j["first_name"] = v.FirstName;
  j["last_name"] = v.LastName;
  j["username"] = v.Username;
  j["language_code"] = v.LanguageCode;
  j["allows_write_to_pm"] = v.AllowsWriteToPm;
  j["photo_url"] = v.PhotoUrl;
  j["tgWebAppStartParam"] = v.AppStartParam;
}

void from_json(const engine::Json& j, TelegrameUrlUser& v) {
  if (!j.is_object()) throw engine::JsonError("", "expected an object");
  engine::json_detail::ReadMember(j, "id", v.Id);
  engine::json_detail::ReadMember(j, "first_name", v.FirstName);
  engine::json_detail::ReadMember(j, "last_name", v.LastName);
  engine::json_detail::ReadMember(j, "username", v.Username);
  engine::json_detail::ReadMember(j, "language_code", v.LanguageCode);
  engine::json_detail::ReadMember(j, "allows_write_to_pm", v.AllowsWriteToPm);
  engine::json_detail::ReadMember(j, "photo_url", v.PhotoUrl);
  engine::json_detail::ReadMember(j, "tgWebAppStartParam", v.AppStartParam);
}
