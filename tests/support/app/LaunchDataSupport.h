#pragma once
// Builds launch addresses the way a Telegram Mini App host does: the launch
// data is a query string of escaped values, escaped once more as the
// fragment's "tgWebAppData" value.
#include <cstdio>
#include <string>

namespace launchdata {

inline std::string Escape(const std::string& text) {
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out.push_back(static_cast<char>(c));
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", c);
      out += buf;
    }
  }
  return out;
}

inline const std::string kUserJson =
    R"({"id":123456789,"first_name":"Zoé","last_name":"Baker","username":"zoe_bakes","language_code":"fr",)"
    R"("allows_write_to_pm":true,"photo_url":"https://t.me/i/userpic/320/zoe.svg"})";

// The launch data as the host signs it.
inline std::string InitData(const std::string& userJson = kUserJson, const std::string& authDate = "1700000000") {
  return "query_id=AAHdF6IQAAAAAN0XohDhrOrc&user=" + Escape(userJson) + "&auth_date=" + authDate +
         "&signature=SIGxyz&hash=89d6079ad6762351f38c6dbbc41bb53048019256a9443988af7a48bcad16ba31"
         "&chat_instance=-8245133471289465&chat_type=sender";
}

inline std::string Url(const std::string& initData = InitData(), const std::string& startParam = "") {
  std::string page = "https://kitchen.example/app/";
  if (!startParam.empty()) page += "?tgWebAppStartParam=" + startParam;
  return page + "#tgWebAppData=" + Escape(initData) + "&tgWebAppVersion=7.10&tgWebAppPlatform=android";
}

}  // namespace launchdata
