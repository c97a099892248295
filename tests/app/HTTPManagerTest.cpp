// HTTPManager against the local backend: envelope rule, headers, retries,
// time-outs, pictures, the shared-data store and the endpoint table.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "tests/app/BackendTestFixture.h"

using testsupport::Envelope;
using testsupport::LocalBackend;
using testsupport::ServerReply;
using testsupport::ServerRequest;

namespace {

// Counts callbacks rather than flagging them, so a test can tell one call from two. The two
// strings keep only what the latest call delivered; after five failed attempts, errors is 5 and
// error holds the fifth message.
struct Outcome {
  int completions = 0;
  int errors = 0;
  std::string text;
  std::string error;
};

// The returned callback holds a reference to the Outcome, so the Outcome must stay alive as long
// as the request can still answer. The tests keep it as a local of the test body and step the
// runtime only inside that body.
HTTPManager::TextCallback CompleteInto(Outcome& o) {
  return [&o](const std::string& t) {
    ++o.completions;
    o.text = t;
  };
}
// Pairs with CompleteInto on the same Outcome, so completions + errors > 0 means that the request
// has answered one way or the other. The same lifetime rule holds.
HTTPManager::TextCallback ErrorInto(Outcome& o) {
  return [&o](const std::string& e) {
    ++o.errors;
    o.error = e;
  };
}

// ---------------------------------------------------------------- envelope table

struct EnvelopeCase {
  const char* name;
  // A function rather than a finished reply, so the reply is built while the test runs and not
  // during static initialisation. The test calls it twice, once to script the backend and once for
  // the expected text, so both calls must give the same body.
  std::function<ServerReply()> reply;
  bool success;
  // Must not be null, because the test reads its first character to decide whether to compare the
  // text.
  const char* error;  // what the error callback receives ("" when not checked)
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of a dump of the struct's bytes. It has to stay in the namespace of EnvelopeCase to be
// found.
void PrintTo(const EnvelopeCase& c, std::ostream* os) { *os << c.name; }


class BackendEnvelope : public BackendTest, public ::testing::WithParamInterface<EnvelopeCase> {};

// Sends the same score update for each row and lets only the scripted reply differ, so the outcome
// depends on how HTTPManager judges the reply.
TEST_P(BackendEnvelope, ReplyIsSuccessfulOrFailedByTheEnvelope) {
  backend.ScriptAlways(HTTPManager::kPathLeaderboardUpdate, GetParam().reply());
  Outcome o;
  http->UpdateLeaderboardScore("weekly", 10, CompleteInto(o), ErrorInto(o));
  ASSERT_TRUE(StepUntil([&] { return o.completions + o.errors > 0; }));
  // The first wait ends at the first callback. Settling afterwards gives a second callback or a
  // repeated request the chance to show up before the exact counts are checked.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(o.completions, GetParam().success ? 1 : 0);
  EXPECT_EQ(o.errors, GetParam().success ? 0 : 1);
  if (GetParam().success) {
    EXPECT_EQ(o.text, GetParam().reply().body);  // the whole reply text
  } else if (*GetParam().error) {
    // Reached only for a non-empty expected text; a failing row with "" still has to produce
    // exactly one error callback, whatever its wording.
    EXPECT_EQ(o.error, GetParam().error);
  }
  // A score update is sent once even when it fails, unlike the user info and login requests
  // further down, which are repeated up to five times.
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathLeaderboardUpdate), 1u);
}

// The first three rows show that a single sign of success is enough: code 200, the status or the
// success flag. In the 404 row the body carries the message "no", yet the caller gets "HTTP 404",
// so the HTTP status is judged before the envelope text. The last row has "200" as a string, which
// does not count as the number 200.
const EnvelopeCase kEnvelopeCases[] = {
    {"Code200Alone", [] { return LocalBackend::EnvelopeReply(Envelope::Code200Only); }, true, ""},
    {"StatusAlone", [] { return LocalBackend::EnvelopeReply(Envelope::StatusOnly); }, true, ""},
    {"SuccessAlone", [] { return LocalBackend::EnvelopeReply(Envelope::SuccessOnly); }, true, ""},
    {"NoneGivesTheMessage", [] { return LocalBackend::EnvelopeReply(Envelope::None, std::nullopt, "season closed"); },
     false, "season closed"},
    {"Code400InEnvelope", [] { return LocalBackend::EnvelopeReply(Envelope::CodeOnly400, std::nullopt, "bad"); },
     false, "bad"},
    {"Http404GivesTransportError", [] { return LocalBackend::HttpError(404, R"({"message":"no"})"); }, false,
     "HTTP 404"},
    {"Http500", [] { return LocalBackend::HttpError(500); }, false, "HTTP 500"},
    {"NotJson", [] { return LocalBackend::NotJson(); }, false, "the reply is not valid JSON"},
    {"EmptyBody", [] { return LocalBackend::EmptyBody(); }, false, "the reply is empty"},
    {"JsonButNoObject", [] { return ServerReply::Json("[1,2]"); }, false, "the reply is not a JSON object"},
    {"EnvelopeOfWrongTypes", [] { return ServerReply::Json(R"({"code":"200"})"); }, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Backend, BackendEnvelope, ::testing::ValuesIn(kEnvelopeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- endpoint table

struct EndpointCase {
  const char* name;
  // Starts the request and returns without waiting; the test body does the stepping. Methods that
  // return a routine go through RunHere, the others start themselves.
  std::function<void(HTTPManager&, BackendTest&)> call;
  const char* method;
  const char* path;
  // Tells whether the request must carry an Authorization header at all, not whether a token is
  // held; no row logs in first.
  bool token;
  // Compared as exact text, so the order of the JSON fields and the lack of spaces are part of the
  // expectation. A GET row expects an empty body.
  const char* body;
};
void PrintTo(const EndpointCase& c, std::ostream* os) { *os << c.name; }


class BackendEndpoints : public BackendTest, public ::testing::WithParamInterface<EndpointCase> {};

// Checks what goes over the wire, not what comes back, which is why the rows can pass null
// callbacks. Such a call must therefore get through a complete reply without a callback to invoke.
TEST_P(BackendEndpoints, MethodPathTokenAndBody) {
  const EndpointCase& c = GetParam();
  c.call(*http, *this);
  ASSERT_TRUE(StepUntil([&] { return backend.CountTo(c.path) == 1; }));
  // Lets the reply be handled before the requests are counted. A retrying call whose reply was
  // judged a failure would send again here, and the size check below would then see more than one
  // request.
  ASSERT_TRUE(Settle());
  auto requests = backend.RequestsTo(c.path);
  ASSERT_EQ(requests.size(), 1u);
  const ServerRequest& r = requests[0];
  EXPECT_EQ(r.method, c.method);
  EXPECT_EQ(r.body, c.body);
  EXPECT_EQ(r.Header("Content-Type"), "application/json");
  // The count guards against the header being added twice, which reading its value alone would not
  // show.
  EXPECT_EQ(r.HeaderCount("Content-Type"), 1u);
  if (c.token) {
    // No login yet: "Bearer " is sent; the trailing blank is not part of an HTTP field value.
    EXPECT_EQ(r.Header("Authorization"), "Bearer");
  } else {
    // Counts the header instead of reading it, so a header sent with an empty value would also
    // fail the row.
    EXPECT_EQ(r.HeaderCount("Authorization"), 0u);
  }
}

// Starts the routine on the client's own object and drops the handle. BackendTest::Run would
// instead step the runtime until the routine ends, which the table does not want because the test
// waits for the backend's count.
void RunHere(HTTPManager& h, engine::Routine r) { h.StartRoutine(std::move(r)); }

// Two rows share kPathUserInfo and differ only in the method, GET to read and PUT to write. The
// login row shows the init data going out still percent-encoded, with %7B left as it is. In the
// LeaderboardList row the caller gives only the key, and GetLeaderboard itself adds "paging":1.
const EndpointCase kEndpointCases[] = {
    {"LoginTelegram", [](HTTPManager& h, BackendTest&) { RunHere(h, h.IE_LoginTelegram("user=%7B%22id%22%3A1%7D", "ref", nullptr)); },
     "POST", HTTPManager::kPathLoginTelegram, true, R"({"init_data":"user=%7B%22id%22%3A1%7D","refCode":"ref"})"},
    {"UserInfoTele", [](HTTPManager& h, BackendTest&) { RunHere(h, h.GetUserInfoTele(nullptr, nullptr)); }, "GET",
     HTTPManager::kPathUserInfoTele, true, ""},
    {"UserInfo", [](HTTPManager& h, BackendTest&) { RunHere(h, h.GetUserInfo(nullptr, nullptr)); }, "GET",
     HTTPManager::kPathUserInfo, true, ""},
    {"UpdateUserInfo",
     [](HTTPManager& h, BackendTest&) {
       UpdateInfoRequest r;
       r.avatar = "a2";
       r.displayName = "Bo";
       h.UpdateUserInfo(r, nullptr, nullptr);
     },
     "PUT", HTTPManager::kPathUserInfo, true, R"({"avatar":"a2","displayName":"Bo"})"},
    {"SendInvoice", [](HTTPManager& h, BackendTest&) { RunHere(h, h.SendInvoiceLinks({}, nullptr)); }, "POST",
     HTTPManager::kPathSendInvoice, true, R"({"createInvoiceLinks":[]})"},
    {"CreateInvoiceLinksSendsNoToken",
     [](HTTPManager& h, BackendTest&) { h.IEGenerateInvoiceLinks({}, nullptr, nullptr); }, "POST",
     HTTPManager::kPathCreateInvoiceLinks, false, R"({"createInvoiceLinks":[]})"},
    {"IAPHistory",
     [](HTTPManager& h, BackendTest&) {
       GetIAPHistoryRequest r;
       r.paging = 3;
       h.GetIAPHistory(r, nullptr, nullptr);
     },
     "POST", HTTPManager::kPathIAPHistory, true, R"({"paging":3})"},
    {"LeaderboardHistory", [](HTTPManager& h, BackendTest&) { h.GetLeaderboardHistory("weekly", nullptr, nullptr); },
     "POST", HTTPManager::kPathLeaderboardHistory, true, R"({"key":"weekly"})"},
    {"LeaderboardList", [](HTTPManager& h, BackendTest&) { h.GetLeaderboard("weekly", nullptr, nullptr); }, "POST",
     HTTPManager::kPathLeaderboardList, true, R"({"key":"weekly","paging":1})"},
    {"LeaderboardUpdate",
     [](HTTPManager& h, BackendTest&) { h.UpdateLeaderboardScore("weekly", 77, nullptr, nullptr); }, "POST",
     HTTPManager::kPathLeaderboardUpdate, true, R"({"key":"weekly","score":77})"},
    {"GetCommonData", [](HTTPManager& h, BackendTest&) { h.GetCommonData("leaderboard", nullptr, nullptr); }, "POST",
     HTTPManager::kPathUserData, true, R"({"key":"leaderboard"})"},
    {"SetCommonData", [](HTTPManager& h, BackendTest&) { RunHere(h, h.SetCommonData("leaderboard", "H4sI")); },
     "POST", HTTPManager::kPathUserDataUpdate, true, R"({"key":"leaderboard","data":"H4sI"})"},
    {"ClientConfigsSendNoToken", [](HTTPManager& h, BackendTest&) { h.GetCommonConfig(nullptr, nullptr); }, "GET",
     HTTPManager::kPathClientConfigs, false, ""},
};

INSTANTIATE_TEST_SUITE_P(Backend, BackendEndpoints, ::testing::ValuesIn(kEndpointCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers both sides of the build check: a refused login must leave no request behind, and the same
// call after SetBuild(EBuildType::Dev) must reach the backend.
TEST_F(BackendTest, DemoLoginOnlyInDevelopmentBuilds) {
  std::optional<LoginResponse> got;
  HTTPManager::Callback<LoginResponse> done = [&](const LoginResponse& r) { got = r; };
  {
    engine::LogCapture cap;
    // The refused routine still ends by itself, so Run succeeds. The log line is the only sign of
    // the refusal, as the callback stays silent.
    ASSERT_TRUE(Run(http->LoginDev("42", done)));
    EXPECT_TRUE(cap.Contains("only in Dev and Local builds"));
  }
  EXPECT_FALSE(got);
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathLoginDemo), 0u);

  SetBuild(EBuildType::Dev);
  ASSERT_TRUE(Run(http->LoginDev("42", done)));
  // Both the response and its access_token are optional. Asserting them here keeps the dereference
  // in the last check from touching an empty value.
  ASSERT_TRUE(got && got->access_token);
  auto requests = backend.RequestsTo(HTTPManager::kPathLoginDemo);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].body, R"({"telegramId":"42"})");
  EXPECT_EQ(requests[0].Header("Authorization"), "Bearer");
  EXPECT_EQ(backend.IssuedTokens().back(), *got->access_token);
}

// ---------------------------------------------------------------- token header

TEST_F(BackendTest, BearerHeaderCarriesTheTokenAfterLogin) {
  std::string initData = "query_id=Q&user=%7B%22id%22%3A555%7D&auth_date=1&hash=h";
  // The login hands its reply to this callback, and the callback passes it on to the account.
  // Without that step the later request would have no token to carry.
  HTTPManager::Callback<LoginTelegramResponse> onLogin = [&](const LoginTelegramResponse& r) {
    account->OnLoginTelegram(r);
  };
  ASSERT_TRUE(Run(http->IE_LoginTelegram(initData, "Direct_Login", onLogin)));
  ASSERT_EQ(backend.IssuedTokens().size(), 1u);
  const std::string token = backend.IssuedTokens()[0];
  EXPECT_EQ(account->UserToken(), token);
  EXPECT_EQ(account->UserId(), "555");

  ASSERT_TRUE(Run(http->GetUserInfo(nullptr, nullptr)));
  // This call starts its own request and returns at once, so Settle is needed before the backend's
  // list is read; Run has already waited for the user info request above.
  http->GetCommonConfig(nullptr, nullptr);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(backend.RequestsTo(HTTPManager::kPathUserInfo).at(0).Header("Authorization"), "Bearer " + token);
  // The config request stays without the header even though a token is now held, so the omission
  // belongs to the endpoint and not to the login state.
  EXPECT_EQ(backend.RequestsTo(HTTPManager::kPathClientConfigs).at(0).HeaderCount("Authorization"), 0u);
}

// Calls SendRequest directly with a full URL, since the user info methods always send the prefixed
// form. With these flags the header value is the token alone, and it must still appear only once.
TEST_F(BackendTest, BareTokenWithoutBearerPrefix) {
  HTTPManager::Callback<LoginTelegramResponse> onLogin = [&](const LoginTelegramResponse& r) {
    account->OnLoginTelegram(r);
  };
  ASSERT_TRUE(Run(http->IE_LoginTelegram("user=%7B%22id%22%3A8%7D", "Direct_Login", onLogin)));
  Outcome o;
  ASSERT_TRUE(Run(http->SendRequest(backend.BaseUrl() + HTTPManager::kPathUserInfo, EHTTPRequest::GET, "",
                                    CompleteInto(o), ErrorInto(o), false, true, false)));
  EXPECT_EQ(o.completions, 1);
  auto r = backend.RequestsTo(HTTPManager::kPathUserInfo).at(0);
  EXPECT_EQ(r.Header("Authorization"), account->UserToken());
  EXPECT_EQ(r.HeaderCount("Authorization"), 1u);
}

// ---------------------------------------------------------------- retries

TEST_F(BackendTest, RetryingRequestThatAlwaysFailsMakesFiveAttemptsAndNoCompletion) {
  // A hundred scripted failures are far more than the client will use up, so the count of five
  // comes from the client's own limit and not from the backend recovering.
  backend.FailNext(HTTPManager::kPathUserInfo, 100);
  int completions = 0;
  Outcome o;
  HTTPManager::Callback<UserInfo> done = [&](const UserInfo&) { ++completions; };
  // Unscaled time is read because the pauses between attempts do not follow the game's time scale.
  // Spread over five attempts, the expected 5.0 seconds come to one second each.
  double start = runtime.clock.unscaledTime;
  ASSERT_TRUE(Run(http->GetUserInfo(done, ErrorInto(o))));
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserInfo), 5u);
  EXPECT_EQ(o.errors, 5);  // once per failed attempt
  EXPECT_EQ(o.error, "HTTP 500");
  EXPECT_EQ(completions, 0);
  EXPECT_GE(runtime.clock.unscaledTime - start, 5.0);  // one pause after every attempt, the last included
}

// The two failures are HTTP successes whose envelope says no, so this kind of failure is retried
// too. Attempts one and two each call the error callback with "busy", and attempt three completes.
// An error callback from a retrying request is therefore not final: a completion may still follow.
TEST_F(BackendTest, RetryingRequestSucceedingOnTheThirdAttemptCompletesOnce) {
  backend.FailNext(HTTPManager::kPathUserInfo, 2, LocalBackend::EnvelopeReply(Envelope::None, std::nullopt, "busy"));
  std::vector<UserInfo> got;
  Outcome o;
  HTTPManager::Callback<UserInfo> done = [&](const UserInfo& u) { got.push_back(u); };
  ASSERT_TRUE(Run(http->GetUserInfo(done, ErrorInto(o))));
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserInfo), 3u);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].displayName, "Test Player");
  ASSERT_EQ(got[0].wallet.size(), 1u);
  EXPECT_EQ(got[0].wallet[0].amount, 25);
  EXPECT_EQ(o.errors, 2);
  EXPECT_EQ(o.error, "busy");
}

TEST_F(BackendTest, RetryPausesRunOnRealTimeWhileGameTimeStands) {
  // With the scale at zero, scaled time does not advance. A pause measured in it would not end,
  // and Run would not see the routine finish.
  engine::Time::SetTimeScale(0.0f);
  backend.FailNext(HTTPManager::kPathUserInfoTele, 1);
  std::optional<TelegramUserInfo> got;
  HTTPManager::Callback<TelegramUserInfo> done = [&](const TelegramUserInfo& i) { got = i; };
  ASSERT_TRUE(Run(http->GetUserInfoTele(done, nullptr)));
  ASSERT_TRUE(got);
  EXPECT_EQ(got->ref_code, "REF777");
  EXPECT_EQ(got->ref_count, 3);
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserInfoTele), 2u);
}

// The envelope reports success but holds no data, so there is nothing to give the caller. All five
// attempts are used up and neither callback is called; a caller that waits for one of the two
// would wait without end, while the end of the routine remains observable.
TEST_F(BackendTest, SuccessfulReplyWithoutDataIsAFailedAttemptWithoutErrorCallback) {
  backend.ScriptAlways(HTTPManager::kPathUserInfoTele, LocalBackend::EnvelopeReply(Envelope::Full));
  int completions = 0;
  Outcome o;
  HTTPManager::Callback<TelegramUserInfo> done = [&](const TelegramUserInfo&) { ++completions; };
  ASSERT_TRUE(Run(http->GetUserInfoTele(done, ErrorInto(o))));
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserInfoTele), 5u);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(o.errors, 0);
}

// IE_LoginTelegram takes no error callback, so a caller learns of the final failure only from the
// routine ending without a completion.
TEST_F(BackendTest, LoginThatAlwaysFailsStopsAfterFiveAttempts) {
  backend.ScriptAlways(HTTPManager::kPathLoginTelegram, LocalBackend::NotJson());
  int completions = 0;
  HTTPManager::Callback<LoginTelegramResponse> done = [&](const LoginTelegramResponse&) { ++completions; };
  ASSERT_TRUE(Run(http->IE_LoginTelegram("query_id=1", "Direct_Login", done)));
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathLoginTelegram), 5u);
  EXPECT_EQ(completions, 0);
}

TEST_F(BackendTest, LoginReplyWithoutTokenIsRetried) {
  // Two different ways of lacking a token: no data at all, then a data object without fields. When
  // the two scripted replies are used up the backend answers normally, which makes the third
  // attempt the one that completes.
  backend.Script(HTTPManager::kPathLoginTelegram, {LocalBackend::EnvelopeReply(Envelope::Full),
                                                   LocalBackend::EnvelopeReply(Envelope::Full, engine::Json::object())});
  int completions = 0;
  HTTPManager::Callback<LoginTelegramResponse> done = [&](const LoginTelegramResponse&) { ++completions; };
  ASSERT_TRUE(Run(http->IE_LoginTelegram("user=%7B%22id%22%3A9%7D", "Direct_Login", done)));
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathLoginTelegram), 3u);
  EXPECT_EQ(completions, 1);
}

// ---------------------------------------------------------------- time-outs and transport

TEST_F(BackendTest, SlowReplyTimesOutAsAFailedRequest) {
  // The reply is held back for 3000 ms, ten times the limit, so the outcome does not hang on small
  // timing differences. UseSettings has to run after the change, since SetUp already made the
  // earlier values current.
  settings.totalTimeoutMs = 300;
  UseSettings();
  backend.SetDelay(HTTPManager::kPathLeaderboardUpdate, 3000);
  Outcome o;
  http->UpdateLeaderboardScore("weekly", 1, CompleteInto(o), ErrorInto(o));
  ASSERT_TRUE(StepUntil([&] { return o.errors + o.completions > 0; }));
  EXPECT_EQ(o.completions, 0);
  EXPECT_EQ(o.errors, 1);
  // Looks for a part of the message only, so the rest of the wording may change.
  EXPECT_NE(o.error.find("timed out"), std::string::npos) << o.error;
}

TEST_F(BackendTest, NoServerIsAConnectionError) {
  settings.host = settings.hostLocal;  // nothing listens there
  UseSettings();
  Outcome o;
  http->GetCommonConfig(nullptr, ErrorInto(o));
  ASSERT_TRUE(StepUntil([&] { return o.errors > 0; }));
  EXPECT_FALSE(o.error.empty());
}

// Under the Local build GameHost() gives hostLocal, so the config request reaches the backend. The
// invoice request does not follow it: it fails, and the backend counts none on that path.
TEST_F(BackendTest, LocalBuildSendsGameRequestsToTheDevelopmentServerOnly) {
  // This must come before hostLocal is overwritten. In the other order, host would also point at
  // the backend, and the test could no longer tell which host the build selected.
  settings.host = settings.hostLocal;  // the Publish/Dev host is unreachable here...
  settings.hostLocal = backend.BaseUrl();  // ...and the development server is the backend
  settings.hostTele = "http://127.0.0.1:" + std::to_string(testsupport::UnusedLoopbackPort());
  UseSettings();
  SetBuild(EBuildType::Local);
  EXPECT_EQ(HTTPManager::GameHost(), backend.BaseUrl());
  Outcome config, tele;
  HTTPManager::Callback<std::map<std::string, std::string>> onConfig =
      [&](const std::map<std::string, std::string>& m) {
        ++config.completions;
        // Reading with at() makes a missing key throw instead of passing as an empty text.
        config.text = m.at("inter_capping");
      };
  http->GetCommonConfig(onConfig, ErrorInto(config));
  http->IEGenerateInvoiceLinks({}, nullptr, ErrorInto(tele));
  // Waits for an error of the invoice request only, so an unexpected completion there makes the
  // wait fail instead of ending it.
  ASSERT_TRUE(StepUntil([&] { return config.completions + config.errors > 0 && tele.errors > 0; }));
  EXPECT_EQ(config.completions, 1);
  EXPECT_EQ(config.text, "180");
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathCreateInvoiceLinks), 0u);

  SetBuild(EBuildType::Dev);
  // The settings are untouched since the last check, so the host follows the build type at the
  // time of each call.
  EXPECT_EQ(HTTPManager::GameHost(), settings.host);
}

TEST_F(BackendTest, DestroyingTheClientDropsItsRequestsWithoutCallbacks) {
  backend.SetDelay(HTTPManager::kPathLeaderboardUpdate, 400);
  Outcome o;
  http->UpdateLeaderboardScore("weekly", 1, CompleteInto(o), ErrorInto(o));
  // Two frames get the request under way, while the 400 ms delay keeps its reply outstanding when
  // the object is destroyed.
  runtime.StepFrames(2);
  engine::DestroyImmediate(managers);
  // After the destruction the fixture's managers, http and account pointers must not be used, so
  // the check goes through the static Instance().
  EXPECT_EQ(HTTPManager::Instance(), nullptr);
  // Steps a fixed number of times because Settle and Run both go through the destroyed http
  // pointer.
  for (int i = 0; i < 60; ++i) runtime.Step();
  EXPECT_EQ(o.completions + o.errors, 0);
}

// Here the routine runs on another object than the client. Destroying that object must silence the
// callback and end the retries, although the client lives on and still has the request pending.
TEST_F(BackendTest, StoppedRetryingRequestCallsNoCallbackOfItsCaller) {
  backend.FailNext(HTTPManager::kPathUserInfo, 100, LocalBackend::Slow(LocalBackend::HttpError(500), 200));
  auto* caller = engine::GameObject::Create("Caller");
  // A plain Component is enough; it only supplies an object to start the routine on, whose
  // destruction stops it.
  auto* callerAccount = caller->AddComponent<engine::Component>();
  // The counter is shared with the callback, so it stays valid however long a copy of the callback
  // is kept.
  auto errors = std::make_shared<int>(0);
  HTTPManager::TextCallback onError = [errors](const std::string&) { ++*errors; };
  callerAccount->StartRoutine(http->GetUserInfo(nullptr, onError));
  // Waits until the backend has seen the first attempt. Its reply is still held back for 200 ms,
  // so the caller disappears between request and answer.
  ASSERT_TRUE(StepUntil([&] { return backend.CountTo(HTTPManager::kPathUserInfo) == 1; }));
  engine::DestroyImmediate(caller);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(*errors, 0);
  EXPECT_EQ(backend.CountTo(HTTPManager::kPathUserInfo), 1u);
}

// ---------------------------------------------------------------- records over the wire

TEST_F(BackendTest, LeaderboardHistoryConfigAndPurchasesAreRead) {
  std::optional<LeaderBoardInfo> board;
  std::map<int32_t, int32_t> history;
  std::optional<IAPHistoryResponse> purchases;
  std::optional<InvoiceLinksResponse> links;
  HTTPManager::Callback<LeaderBoardInfo> onBoard = [&](const LeaderBoardInfo& b) { board = b; };
  HTTPManager::Callback<std::map<int32_t, int32_t>> onHistory = [&](const std::map<int32_t, int32_t>& h) {
    history = h;
  };
  HTTPManager::Callback<IAPHistoryResponse> onPurchases = [&](const IAPHistoryResponse& p) { purchases = p; };
  HTTPManager::Callback<InvoiceLinksResponse> onLinks = [&](const InvoiceLinksResponse& l) { links = l; };
  http->GetLeaderboard("weekly", onBoard, nullptr);
  http->GetLeaderboardHistory("weekly", onHistory, nullptr);
  http->GetIAPHistory({}, onPurchases, nullptr);
  CreateInvoiceLinkMessage message;
  message.createInvoiceLinks.push_back(InvoiceLinkMessage::Create("gem_pack_1", "Gems", "A pile of gems", 50));
  http->IEGenerateInvoiceLinks(message, onLinks, nullptr);
  // The history has no optional around it, so a non-empty map stands for its arrival; the other
  // three are tested for holding a value.
  ASSERT_TRUE(StepUntil([&] { return board && !history.empty() && purchases && links; }));

  ASSERT_EQ(board->ranking.size(), 3u);
  // The indexed checks below rely on this sort and not on the order in which the backend lists the
  // entries. The last of the three then has currentRank 3.
  board->SortRanking();
  EXPECT_EQ(board->ranking[0].info->displayName, "Ana");
  EXPECT_EQ(board->ranking[2].currentRank, 3);
  ASSERT_TRUE(board->season && board->currentRanking);
  EXPECT_EQ(board->season->currentSeason, 4);
  EXPECT_EQ(history, (std::map<int32_t, int32_t>{{1, 3}, {2, 1}, {3, 12}}));
  ASSERT_EQ(purchases->data->size(), 1u);
  EXPECT_EQ((*purchases->data)[0].shopId, "gem_pack_1");
  EXPECT_EQ(purchases->page->total, 1);
  EXPECT_EQ(links->data->invoiceLinks.at("gem_pack_1"), "https://t.me/$invoice-gem_pack_1");
  // Reads the body the backend received, because photoUrl and currency are not arguments of
  // Create; they are filled in from the settings and by Create itself.
  auto sent = engine::Json::parse(backend.RequestsTo(HTTPManager::kPathCreateInvoiceLinks).at(0).body);
  EXPECT_EQ(sent["createInvoiceLinks"][0]["photoUrl"], settings.invoicePhotoUrl);
  EXPECT_EQ(sent["createInvoiceLinks"][0]["currency"], "XTR");
}

// Both replies succeed by the envelope, but one has no data and the other has the key "first",
// which cannot be read as an integer. Each must end in the error callback. This differs from the
// retrying user info request, which stays silent on missing data.
TEST_F(BackendTest, ReplyLackingDataIsAFailedReply) {
  backend.ScriptAlways(HTTPManager::kPathLeaderboardList, LocalBackend::EnvelopeReply(Envelope::Full));
  backend.ScriptAlways(HTTPManager::kPathLeaderboardHistory,
                       LocalBackend::EnvelopeReply(Envelope::Full, engine::Json{{"first", 1}}));
  Outcome board, history;
  HTTPManager::Callback<LeaderBoardInfo> onBoard = [&](const LeaderBoardInfo&) { ++board.completions; };
  HTTPManager::Callback<std::map<int32_t, int32_t>> onHistory = [&](const std::map<int32_t, int32_t>&) {
    ++history.completions;
  };
  http->GetLeaderboard("weekly", onBoard, ErrorInto(board));
  http->GetLeaderboardHistory("weekly", onHistory, ErrorInto(history));
  ASSERT_TRUE(StepUntil([&] { return board.errors + board.completions > 0 && history.errors + history.completions > 0; }));
  EXPECT_EQ(board.completions, 0);
  EXPECT_EQ(board.error, "the reply has no data");
  EXPECT_EQ(history.completions, 0);
  EXPECT_EQ(history.errors, 1);
}

// The value is opaque to client and backend alike and must come back character for character. A
// key that was never written completes with an empty text and is not an error, so a caller cannot
// take a completion as proof that a record exists.
TEST_F(BackendTest, SharedDataRoundTripUnderAKey) {
  ASSERT_TRUE(Run(http->SetCommonData("leaderboard_data", "H4sIAAAAAAAAA6tWKkktLlGyUlAqS8wpTVWqBQCkwVQ3EAAAAA==")));
  EXPECT_EQ(backend.Stored("leaderboard_data"), "H4sIAAAAAAAAA6tWKkktLlGyUlAqS8wpTVWqBQCkwVQ3EAAAAA==");
  Outcome got, other;
  http->GetCommonData("leaderboard_data", CompleteInto(got), ErrorInto(got));
  http->GetCommonData("never_written", CompleteInto(other), ErrorInto(other));
  ASSERT_TRUE(StepUntil([&] { return got.completions + got.errors > 0 && other.completions + other.errors > 0; }));
  EXPECT_EQ(got.completions, 1);
  EXPECT_EQ(got.text, "H4sIAAAAAAAAA6tWKkktLlGyUlAqS8wpTVWqBQCkwVQ3EAAAAA==");
  EXPECT_EQ(other.completions, 1);
  EXPECT_EQ(other.text, "");  // no record yet

  ASSERT_TRUE(Run(http->SetCommonData("leaderboard_data", "")));  // clearing writes the empty text
  EXPECT_EQ(backend.Stored("leaderboard_data"), "");
}

// SetCommonData offers no callback, so the log line with key and cause is what tells of a lost
// write. Run still succeeds, because the routine ends after the failure.
TEST_F(BackendTest, FailedSharedDataWriteIsLogged) {
  backend.ScriptAlways(HTTPManager::kPathUserDataUpdate, LocalBackend::HttpError(503));
  engine::LogCapture cap;
  ASSERT_TRUE(Run(http->SetCommonData("k", "v")));
  EXPECT_TRUE(cap.Contains("Saving the user data \"k\" on the backend failed: HTTP 503"));
}

// ---------------------------------------------------------------- pictures

TEST_F(BackendTest, PictureDownloadGivesTheBytes) {
  // An optional tells a download that has not arrived from one that delivered no bytes. The
  // picture travels in a std::string, which keeps the zero bytes a PNG contains.
  std::optional<std::string> bytes;
  HTTPManager::Callback<std::string> done = [&](const std::string& b) { bytes = b; };
  http->LoadImage(backend.BaseUrl() + LocalBackend::kPicturePath, done);
  ASSERT_TRUE(StepUntil([&] { return bytes.has_value(); }));
  EXPECT_EQ(*bytes, LocalBackend::PngBytes());
}

TEST_F(BackendTest, FailedPictureDownloadIsLoggedAndNeverCallsBack) {
  int calls = 0;
  HTTPManager::Callback<std::string> done = [&](const std::string&) { ++calls; };
  engine::LogCapture cap;
  // Uses the routine form, since with no callback on failure its end is what the test can wait
  // for. LoadImage, used in the test above, returns no routine to wait on.
  ASSERT_TRUE(Run(http->IELoadImage(backend.BaseUrl() + LocalBackend::kMissingPicturePath, done)));
  ASSERT_TRUE(Run(http->IELoadImage("http://pictures.example/a.png", done)));  // plain http off loopback
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(cap.Contains("Failed to load image: HTTP 404"));
  EXPECT_TRUE(cap.Contains("Failed to load image: request refused"));
}

// ---------------------------------------------------------------- links and records

struct RefLinkCase {
  const char* name;
  const char* code;
  const char* expected;
};
void PrintTo(const RefLinkCase& c, std::ostream* os) { *os << c.name; }


class BackendRefLink : public BackendTest, public ::testing::WithParamInterface<RefLinkCase> {};

// GetRefLink is static but builds on botUrl from the current settings, so the fixture's SetUp is
// what makes the expected link begin with the test bot. The code appears under startApp and under
// startapp, and an empty code still yields both parameters.
TEST_P(BackendRefLink, CodeGivenTwice) { EXPECT_EQ(HTTPManager::GetRefLink(GetParam().code), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Backend, BackendRefLink,
    ::testing::Values(RefLinkCase{"Code", "abc", "https://t.me/TestKitchenBot/Playgame?startApp=abc&startapp=abc"},
                      RefLinkCase{"Empty", "", "https://t.me/TestKitchenBot/Playgame?startApp=&startapp="}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackendTest, SeasonIsActiveStrictlyBetweenItsBounds) {
  // The test keeps its own pointer to the clock so that it can move the time after handing the
  // clock over.
  auto clock = std::make_shared<engine::ManualWallClock>();
  engine::Clock::Set(clock);
  LeaderboardSeason s;
  s.startTime = 1000;
  s.endTime = 2000;
  struct {
    int64_t now;
    bool active;
  } cases[] = {{999, false}, {1000, false}, {1001, true}, {1999, true}, {2000, false}};
  // With bounds 1000 and 2000, the seconds 1000 and 2000 themselves are outside, while 1001 and
  // 1999 are inside. The streamed time names the row that failed.
  for (auto c : cases) {
    clock->SetUtcSeconds(c.now);
    EXPECT_EQ(s.IsActiveSeason(), c.active) << c.now;
  }
}

TEST_F(BackendTest, InvoiceLineTakesTheLaunchUserAndThePicture) {
  // Create takes no user id and reads it from these shared launch fields, so the id has to be set
  // before the line is created.
  LaunchFields::Current().UserId = "12345";
  InvoiceLinkMessage m = InvoiceLinkMessage::Create("booster_pack", "Boosters", "Three boosters", 25);
  EXPECT_EQ(m.telegramId, "12345");
  EXPECT_EQ(m.photoUrl, settings.invoicePhotoUrl);
  EXPECT_EQ(m.currency, "XTR");
  EXPECT_EQ(m.photoWidth, 512);
  EXPECT_EQ(m.photoHeight, 512);
}

// The record is given no client and no callbacks, so the test watches the backend instead. The
// first wait makes sure that the request has arrived, and Settle that its reply has been handled.
TEST_F(BackendTest, UpdateInfoSendsTheRecordsNameAndAvatar) {
  UserInfo info;
  info.avatar = "a9";
  info.displayName = "Chef";
  info.UpdateInfo();
  ASSERT_TRUE(StepUntil([&] { return backend.CountTo(HTTPManager::kPathUserInfo) == 1; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(backend.RequestsTo(HTTPManager::kPathUserInfo)[0].body, R"({"avatar":"a9","displayName":"Chef"})");
  // Goes beyond the body received: the backend's user record must have taken the new name.
  EXPECT_EQ(backend.Data(HTTPManager::kPathUserInfo)["displayName"], "Chef");
}

}  // namespace
