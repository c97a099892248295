/*
 * Runs an httplib server on its own listener thread and answers through one function,
 * Impl::Handle, which looks routes up in a table that tests may change while it runs. A second
 * thread, the watchdog, sleeps until the lifetime passes or a stop is requested, then stops
 * httplib until the listener has ended. The stopRequested flag links these parts: the request
 * limit, the lifetime and Stop() each set it, and the wake condition tells whoever is waiting.
 * Routes, requests and flags are shared with httplib's workers under one mutex.
 */
#include "tests/support/engine/LocalHttpServer.h"

#include <httplib.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

namespace {
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The equal sizes checked above keep b[i] in range, and the casts matter because std::tolower is
  // undefined for negative char values.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// httplib adds the peer's address to the headers; those were never sent.
bool IsPseudoHeader(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}
}  // namespace

std::optional<std::string> ServerRequest::Header(std::string_view name) const {
  for (const auto& [n, v] : headers)
    if (EqualsNoCase(n, name)) return v;
  return std::nullopt;
}

size_t ServerRequest::HeaderCount(std::string_view name) const {
  size_t count = 0;
  for (const auto& h : headers)
    if (EqualsNoCase(h.first, name)) ++count;
  return count;
}

ServerReply ServerReply::Json(std::string text, int status) {
  ServerReply r;
  r.status = status;
  r.body = std::move(text);
  r.contentType = "application/json";
  return r;
}

ServerReply ServerReply::Bytes(std::string bytes, std::string contentType, int status) {
  ServerReply r;
  r.status = status;
  r.body = std::move(bytes);
  r.contentType = std::move(contentType);
  return r;
}

// Both threads and the httplib callbacks hold a reference to this object, so it may be destroyed
// only after StopNow has joined the threads.
struct LocalHttpServer::Impl {
  Limits limits;
  httplib::Server server;
  int port = -1;
  std::thread listener;
  std::thread watchdog;

  mutable std::mutex mutex;  // routes, requests, flags
  std::condition_variable wake;
  std::map<std::pair<std::string, std::string>, Handler> routes;
  std::vector<ServerRequest> requests;
  int served = 0;
  bool stopRequested = false;
  std::mutex handlerMutex;  // handlers run one at a time
  std::atomic<bool> stopped{false};
  std::atomic<bool> listenerDone{false};

  void Handle(const httplib::Request& req, httplib::Response& res) {
    ServerRequest r;
    r.method = req.method;
    r.path = req.path;
    r.body = req.body;
    for (const auto& [n, v] : req.headers)
      if (!IsPseudoHeader(n)) r.headers.emplace_back(n, v);

    // The handler is copied out under the lock and called after it is released, so a handler may
    // itself call On() or Requests(), and a route may be replaced while its old handler runs.
    Handler handler;
    {
      std::lock_guard lock(mutex);
      // With maxRequests = 2 the first two requests are answered; the third gets 503, is neither
      // counted nor recorded, and wakes the watchdog to stop the server.
      if (stopRequested || served >= limits.maxRequests) {
        stopRequested = true;
        wake.notify_all();
        res.status = 503;
        res.set_content("request limit reached", "text/plain");
        return;
      }
      ++served;
      // Recorded before the route is looked up, so requests that end in 404 also appear in
      // Requests() and count towards the limit.
      requests.push_back(r);
      auto it = routes.find({r.method, r.path});
      if (it != routes.end()) handler = it->second;
    }
    if (!handler) {
      res.status = 404;
      res.set_content("no route", "text/plain");
      return;
    }
    ServerReply reply;
    {
      std::lock_guard lock(handlerMutex);
      reply = handler(r);
    }
    // The delay runs outside handlerMutex, and wait_for releases the mutex while it sleeps, so a
    // slow reply does not hold up other requests. A stop only shortens the wait: the reply is
    // still filled in.
    if (reply.delayMs > 0) {
      std::unique_lock lock(mutex);
      wake.wait_for(lock, std::chrono::milliseconds(reply.delayMs), [this] { return stopRequested; });
    }
    res.status = reply.status;
    for (const auto& [n, v] : reply.headers) res.set_header(n, v);
    res.set_content(reply.body, reply.contentType);
  }

  void StopNow() {
    {
      // Setting the flag under the mutex keeps a waiter from testing it, missing the notification
      // and then sleeping on.
      std::lock_guard lock(mutex);
      stopRequested = true;
    }
    wake.notify_all();
    // The watchdog returns only once listenerDone is set, so joining the listener afterwards is
    // brief.
    if (watchdog.joinable()) watchdog.join();
    if (listener.joinable()) listener.join();
    stopped = true;
  }
};

LocalHttpServer::LocalHttpServer() : LocalHttpServer(Limits{}) {}

LocalHttpServer::LocalHttpServer(Limits limits) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.limits = limits;
  m.server.new_task_queue = [] { return new httplib::ThreadPool(8); };
  m.server.set_keep_alive_timeout(1);
  // No Nagle delay between a reply's header and body writes (accepted sockets inherit it).
  m.server.set_socket_options([](socket_t sock) {
    // A custom callback replaces httplib's default one, so the defaults have to be applied here by
    // hand.
    httplib::default_socket_options(sock);
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  });
  m.server.set_read_timeout(5, 0);
  m.server.set_write_timeout(5, 0);
  auto handler = [&m](const httplib::Request& req, httplib::Response& res) { m.Handle(req, res); };
  m.server.Get(".*", handler);
  m.server.Post(".*", handler);
  m.server.Put(".*", handler);
  m.server.Patch(".*", handler);
  m.server.Delete(".*", handler);
  // Binding before the threads start means Port() and BaseUrl() are valid when the constructor
  // returns, and the port never changes afterwards, so they read it without the lock.
  m.port = m.server.bind_to_any_port("127.0.0.1");
  if (m.port <= 0) throw std::runtime_error("LocalHttpServer: cannot bind 127.0.0.1");
  m.listener = std::thread([&m] {
    m.server.listen_after_bind();
    m.listenerDone = true;
  });
  m.watchdog = std::thread([&m] {
    std::unique_lock lock(m.mutex);
    m.wake.wait_for(lock, m.limits.lifetime, [&m] { return m.stopRequested; });
    m.stopRequested = true;
    // The mutex must be free during the loop below, since workers need it to finish their requests
    // and the listener waits for its workers.
    lock.unlock();
    m.wake.notify_all();
    // stop() does nothing until the listener runs, so repeat it until the listener ends.
    while (!m.listenerDone) {
      m.server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
}

LocalHttpServer::~LocalHttpServer() { Stop(); }

void LocalHttpServer::Stop() {
  if (!impl_->stopped) impl_->StopNow();
}

void LocalHttpServer::On(std::string method, std::string path, Handler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->routes[{std::move(method), std::move(path)}] = std::move(handler);
}

int LocalHttpServer::Port() const { return impl_->port; }

std::string LocalHttpServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(impl_->port); }

bool LocalHttpServer::Running() const {
  std::lock_guard lock(impl_->mutex);
  return !impl_->stopRequested;
}

std::vector<ServerRequest> LocalHttpServer::Requests() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests;
}

size_t LocalHttpServer::RequestCount() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->requests.size();
}

// Leaves the served count alone, so clearing the record does not extend the request limit.
void LocalHttpServer::ClearRequests() {
  std::lock_guard lock(impl_->mutex);
  impl_->requests.clear();
}

int UnusedLoopbackPort() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("UnusedLoopbackPort: no socket");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free port, which getsockname then reads back into addr.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
  ::close(fd);
  if (!ok) throw std::runtime_error("UnusedLoopbackPort: cannot bind 127.0.0.1");
  return ntohs(addr.sin_port);
}

}  // namespace testsupport
