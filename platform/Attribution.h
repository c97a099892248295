#pragma once
// The attribution service: named events with text values, and ad-revenue
// records. On a phone this is an outside SDK; `LocalAttribution` keeps what it
// is sent in memory (tests read it) and appends it as JSON lines to a file in
// the data folder.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

using AttributionValues = std::map<std::string, std::string>;

struct AttributionEvent {
  std::string name;
  AttributionValues values;
};

enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax, Custom };

struct AdRevenueRecord {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

struct AdRevenueReport {
  AdRevenueRecord record;
  AttributionValues additionalParameters;
};

class IAttributionService {
 public:
  virtual ~IAttributionService() = default;
  virtual void SendEvent(const std::string& eventName, const AttributionValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record, const AttributionValues& additionalParameters) = 0;
};

class LocalAttribution : public IAttributionService {
 public:
  struct Options {
    std::optional<std::filesystem::path> eventsFile;  // JSON lines; none keeps them in memory only
  };
  LocalAttribution() = default;
  explicit LocalAttribution(Options options) : options_(std::move(options)) {}

  void SendEvent(const std::string& eventName, const AttributionValues& values) override;
  void LogAdRevenue(const AdRevenueRecord& record, const AttributionValues& additionalParameters) override;

  const std::vector<AttributionEvent>& events() const { return events_; }
  std::vector<AttributionEvent> EventsNamed(const std::string& name) const;
  // Event names in the order sent.
  std::vector<std::string> EventNames() const;
  const std::vector<AdRevenueReport>& adRevenues() const { return revenues_; }

  static std::string ToJsonLine(const AttributionEvent& e);
  static std::string ToJsonLine(const AdRevenueReport& r);

 private:
  void Append(const std::string& line) const;
  Options options_;
  std::vector<AttributionEvent> events_;
  std::vector<AdRevenueReport> revenues_;
};

const char* MediationNetworkName(MediationNetwork n);

}  // namespace platform
