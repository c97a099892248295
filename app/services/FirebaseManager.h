#pragma once
// The link to the analytics and remote-configuration service: initialises it
// at its first frame, turns event parameters into the service's typed ones,
// and reads remote values with a type and a default.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "platform/Analytics.h"

// An event's parameters in insertion order. Text, 32-bit integers and 32-bit
// floats are sent; any other value (bool, enum, 64-bit, double, empty) is left out.
using EventParameters = std::vector<std::pair<std::string, std::any>>;

class FirebaseManager : public Singleton<FirebaseManager> {
 public:
  bool FirebaseReady() const { return firebaseReady_; }
  void SetFirebaseReady(bool v) { firebaseReady_ = v; }

  void LogEventByName(const std::string& eventName);
  void LogEventByParameters(const std::string& eventName, const EventParameters& parameters);
  std::string GetRemoteConfig(const std::string& key, const std::string& defaultValue);
  int64_t GetRemoteConfigInt(const std::string& key, int64_t defaultValue);
  double GetRemoteConfigFloat(const std::string& key, double defaultValue);
  bool GetRemoteConfigBool(const std::string& key, bool defaultValue);

  // The service parameters of the last event (reused for every event).
  const std::vector<platform::AnalyticsParameter>& firebaseParameters() const { return firebaseParameters_; }

  static std::vector<platform::AnalyticsParameter> ConvertParameters(const EventParameters& parameters);

 protected:
  void Awake() override;
  void Start() override;

 private:
  template <typename T, typename Read>
  T ReadRemote(const std::string& key, T defaultValue, Read read);
  bool app_ = false;
  bool firebaseReady_ = false;
  std::vector<platform::AnalyticsParameter> firebaseParameters_;
};
