#pragma once
// A local stand-in for the game backend, for tests: both API families (game
// API "/v1/..." and messenger-app API "/api/v1/telegram-app/...") on one
// LocalHttpServer port (127.0.0.1 only, bounded, stops by itself). It keeps a
// per-key store for the shared user data, issues tokens at login, serves a PNG
// and a 404 for pictures, answers leaderboard, purchase and configuration
// requests from fixtures, and lets a test script replies per path: queued
// replies, fail-N-then-succeed counters, delays. Every request is recorded.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/support/engine/LocalHttpServer.h"

namespace engine {
class Runtime;
}

namespace testsupport {

// Which success markers a scripted envelope carries.
enum class Envelope {
  Full,         // code 200, status true, success true
  Code200Only,  // code 200, status false, success false
  StatusOnly,   // code 0, status true, success false
  SuccessOnly,  // code 0, status false, success true
  None,         // code 0, status false, success false
  CodeOnly400,  // code 400, status false, success false
};

class LocalBackend {
 public:
  struct Options {
    LocalHttpServer::Limits limits{};
    // Bearer routes answer 401 unless the token is one this backend issued.
    bool requireToken = false;
    int64_t tokenLifetimeSeconds = 3600;
  };

  static constexpr const char* kPicturePath = "/images/icon.png";
  static constexpr const char* kMissingPicturePath = "/images/missing.png";

  LocalBackend();
  explicit LocalBackend(Options options);
  ~LocalBackend();
  LocalBackend(const LocalBackend&) = delete;
  LocalBackend& operator=(const LocalBackend&) = delete;

  std::string BaseUrl() const { return server_.BaseUrl(); }
  int Port() const { return server_.Port(); }
  LocalHttpServer& server() { return server_; }
  void Stop() { server_.Stop(); }

  // ---- scripting (per path, any method)
  // Replies used in order, one per request, before the default behaviour.
  void Script(const std::string& path, std::vector<ServerReply> replies);
  // The reply to every request to `path` from now on.
  void ScriptAlways(const std::string& path, ServerReply reply);
  // The next `n` requests to `path` get `failure`; later ones behave normally.
  void FailNext(const std::string& path, int n, ServerReply failure);
  void FailNext(const std::string& path, int n) { FailNext(path, n, HttpError(500)); }
  // Every reply to `path` waits this long first.
  void SetDelay(const std::string& path, int delayMs);
  void ClearScripts();

  // ---- capture
  std::vector<ServerRequest> Requests() const { return server_.Requests(); }
  std::vector<ServerRequest> RequestsTo(const std::string& path) const;
  size_t CountTo(const std::string& path) const { return RequestsTo(path).size(); }
  void ClearRequests() { server_.ClearRequests(); }

  // ---- tokens
  // A web token with the claims exp, iat, telegram_id and sub (signature not checked by anyone).
  std::string IssueToken(const std::string& telegramId);
  static std::string MakeToken(const engine::Json& claims);
  std::vector<std::string> IssuedTokens() const;
  // The "id" of the launch user in login init data ("user=" piece, percent-escaped JSON).
  static std::optional<std::string> InitDataUserId(const std::string& initData);

  // ---- fixtures
  void SetStored(const std::string& key, const std::string& text);
  std::optional<std::string> Stored(const std::string& key) const;
  // The `data` member of the default reply to `path`.
  void SetData(const std::string& path, engine::Json data);
  engine::Json Data(const std::string& path) const;

  // ---- reply builders
  static ServerReply EnvelopeReply(Envelope e, std::optional<engine::Json> data = std::nullopt,
                                   const std::string& message = "");
  static ServerReply HttpError(int status, const std::string& body = "backend error");
  static ServerReply NotJson();
  static ServerReply EmptyBody();
  static ServerReply Slow(ServerReply reply, int delayMs);
  static std::string PngBytes();

 private:
  ServerReply Handle(const ServerRequest& request);
  ServerReply Default(const ServerRequest& request);
  bool IsBearerRoute(const std::string& path) const;

  Options options_;
  mutable std::mutex mutex_;
  std::map<std::string, std::deque<ServerReply>> scripted_;
  std::map<std::string, ServerReply> always_;
  std::map<std::string, std::pair<int, ServerReply>> failures_;
  std::map<std::string, int> delays_;
  std::map<std::string, std::string> store_;
  std::map<std::string, engine::Json> data_;
  std::vector<std::string> issued_;
  std::set<std::string> validTokens_;
  LocalHttpServer server_;  // last: stops (and joins its threads) before the state above goes
};

// Steps the runtime one frame at a time (with a short sleep, so replies can
// arrive) until `done` holds, at most `maxFrames` frames or `wallLimit`.
bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done, int maxFrames = 2000,
               std::chrono::milliseconds wallLimit = std::chrono::seconds(20));

}  // namespace testsupport
