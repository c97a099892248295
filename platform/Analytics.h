#pragma once
// The analytics, remote-configuration and notification-permission service.
// On a phone this is an outside SDK; here `LocalAnalytics` stands in for it:
// events are kept in memory (tests read them) and appended as JSON lines to a
// file in the data folder; remote values come from a JSON file of the assets,
// overridable by one in the data folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/JsonFwd.h"

namespace platform {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdating, UnavailableOther };

// What a remote value answers; reads of the wrong type fail with a message.
class RemoteValue {
 public:
  RemoteValue() = default;
  explicit RemoteValue(engine::Json v);
  std::string StringValue() const;
  int64_t LongValue() const;   // throws std::runtime_error when not an integer
  double DoubleValue() const;  // throws std::runtime_error when not a number
  bool BooleanValue() const;   // throws std::runtime_error when not a boolean
  bool present() const { return value_ != nullptr; }

 private:
  std::shared_ptr<const engine::Json> value_;  // none: no such key
};

class IAnalyticsService {
 public:
  virtual ~IAnalyticsService() = default;
  // Answers the dependency status later, through the frame (never inside the call).
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(const AnalyticsEvent& e) = 0;
  // Fetch then activate; `done` gets an empty text on success, else the fault.
  virtual void FetchRemoteConfig(std::function<void(std::string fault)> done) = 0;
  virtual void ActivateRemoteConfig() = 0;
  virtual RemoteValue GetRemoteValue(const std::string& key) const = 0;
  virtual void RequestNotificationPermission(std::function<void(std::string fault)> done) = 0;
};

class LocalAnalytics : public IAnalyticsService {
 public:
  struct Options {
    std::optional<std::filesystem::path> eventsFile;       // JSON lines; none keeps events in memory only
    std::optional<std::filesystem::path> remoteDefaults;   // assets/data/remote_config.json
    std::optional<std::filesystem::path> remoteOverride;   // <data dir>/remote_config.json
    DependencyStatus status = DependencyStatus::Available;
    std::string fetchFault;       // non-empty: the fetch fails with this text
    std::string permissionFault;  // non-empty: the permission request fails
  };
  explicit LocalAnalytics(Options options);

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
  void LogEvent(const AnalyticsEvent& e) override;
  void FetchRemoteConfig(std::function<void(std::string fault)> done) override;
  void ActivateRemoteConfig() override;
  RemoteValue GetRemoteValue(const std::string& key) const override;
  void RequestNotificationPermission(std::function<void(std::string fault)> done) override;

  const std::vector<AnalyticsEvent>& events() const { return events_; }
  std::vector<AnalyticsEvent> EventsNamed(const std::string& name) const;
  bool collectionEnabled() const { return enabled_; }
  // Sets a remote value directly (tests).
  void SetRemoteValue(const std::string& key, engine::Json value);

  static std::string ToJsonLine(const AnalyticsEvent& e);

 private:
  void Defer(std::function<void()> fn);
  Options options_;
  bool enabled_ = false;
  std::vector<AnalyticsEvent> events_;
  std::map<std::string, RemoteValue> fetched_;
  std::map<std::string, RemoteValue> active_;
};

// A text value of the parameter, for logs and tests.
std::string AnalyticsValueText(const AnalyticsValue& v);

}  // namespace platform
