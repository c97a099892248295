#pragma once
// Who the player is towards the backend: the access token, the player's id,
// the launch address and the Telegram profile. Nothing of it is saved.
//
// The start-up's account step (InitAccount) ends without contacting the
// backend. The login from the launch address (IELoginToServer) and the profile
// fetch are separate operations. On the desktop the launch address comes from
// the environment variable GAME_TELEGRAM_LAUNCH_URL, read when the manager
// wakes. The token, the launch address and the launch data are never logged.
#include <functional>
#include <optional>
#include <string>

#include "app/backend/HTTPMessages.h"
#include "core/DateTime.h"
#include "core/Singleton.h"
#include "engine/Routine.h"

class AccountManager : public Singleton<AccountManager> {
 public:
  static constexpr const char* kLaunchUrlEnv = "GAME_TELEGRAM_LAUNCH_URL";
  static constexpr const char* kGetAccessTokenText = "Get access Token";

  // The account step of start-up: shows "Get access Token" and ends.
  engine::Routine InitAccount();
  // Logs in with the launch data of URL(); without a launch user nothing is sent.
  engine::Routine IELoginToServer();
  // Fetches the Telegram profile into TelegramUserInfo() (kept as it was when the fetch fails).
  engine::Routine IEGetTelegramUserInfo();

  const std::string& UserToken() const { return tele_user_token; }
  const std::string& UserId() const { return userId_; }
  void SetUserId(std::string v) { userId_ = std::move(v); }
  const std::string& URL() const { return url_; }
  void SetURL(std::string v) { url_ = std::move(v); }
  // The token's expiry less 5 minutes (UTC); unset until a login succeeds.
  const std::optional<DateTime>& TokenExpireDate() const { return tokenExpireDate_; }
  void SetTokenExpireDate(std::optional<DateTime> v) { tokenExpireDate_ = v; }
  const ::TelegramUserInfo& TelegramUserInfo() const { return telegramUserInfo_; }
  void SetTelegramUserInfo(::TelegramUserInfo v) { telegramUserInfo_ = std::move(v); }

  // Stores the login reply's token and reads its claims.
  void OnLoginTelegram(const LoginTelegramResponse& reply);

 protected:
  void OnAwake() override;

 private:
  std::string tele_user_token;
  std::string userId_;
  std::string url_;
  std::optional<DateTime> tokenExpireDate_;
  ::TelegramUserInfo telegramUserInfo_;
};
