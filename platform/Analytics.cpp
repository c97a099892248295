/*
 * Serves analytics events, remote values and permission answers from memory and local files.
 * FetchRemoteConfig fills fetched_, ActivateRemoteConfig copies it into active_, and
 * GetRemoteValue reads active_ alone, so fetched values stay invisible until activated. Answers to
 * callers go through Defer, whose closures hold copies of the result and not the service itself.
 */
#include "platform/Analytics.h"

#include <fstream>
#include <stdexcept>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Timers.h"
#include "engine/Runtime.h"

namespace platform {

RemoteValue::RemoteValue(engine::Json v) : value_(std::make_shared<const engine::Json>(std::move(v))) {}

// Text comes back without JSON quotes, while other kinds come back as JSON, so true reads as
// "true". An absent value reads as empty text.
std::string RemoteValue::StringValue() const {
  if (!value_) return "";
  if (value_->is_string()) return value_->get<std::string>();
  return value_->dump();
}

// Accepts a JSON integer or a text that is an integer to its last character. "42" gives 42;
// "42abc" stops after 2 of 5 characters and throws, as does a fractional JSON number such as 42.5.
int64_t RemoteValue::LongValue() const {
  if (!value_) return 0;
  if (value_->is_number_integer()) return value_->get<int64_t>();
  if (value_->is_string()) {
    const std::string s = value_->get<std::string>();
    size_t used = 0;
    int64_t v = 0;
    try {
      v = std::stoll(s, &used);
    } catch (...) {
      used = 0;
    }
    // An empty text makes stoll throw, leaving used at 0, which equals its size, so emptiness
    // needs its own test.
    if (used == s.size() && !s.empty()) return v;
  }
  throw std::runtime_error("value is not an integer: " + value_->dump());
}

// Same whole-text rule as LongValue, but integers and fractions are both accepted.
double RemoteValue::DoubleValue() const {
  if (!value_) return 0;
  if (value_->is_number()) return value_->get<double>();
  if (value_->is_string()) {
    const std::string s = value_->get<std::string>();
    size_t used = 0;
    double v = 0;
    try {
      v = std::stod(s, &used);
    } catch (...) {
      used = 0;
    }
    if (used == s.size() && !s.empty()) return v;
  }
  throw std::runtime_error("value is not a number: " + value_->dump());
}

bool RemoteValue::BooleanValue() const {
  if (!value_) return false;
  if (value_->is_boolean()) return value_->get<bool>();
  if (value_->is_string()) {
    const std::string s = value_->get<std::string>();
    if (s == "true" || s == "1") return true;
    // Unlike the number reads, an empty text is accepted here and means false.
    if (s == "false" || s == "0" || s.empty()) return false;
  }
  throw std::runtime_error("value is not a boolean: " + value_->dump());
}

namespace {
// A file that can't be opened gives an empty map without a log line. Parsing finishes before the
// map is filled, so broken JSON also gives an empty map, not a partial one.
std::map<std::string, RemoteValue> ReadRemoteFile(const std::filesystem::path& file) {
  std::map<std::string, RemoteValue> out;
  std::ifstream in(file);
  if (!in) return out;
  try {
    engine::Json j = engine::Json::parse(in);
    if (!j.is_object()) {
      engine::Log::Error("Remote config " + file.string() + ": expected an object");
      return out;
    }
    for (auto it = j.begin(); it != j.end(); ++it) out[it.key()] = RemoteValue(it.value());
  } catch (const std::exception& e) {
    engine::Log::Error("Remote config " + file.string() + ": " + e.what());
  }
  return out;
}
}  // namespace

LocalAnalytics::LocalAnalytics(Options options) : options_(std::move(options)) {}

// Without a current runtime there are no frames to wait for, so fn runs before Defer returns;
// callers must be ready for both.
void LocalAnalytics::Defer(std::function<void()> fn) {
  // Answers arrive on the main thread at a later frame, as the real service's do.
  if (engine::Runtime::CurrentOrNull()) engine::Timers::After(0.0f, std::move(fn), engine::TimeKind::Real);
  else fn();
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  DependencyStatus s = options_.status;
  Defer([done = std::move(done), s] { done(s); });
}

void LocalAnalytics::LogEvent(const AnalyticsEvent& e) {
  // Collection starts disabled, and events logged meanwhile are dropped, not queued.
  if (!enabled_) return;
  events_.push_back(e);
  if (options_.eventsFile) {
    std::error_code ec;
    std::filesystem::create_directories(options_.eventsFile->parent_path(), ec);
    std::ofstream out(*options_.eventsFile, std::ios::app);
    if (out) out << ToJsonLine(e) << '\n';
  }
}

void LocalAnalytics::FetchRemoteConfig(std::function<void(std::string)> done) {
  std::string fault = options_.fetchFault;
  // A configured fault leaves the previous fetched_ untouched. Otherwise it is rebuilt key by key:
  // defaults {a:1, b:2} with override {b:3} give a=1, b=3.
  if (fault.empty()) {
    fetched_.clear();
    if (options_.remoteDefaults) fetched_ = ReadRemoteFile(*options_.remoteDefaults);
    if (options_.remoteOverride)
      for (auto& [k, v] : ReadRemoteFile(*options_.remoteOverride)) fetched_[k] = v;
  }
  Defer([done = std::move(done), fault] { done(fault); });
}

void LocalAnalytics::ActivateRemoteConfig() {
  // Merges into active_, so a key missing from the latest fetch keeps its earlier value, and one
  // set through SetRemoteValue is replaced only if it was fetched too.
  for (auto& [k, v] : fetched_) active_[k] = v;
}

RemoteValue LocalAnalytics::GetRemoteValue(const std::string& key) const {
  auto it = active_.find(key);
  if (it == active_.end()) return RemoteValue();
  return it->second;
}

void LocalAnalytics::SetRemoteValue(const std::string& key, engine::Json value) {
  active_[key] = RemoteValue(std::move(value));
}

void LocalAnalytics::RequestNotificationPermission(std::function<void(std::string)> done) {
  std::string fault = options_.permissionFault;
  Defer([done = std::move(done), fault] { done(fault); });
}

std::vector<AnalyticsEvent> LocalAnalytics::EventsNamed(const std::string& name) const {
  std::vector<AnalyticsEvent> out;
  for (const auto& e : events_)
    if (e.name == name) out.push_back(e);
  return out;
}

std::string LocalAnalytics::ToJsonLine(const AnalyticsEvent& e) {
  engine::Json j = engine::Json::object();
  j["event"] = e.name;
  engine::Json params = engine::Json::object();
  for (const auto& p : e.parameters) {
    // Visiting keeps each value's own JSON type, so numbers stay unquoted. If a name repeats, the
    // last parameter wins.
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  j["parameters"] = params;
  return j.dump();
}

std::string AnalyticsValueText(const AnalyticsValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  // JSON formatting keeps doubles short: 0.5 gives "0.5", where std::to_string would give
  // "0.500000".
  return engine::Json(std::get<double>(v)).dump();
}

}  // namespace platform
