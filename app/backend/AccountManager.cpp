/*
 * Runs the login and profile requests as routines and stores their replies. A login takes its
 * launch data from the address, sends it through the HTTP manager, and OnLoginTelegram turns the
 * reply into token, expiry and player id.
 */
#include "app/backend/AccountManager.h"

#include <cstdlib>

#include "app/backend/HTTPManager.h"
#include "app/backend/LaunchFields.h"
#include "app/backend/TelegramUrlParser.h"
#include "app/data/LocalData.h"
#include "core/DateTimeHelper.h"
#include "core/Helper.h"
#include "engine/Log.h"

void AccountManager::OnAwake() {
  // An address set before waking takes precedence over the environment variable.
  if (!url_.empty()) return;
  if (const char* env = std::getenv(kLaunchUrlEnv); env && *env) url_ = env;
}

engine::Routine AccountManager::InitAccount() {
  LocalData::ShowTextLoading(kGetAccessTokenText);
  engine::Log::Info("LocalBuild");
  co_return;
}

engine::Routine AccountManager::IELoginToServer() {
  const std::string url = url_;
  LaunchFields& launch = LaunchFields::Current();
  // This call must come first: it fills UserDecodeFromUrl, which is read below for the start
  // parameter.
  if (!launch.GetUserDecodeFromUrl(url)) co_return;
  std::string initData = TelegramUrlParser::ExtractSpecificQuery(url);
  std::string startParam = launch.UserDecodeFromUrl.AppStartParam.value_or(std::string());

  HTTPManager* http = HTTPManager::Instance();
  if (!http) {
    engine::Log::Error("AccountManager: no HTTPManager to log in with");
    co_return;
  }
  // The reply may arrive after this manager is destroyed; the Ref then yields null and the reply
  // is ignored.
  engine::Ref<AccountManager> self(this);
  HTTPManager::Callback<LoginTelegramResponse> onLogin = [self](const LoginTelegramResponse& reply) {
    if (AccountManager* account = self.Get()) account->OnLoginTelegram(reply);
  };
  engine::RoutineHandle login =
      StartRoutine(http->IE_LoginTelegram(std::move(initData), std::move(startParam), std::move(onLogin)));
  // Waiting here makes the caller's wait cover the whole request, not just its start.
  co_await engine::WaitRoutine(login);
}

void AccountManager::OnLoginTelegram(const LoginTelegramResponse& reply) {
  // A reply without a token leaves the earlier login untouched.
  if (!reply.data || !reply.data->access_token) return;
  tele_user_token = *reply.data->access_token;
  std::optional<JwtPayload> claims = Helper::ParseJwt(tele_user_token);
  if (!claims) return;
  // Expiring early leaves time to renew: a token valid until 12:00 counts as expired from 11:55.
  tokenExpireDate_ = DateTimeHelper::ParseUnixTimestampNormal(claims->Expiration).AddMinutes(-5.0);
  engine::Log::Info("TokenExpireDate: " + tokenExpireDate_->ToString());
  userId_ = claims->TelegramId;
}

engine::Routine AccountManager::IEGetTelegramUserInfo() {
  HTTPManager* http = HTTPManager::Instance();
  if (!http) {
    engine::Log::Error("AccountManager: no HTTPManager to fetch the profile with");
    co_return;
  }
  engine::Ref<AccountManager> self(this);
  HTTPManager::Callback<::TelegramUserInfo> onInfo = [self](const ::TelegramUserInfo& info) {
    // Runs only when the fetch delivers a profile, so the previous one survives otherwise.
    if (AccountManager* account = self.Get()) account->telegramUserInfo_ = info;
  };
  engine::RoutineHandle fetch = StartRoutine(http->GetUserInfoTele(std::move(onInfo), nullptr));
  co_await engine::WaitRoutine(fetch);
}
