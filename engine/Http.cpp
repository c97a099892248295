/*
 * Turns requests into libcurl transfers and hands the results to callbacks. Send checks a request
 * and puts its Transfer into active_, or straight into ready_ when it is refused; Poll moves
 * finished ones from active_ to ready_, then takes that list as delivering_ and runs the callbacks
 * from there. A Transfer stays at one heap address all the way, because curl holds raw pointers
 * into it. The lists have no lock, so a client must not be used from two threads at once.
 */
#include "engine/Http.h"
#include "engine/Services.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>

namespace engine {

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

bool IsTokenChar(char c) {
  if (std::isalnum(static_cast<unsigned char>(c))) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// Method and header names must be tokens: a space, colon or line break in one would change how the
// request's lines are read. An empty name fails too.
bool IsToken(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), IsTokenChar);
}

bool IsSafeHeaderValue(std::string_view v) {
  // The explicit length 3 makes the NUL part of the set; without it the set would end before the
  // NUL.
  return v.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The back also loses CR and LF, because curl passes header lines with their line ending.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
    s.remove_suffix(1);
  return s;
}

void GlobalInit() {
  // curl's global setup has to come before its other calls, and call_once keeps it to one run
  // however many clients or URL checks start.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Parses `url` with curl's own parser (the same one that will fetch it) and
// checks scheme and host. Returns the parsed handle, or null with `why` set.
CURLU* ParseAllowedUrl(std::string_view url, std::string& why) {
  // curl_url_set reads a C string and would stop at a NUL, so it would check a shorter URL than
  // the one given.
  if (url.find('\0') != std::string_view::npos) {
    why = "malformed URL";
    return nullptr;
  }
  CURLU* u = curl_url();
  if (!u) {
    why = "out of memory";
    return nullptr;
  }
  std::string text(url);
  if (curl_url_set(u, CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
    curl_url_cleanup(u);
    why = "malformed URL";
    return nullptr;
  }
  char* scheme = nullptr;
  char* host = nullptr;
  // curl allocates both strings. A part that can't be read leaves its pointer null, which becomes
  // an empty string below and is fine for curl_free.
  curl_url_get(u, CURLUPART_SCHEME, &scheme, 0);
  curl_url_get(u, CURLUPART_HOST, &host, 0);
  std::string s = scheme ? scheme : "";
  std::string h = host ? host : "";
  curl_free(scheme);
  curl_free(host);
  bool ok = false;
  if (EqualsNoCase(s, "https")) {
    ok = !h.empty();
    if (!ok) why = "URL has no host";
  } else if (EqualsNoCase(s, "http")) {
    ok = IsLoopbackHost(h);
    if (!ok) why = "plain http:// is allowed only for loopback hosts; use https://";
  } else {
    why = "unsupported URL scheme '" + s + "' (only https://, or http:// on loopback)";
  }
  if (!ok) {
    curl_url_cleanup(u);
    return nullptr;
  }
  // The caller owns the handle and must release it with curl_url_cleanup.
  return u;
}

// The body so far and the size it may reach.
struct BodySink {
  std::string* body = nullptr;
  size_t limit = 0;
  // Tells Finish that a write error came from the limit and not from some other cause.
  bool overflowed = false;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  const size_t n = size * count;
  // A body of exactly `limit` bytes still passes: with limit 10 and 8 bytes held, a chunk of 2 is
  // kept and a chunk of 3 stops the transfer.
  if (sink->body->size() + n > sink->limit) {
    sink->overflowed = true;
    return 0;  // curl stops the transfer with a write error
  }
  sink->body->append(data, n);
  return n;
}

// curl calls this once per header line. Returning the full size, also for skipped lines, tells
// curl to go on; a smaller count would fail the transfer.
size_t WriteHeader(char* data, size_t size, size_t count, void* user) {
  auto& headers = *static_cast<std::vector<HttpHeader>*>(user);
  std::string_view line(data, size * count);
  if (line.substr(0, 5) == "HTTP/") {
    headers.clear();  // a new reply (after 100 Continue or the like)
    return size * count;
  }
  auto colon = line.find(':');
  // The blank line that ends the headers has no colon and lands here.
  if (colon == std::string_view::npos) return size * count;
  headers.push_back({std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
  return size * count;
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) {
  HttpRequest r;
  r.url = std::move(url);
  return r;
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  HttpRequest r;
  r.method = "POST";
  r.url = std::move(url);
  r.body = std::move(body);
  r.SetHeader("Content-Type", std::move(contentType));
  return r;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string jsonText) {
  return Post(std::move(url), std::move(jsonText), "application/json");
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
  // A replaced header keeps its place in the sending order; a new one goes last.
  for (auto& h : headers) {
    if (EqualsNoCase(h.name, name)) {
      h.value = std::move(value);
      return *this;
    }
  }
  headers.push_back({std::move(name), std::move(value)});
  return *this;
}

HttpRequest& HttpRequest::SetBearerToken(std::string_view token) {
  return SetHeader("Authorization", "Bearer " + std::string(token));
}

HttpRequest& HttpRequest::SetJsonBody(std::string jsonText) {
  body = std::move(jsonText);
  return SetHeader("Content-Type", "application/json");
}

std::string HttpResponse::ErrorText() const {
  // A transport error wins over the status, since a transfer can break after its status line
  // arrived, for example with 200 and half a body.
  if (!error.empty()) return error;
  if (status >= 200 && status < 300) return {};
  return "HTTP " + std::to_string(status);
}

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
  for (const auto& h : headers)
    if (EqualsNoCase(h.name, name)) return h.value;
  return std::nullopt;
}

bool IsLoopbackHost(std::string_view host) {
  if (EqualsNoCase(host, "localhost")) return true;
  if (host == "::1" || host == "[::1]") return true;
  // Dotted quad, four decimal parts of at most three digits, each 0..255, first 127.
  int parts = 0;
  int first = -1;
  size_t i = 0;
  while (i <= host.size()) {
    size_t end = host.find('.', i);
    if (end == std::string_view::npos) end = host.size();
    std::string_view part = host.substr(i, end - i);
    // At most three digits also keeps `value` at 999 or less, so it can't overflow.
    if (part.empty() || part.size() > 3) return false;
    int value = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    if (parts == 0) first = value;
    ++parts;
    if (end == host.size()) break;
    i = end + 1;
  }
  return parts == 4 && first == 127;
}

bool IsAllowedHttpUrl(std::string_view url, std::string* why) {
  // This may run before a client exists, so it can't rely on the constructor's setup.
  GlobalInit();
  std::string reason;
  CURLU* u = ParseAllowedUrl(url, reason);
  if (!u) {
    if (why) *why = reason;
    return false;
  }
  curl_url_cleanup(u);
  return true;
}

// Owns what curl points to during a transfer: the URL handle, header list, request body, reply and
// error buffer. It must outlive the transfer.
struct HttpClient::Transfer {
  RequestId id = 0;
  CURL* easy = nullptr;
  CURLU* url = nullptr;
  curl_slist* headerList = nullptr;
  std::string requestBody;
  HttpResponse response;
  Callback done;
  // Set by Cancel during delivery, and by Poll just before the callback runs; either way the
  // callback must not be started again.
  bool cancelled = false;
  int totalTimeoutMs = 0;
  BodySink sink;
  char errbuf[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    // The easy handle goes first because it still refers to the URL and the header list.
    if (easy) curl_easy_cleanup(easy);
    if (url) curl_url_cleanup(url);
    if (headerList) curl_slist_free_all(headerList);
  }
};

HttpClient::HttpClient(HttpSettings settings) : settings_(settings) {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  // Easy handles must leave the multi handle before they are cleaned up, and the multi handle goes
  // last.
  for (auto& [id, t] : active_)
    if (t->easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  active_.clear();
  ready_.clear();
  if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

HttpClient& HttpClient::Shared() { return Services::Current().Get<HttpClient>(); }

HttpClient::RequestId HttpClient::Send(HttpRequest request, Callback done) {
  auto t = std::make_unique<Transfer>();
  t->id = nextId_++;
  t->done = std::move(done);
  RequestId id = t->id;

  // Moves `t` into ready_, so callers must return at once and not touch `t` again. The callback
  // then runs from Poll, never inside Send, and the caller has the id first.
  auto refuse = [&](std::string why) {
    t->response.error = "request refused: " + why;
    ready_.push_back(std::move(t));
    return id;
  };

  if (!multi_) return refuse("HTTP client could not start");
  std::string why;
  t->url = ParseAllowedUrl(request.url, why);
  if (!t->url) return refuse(why);
  if (!IsToken(request.method)) return refuse("invalid method");
  for (const auto& h : request.headers) {
    if (!IsToken(h.name)) return refuse("invalid header name");
    if (!IsSafeHeaderValue(h.value)) return refuse("header '" + h.name + "' holds a line break or NUL");
  }

  t->easy = curl_easy_init();
  if (!t->easy) return refuse("out of memory");
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_VERBOSE, 0L);
  // Keeps curl from using signals for timeouts, which would affect the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  // Passes the handle that was checked, so the URL is not parsed a second time with a possibly
  // different result.
  curl_easy_setopt(e, CURLOPT_CURLU, t->url);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect's target would not have gone through ParseAllowedUrl. The caller gets the 3xx reply
  // itself, which doesn't count as success.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // Loopback requests go direct even when the environment sets a proxy.
  curl_easy_setopt(e, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
  t->sink.body = &t->response.body;
  t->sink.limit = request.maxReplyBytes > 0 ? request.maxReplyBytes : settings_.maxReplyBytes;
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t->sink);
  // A reply that announces its size fails before its body is read.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->sink.limit));
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, WriteHeader);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, &t->response.headers);

  // Zero or a negative value falls back to the client's setting: a request with 0 under a setting
  // of 10000 waits up to 10 seconds to connect.
  long connectMs = request.connectTimeoutMs > 0 ? request.connectTimeoutMs : settings_.connectTimeoutMs;
  long totalMs = request.totalTimeoutMs > 0 ? request.totalTimeoutMs : settings_.totalTimeoutMs;
  t->totalTimeoutMs = static_cast<int>(totalMs);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, totalMs);

  // The body must be in its final place before CURLOPT_POSTFIELDS below, since curl keeps the
  // pointer and doesn't copy the bytes.
  t->requestBody = std::move(request.body);
  if (request.method == "GET" && t->requestBody.empty()) {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD" && t->requestBody.empty()) {
    curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
  } else {
    // Other methods, and a GET or HEAD with a body, use curl's POST path with the method name
    // replaced.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->requestBody.data());
    // With an explicit size the body may hold NUL bytes; otherwise curl would measure it as a C
    // string.
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->requestBody.size()));
    if (request.method != "POST") curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  bool hasContentType = false;
  for (const auto& h : request.headers) {
    if (EqualsNoCase(h.name, "Content-Type")) hasContentType = true;
    // curl takes "Name:" with nothing after it as an order to leave that header out; "Name;" sends
    // it with an empty value.
    std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
    t->headerList = curl_slist_append(t->headerList, line.c_str());
  }
  // No "Expect: 100-continue" round trip, and no form content type of curl's own.
  t->headerList = curl_slist_append(t->headerList, "Expect:");
  if (!hasContentType) t->headerList = curl_slist_append(t->headerList, "Content-Type:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headerList);

  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) return refuse("could not start the transfer");
  // From here active_ owns the transfer, until Poll finishes it or Cancel drops it.
  active_.emplace(id, std::move(t));
  return id;
}

HttpClient::RequestId HttpClient::DownloadBytes(std::string url, Callback done) {
  return Send(HttpRequest::Get(std::move(url)), std::move(done));
}

bool HttpClient::Cancel(RequestId id) {
  if (auto it = active_.find(id); it != active_.end()) {
    // Must come before the erase, which destroys the Transfer and its easy handle.
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
    active_.erase(it);
    return true;
  }
  for (auto it = ready_.begin(); it != ready_.end(); ++it) {
    if ((*it)->id == id) {
      ready_.erase(it);
      return true;
    }
  }
  // Reached when a callback cancels another request of the same batch. The entry is only marked,
  // because Poll is walking this list. The request whose callback is running is marked already, so
  // cancelling it returns false.
  for (auto& t : delivering_) {
    if (t && t->id == id && !t->cancelled) {
      t->cancelled = true;
      return true;
    }
  }
  return false;
}

void HttpClient::Finish(Transfer& t, int curlCode) {
  auto code = static_cast<CURLcode>(curlCode);
  long status = 0;
  // Read on failure as well: a transfer that broke off midway still reports the status it
  // received, and 0 means no reply came.
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  t.response.status = status;
  if (code == CURLE_OK) return;
  // The error buffer usually says more than the general text for the code, but curl may leave it
  // empty.
  std::string detail = t.errbuf[0] ? std::string(t.errbuf) : std::string(curl_easy_strerror(code));
  // The limit shows up in two ways: WriteBody stopped the transfer, or curl refused a size
  // announced in the headers. The partial body is dropped in both cases.
  if (t.sink.overflowed || code == CURLE_FILESIZE_EXCEEDED) {
    t.response.tooLarge = true;
    t.response.body.clear();
    t.response.error = "reply too large (more than " + std::to_string(t.sink.limit) + " bytes)";
  } else if (code == CURLE_OPERATION_TIMEDOUT) {
    t.response.timedOut = true;
    t.response.error = "request timed out (" + detail + ")";
  } else {
    t.response.error = detail;
  }
}

void HttpClient::Poll(std::chrono::milliseconds wait) {
  // A nested call would replace delivering_ while the outer one is still walking it.
  if (polling_) return;
  polling_ = true;
  struct Reset {
    HttpClient& c;
    ~Reset() {
      // Left over only when a callback threw: the rest are delivered next time.
      for (auto& t : c.delivering_)
        if (t && !t->cancelled && t->done) c.ready_.push_back(std::move(t));
      c.delivering_.clear();
      c.polling_ = false;
    }
  } reset{*this};
  auto* multi = static_cast<CURLM*>(multi_);
  if (multi && !active_.empty()) {
    // Doesn't sleep while callbacks are waiting, such as those of refused requests. With no active
    // transfers the whole block is skipped, so Poll returns without waiting.
    if (wait.count() > 0 && ready_.empty())
      curl_multi_poll(multi, nullptr, 0, static_cast<int>(wait.count()), nullptr);
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      Transfer* raw = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
      // Copied now because curl's message is no longer valid once the handle is removed.
      CURLcode result = msg->data.result;
      curl_multi_remove_handle(multi, msg->easy_handle);
      auto it = raw ? active_.find(raw->id) : active_.end();
      if (it == active_.end()) continue;
      Finish(*it->second, result);
      ready_.push_back(std::move(it->second));
      active_.erase(it);
    }
  }
  // Requests refused or finished from now on collect in ready_ for the next Poll, so a callback
  // that calls Send can't resize the list being walked.
  delivering_ = std::move(ready_);
  ready_.clear();
  for (size_t i = 0; i < delivering_.size(); ++i) {
    Transfer& t = *delivering_[i];
    // A request sent with an empty callback ends here without notice.
    if (t.cancelled || !t.done) continue;
    Callback cb = std::move(t.done);
    // Marked before the call, so that during it Pending no longer counts this request, and a
    // callback that throws isn't run again.
    t.cancelled = true;
    cb(t.response);
  }
}

size_t HttpClient::Pending() const {
  size_t n = active_.size() + ready_.size();
  // Has entries only while Poll delivers; those already run or cancelled are left out.
  for (const auto& t : delivering_)
    if (t && !t->cancelled) ++n;
  return n;
}

}  // namespace engine
