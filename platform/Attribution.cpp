/*
 * Records attribution events and ad revenue in two separate in-memory lists, then writes each
 * record as one JSON line through Append. Both kinds share the one file, in the order of the
 * calls, and are told apart by their top-level key, "event" or "ad_revenue".
 */
#include "platform/Attribution.h"

#include <fstream>

#include "engine/Json.h"

namespace platform {

const char* MediationNetworkName(MediationNetwork n) {
  switch (n) {
    case MediationNetwork::GoogleAdMob: return "googleadmob";
    case MediationNetwork::IronSource: return "ironsource";
    case MediationNetwork::ApplovinMax: return "applovinmax";
    case MediationNetwork::Custom: return "custom";
  }
  // Reached only by a value outside the enumerators, which is then reported as custom.
  return "custom";
}

void LocalAttribution::SendEvent(const std::string& eventName, const AttributionValues& values) {
  // The record is stored first and the line is built from the stored copy, so memory and file
  // describe the same data, and a failed write still leaves the event in memory.
  events_.push_back({eventName, values});
  Append(ToJsonLine(events_.back()));
}

void LocalAttribution::LogAdRevenue(const AdRevenueRecord& record, const AttributionValues& additionalParameters) {
  revenues_.push_back({record, additionalParameters});
  Append(ToJsonLine(revenues_.back()));
}

std::vector<AttributionEvent> LocalAttribution::EventsNamed(const std::string& name) const {
  std::vector<AttributionEvent> out;
  for (const auto& e : events_)
    if (e.name == name) out.push_back(e);
  return out;
}

std::vector<std::string> LocalAttribution::EventNames() const {
  std::vector<std::string> out;
  for (const auto& e : events_) out.push_back(e.name);
  return out;
}

// The file is opened in append mode and closed again for each line, so earlier runs' lines stay
// and a line is handed over before the call returns. A folder or file that can't be made is passed
// over quietly.
void LocalAttribution::Append(const std::string& line) const {
  if (!options_.eventsFile) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.eventsFile->parent_path(), ec);
  std::ofstream out(*options_.eventsFile, std::ios::app);
  if (out) out << line << '\n';
}

std::string LocalAttribution::ToJsonLine(const AttributionEvent& e) {
  engine::Json j = engine::Json::object();
  j["event"] = e.name;
  engine::Json values = engine::Json::object();
  for (const auto& [k, v] : e.values) values[k] = v;
  j["values"] = values;
  return j.dump();
}

std::string LocalAttribution::ToJsonLine(const AdRevenueReport& r) {
  engine::Json j = engine::Json::object();
  // A braced list of pairs that each start with a text becomes a JSON object. Revenue stays a
  // number, while the additional parameters below are texts.
  j["ad_revenue"] = {{"monetization_network", r.record.monetizationNetwork},
                     {"mediation_network", MediationNetworkName(r.record.mediationNetwork)},
                     {"currency", r.record.currencyIso4217Code},
                     {"revenue", r.record.eventRevenue}};
  engine::Json values = engine::Json::object();
  for (const auto& [k, v] : r.additionalParameters) values[k] = v;
  j["values"] = values;
  return j.dump();
}

}  // namespace platform
