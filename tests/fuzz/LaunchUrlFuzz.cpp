// The launch address (page address, "?tgWebAppStartParam=...", "#" and the
// fragment with the signed "tgWebAppData") and its query:
//  - decoding never grows a text, and a text without escapes decodes to itself;
//  - the query splits into at most one pair per '&'-separated piece;
//  - a launch user that parses writes a record that loads to the same value;
//  - the login query keeps only the signed pieces it names.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/backend/HTTPMessages.h"
#include "app/backend/LaunchFields.h"
#include "app/backend/TelegramUrlParser.h"
#include "tests/fuzz/FuzzRecords.h"

void fuzz::LaunchUrl(const uint8_t* data, size_t size) {
  Setup();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string url(input);

  const std::string decoded = TelegramUrlParser::UrlDecode(input);
  FUZZ_CHECK(decoded.size() <= input.size(), "decoding made the text longer");
  if (input.find_first_of("%+") == std::string_view::npos) FUZZ_CHECK(decoded == input, "a plain text changed");

  const auto pairs = TelegramUrlParser::ParseQuery(input);
  FUZZ_CHECK(pairs.size() <= static_cast<size_t>(std::count(input.begin(), input.end(), '&')) + 1,
             "more pairs than pieces");

  const TelegrameUrlData parsed = TelegramUrlParser::GetUserDecodeFromUrl(url);
  if (parsed.User) {
    FUZZ_CHECK(parsed.User->AppStartParam.has_value(), "a launch user without its start parameter");
    CheckRoundTrip(*parsed.User, "the launch user");
  }
  LaunchFields fields;
  FUZZ_CHECK(fields.GetUserDecodeFromUrl(url) == parsed.User.has_value(), "the launch fields disagree with the parser");
  if (parsed.User) FUZZ_CHECK(fields.UserId == std::to_string(parsed.User->Id), "the launch user id is not its Id");

  const std::string query = TelegramUrlParser::ExtractSpecificQuery(url);
  FUZZ_CHECK(query.size() <= input.size(), "the login query is longer than the address");
  static constexpr std::string_view kKept[] = {"query_id=", "user=",          "auth_date=", "signature=",
                                               "hash=",     "chat_instance=", "chat_type=", "start_param="};
  size_t pos = 0;
  while (pos < query.size()) {
    size_t end = query.find('&', pos);
    if (end == std::string::npos) end = query.size();
    const std::string_view piece = std::string_view(query).substr(pos, end - pos);
    FUZZ_CHECK(std::any_of(std::begin(kKept), std::end(kKept),
                           [&](std::string_view p) { return piece.substr(0, p.size()) == p; }),
               "the login query holds a piece it does not keep");
    pos = end + 1;
  }

  // What the login sends: the query and the start parameter.
  if (parsed.User) {
    LoginTelegramRequest request;
    request.init_data = query;
    request.refCode = parsed.User->AppStartParam;
    CheckRoundTrip(request, "the login request");
  }
}
