/*
 * Brings up analytics once the platform's dependency check succeeds, then logs events and reads
 * remote values through the same service. The callback of that check, started in Start, sets the
 * ready flag. Until the flag is set, events are dropped with a warning and remote reads give the
 * caller's default. Events with parameters go through a conversion to the service's types, and the
 * typed getters share one template that holds the fallback rules.
 */
#include "app/services/FirebaseManager.h"

#include <cstdint>

#include "engine/Enum.h"
#include "engine/Log.h"
#include "platform/Services.h"

namespace {
const char* StatusName(platform::DependencyStatus s) {
  switch (s) {
    case platform::DependencyStatus::Available: return "Available";
    case platform::DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case platform::DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case platform::DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached by a value that has no case above, so the log call still gets a valid string.
  return "Unknown";
}
}  // namespace

void FirebaseManager::Awake() {
  Singleton<FirebaseManager>::Awake();
  // isDestroy is read after the base Awake; an instance that has it set is not passed to
  // KeepAlive.
  if (!isDestroy) engine::KeepAlive(gameObject());
}

void FirebaseManager::Start() {
  // The check may answer after this object is gone, so the callback holds a Ref and gives up when
  // it no longer resolves.
  engine::Ref<FirebaseManager> self(this);
  platform::Services::Analytics().CheckAndFixDependencies([self](platform::DependencyStatus status) {
    FirebaseManager* m = self.Get();
    if (!m) return;
    if (status != platform::DependencyStatus::Available) {
      engine::Log::Error(std::string("Could not resolve all Firebase dependencies: ") + StatusName(status));
      return;
    }
    auto& svc = platform::Services::Analytics();
    m->app_ = true;
    svc.SetCollectionEnabled(true);
    // Sent straight to the service: LogEventByName would drop it, because this callback sets
    // firebaseReady_ only at its end.
    svc.LogEvent({"app_open", {}});
    svc.FetchRemoteConfig([](std::string fault) {
      // An empty fault means success, and only then are the fetched values activated.
      if (fault.empty()) {
        platform::Services::Analytics().ActivateRemoteConfig();
        engine::Log::Info("Firebase Remote Config activated successfully.");
      } else {
        engine::Log::Error("Failed to fetch Firebase Remote Config: " + fault);
      }
    });
    svc.RequestNotificationPermission([](std::string fault) {
      if (fault.empty()) engine::Log::Info("Firebase Messaging permission granted.");
      else engine::Log::Error("Failed to request Firebase Messaging permission: " + fault);
    });
    // Does not depend on how the fetch or the permission request ends, so a ready manager may
    // still have no freshly fetched remote values.
    m->firebaseReady_ = true;
  });
}

std::vector<platform::AnalyticsParameter> FirebaseManager::ConvertParameters(const EventParameters& parameters) {
  std::vector<platform::AnalyticsParameter> out;
  for (const auto& [name, value] : parameters) {
    // The pointer form of any_cast matches the exact stored type and gives null on a mismatch
    // instead of throwing. An int32_t 7 goes out as int64_t 7 and a float 0.5f as double 0.5,
    // while an int64_t 7 matches no branch and its name is missing from the result.
    if (const auto* s = std::any_cast<std::string>(&value)) out.push_back({name, *s});
    else if (const auto* c = std::any_cast<const char*>(&value)) out.push_back({name, std::string(*c)});
    else if (const auto* i = std::any_cast<int32_t>(&value)) out.push_back({name, static_cast<int64_t>(*i)});
    else if (const auto* f = std::any_cast<float>(&value)) out.push_back({name, static_cast<double>(*f)});
  }
  return out;
}

void FirebaseManager::LogEventByName(const std::string& eventName) {
  if (!firebaseReady_) {
    engine::Log::Warning("Firebase is not ready. Cannot log event: " + eventName);
    return;
  }
  platform::Services::Analytics().LogEvent({eventName, {}});
}

void FirebaseManager::LogEventByParameters(const std::string& eventName, const EventParameters& parameters) {
  if (!firebaseReady_) {
    engine::Log::Warning("Firebase is not ready. Cannot log event: " + eventName);
    return;
  }
  // Replaces the parameters of the previous event; an event refused above leaves them as they
  // were.
  firebaseParameters_ = ConvertParameters(parameters);
  platform::Services::Analytics().LogEvent({eventName, firebaseParameters_});
}

// The default comes back when the manager is not ready, the key is absent, or the read throws
// something derived from std::exception. The template can live in this source file because the
// getters that use it are here too.
template <typename T, typename Read>
T FirebaseManager::ReadRemote(const std::string& key, T defaultValue, Read read) {
  if (!firebaseReady_) {
    engine::Log::Warning("Firebase is not ready. Cannot get remote config for key: " + key);
    return defaultValue;
  }
  try {
    platform::RemoteValue v = platform::Services::Analytics().GetRemoteValue(key);
    if (!v.present()) return defaultValue;  // a key the service does not hold
    return read(v);
  } catch (const std::exception& e) {
    engine::Log::Error("Error getting remote config for key: " + key + " Exception: " + e.what());
    return defaultValue;
  }
}

std::string FirebaseManager::GetRemoteConfig(const std::string& key, const std::string& defaultValue) {
  return ReadRemote<std::string>(key, defaultValue, [](const platform::RemoteValue& v) { return v.StringValue(); });
}
// If LongValue throws a std::exception, ReadRemote catches it, so a caller that passed 3 as the
// default gets 3.
int64_t FirebaseManager::GetRemoteConfigInt(const std::string& key, int64_t defaultValue) {
  return ReadRemote<int64_t>(key, defaultValue, [](const platform::RemoteValue& v) { return v.LongValue(); });
}
double FirebaseManager::GetRemoteConfigFloat(const std::string& key, double defaultValue) {
  return ReadRemote<double>(key, defaultValue, [](const platform::RemoteValue& v) { return v.DoubleValue(); });
}
bool FirebaseManager::GetRemoteConfigBool(const std::string& key, bool defaultValue) {
  return ReadRemote<bool>(key, defaultValue, [](const platform::RemoteValue& v) { return v.BooleanValue(); });
}
