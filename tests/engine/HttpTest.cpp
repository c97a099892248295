/*
 * Runs the HTTP client against a small local server and checks what arrives on both sides. A test
 * gives the server a handler for a method and path, sends a request with a callback that fills a
 * Result, and polls the client until that callback has run. Callbacks run inside Poll and nowhere
 * else, so a wait has to keep polling instead of just sleeping. Further tests cover the URL rules,
 * requests refused before any network use, and the server's own stops by request count and by
 * lifetime.
 */
#include "engine/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/Log.h"
#include "tests/support/engine/LocalHttpServer.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::LocalHttpServer;
using testsupport::ServerReply;
using testsupport::ServerRequest;

// Polls until `done` holds or a few seconds pass.
template <typename Pred>
bool PollUntil(HttpClient& client, Pred done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto end = std::chrono::steady_clock::now() + limit;
  // The condition is asked again after every poll, so a reply delivered by the last poll still
  // counts even if the limit has passed by then.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    client.Poll(std::chrono::milliseconds(20));
  }
  return true;
}

struct Result {
  bool done = false;
  HttpResponse response;
  std::thread::id thread;
};

// The callback keeps a reference to r, so r must outlive the request or its client.
HttpClient::Callback Into(Result& r) {
  return [&r](const HttpResponse& resp) {
    r.done = true;
    r.response = resp;
    r.thread = std::this_thread::get_id();
  };
}

// Members are destroyed in reverse order, so the client goes away before the server it talks to.
class HttpClientTest : public ::testing::Test {
 protected:
  LocalHttpServer server;
  HttpClient client;
};

TEST_F(HttpClientTest, GetReturnsStatusHeadersAndBinaryBody) {
  // The literal is split because \xfe followed by abc would be read as one long hex escape. The
  // explicit length of 8 keeps both zero bytes, where a plain C string would end at the first.
  const std::string bytes("\x00\x01\xff\xfe" "abc\x00", 8);
  server.On("GET", "/blob", [&](const ServerRequest&) {
    auto r = ServerReply::Bytes(bytes, "application/octet-stream", 203);
    r.headers.push_back({"X-Thing", "forty two"});
    return r;
  });
  Result r;
  client.Send(HttpRequest::Get(server.BaseUrl() + "/blob"), Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_EQ(r.response.status, 203);
  EXPECT_TRUE(r.response.Succeeded());
  EXPECT_EQ(r.response.error, "");
  EXPECT_EQ(r.response.body, bytes);
  // Header lookup ignores case: the server sent X-Thing.
  EXPECT_EQ(r.response.Header("x-thing").value_or(""), "forty two");
  EXPECT_EQ(r.response.Header("Content-Type").value_or(""), "application/octet-stream");
}

TEST_F(HttpClientTest, PostSendsMethodPathHeadersAndBodyExactly) {
  server.On("POST", "/v1/things", [](const ServerRequest&) { return ServerReply::Json("{}"); });
  HttpRequest req = HttpRequest::PostJson(server.BaseUrl() + "/v1/things", R"({"a":"b\"c"})");
  req.SetBearerToken("tok-123");
  req.SetHeader("X-Custom", "v");
  Result r;
  client.Send(req, Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  ASSERT_EQ(server.RequestCount(), 1u);
  ServerRequest got = server.Requests()[0];
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.path, "/v1/things");
  EXPECT_EQ(got.body, R"({"a":"b\"c"})");
  EXPECT_EQ(got.Header("Content-Type").value_or(""), "application/json");
  EXPECT_EQ(got.Header("Authorization").value_or(""), "Bearer tok-123");
  EXPECT_EQ(got.HeaderCount("Authorization"), 1u);
  EXPECT_EQ(got.Header("X-Custom").value_or(""), "v");
  // An Expect header would ask the server for a go-ahead before the body is sent; none may appear.
  EXPECT_FALSE(got.Header("Expect").has_value());
  // The JSON text is 12 bytes long, with the backslash counted as one of them.
  EXPECT_EQ(got.Header("Content-Length").value_or(""), "12");
}

TEST_F(HttpClientTest, PostWithoutContentTypeSendsNoFormType) {
  server.On("PUT", "/x", [](const ServerRequest&) { return ServerReply{}; });
  HttpRequest req;
  req.method = "PUT";
  req.url = server.BaseUrl() + "/x";
  req.body = "raw";
  Result r;
  client.Send(req, Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  ASSERT_EQ(server.RequestCount(), 1u);
  EXPECT_EQ(server.Requests()[0].method, "PUT");
  EXPECT_EQ(server.Requests()[0].body, "raw");
  // The request set no content type, and the client must not make one up for the body.
  EXPECT_FALSE(server.Requests()[0].Header("Content-Type").has_value());
}

TEST_F(HttpClientTest, SetHeaderReplacesSameNameIgnoringCase) {
  HttpRequest req;
  // Four calls leave two headers: each second call overwrites the value where the first one put
  // it, so Content-Type stays at index 0 and the bearer token at index 1.
  req.SetHeader("Content-Type", "a").SetHeader("content-type", "b").SetBearerToken("x").SetBearerToken("y");
  ASSERT_EQ(req.headers.size(), 2u);
  EXPECT_EQ(req.headers[0].value, "b");
  EXPECT_EQ(req.headers[1].value, "Bearer y");
}

TEST_F(HttpClientTest, CallbacksRunOnlyInsidePollOnTheCallingThread) {
  server.On("GET", "/", [](const ServerRequest&) { return ServerReply{}; });
  Result r;
  client.Send(HttpRequest::Get(server.BaseUrl() + "/"), Into(r));
  // Leaves time in which a callback on another thread could have run; none may before Poll.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(r.done);
  EXPECT_EQ(client.Pending(), 1u);
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_EQ(r.thread, std::this_thread::get_id());
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, ErrorStatusIsAFailedRequestWithItsBody) {
  server.On("GET", "/bad", [](const ServerRequest&) { return ServerReply::Json(R"({"error":"nope"})", 500); });
  Result r;
  client.Send(HttpRequest::Get(server.BaseUrl() + "/bad"), Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_FALSE(r.response.Succeeded());
  EXPECT_EQ(r.response.status, 500);
  // For a status that counts as failed, the text is made from the number, while the server's own
  // explanation stays in the body.
  EXPECT_EQ(r.response.ErrorText(), "HTTP 500");
  EXPECT_EQ(r.response.body, R"({"error":"nope"})");
}

TEST_F(HttpClientTest, UnknownRouteIs404) {
  Result r;
  client.DownloadBytes(server.BaseUrl() + "/missing", Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_EQ(r.response.status, 404);
  EXPECT_EQ(r.response.ErrorText(), "HTTP 404");
}

TEST_F(HttpClientTest, DownloadBytesFetchesTheBody) {
  server.On("GET", "/pic.png", [](const ServerRequest&) { return ServerReply::Bytes("\x89PNG....", "image/png"); });
  Result r;
  client.DownloadBytes(server.BaseUrl() + "/pic.png", Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_TRUE(r.response.Succeeded());
  EXPECT_EQ(r.response.body, "\x89PNG....");
  EXPECT_EQ(server.Requests()[0].method, "GET");
}

TEST_F(HttpClientTest, TotalTimeoutFailsTheRequestWithAClearError) {
  server.On("GET", "/slow", [](const ServerRequest&) {
    ServerReply r;
    r.delayMs = 3000;
    return r;
  });
  HttpRequest req = HttpRequest::Get(server.BaseUrl() + "/slow");
  req.totalTimeoutMs = 200;
  Result r;
  auto start = std::chrono::steady_clock::now();
  client.Send(req, Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  // The server holds its reply for 3000 ms, so a timeout reported before 2500 ms comes from the
  // 200 ms limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
  EXPECT_TRUE(r.response.timedOut);
  EXPECT_FALSE(r.response.Succeeded());
  EXPECT_NE(r.response.error.find("timed out"), std::string::npos) << r.response.error;
}

TEST_F(HttpClientTest, SettingsTimeoutAppliesWhenTheRequestHasNone) {
  server.On("GET", "/slow", [](const ServerRequest&) {
    ServerReply r;
    r.delayMs = 3000;
    return r;
  });
  // Limits for requests that leave their own unset; 150 ms is far below the server's delay of 3000
  // ms.
  client.SetSettings({.connectTimeoutMs = 1000, .totalTimeoutMs = 150});
  Result r;
  client.Send(HttpRequest::Get(server.BaseUrl() + "/slow"), Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_TRUE(r.response.timedOut);
}

TEST_F(HttpClientTest, ReplyLargerThanTheLimitIsAFailedRequest) {
  server.On("GET", "/big", [](const ServerRequest&) { return ServerReply::Bytes(std::string(5000, 'x'), "text/plain"); });
  client.SetSettings({.connectTimeoutMs = 5000, .totalTimeoutMs = 5000, .maxReplyBytes = 4096});
  Result r;
  client.Send(HttpRequest::Get(server.BaseUrl() + "/big"), Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_FALSE(r.response.Succeeded());
  EXPECT_TRUE(r.response.tooLarge);
  EXPECT_NE(r.response.error.find("reply too large"), std::string::npos) << r.response.error;
  EXPECT_TRUE(r.response.body.empty());
  // A request may set its own limit; one at the size passes.
  Result exact;
  HttpRequest request = HttpRequest::Get(server.BaseUrl() + "/big");
  request.maxReplyBytes = 5000;
  client.Send(request, Into(exact));
  ASSERT_TRUE(PollUntil(client, [&] { return exact.done; }));
  EXPECT_TRUE(exact.response.Succeeded()) << exact.response.ErrorText();
  EXPECT_EQ(exact.response.body.size(), 5000u);
}

TEST_F(HttpClientTest, ConnectionRefusedIsAFailedRequest) {
  Result r;
  // The port is one that nothing listens on, so no HTTP reply exists: status stays 0 and the
  // reason is in error.
  client.Send(HttpRequest::Get("http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort()) + "/"),
              Into(r));
  ASSERT_TRUE(PollUntil(client, [&] { return r.done; }));
  EXPECT_FALSE(r.response.Succeeded());
  EXPECT_EQ(r.response.status, 0);
  EXPECT_FALSE(r.response.error.empty());
  EXPECT_FALSE(r.response.timedOut);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  server.On("GET", "/slow", [](const ServerRequest&) {
    ServerReply r;
    r.delayMs = 300;
    return r;
  });
  Result cancelled, other;
  auto id = client.Send(HttpRequest::Get(server.BaseUrl() + "/slow"), Into(cancelled));
  client.Send(HttpRequest::Get(server.BaseUrl() + "/slow"), Into(other));
  client.Poll();
  EXPECT_TRUE(client.Cancel(id));
  // The id is spent after the first Cancel, so a second one reports false.
  EXPECT_FALSE(client.Cancel(id));
  // The other request has the same delay and was sent later, so once it is done the cancelled one
  // has had its time to answer as well.
  ASSERT_TRUE(PollUntil(client, [&] { return other.done; }));
  client.Poll();
  EXPECT_FALSE(cancelled.done);
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingRequestsSilently) {
  server.On("GET", "/slow", [](const ServerRequest&) {
    ServerReply r;
    r.delayMs = 300;
    return r;
  });
  // Declared outside the inner block, because both callbacks refer to them and they are read after
  // the client is gone.
  Result started, refused;
  {
    HttpClient shortLived;
    shortLived.Send(HttpRequest::Get(server.BaseUrl() + "/slow"), Into(started));
    shortLived.Poll();
    // Sent after the last poll, so its refusal is still undelivered when the client goes; together
    // with the slow one that makes two pending.
    shortLived.Send(HttpRequest::Get("http://example.invalid/"), Into(refused));
    EXPECT_EQ(shortLived.Pending(), 2u);
  }
  EXPECT_FALSE(started.done);
  EXPECT_FALSE(refused.done);
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
  int hits = 0;
  server.On("GET", "/n", [&](const ServerRequest&) {
    ++hits;
    return ServerReply{};
  });
  int completed = 0;
  // The function names itself in its own body, so it needs a declared type and a capture by
  // reference. The first two replies each send another request and the third sends none, which
  // makes 3 hits.
  std::function<void(const HttpResponse&)> next = [&](const HttpResponse&) {
    if (++completed < 3) client.Send(HttpRequest::Get(server.BaseUrl() + "/n"), next);
  };
  client.Send(HttpRequest::Get(server.BaseUrl() + "/n"), next);
  ASSERT_TRUE(PollUntil(client, [&] { return completed == 3; }));
  EXPECT_EQ(hits, 3);
}

TEST_F(HttpClientTest, ManyRequestsInFlightAllComplete) {
  server.On("GET", "/i", [](const ServerRequest&) { return ServerReply{}; });
  int done = 0;
  // Each success adds 1 to done; a failed request adds 0, so the wait below would run out instead
  // of reaching 8.
  for (int i = 0; i < 8; ++i)
    client.Send(HttpRequest::Get(server.BaseUrl() + "/i"), [&](const HttpResponse& r) { done += r.Succeeded(); });
  ASSERT_TRUE(PollUntil(client, [&] { return done == 8; }));
  EXPECT_EQ(server.RequestCount(), 8u);
}

TEST_F(HttpClientTest, NothingIsLogged) {
  server.On("POST", "/p", [](const ServerRequest&) { return ServerReply::Json("{\"secret\":1}", 401); });
  // Catches log lines while it lives, so it must exist before the requests are sent.
  engine::LogCapture log;
  Result a, b;
  client.Send(HttpRequest::PostJson(server.BaseUrl() + "/p", "{}").SetBearerToken("sk-very-secret"), Into(a));
  client.Send(HttpRequest::Get("http://example.invalid/").SetBearerToken("sk-very-secret"), Into(b));
  ASSERT_TRUE(PollUntil(client, [&] { return a.done && b.done; }));
  EXPECT_TRUE(log.Lines().empty()) << log.All();
  EXPECT_EQ(a.response.ErrorText().find("sk-very-secret"), std::string::npos);
  EXPECT_EQ(b.response.ErrorText().find("sk-very-secret"), std::string::npos);
}

TEST(HttpUrlPolicy, PlainHttpOnlyOnLoopback) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/v1/x", true},
      {"http://127.255.3.4/", true},
      {"http://localhost:1/", true},
      {"http://LOCALHOST/", true},
      {"http://[::1]:9000/", true},
      {"https://example.com/v1/chat", true},
      {"https://10.1.2.3/", true},
      {"http://example.com/", false},
      {"http://10.0.0.1/", false},
      {"http://192.168.1.1/", false},
      {"http://128.0.0.1/", false},
      {"http://126.0.0.1/", false},
      {"http://127.0.0.1.example.com/", false},
      {"http://127.0.0.1@example.com/", false},
      {"http://localhost.example.com/", false},
      {"http://[::2]/", false},
      {"http://[::ffff:127.0.0.1]/", false},
      {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false},
      {"127.0.0.1/x", false},
      {"", false},
      {"https://", false},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(engine::IsAllowedHttpUrl(c.url, &why), c.allowed) << c.url << " " << why;
    if (!c.allowed) {
      EXPECT_FALSE(why.empty()) << c.url;
    }
  }
}

TEST(HttpUrlPolicy, LoopbackHosts) {
  EXPECT_TRUE(engine::IsLoopbackHost("127.0.0.1"));
  EXPECT_TRUE(engine::IsLoopbackHost("127.1.2.254"));
  EXPECT_TRUE(engine::IsLoopbackHost("::1"));
  EXPECT_FALSE(engine::IsLoopbackHost("127.0.0"));
  EXPECT_FALSE(engine::IsLoopbackHost("127.0.0.256"));
  EXPECT_FALSE(engine::IsLoopbackHost("127.0.0.1."));
  EXPECT_FALSE(engine::IsLoopbackHost("127.0.0.01234"));
  EXPECT_FALSE(engine::IsLoopbackHost(""));
}

TEST(HttpRefusal, RefusedRequestsFailAtTheNextPollWithoutNetwork) {
  HttpClient client;
  struct Case {
    HttpRequest request;
    const char* expect;
  };
  std::vector<Case> cases;
  cases.push_back({HttpRequest::Get("http://example.invalid/x"), "https://"});
  cases.push_back({HttpRequest::Get("gopher://127.0.0.1/"), "scheme"});
  cases.push_back({HttpRequest::Get("not a url"), "malformed"});
  HttpRequest injected = HttpRequest::Get("http://127.0.0.1:1/");
  // The line break in the value would start a second header line on the wire.
  injected.SetHeader("X-A", "v\r\nX-Evil: 1");
  cases.push_back({injected, "line break"});
  HttpRequest badMethod = HttpRequest::Get("http://127.0.0.1:1/");
  // A space would end the method early in the request line, so it is refused.
  badMethod.method = "GET /x";
  cases.push_back({badMethod, "method"});

  // Sized once up front, because the callbacks hold references to the elements and growth would
  // move them.
  std::vector<Result> results(cases.size());
  for (size_t i = 0; i < cases.size(); ++i) client.Send(cases[i].request, Into(results[i]));
  for (const auto& r : results) EXPECT_FALSE(r.done);
  // A single poll must deliver all the refusals, since none of them waits for a reply.
  client.Poll();
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& r = results[i];
    ASSERT_TRUE(r.done) << i;
    EXPECT_EQ(r.response.status, 0);
    EXPECT_NE(r.response.error.find("request refused"), std::string::npos) << r.response.error;
    EXPECT_NE(r.response.error.find(cases[i].expect), std::string::npos) << r.response.error;
  }
}

TEST(HttpServerFixture, StopsItselfAfterItsRequestLimit) {
  LocalHttpServer server({.maxRequests = 2, .lifetime = std::chrono::seconds(30)});
  server.On("GET", "/", [](const ServerRequest&) { return ServerReply{}; });
  HttpClient client;
  std::vector<long> statuses;
  std::function<void(const HttpResponse&)> next = [&](const HttpResponse& r) {
    statuses.push_back(r.status);
    // The server's limit is 2, so the first two replies are 200 and the third request finds the
    // server stopped.
    if (statuses.size() < 3) client.Send(HttpRequest::Get(server.BaseUrl() + "/"), next);
  };
  client.Send(HttpRequest::Get(server.BaseUrl() + "/"), next);
  ASSERT_TRUE(PollUntil(client, [&] { return statuses.size() == 3; }));
  EXPECT_EQ(statuses[0], 200);
  EXPECT_EQ(statuses[1], 200);
  EXPECT_NE(statuses[2], 200);
  EXPECT_FALSE(server.Running());
}

TEST(HttpServerFixture, StopsItselfAfterItsLifetime) {
  LocalHttpServer server({.maxRequests = 100, .lifetime = std::chrono::milliseconds(100)});
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // No request is sent: the server must end by its 100 ms lifetime, and the 5 s bound keeps a
  // failure from hanging the test.
  while (server.Running() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_FALSE(server.Running());
}

}  // namespace
