#pragma once
// Asynchronous HTTP requests over libcurl's multi interface. Nothing runs in
// the background: Poll() (called once a frame by the runtime, or in a tool's
// own loop) drives the transfers and runs every completion callback on the
// calling thread.
//
// Plain http:// is accepted only for loopback hosts (127.0.0.0/8, localhost,
// ::1); other hosts need https://. A refused request fails with a clear error
// and never reaches the network. Headers and bodies are never logged.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::vector<HttpHeader> headers;  // sent in this order
  std::string body;                 // raw bytes; empty means no body
  // Override HttpSettings for this request (milliseconds; 0 keeps the setting).
  int connectTimeoutMs = 0;
  int totalTimeoutMs = 0;
  size_t maxReplyBytes = 0;

  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string contentType);
  static HttpRequest PostJson(std::string url, std::string jsonText);

  // Replaces a header of the same name (names compare case-insensitively).
  HttpRequest& SetHeader(std::string name, std::string value);
  HttpRequest& SetBearerToken(std::string_view token);
  HttpRequest& SetJsonBody(std::string jsonText);
};

struct HttpResponse {
  long status = 0;                  // 0 when no reply was received
  std::vector<HttpHeader> headers;  // of the final reply, in arrival order
  std::string body;                 // raw bytes
  std::string error;                // transport error; empty when a reply arrived
  bool timedOut = false;
  bool tooLarge = false;            // the body passed the reply size limit

  // A reply arrived with a 2xx status.
  bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
  // The transport error, or "HTTP <status>" for a reply that is not 2xx; empty on success.
  std::string ErrorText() const;
  // The first header of that name (case-insensitive).
  std::optional<std::string> Header(std::string_view name) const;
};

struct HttpSettings {
  int connectTimeoutMs = 10000;
  int totalTimeoutMs = 60000;
  // A reply body larger than this fails the request ("reply too large").
  size_t maxReplyBytes = 64u * 1024 * 1024;
};

// Whether the URL may be requested: https:// anywhere, http:// only on loopback.
// On refusal, `why` (when given) says what was wrong.
bool IsAllowedHttpUrl(std::string_view url, std::string* why = nullptr);
// 127.0.0.0/8 dotted quads, "localhost" and "::1" (with or without brackets).
bool IsLoopbackHost(std::string_view host);

class HttpClient {
 public:
  using RequestId = uint64_t;
  using Callback = std::function<void(const HttpResponse&)>;

  explicit HttpClient(HttpSettings settings = {});
  // Pending requests are dropped without running their callbacks.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  const HttpSettings& Settings() const { return settings_; }
  void SetSettings(HttpSettings settings) { settings_ = settings; }

  // Starts a request; `done` runs from a later Poll(), also when the request
  // was refused or failed. Callbacks may send or cancel other requests.
  RequestId Send(HttpRequest request, Callback done);
  // A GET whose reply body is the downloaded bytes.
  RequestId DownloadBytes(std::string url, Callback done);
  // Drops a pending request; its callback never runs. False when unknown or finished.
  bool Cancel(RequestId id);

  // Drives the transfers and runs the callbacks of those that finished. With a
  // positive `wait`, first sleeps until there is network activity or the wait
  // ends. A Poll() from inside a callback does nothing.
  void Poll(std::chrono::milliseconds wait = std::chrono::milliseconds(0));
  // Requests sent whose callbacks have not run yet.
  size_t Pending() const;

  // The client the runtime polls every frame.
  static HttpClient& Shared();

 private:
  struct Transfer;
  void Finish(Transfer& t, int curlCode);

  HttpSettings settings_;
  void* multi_ = nullptr;
  RequestId nextId_ = 1;
  std::map<RequestId, std::unique_ptr<Transfer>> active_;
  std::vector<std::unique_ptr<Transfer>> ready_;       // finished, callback not run yet
  std::vector<std::unique_ptr<Transfer>> delivering_;  // callbacks being run by Poll()
  bool polling_ = false;
};

}  // namespace engine
