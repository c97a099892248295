// voice-standin: a local stand-in for the chat-completion and text-to-speech
// services, for trying voice-manager without a key or network. Binds 127.0.0.1
// only and stops by itself after a number of requests or a lifetime.
#include <httplib.h>
#include <netinet/in.h>
#include <netinet/tcp.h>

#include <atomic>
#include <vector>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "engine/Json.h"
#include "tools/voice/VoiceStandIn.h"

namespace {

// Any token of at least one character passes, since "Bearer " alone is 7 long. On failure the 401
// reply is already filled in, so the handler just returns.
bool Authorized(const httplib::Request& req, httplib::Response& res) {
  auto auth = req.get_header_value("Authorization");
  if (auth.rfind("Bearer ", 0) == 0 && auth.size() > 7) return true;
  res.status = 401;
  res.set_content(R"({"error":{"message":"missing bearer token"}})", "application/json");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  voice::StandInOptions options;
  if (std::string error = voice::ParseStandInOptions(std::vector<std::string>(argv + 1, argv + argc), options);
      !error.empty()) {
    std::cerr << "voice-standin: " << error << "\n" << voice::StandInUsage();
    return 2;
  }
  const int port = options.port;
  const long long maxRequests = options.maxRequests;
  const long long lifetime = options.lifetime;

  httplib::Server server;
  // A custom callback replaces the library's own socket setup, so the defaults are applied first.
  // TCP_NODELAY then sends small replies without waiting to merge them.
  server.set_socket_options([](socket_t sock) {
    httplib::default_socket_options(sock);
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  });
  // Atomic because the server runs handlers on several threads and the watchdog reads `served`
  // too.
  std::atomic<long long> served{0};
  std::atomic<unsigned> chats{0};
  // With a limit of 2000, request 2000 is still answered; number 2001 gets a 503 and stops the
  // server. Handlers call this before the token check, so unauthorized requests count as well.
  auto count = [&](httplib::Response& res) {
    if (++served <= maxRequests) return true;
    res.status = 503;
    res.set_content("request limit reached", "text/plain");
    server.stop();
    return false;
  };
  server.Post("/v1/chat/completions", [&](const httplib::Request& req, httplib::Response& res) {
    if (!count(res) || !Authorized(req, res)) return;
    int words = voice::StandInRequestedWords(req.body);
    // A prompt without a usable count gets 3 words. Each reply takes the next seed, starting at 0,
    // so repeated prompts get differing seeds.
    res.set_content(voice::StandInChatReply(words > 0 ? words : 3, chats++), "application/json");
  });
  server.Post("/v1/audio/speech", [&](const httplib::Request& req, httplib::Response& res) {
    if (!count(res) || !Authorized(req, res)) return;
    engine::Json j = engine::Json::parse(req.body, nullptr, false);
    if (!j.is_object() || !j.contains("input") || !j["input"].is_string()) {
      res.status = 400;
      res.set_content(R"({"error":{"message":"input must be a string"}})", "application/json");
      return;
    }
    res.set_content(voice::StandInAudio(j["input"].get<std::string>()), "audio/mpeg");
  });

  // A failed fixed-port bind is turned into -1, so one check below covers both ways of binding.
  int bound = port == 0 ? server.bind_to_any_port("127.0.0.1")
                        : (server.bind_to_port("127.0.0.1", port) ? port : -1);
  if (bound <= 0) {
    std::cerr << "voice-standin: cannot bind 127.0.0.1" << (port ? ":" + std::to_string(port) : "") << "\n";
    return 1;
  }
  std::cout << "voice stand-in listening on http://127.0.0.1:" << bound << " (stops after " << maxRequests
            << " requests or " << lifetime << " s)" << std::endl;
  std::atomic<bool> listenerDone{false};
  // Looks every 100 ms for the end of the lifetime, a passed request limit or a listener that has
  // already finished.
  std::thread watchdog([&] {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(lifetime);
    while (!listenerDone && served <= maxRequests && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    while (!listenerDone) {  // stop() does nothing until the listener runs
      server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  // Blocks until the server is stopped. The flag must be set before the join, because the watchdog
  // loops until it sees it and the join would otherwise never return.
  server.listen_after_bind();
  listenerDone = true;
  watchdog.join();
  // The total includes refused requests, so it can be above the limit.
  std::cout << "voice stand-in stopped after " << served.load() << " requests" << std::endl;
  return 0;
}
