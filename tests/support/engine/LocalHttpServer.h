#pragma once
// A local HTTP server for tests: binds 127.0.0.1 on a free port only, answers
// from a table of routes, records every request, and stops by itself after a
// request limit or a lifetime (and, at the latest, when destroyed).
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {

struct ServerRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;  // as sent, by name
  std::string body;

  std::optional<std::string> Header(std::string_view name) const;
  size_t HeaderCount(std::string_view name) const;
};

struct ServerReply {
  int status = 200;
  std::string body;
  std::string contentType = "text/plain";
  std::vector<std::pair<std::string, std::string>> headers;
  int delayMs = 0;  // wait before answering (cut short when the server stops)

  static ServerReply Json(std::string text, int status = 200);
  static ServerReply Bytes(std::string bytes, std::string contentType, int status = 200);
};

class LocalHttpServer {
 public:
  using Handler = std::function<ServerReply(const ServerRequest&)>;
  struct Limits {
    int maxRequests = 1000;                    // later requests get 503 and stop the server
    std::chrono::milliseconds lifetime{60000};  // the server stops itself after this
  };

  explicit LocalHttpServer(Limits limits);
  LocalHttpServer();
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  // Routes may be added or replaced at any time; unknown routes answer 404.
  void On(std::string method, std::string path, Handler handler);

  int Port() const;
  std::string BaseUrl() const;  // "http://127.0.0.1:<port>"
  bool Running() const;

  std::vector<ServerRequest> Requests() const;
  size_t RequestCount() const;
  void ClearRequests();

  void Stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// A port on 127.0.0.1 where nothing listens (bound once, then released).
int UnusedLoopbackPort();

}  // namespace testsupport
