#pragma once
// The game's client for its backend: the game API (user record, per-feature
// records kept on the server, leaderboard, purchase history, client
// configuration) and the messenger-app API (logins, Telegram profile,
// invoices). Every reply goes through the MessageResponse envelope; most
// requests carry the access token of AccountManager as a bearer token.
//
// Requests go through the manager's own HTTP client, polled once a frame by a
// frame hook the manager registers when it wakes; pending requests go with the
// manager. Every request has the connect and total time-outs of
// BackendSettings, and a timed-out request is a failed one. Retrying requests
// pause on real time. The Authorization header, the login bodies and the
// login replies are never logged. It also serves the data controllers' shared
// user data (ICommonDataBackend, registered when it wakes).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/backend/HTTPMessages.h"
#include "core/Singleton.h"
#include "engine/Http.h"
#include "engine/Routine.h"

class HTTPManager : public Singleton<HTTPManager> {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using Headers = std::map<std::string, std::string>;
  template <typename T>
  using Callback = std::function<void(const T&)>;

  static constexpr int kRetryCount = 5;
  static constexpr float kRetryPauseSeconds = 1.0f;

  HTTPManager();

  // A reply's text read as a JSON object, as every reply is read before its
  // record; false with `why` (which never quotes the text) when it is not one.
  static bool ParseReplyObject(const std::string& text, engine::Json& out, std::string& why);

  // ---- base operations (routines)

  // One exchange, no envelope check: the reply text, or the transport error
  // text (also for an HTTP status of 400 or more). `sensitive` keeps the body
  // and the reply out of the console log.
  engine::Routine SendHTTPRequest(std::string url, EHTTPRequest requestType, std::string jsonData,
                                  std::optional<Headers> customHeader, TextCallback actionComplete,
                                  TextCallback actionError, bool sensitive = false);
  // Adds the token header, runs one exchange and checks the envelope: the whole
  // reply text of a successful reply, else the transport error or the envelope's
  // message. A reply that is empty or not a JSON object is a failed reply.
  engine::Routine SendRequest(std::string url, EHTTPRequest requestType, std::string jsonData,
                              TextCallback actionComplete, TextCallback actionError, bool blockButton, bool needToken,
                              bool needBearer, bool sensitive = false);

  // ---- endpoints ("routine": run by the caller; the others start themselves here)

  engine::Routine IE_LoginTelegram(std::string initData, std::string refcode,
                                   Callback<LoginTelegramResponse> actionComplete);
  // The demo login by Telegram id alone; only in Dev and Local builds.
  engine::Routine LoginDev(std::string userId, Callback<LoginResponse> actionComplete);
  engine::Routine GetUserInfoTele(Callback<TelegramUserInfo> actionComplete, TextCallback actionError);
  engine::Routine GetUserInfo(Callback<UserInfo> actionComplete, TextCallback actionError);
  void UpdateUserInfo(UpdateInfoRequest request, TextCallback actionComplete, TextCallback actionError);
  engine::Routine SendInvoiceLinks(CreateInvoiceLinkMessage message, TextCallback actionError);
  void IEGenerateInvoiceLinks(CreateInvoiceLinkMessage message, Callback<InvoiceLinksResponse> actionComplete,
                              TextCallback actionError);
  void GetIAPHistory(GetIAPHistoryRequest request, Callback<IAPHistoryResponse> actionComplete,
                     TextCallback actionError);
  void GetLeaderboardHistory(std::string key, Callback<std::map<int32_t, int32_t>> actionComplete,
                             TextCallback actionError);
  void GetLeaderboard(std::string key, Callback<LeaderBoardInfo> actionComplete, TextCallback actionError);
  void UpdateLeaderboardScore(std::string key, int32_t score, TextCallback actionComplete, TextCallback actionError);
  // The stored text of `key` ("" when nothing is stored yet).
  void GetCommonData(std::string key, TextCallback actionComplete, TextCallback actionError);
  engine::Routine SetCommonData(std::string key, std::string data);
  void GetCommonConfig(Callback<std::map<std::string, std::string>> actionComplete, TextCallback actionError);

  // ---- pictures, links, analytics

  // Downloads a picture's bytes; a failure is logged and never calls back.
  void LoadImage(std::string url, Callback<std::string> actionComplete);
  engine::Routine IELoadImage(std::string url, Callback<std::string> actionComplete);
  // The invite link: bot link + "/Playgame?startApp=<code>&startapp=<code>".
  static std::string GetRefLink(const std::string& refCode);
  void LogEventAnalystic(const std::string& eventName, const std::map<std::string, std::string>& parameters);

  // ---- addresses and paths

  // The game API base for the build type (the development server in Local builds).
  static std::string GameHost();
  static std::string TeleHost();

  static constexpr const char* kPathLoginTelegram = "/api/v1/telegram-app/login";
  static constexpr const char* kPathLoginDemo = "/api/v1/telegram-app/login-demo-dev";
  static constexpr const char* kPathUserInfoTele = "/api/v1/telegram-app/user/info";
  static constexpr const char* kPathSendInvoice = "/api/v1/telegram-app/purchase/send-invoice";
  static constexpr const char* kPathCreateInvoiceLinks = "/api/v1/telegram-app/purchase/create-invoice-links";
  static constexpr const char* kPathUserInfo = "/v1/user/info";
  static constexpr const char* kPathIAPHistory = "/v1/iap/history";
  static constexpr const char* kPathLeaderboardHistory = "/v1/leaderboard/history";
  static constexpr const char* kPathLeaderboardList = "/v1/leaderboard/list";
  static constexpr const char* kPathLeaderboardUpdate = "/v1/leaderboard/update";
  static constexpr const char* kPathUserData = "/v1/user/data";
  static constexpr const char* kPathUserDataUpdate = "/v1/user/data/update";
  static constexpr const char* kPathClientConfigs = "/v1/client/configs";

  // ---- hooks of a blocking request (buttons and the wait-for-network panel)

  struct NetworkBlockHooks {
    std::function<void()> disableAll;
    std::function<void()> enableAll;
    std::function<void()> showWaitNetworkPanel;
    std::function<void()> hideWaitNetworkPanel;
  };
  static void SetNetworkBlockHooks(NetworkBlockHooks hooks);

  // Requests sent and not yet answered.
  size_t PendingRequests() const { return client_ ? client_->Pending() : 0; }

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  template <typename R>
  engine::Routine RetryRequest(std::string url, EHTTPRequest requestType, std::string jsonData, bool sensitive,
                               std::function<std::optional<R>(const std::string&)> read, Callback<R> actionComplete,
                               TextCallback actionError);
  // Starts SendRequest here; `onReply` turns a successful reply's text into the callback.
  void SendOwn(std::string url, EHTTPRequest requestType, std::string jsonData, bool needToken,
               TextCallback onReply, TextCallback actionError);

  std::shared_ptr<engine::HttpClient> client_;
  int frameHook_ = 0;
  engine::Runtime* hookRuntime_ = nullptr;
};
