/*
 * Sends the game's backend requests and turns their replies into typed records. An endpoint builds
 * a body and a reader, then starts SendRequest directly, through SendOwn or through RetryRequest.
 * SendRequest adds the token and checks the envelope around SendHTTPRequest, which does the actual
 * exchange and suspends until the reply is in. The exchanges share one HTTP client, which the
 * frame hook from OnAwake polls, so waiting routines advance only while that hook is registered.
 * Errors travel back as text through the callbacks.
 */
#include "app/backend/HTTPManager.h"

#include <algorithm>
#include <utility>

#include "app/backend/AccountManager.h"
#include "app/backend/BackendSettings.h"
#include "app/backend/HTTPCommonDataBackend.h"
#include "app/backend/BuildType.h"
#include "app/backend/LaunchFields.h"
#include "core/DebugCustom.h"
#include "engine/Enum.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"
#include "engine/WallClock.h"

namespace {

// The hooks live in the current engine services and not in the manager, so they can be set while
// no manager exists.
HTTPManager::NetworkBlockHooks& BlockHooks() { return engine::Services::Current().Get<HTTPManager::NetworkBlockHooks>(); }

// Calling an empty std::function throws, so a hook that was not set is skipped here.
void Call(const std::function<void()>& f) {
  if (f) f();
}

std::string MethodName(EHTTPRequest type) {
  switch (type) {
    case EHTTPRequest::POST: return "POST";
    case EHTTPRequest::GET: return "GET";
    case EHTTPRequest::DELETE: return "DELETE";
    case EHTTPRequest::PUT: return "PUT";
  }
  // Reached only by a value outside the enum, such as one made by a cast.
  return "GET";
}

// State shared between a request's callback and the routine waiting for it.
struct Exchange {
  // Set after the response has been stored; the waiting routine reads the response only once this
  // is true.
  bool done = false;
  engine::HttpResponse response;
};

// Drops the request when the waiting routine goes away first.
struct ExchangeGuard {
  // Weak, so that a suspended request does not keep the client alive; with the client gone there
  // is nothing left to cancel.
  std::weak_ptr<engine::HttpClient> client;
  engine::HttpClient::RequestId id = 0;
  std::shared_ptr<Exchange> exchange;
  ~ExchangeGuard() {
    // A finished exchange has no request to cancel, so the normal end of a routine passes through
    // here without effect.
    if (exchange->done) return;
    if (auto c = client.lock()) c->Cancel(id);
  }
};

// The reply text as a JSON object, or why it is not one. The reason never
// quotes the text (login replies hold access tokens).
bool ParseObject(const std::string& text, engine::Json& out, std::string& why) {
  // Checked ahead of the parser, which would report an empty text as invalid JSON and hide the
  // difference.
  if (text.empty()) {
    why = "the reply is empty";
    return false;
  }
  try {
    out = engine::Json::parse(text);
  } catch (const nlohmann::json::exception&) {
    why = "the reply is not valid JSON";
    return false;
  }
  // Valid JSON is not enough: a reply such as [1] or null parses but has no named fields to read a
  // record from.
  if (!out.is_object()) {
    why = "the reply is not a JSON object";
    return false;
  }
  return true;
}

// Reads a delivered, successful reply into R; nullopt with `why` when it cannot.
template <typename R>
std::optional<R> ReadReply(const std::string& text, std::string& why) {
  engine::Json j;
  // Both kinds of failure, text that is no object and an object that does not fit R, end as
  // nullopt with a reason, so callers need a single check.
  if (!ParseObject(text, j, why)) return std::nullopt;
  try {
    R out{};
    engine::FromJson(j, out);
    return out;
  } catch (const engine::JsonError& e) {
    why = std::string("the reply does not read: ") + e.what();
    return std::nullopt;
  }
}

void ReportUnreadable(const std::string& url, const std::string& why, const HTTPManager::TextCallback& actionError) {
  // The reason goes both to the log and to the caller, who gets it in the same form as a transport
  // error.
  DebugCustom::LogErrorConsole("Response Fail: " + url + ": " + why);
  if (actionError) actionError(why);
}

// A reply's `data`, or a failed reply when it is missing or does not read.
template <typename T>
HTTPManager::TextCallback DataReader(std::string url, std::function<void(const T&)> actionComplete,
                                     HTTPManager::TextCallback actionError) {
  // The closure owns its address and callbacks because it runs when the reply arrives, long after
  // the endpoint method has returned.
  return [url = std::move(url), actionComplete = std::move(actionComplete),
          actionError = std::move(actionError)](const std::string& text) {
    std::string why;
    auto reply = ReadReply<MessageDataResponse<T>>(text, why);
    // A record that read well leaves the reason empty, so a missing data field has to supply its
    // own.
    if (reply && !reply->data) why = "the reply has no data";
    if (!reply || !reply->data) {
      ReportUnreadable(url, why, actionError);
      return;
    }
    if (actionComplete) actionComplete(*reply->data);
  };
}

// The whole reply record, which must carry its `data`.
template <typename R>
HTTPManager::TextCallback WholeReader(std::string url, std::function<void(const R&)> actionComplete,
                                      HTTPManager::TextCallback actionError) {
  // Works as DataReader does, but hands over the complete record, for callers that need fields
  // beside its data.
  return [url = std::move(url), actionComplete = std::move(actionComplete),
          actionError = std::move(actionError)](const std::string& text) {
    std::string why;
    auto reply = ReadReply<R>(text, why);
    if (reply && !reply->data) why = "the reply has no data";
    if (!reply || !reply->data) {
      ReportUnreadable(url, why, actionError);
      return;
    }
    if (actionComplete) actionComplete(*reply);
  };
}

// Result of one attempt of a retrying request.
template <typename R>
struct AttemptHolder {
  // Stays empty when the attempt failed, whether in transport, in the envelope or in the reader;
  // RetryRequest decides by this alone.
  std::optional<R> result;
  bool waiting = true;
};

}  // namespace

// Shared ownership lets the frame hook and the exchange guards hold weak references that expire
// with the client.
HTTPManager::HTTPManager() : client_(std::make_shared<engine::HttpClient>()) {}

bool HTTPManager::ParseReplyObject(const std::string& text, engine::Json& out, std::string& why) {
  return ParseObject(text, out, why);
}

void HTTPManager::OnAwake() {
  hookRuntime_ = &engine::Runtime::Current();
  std::weak_ptr<engine::HttpClient> weak = client_;
  // The hook captures a weak pointer and not the manager, so a frame that runs after the manager
  // is gone does nothing.
  frameHook_ = hookRuntime_->AddFrameHook([weak] {
    if (auto c = weak.lock()) c->Poll();
  });
}

void HTTPManager::OnDestroy() {
  // The stored runtime pointer is compared before it is used, because the runtime may have been
  // replaced or destroyed since OnAwake. A hook left behind in another runtime finds its weak
  // pointer expired once the client is gone.
  if (frameHook_ && hookRuntime_ && hookRuntime_ == engine::Runtime::CurrentOrNull())
    hookRuntime_->RemoveFrameHook(frameHook_);
  frameHook_ = 0;
  hookRuntime_ = nullptr;
  Singleton<HTTPManager>::OnDestroy();
}

void HTTPManager::SetNetworkBlockHooks(NetworkBlockHooks hooks) { BlockHooks() = std::move(hooks); }

std::string HTTPManager::GameHost() {
  const BackendSettings& s = BackendSettings::Current();
  // Only Local builds use the development address; Dev shares the host of Publish.
  return BuildTypeSource::Get() == EBuildType::Local ? s.hostLocal : s.host;
}

std::string HTTPManager::TeleHost() { return BackendSettings::Current().hostTele; }

// ---------------------------------------------------------------- base operations

engine::Routine HTTPManager::SendHTTPRequest(std::string url, EHTTPRequest requestType, std::string jsonData,
                                             std::optional<Headers> customHeader, TextCallback actionComplete,
                                             TextCallback actionError, bool sensitive) {
  // The parameters are taken by value because they must live in the coroutine's frame across the
  // wait, when the caller's own variables may be gone.
  const std::string method = MethodName(requestType);
  // For a sensitive request just the method name is logged, and the successful reply below is left
  // out as well.
  if (sensitive) {
    DebugCustom::LogConsole(method);
  } else {
    DebugCustom::LogConsole(method, jsonData);
  }

  const BackendSettings& settings = BackendSettings::Current();
  engine::HttpRequest request;
  request.method = method;
  request.url = url;
  request.body = std::move(jsonData);
  request.connectTimeoutMs = settings.connectTimeoutMs;
  request.totalTimeoutMs = settings.totalTimeoutMs;
  request.maxReplyBytes = static_cast<size_t>(settings.maxReplyBytes);
  request.SetHeader("Content-Type", "application/json");
  if (customHeader)
    for (const auto& [name, value] : *customHeader) request.SetHeader(name, value);

  // The callback and this routine own the exchange together, so a callback that runs late still
  // writes to live memory.
  auto exchange = std::make_shared<Exchange>();
  auto onDone = [exchange](const engine::HttpResponse& r) {
    exchange->response = r;
    exchange->done = true;
  };
  // The request is sent while the guard is being built, so its id is guarded from the start. If
  // this routine is destroyed while suspended, the guard's destructor cancels the request.
  ExchangeGuard guard{client_, client_->Send(std::move(request), onDone), exchange};
  auto finished = [exchange] { return exchange->done; };
  co_await engine::WaitUntil(finished);

  const engine::HttpResponse& r = exchange->response;
  // A failure is either a transport error or a status of 400 and above. Status 404 with no error
  // text is logged as ProtocolError, while a non-empty error text is logged as ConnectionError
  // whatever the status. A status of 399 would still count as delivered.
  if (!r.error.empty() || r.status >= 400) {
    DebugCustom::LogErrorConsole(std::string("Result: ") + (r.error.empty() ? "ProtocolError" : "ConnectionError"));
    DebugCustom::LogErrorConsole("Error: " + r.ErrorText());
    if (actionError) actionError(r.ErrorText());
  } else {
    if (!sensitive) DebugCustom::LogConsole("Response: " + r.body);
    if (actionComplete) actionComplete(r.body);
  }
}

engine::Routine HTTPManager::SendRequest(std::string url, EHTTPRequest requestType, std::string jsonData,
                                         TextCallback actionComplete, TextCallback actionError, bool blockButton,
                                         bool needToken, bool needBearer, bool sensitive) {
  // The buttons are disabled before anything is sent, so the player cannot start a second request
  // during the wait.
  if (blockButton) {
    Call(BlockHooks().disableAll);
    Call(BlockHooks().showWaitNetworkPanel);
  }
  Headers headers;
  // The token is read when the request is sent, so a retry picks up one that has changed since the
  // last attempt. Without an account manager the header still goes out, with an empty token.
  if (needToken) {
    AccountManager* account = AccountManager::Instance();
    std::string token = account ? account->UserToken() : std::string();
    headers["Authorization"] = needBearer ? "Bearer " + token : token;
  }
  // Copies the address and the callbacks, because the address is moved into the exchange below and
  // the error callback is needed there too. Transport errors bypass this check and go straight to
  // actionError, so a request ends in one callback or the other, not both.
  TextCallback checkEnvelope = [url, actionComplete, actionError](const std::string& text) {
    engine::Json j;
    std::string why;
    if (!ParseObject(text, j, why)) {
      ReportUnreadable(url, why, actionError);
      return;
    }
    MessageResponse envelope;
    try {
      engine::FromJson(j, envelope);
    } catch (const engine::JsonError& e) {
      ReportUnreadable(url, std::string("the reply's envelope does not read: ") + e.what(), actionError);
      return;
    }
    // The untouched text is passed on, not the parsed envelope, because the endpoint's reader
    // parses it again into its own record.
    if (envelope.IsSuccess()) {
      if (actionComplete) actionComplete(text);
      return;
    }
    DebugCustom::LogErrorConsole("Response Fail: " + url);
    // A refusal without a message reaches the caller as an empty text, so an empty error still
    // means failure.
    if (actionError) actionError(envelope.message.value_or(std::string()));
  };
  engine::Routine exchange = SendHTTPRequest(std::move(url), requestType, std::move(jsonData), std::move(headers),
                                             std::move(checkEnvelope), actionError, sensitive);
  co_await std::move(exchange);
  // Runs after success and failure alike. The callbacks have already been called inside the
  // exchange, so they still find the buttons disabled.
  if (blockButton) {
    Call(BlockHooks().enableAll);
    Call(BlockHooks().hideWaitNetworkPanel);
  }
}

void HTTPManager::SendOwn(std::string url, EHTTPRequest requestType, std::string jsonData, bool needToken,
                          TextCallback onReply, TextCallback actionError) {
  // An inactive manager fails the request at once, which means actionError can run before this
  // method returns.
  if (!isActiveAndEnabled()) {
    engine::Log::Error("HTTPManager is not active; request to " + url + " not sent");
    if (actionError) actionError("the backend client is not active");
    return;
  }
  // Requests started here do not block the buttons, use the bearer form when they carry a token,
  // and are not sensitive, so their bodies and replies reach the console log.
  StartRoutine(SendRequest(std::move(url), requestType, std::move(jsonData), std::move(onReply),
                           std::move(actionError), false, needToken, true));
}

template <typename R>
engine::Routine HTTPManager::RetryRequest(std::string url, EHTTPRequest requestType, std::string jsonData,
                                          bool sensitive, std::function<std::optional<R>(const std::string&)> read,
                                          Callback<R> actionComplete, TextCallback actionError) {
  // The manager may be destroyed during one of the waits below; this reference tells the loop so
  // before it uses the object again.
  engine::Ref<HTTPManager> self(this);
  // The attempts run on this object; once the caller's routine is gone its callbacks are not called.
  struct Alive {
    // Attempts can outlive this routine, so they share the flag and not the routine's own
    // variables. The destructor clears it when the coroutine's frame goes away, however that
    // happens.
    std::shared_ptr<bool> flag = std::make_shared<bool>(true);
    ~Alive() { *flag = false; }
  } alive;
  // Counts down before each attempt: with 5 the counter reads 4 after the first start and 0 after
  // the fifth, so there are five attempts in total, not five after the first.
  int count = kRetryCount;
  while (true) {
    if (!self.Get()) co_return;
    // Each attempt gets a fresh holder, so no result is carried over from an earlier one.
    auto holder = std::make_shared<AttemptHolder<R>>();
    --count;
    // The reader may reject a reply whose envelope was fine; the result then stays empty and the
    // attempt counts as failed, without a call to actionError.
    TextCallback onReply = [holder, read](const std::string& text) {
      holder->result = read(text);
      holder->waiting = false;
    };
    // Called for each attempt that fails in transport or in the envelope, so one request can
    // report up to five errors and still succeed later.
    TextCallback onError = [holder, actionError, flag = alive.flag](const std::string& error) {
      if (actionError && *flag) actionError(error);
      holder->waiting = false;
    };
    // The address and body are copied, not moved, because the next attempt needs them again.
    engine::RoutineHandle attempt =
        StartRoutine(SendRequest(url, requestType, jsonData, std::move(onReply), std::move(onError), false, true,
                                 true, sensitive));
    co_await engine::WaitRoutine(attempt);
    if (holder->result) {
      if (actionComplete) actionComplete(*holder->result);
      co_return;
    }
    // The pause also follows the last failed attempt, so a request that fails throughout ends
    // after five pauses. Giving up makes no further callback.
    co_await engine::WaitRealSeconds(kRetryPauseSeconds);
    if (count <= 0) co_return;
  }
}

// ---------------------------------------------------------------- endpoints

engine::Routine HTTPManager::IE_LoginTelegram(std::string initData, std::string refcode,
                                              Callback<LoginTelegramResponse> actionComplete) {
  LoginTelegramRequest request{std::move(initData), std::move(refcode)};
  std::string body = engine::ToJsonText(request);
  // The result type is spelled out because the lambda's two returns must agree on std::optional; a
  // bare nullopt would not compile.
  std::function<std::optional<LoginTelegramResponse>(const std::string&)> read = [](const std::string& text) {
    std::string why;
    auto reply = ReadReply<LoginTelegramResponse>(text, why);
    // Without a token the login has not happened: a failed attempt.
    if (!reply || !reply->data || !reply->data->access_token || reply->data->access_token->empty()) {
      DebugCustom::LogErrorConsole("Login reply unusable: " + (reply ? std::string("it has no access token") : why));
      return std::optional<LoginTelegramResponse>();
    }
    return reply;
  };
  // Marked sensitive, since the body holds the login data and the reply the token. No error
  // callback is passed, so failed attempts show up only in the log.
  engine::Routine r = RetryRequest<LoginTelegramResponse>(TeleHost() + kPathLoginTelegram, EHTTPRequest::POST,
                                                          std::move(body), true, std::move(read),
                                                          std::move(actionComplete), nullptr);
  co_await std::move(r);
}

engine::Routine HTTPManager::LoginDev(std::string userId, Callback<LoginResponse> actionComplete) {
  // Checked before the body is built, so in a Publish build nothing is sent and the callback is
  // not called.
  if (!BuildTypeSource::IsDevelopment()) {
    engine::Log::Error("LoginDev: the demo login is available only in Dev and Local builds");
    co_return;
  }
  LoginDemoRequest request{std::move(userId)};
  std::string body = engine::ToJsonText(request);
  std::function<std::optional<LoginResponse>(const std::string&)> read = [](const std::string& text) {
    std::string why;
    auto reply = ReadReply<MessageDataResponse<LoginResponse>>(text, why);
    if (!reply) {
      DebugCustom::LogErrorConsole("Login reply unusable: " + why);
      return std::optional<LoginResponse>();
    }
    // Unlike the other retrying reads, a reply without data counts as success here: the retries
    // end and the caller receives a default record.
    return std::optional<LoginResponse>(reply->data.value_or(LoginResponse{}));
  };
  engine::Routine r = RetryRequest<LoginResponse>(TeleHost() + kPathLoginDemo, EHTTPRequest::POST, std::move(body),
                                                  true, std::move(read), std::move(actionComplete), nullptr);
  co_await std::move(r);
}

namespace {
// The reply's `data` of a retrying read; a reply without it is a failed attempt.
template <typename T>
std::function<std::optional<T>(const std::string&)> RetryDataReader(std::string url) {
  // Logs the reason itself, because RetryRequest passes no reader failure on to the caller.
  return [url = std::move(url)](const std::string& text) {
    std::string why;
    auto reply = ReadReply<MessageDataResponse<T>>(text, why);
    if (reply && !reply->data) why = "the reply has no data";
    if (!reply || !reply->data) {
      DebugCustom::LogErrorConsole("Response Fail: " + url + ": " + why);
      return std::optional<T>();
    }
    return reply->data;
  };
}
}  // namespace

engine::Routine HTTPManager::GetUserInfoTele(Callback<TelegramUserInfo> actionComplete, TextCallback actionError) {
  std::string url = TeleHost() + kPathUserInfoTele;
  // The reader takes its own copy of the address for its log lines, so it has to be made before
  // the address is moved into the request.
  auto read = RetryDataReader<TelegramUserInfo>(url);
  engine::Routine r = RetryRequest<TelegramUserInfo>(std::move(url), EHTTPRequest::GET, std::string(), false,
                                                     std::move(read), std::move(actionComplete),
                                                     std::move(actionError));
  co_await std::move(r);
}

engine::Routine HTTPManager::GetUserInfo(Callback<UserInfo> actionComplete, TextCallback actionError) {
  std::string url = GameHost() + kPathUserInfo;
  // Same order as in GetUserInfoTele: reader first, then the move. This record comes from the game
  // API, not the messenger-app one.
  auto read = RetryDataReader<UserInfo>(url);
  engine::Routine r = RetryRequest<UserInfo>(std::move(url), EHTTPRequest::GET, std::string(), false,
                                             std::move(read), std::move(actionComplete), std::move(actionError));
  co_await std::move(r);
}

void HTTPManager::UpdateUserInfo(UpdateInfoRequest request, TextCallback actionComplete, TextCallback actionError) {
  // Writes to the path that GetUserInfo reads, told apart by the PUT method. The caller gets the
  // raw reply text, since no reader is put in between.
  SendOwn(GameHost() + kPathUserInfo, EHTTPRequest::PUT, engine::ToJsonText(request), true,
          std::move(actionComplete), std::move(actionError));
}

engine::Routine HTTPManager::SendInvoiceLinks(CreateInvoiceLinkMessage message, TextCallback actionError) {
  // The request runs as the manager's own routine and the caller merely waits for it, so dropping
  // the caller's routine does not cancel it. Success has no callback; the end of the wait does not
  // tell the outcome.
  engine::RoutineHandle h = StartRoutine(SendRequest(TeleHost() + kPathSendInvoice, EHTTPRequest::POST,
                                                     engine::ToJsonText(message), nullptr, std::move(actionError),
                                                     false, true, true));
  co_await engine::WaitRoutine(h);
}

void HTTPManager::IEGenerateInvoiceLinks(CreateInvoiceLinkMessage message,
                                         Callback<InvoiceLinksResponse> actionComplete, TextCallback actionError) {
  std::string url = TeleHost() + kPathCreateInvoiceLinks;
  // The error callback is copied into the reader and also given to SendOwn: the reader reports an
  // unreadable record, SendOwn a transport or envelope failure.
  TextCallback onReply = WholeReader<InvoiceLinksResponse>(url, std::move(actionComplete), actionError);
  // Sent without the Authorization header, in contrast to SendInvoiceLinks.
  SendOwn(std::move(url), EHTTPRequest::POST, engine::ToJsonText(message), false, std::move(onReply),
          std::move(actionError));
}

void HTTPManager::GetIAPHistory(GetIAPHistoryRequest request, Callback<IAPHistoryResponse> actionComplete,
                                TextCallback actionError) {
  std::string url = GameHost() + kPathIAPHistory;
  // The whole record is delivered, so the callback can rely on its data being present.
  TextCallback onReply = WholeReader<IAPHistoryResponse>(url, std::move(actionComplete), actionError);
  SendOwn(std::move(url), EHTTPRequest::POST, engine::ToJsonText(request), true, std::move(onReply),
          std::move(actionError));
}

void HTTPManager::GetLeaderboardHistory(std::string key, Callback<std::map<int32_t, int32_t>> actionComplete,
                                        TextCallback actionError) {
  std::string url = GameHost() + kPathLeaderboardHistory;
  LeaderboardRequest request;
  request.key = std::move(key);
  // Takes the rank map out of its record, so callers do not depend on the reply's layout.
  Callback<LeaderboardHistory> unwrap = [actionComplete = std::move(actionComplete)](const LeaderboardHistory& h) {
    if (actionComplete) actionComplete(h.ranks);
  };
  TextCallback onReply = DataReader<LeaderboardHistory>(url, std::move(unwrap), actionError);
  SendOwn(std::move(url), EHTTPRequest::POST, engine::ToJsonText(request), true, std::move(onReply),
          std::move(actionError));
}

void HTTPManager::GetLeaderboard(std::string key, Callback<LeaderBoardInfo> actionComplete,
                                 TextCallback actionError) {
  std::string url = GameHost() + kPathLeaderboardList;
  GetLeaderboardListRequest request;
  request.key = std::move(key);
  // Fixed at 1; callers have no way to ask for another value.
  request.paging = 1;
  TextCallback onReply = DataReader<LeaderBoardInfo>(url, std::move(actionComplete), actionError);
  SendOwn(std::move(url), EHTTPRequest::POST, engine::ToJsonText(request), true, std::move(onReply),
          std::move(actionError));
}

void HTTPManager::UpdateLeaderboardScore(std::string key, int32_t score, TextCallback actionComplete,
                                         TextCallback actionError) {
  UpdateLeaderboardRequest request;
  request.key = std::move(key);
  request.score = score;
  // The score is sent as given, and the caller receives the reply as unread text.
  SendOwn(GameHost() + kPathLeaderboardUpdate, EHTTPRequest::POST, engine::ToJsonText(request), true,
          std::move(actionComplete), std::move(actionError));
}

void HTTPManager::GetCommonData(std::string key, TextCallback actionComplete, TextCallback actionError) {
  std::string url = GameHost() + kPathUserData;
  GetCommonDataRequest request;
  request.key = std::move(key);
  Callback<CommonDataResponse> unwrap = [actionComplete = std::move(actionComplete)](const CommonDataResponse& r) {
    // Two levels can be missing. A reply without its record is an error, reported by DataReader,
    // while a record without text means nothing is stored and gives an empty string.
    if (actionComplete) actionComplete(r.data.value_or(std::string()));
  };
  TextCallback onReply = DataReader<CommonDataResponse>(url, std::move(unwrap), actionError);
  SendOwn(std::move(url), EHTTPRequest::POST, engine::ToJsonText(request), true, std::move(onReply),
          std::move(actionError));
}

engine::Routine HTTPManager::SetCommonData(std::string key, std::string data) {
  SetCommonDataRequest request;
  // Copied and not moved, because the warning below names the key as well.
  request.key = key;
  request.data = std::move(data);
  TextCallback onError = [key](const std::string& error) {
    engine::Log::Warning("Saving the user data \"" + key + "\" on the backend failed: " + error);
  };
  // Started on the manager, so the save goes on if the waiting caller is dropped. A failed save
  // ends the wait just as a successful one does and is visible only in the log.
  engine::RoutineHandle h = StartRoutine(SendRequest(GameHost() + kPathUserDataUpdate, EHTTPRequest::POST,
                                                     engine::ToJsonText(request), nullptr, std::move(onError), false,
                                                     true, true));
  co_await engine::WaitRoutine(h);
}

void HTTPManager::GetCommonConfig(Callback<std::map<std::string, std::string>> actionComplete,
                                  TextCallback actionError) {
  std::string url = GameHost() + kPathClientConfigs;
  TextCallback onReply = DataReader<std::map<std::string, std::string>>(url, std::move(actionComplete), actionError);
  // Needs no token, so the configuration can be fetched before a login.
  SendOwn(std::move(url), EHTTPRequest::GET, std::string(), false, std::move(onReply), std::move(actionError));
}

// ---------------------------------------------------------------- pictures, links, analytics

void HTTPManager::LoadImage(std::string url, Callback<std::string> actionComplete) {
  // Runs on the manager, so the download does not depend on the caller's lifetime.
  StartRoutine(IELoadImage(std::move(url), std::move(actionComplete)));
}

engine::Routine HTTPManager::IELoadImage(std::string url, Callback<std::string> actionComplete) {
  // Goes to the client directly, since picture bytes are no JSON envelope and would fail the check
  // in SendRequest. The time-outs and the size limit are the same as for other requests, but no
  // token is added.
  const BackendSettings& settings = BackendSettings::Current();
  engine::HttpRequest request = engine::HttpRequest::Get(std::move(url));
  request.connectTimeoutMs = settings.connectTimeoutMs;
  request.totalTimeoutMs = settings.totalTimeoutMs;
  request.maxReplyBytes = static_cast<size_t>(settings.maxReplyBytes);
  auto exchange = std::make_shared<Exchange>();
  auto onDone = [exchange](const engine::HttpResponse& r) {
    exchange->response = r;
    exchange->done = true;
  };
  // Same protection as in SendHTTPRequest: destroying the routine during the wait cancels the
  // download.
  ExchangeGuard guard{client_, client_->Send(std::move(request), onDone), exchange};
  auto finished = [exchange] { return exchange->done; };
  co_await engine::WaitUntil(finished);
  const engine::HttpResponse& r = exchange->response;
  // An empty body is a failure even with a good status, so the callback never receives an empty
  // picture.
  if (!r.Succeeded() || r.body.empty()) {
    engine::Log::Error("Failed to load image: " + (r.Succeeded() ? std::string("the picture is empty") : r.ErrorText()));
    co_return;
  }
  if (actionComplete) actionComplete(r.body);
}

std::string HTTPManager::GetRefLink(const std::string& refCode) {
  return BackendSettings::Current().botUrl + "/Playgame?startApp=" + refCode + "&startapp=" + refCode;
}

void HTTPManager::LogEventAnalystic(const std::string&, const std::map<std::string, std::string>&) {}

// ---------------------------------------------------------------- record operations

void UserInfo::UpdateInfo() const {
  HTTPManager* http = HTTPManager::Instance();
  if (!http) {
    engine::Log::Error("UserInfo.UpdateInfo: no HTTPManager");
    return;
  }
  // Only the avatar and the display name are sent; changes to other fields of the record stay
  // local. With no callbacks given, the outcome appears only in the log.
  UpdateInfoRequest request;
  request.avatar = avatar;
  request.displayName = displayName;
  http->UpdateUserInfo(std::move(request), nullptr, nullptr);
}

InvoiceLinkMessage InvoiceLinkMessage::Create(std::string packageId, std::string title, std::string description,
                                              int32_t price) {
  InvoiceLinkMessage m;
  // The receiver is the user of the current launch, read at this moment, so launch data must be in
  // place before an invoice is created.
  m.telegramId = LaunchFields::Current().UserId;
  m.packageId = std::move(packageId);
  m.title = std::move(title);
  m.description = std::move(description);
  m.price = price;
  m.photoUrl = BackendSettings::Current().invoicePhotoUrl;
  return m;
}

bool LeaderboardSeason::IsActiveSeason() const {
  int64_t now = engine::Clock::UtcNowSeconds();
  // Both ends are excluded: for a season from 100 to 200, the seconds 101 to 199 are active, while
  // 100 and 200 are not.
  return startTime < now && now < endTime;
}

void LeaderBoardInfo::SortRanking() {
  // Puts the lowest rank number first, in place. std::sort is not stable, so users with equal
  // ranks may change their order.
  std::sort(ranking.begin(), ranking.end(),
            [](const LeaderboardUser& a, const LeaderboardUser& b) { return a.currentRank < b.currentRank; });
}
