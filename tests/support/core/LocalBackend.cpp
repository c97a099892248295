/*
 * Answers the HTTP requests of a game client in tests, from fixtures and from replies a test has
 * scripted. The constructor fills the fixtures, then routes each listed path to Handle, which
 * picks a scripted reply or falls through to Default. Default checks the bearer token if asked to,
 * parses the body and answers per path, so logins, saved data and scores sent earlier show up in
 * later reads. Request handling and test calls share the maps under one mutex; it is not
 * recursive, so code that holds it must not call IssueToken, Data or another member that locks.
 */
#include "tests/support/core/LocalBackend.h"

#include <chrono>
#include <thread>

#include "core/Base64.h"
#include "engine/Runtime.h"

namespace testsupport {

namespace {

using engine::Json;

// Only paths in these two lists, and the two picture paths, are routed to Handle. A script,
// failure or delay set for another path never takes effect.
const char* const kGamePaths[] = {
    "/v1/user/info",         "/v1/iap/history",  "/v1/leaderboard/history", "/v1/leaderboard/list",
    "/v1/leaderboard/update", "/v1/user/data",   "/v1/user/data/update",    "/v1/client/configs",
};
const char* const kTelePaths[] = {
    "/api/v1/telegram-app/login",
    "/api/v1/telegram-app/login-demo-dev",
    "/api/v1/telegram-app/user/info",
    "/api/v1/telegram-app/purchase/send-invoice",
    "/api/v1/telegram-app/purchase/create-invoice-links",
};

// Token parts use the URL alphabet without padding: "ab" encodes to "YWI=" and comes out as "YWI".
std::string Base64Url(const std::string& bytes) {
  std::string s = base64::Encode(bytes);
  for (char& c : s) {
    if (c == '+') c = '-';
    if (c == '/') c = '_';
  }
  while (!s.empty() && s.back() == '=') s.pop_back();
  return s;
}

// Returns -1 for a character that is not a hex digit; PercentDecode uses that to tell a real
// escape from a plain percent sign.
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string PercentDecode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // Both digits must exist and be hex, otherwise the percent sign is copied as it stands. "%7B"
    // gives 7 * 16 + 11 = 123, which is '{'. A '+' stays a '+' and is not turned into a space.
    if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
      out.push_back(static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2])));
      i += 2;
    } else {
      out.push_back(s[i]);
    }
  }
  return out;
}

// Only a JSON object counts as a body. Empty text, malformed JSON, and valid arrays or scalars all
// give nullopt, so callers have one failure case to handle.
std::optional<Json> ParseBody(const std::string& body) {
  try {
    Json j = Json::parse(body);
    if (j.is_object()) return j;
  } catch (const nlohmann::json::exception&) {
  }
  return std::nullopt;
}

// A missing member and one of another type both read as empty text, so the callers' empty checks
// cover both.
std::string TextMember(const Json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end() || !it->is_string()) return {};
  return it->get<std::string>();
}

Json FullEnvelope(std::optional<Json> data, const std::string& message = "OK") {
  Json j = Json::object();
  j["code"] = 200;
  j["status"] = true;
  j["success"] = true;
  j["message"] = message;
  // With nullopt the envelope has no "data" member at all, which differs from a "data" member
  // holding null.
  if (data) j["data"] = *data;
  return j;
}

ServerReply Reply(const Json& j) { return ServerReply::Json(j.dump()); }

// The refusal code goes into both the HTTP status and the envelope, so a client reading either one
// sees the failure.
ServerReply Refused(int status, const std::string& message) {
  Json j = Json::object();
  j["code"] = status;
  j["status"] = false;
  j["success"] = false;
  j["message"] = message;
  return ServerReply::Json(j.dump(), status);
}

// Wall-clock Unix time, since token claims and season bounds are absolute times; StepUntil uses
// the steady clock instead, as it measures a duration.
int64_t NowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Json DefaultLeaderboard() {
  auto row = [](const char* name, int rank, int score) {
    Json r = Json::object();
    r["info"] = Json{{"displayName", name}, {"avatar", std::string("https://cdn.example/") + name + ".png"}};
    r["currentRank"] = rank;
    r["currentScore"] = score;
    return r;
  };
  Json j = Json::object();
  // The rows are out of rank order (3, 1, 2), so a client that shows them in order has to sort by
  // currentRank.
  j["ranking"] = Json::array({row("Cleo", 3, 700), row("Ana", 1, 1200), row("Bo", 2, 950)});
  int64_t now = NowSeconds();
  // The season began one day ago and ends in six, so it is running whenever the backend is built.
  // The times are fixed at construction and do not move with later reads.
  j["season"] = Json{{"startTime", now - 86400}, {"endTime", now + 6 * 86400}, {"currentSeason", 4}};
  j["currentRanking"] = row("Me", 7, 300);
  return j;
}

}  // namespace

LocalBackend::LocalBackend() : LocalBackend(Options{}) {}

LocalBackend::LocalBackend(Options options) : options_(options), server_(options.limits) {
  // The fixtures are written without the lock because no route leads to Handle until the loops
  // below have run.
  data_["/api/v1/telegram-app/user/info"] =
      Json{{"avatarUrl", "https://cdn.example/me.png"}, {"created_at", 1700000000}, {"first_name", "Test"},
           {"last_name", "Player"}, {"language_code", "en"}, {"points", 12}, {"ref_code", "REF777"},
           {"ref_count", 3}, {"telegram_id", "777"}, {"username", "test_player"}};
  data_["/v1/user/info"] = Json{{"id", "u-777"},       {"displayName", "Test Player"},
                                {"avatar", "a1"},      {"createdAt", 1700000000},
                                {"updatedAt", "2024-01-01T00:00:00Z"},
                                {"wallet", Json::array({Json{{"symbol", "GEM"}, {"amount", 25}}})}};
  data_["/v1/iap/history"] = Json::array({Json{{"id", "p1"},
                                               {"shopId", "gem_pack_1"},
                                               {"price", 50},
                                               {"processAt", 1700000100},
                                               {"telegramChargeId", "tc1"},
                                               {"providerChargeId", "pc1"},
                                               {"status", 1}}});
  data_["/v1/leaderboard/history"] = Json{{"1", 3}, {"2", 1}, {"3", 12}};
  data_["/v1/leaderboard/list"] = DefaultLeaderboard();
  data_["/v1/client/configs"] = Json{{"inter_capping", "180"}, {"rate_promote_level", "5"}};

  // The handler captures this, so the object must stay at one address while the server runs; the
  // header deletes copying for that reason too.
  auto handler = [this](const ServerRequest& r) { return Handle(r); };
  for (const char* p : kGamePaths) {
    server_.On("GET", p, handler);
    server_.On("POST", p, handler);
    server_.On("PUT", p, handler);
  }
  for (const char* p : kTelePaths) {
    server_.On("GET", p, handler);
    server_.On("POST", p, handler);
  }
  server_.On("GET", kPicturePath, handler);
  server_.On("GET", kMissingPicturePath, handler);
}

LocalBackend::~LocalBackend() { server_.Stop(); }

void LocalBackend::Script(const std::string& path, std::vector<ServerReply> replies) {
  std::lock_guard lock(mutex_);
  // Later calls append to the queue, so replies from several Script calls are used in the order
  // they were added.
  auto& q = scripted_[path];
  for (auto& r : replies) q.push_back(std::move(r));
}

void LocalBackend::ScriptAlways(const std::string& path, ServerReply reply) {
  std::lock_guard lock(mutex_);
  // Queued replies and remaining failures still come first; this reply is used once both have run
  // out.
  always_[path] = std::move(reply);
}

void LocalBackend::FailNext(const std::string& path, int n, ServerReply failure) {
  std::lock_guard lock(mutex_);
  // A second call replaces the remaining count and the reply instead of adding to them. The count
  // goes down only for requests that no queued reply has answered.
  failures_[path] = {n, std::move(failure)};
}

void LocalBackend::SetDelay(const std::string& path, int delayMs) {
  std::lock_guard lock(mutex_);
  delays_[path] = delayMs;
}

// Drops everything that steers replies, delays included. Fixtures, stored data, issued tokens and
// recorded requests stay.
void LocalBackend::ClearScripts() {
  std::lock_guard lock(mutex_);
  scripted_.clear();
  always_.clear();
  failures_.clear();
  delays_.clear();
}

std::vector<ServerRequest> LocalBackend::RequestsTo(const std::string& path) const {
  std::vector<ServerRequest> out;
  for (auto& r : server_.Requests())
    if (r.path == path) out.push_back(std::move(r));
  return out;
}

std::string LocalBackend::MakeToken(const Json& claims) {
  Json header = Json{{"alg", "HS256"}, {"typ", "JWT"}};
  // The third part is a fixed text, not computed from the claims. A token made here is also not
  // registered, so with requireToken set it is IssueToken that yields accepted ones.
  return Base64Url(header.dump()) + "." + Base64Url(claims.dump()) + "." + Base64Url("local-backend-signature");
}

std::string LocalBackend::IssueToken(const std::string& telegramId) {
  int64_t now = NowSeconds();
  Json claims = Json{{"exp", now + options_.tokenLifetimeSeconds},
                     {"iat", now},
                     {"telegram_id", telegramId},
                     {"sub", "user-" + telegramId}};
  std::string token = MakeToken(claims);
  // Locks only after the token is built, and takes the mutex itself, so callers must not hold it.
  std::lock_guard lock(mutex_);
  issued_.push_back(token);
  validTokens_.insert(token);
  return token;
}

std::vector<std::string> LocalBackend::IssuedTokens() const {
  std::lock_guard lock(mutex_);
  return issued_;
}

// Splits on '&' before decoding, so an escaped "%26" inside the user JSON does not cut it. For
// "user=%7B%22id%22%3A777%7D" the piece decodes to {"id":777} and the result is "777". The first
// "user=" piece decides: if its JSON or id is unusable, later pieces are not tried.
std::optional<std::string> LocalBackend::InitDataUserId(const std::string& initData) {
  size_t pos = 0;
  while (pos <= initData.size()) {
    size_t end = initData.find('&', pos);
    if (end == std::string::npos) end = initData.size();
    std::string piece = initData.substr(pos, end - pos);
    if (piece.rfind("user=", 0) == 0) {
      auto user = ParseBody(PercentDecode(piece.substr(5)));
      if (!user) return std::nullopt;
      auto it = user->find("id");
      if (it == user->end()) return std::nullopt;
      if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
      if (it->is_string()) return it->get<std::string>();
      return std::nullopt;
    }
    // When the last piece ends at the end of the text, this moves pos one past the size and ends
    // the loop.
    pos = end + 1;
  }
  return std::nullopt;
}

void LocalBackend::SetStored(const std::string& key, const std::string& text) {
  std::lock_guard lock(mutex_);
  store_[key] = text;
}

std::optional<std::string> LocalBackend::Stored(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = store_.find(key);
  if (it == store_.end()) return std::nullopt;
  return it->second;
}

void LocalBackend::SetData(const std::string& path, Json data) {
  std::lock_guard lock(mutex_);
  data_[path] = std::move(data);
}

Json LocalBackend::Data(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto it = data_.find(path);
  // An unknown path gives a null Json. The value is copied out under the lock, so the caller can
  // use it after the lock is released.
  return it == data_.end() ? Json() : it->second;
}

ServerReply LocalBackend::EnvelopeReply(Envelope e, std::optional<Json> data, const std::string& message) {
  Json j = Json::object();
  // Code 400 is written to the envelope only; no HTTP status is passed on, unlike in Refused.
  j["code"] = (e == Envelope::Full || e == Envelope::Code200Only) ? 200 : (e == Envelope::CodeOnly400 ? 400 : 0);
  j["status"] = e == Envelope::Full || e == Envelope::StatusOnly;
  j["success"] = e == Envelope::Full || e == Envelope::SuccessOnly;
  j["message"] = message;
  if (data) j["data"] = *data;
  return ServerReply::Json(j.dump());
}

ServerReply LocalBackend::HttpError(int status, const std::string& body) {
  return ServerReply::Bytes(body, "text/plain", status);
}

// Status 200 with a body that does not parse, so a client that checks only the HTTP status gets
// past that check and must handle the parse failure.
ServerReply LocalBackend::NotJson() { return ServerReply::Bytes("<html>Bad Gateway</html>", "text/html", 200); }

ServerReply LocalBackend::EmptyBody() { return ServerReply::Bytes("", "application/json", 200); }

ServerReply LocalBackend::Slow(ServerReply reply, int delayMs) {
  reply.delayMs = delayMs;
  return reply;
}

// The image is decoded on the first call and kept; the language guarantees a single initialisation
// even when threads arrive together.
std::string LocalBackend::PngBytes() {
  // A 1x1 PNG.
  static const std::string png = *base64::Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==");
  return png;
}

// Lists the exceptions, so a newly added path needs a token unless it is named here too.
bool LocalBackend::IsBearerRoute(const std::string& path) const {
  return path != "/api/v1/telegram-app/login" && path != "/api/v1/telegram-app/login-demo-dev" &&
         path != "/api/v1/telegram-app/purchase/create-invoice-links" && path != "/v1/client/configs" &&
         path != kPicturePath && path != kMissingPicturePath;
}

ServerReply LocalBackend::Handle(const ServerRequest& request) {
  ServerReply reply;
  bool scripted = false;
  int delay = 0;
  {
    std::lock_guard lock(mutex_);
    if (auto d = delays_.find(request.path); d != delays_.end()) delay = d->second;
    // Priority is queued reply, then counted failure, then standing reply, then Default. After
    // Script with one reply and FailNext with n = 2, the first request gets the queued reply and
    // the next two fail.
    if (auto q = scripted_.find(request.path); q != scripted_.end() && !q->second.empty()) {
      reply = std::move(q->second.front());
      q->second.pop_front();
      scripted = true;
    } else if (auto f = failures_.find(request.path); f != failures_.end() && f->second.first > 0) {
      --f->second.first;
      reply = f->second.second;
      scripted = true;
    } else if (auto a = always_.find(request.path); a != always_.end()) {
      reply = a->second;
      scripted = true;
    }
  }
  // Default runs after the lock is released because it locks again itself. A scripted reply skips
  // it entirely, so it also skips the token check and changes no stored state.
  if (!scripted) reply = Default(request);
  // The longer of the path's delay and the reply's own delay wins; they are not added. With 200
  // set for the path and 50 on the reply, the reply waits 200 ms.
  if (delay > reply.delayMs) reply.delayMs = delay;
  return reply;
}

ServerReply LocalBackend::Default(const ServerRequest& request) {
  const std::string& path = request.path;
  if (path == kPicturePath) return ServerReply::Bytes(PngBytes(), "image/png");
  if (path == kMissingPicturePath) return HttpError(404, "no such picture");

  if (options_.requireToken && IsBearerRoute(path)) {
    std::string auth = request.Header("Authorization").value_or("");
    bool ok = false;
    if (auth.rfind("Bearer ", 0) == 0) {
      std::lock_guard lock(mutex_);
      // A token passes by being in the issued set; its claims are not read here.
      ok = validTokens_.count(auth.substr(7)) > 0;
    }
    if (!ok) return Refused(401, "unauthorized");
  }

  std::optional<Json> body = ParseBody(request.body);
  const bool isGet = request.method == "GET";
  // Methods other than GET must carry a JSON object, while a GET may come with no body.
  if (!isGet && !body) return Refused(400, "the body is not a JSON object");

  if (path == "/api/v1/telegram-app/login") {
    auto id = InitDataUserId(TextMember(*body, "init_data"));
    if (!id) return Refused(401, "invalid init data");
    return Reply(FullEnvelope(Json{{"access_token", IssueToken(*id)}}));
  }
  if (path == "/api/v1/telegram-app/login-demo-dev") {
    std::string id = TextMember(*body, "telegramId");
    if (id.empty()) return Refused(400, "telegramId missing");
    return Reply(FullEnvelope(Json{{"access_token", IssueToken(id)}}));
  }
  if (path == "/v1/user/info" && request.method == "PUT") {
    std::lock_guard lock(mutex_);
    Json& info = data_["/v1/user/info"];
    // Indexing a member the body lacks yields null, so leaving out one of the two fields
    // overwrites the stored value with null.
    info["avatar"] = (*body)["avatar"];
    info["displayName"] = (*body)["displayName"];
    return Reply(FullEnvelope(std::nullopt));
  }
  if (path == "/v1/user/data") {
    std::string key = TextMember(*body, "key");
    std::lock_guard lock(mutex_);
    auto it = store_.find(key);
    // A key that was never stored still gets a success envelope, with empty text as its data.
    Json data = Json{{"key", key}, {"data", it == store_.end() ? std::string() : it->second}};
    return Reply(FullEnvelope(data));
  }
  if (path == "/v1/user/data/update") {
    std::string key = TextMember(*body, "key");
    if (key.empty()) return Refused(400, "key missing");
    std::lock_guard lock(mutex_);
    store_[key] = TextMember(*body, "data");
    return Reply(FullEnvelope(std::nullopt));
  }
  if (path == "/v1/leaderboard/update") {
    std::lock_guard lock(mutex_);
    Json& board = data_["/v1/leaderboard/list"];
    // Only currentScore changes, so the next list read shows the new score with the old rank. If a
    // test replaced the board with another shape, the update is accepted and ignored.
    if (board.is_object() && board.contains("currentRanking") && (*body).contains("score"))
      board["currentRanking"]["currentScore"] = (*body)["score"];
    return Reply(FullEnvelope(std::nullopt));
  }
  if (path == "/api/v1/telegram-app/purchase/send-invoice") return Reply(FullEnvelope(std::nullopt));
  if (path == "/api/v1/telegram-app/purchase/create-invoice-links") {
    Json links = Json::object();
    // Lines without a text packageId are skipped, so the answer may hold fewer links than were
    // asked for, or an empty object.
    if (auto it = body->find("createInvoiceLinks"); it != body->end() && it->is_array())
      for (const auto& line : *it)
        if (line.is_object() && line.contains("packageId") && line["packageId"].is_string())
          links[line["packageId"].get<std::string>()] = "https://t.me/$invoice-" + line["packageId"].get<std::string>();
    return Reply(FullEnvelope(Json{{"invoiceLinks", links}}));
  }
  if (path == "/v1/iap/history") {
    Json j = FullEnvelope(Data(path));
    // The page block sits beside "data" and always describes one page, whatever history a test has
    // set.
    j["page"] = Json{{"total", 1}, {"currentPage", 1}, {"pages", 1}};
    return Reply(j);
  }
  // Fixture reads: user info, Telegram profile, leaderboard, history, configuration.
  return Reply(FullEnvelope(Data(path)));
}

bool StepUntil(engine::Runtime& runtime, const std::function<bool()>& done, int maxFrames,
               std::chrono::milliseconds wallLimit) {
  auto end = std::chrono::steady_clock::now() + wallLimit;
  for (int i = 0; i < maxFrames; ++i) {
    // The condition is checked before each step, so one that already holds costs no frame.
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    runtime.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // The last step may have met the condition, so it is checked once more. At the default 2000
  // frames the sleeps alone take at least a second, which gives replies time to arrive.
  return done();
}

}  // namespace testsupport
