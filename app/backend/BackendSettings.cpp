/*
 * Builds the backend settings in three layers: the record's defaults, then the settings asset,
 * then environment variables. Check runs over the combined result, so a bad value is caught
 * whichever layer it came from. Current loads once per runtime and afterwards answers from the
 * services.
 */
#include "app/backend/BackendSettings.h"

#include <charconv>
#include <cstdlib>

#include "engine/Assets.h"
#include "engine/Http.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"

namespace {

struct CachedSettings {
  std::optional<BackendSettings> settings;
};
std::optional<BackendSettings>& Cached() { return engine::Services::Current().Get<CachedSettings>().settings; }

// A variable that is set but empty counts as unset, so it cannot blank out a configured value.
std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  if (!v || !*v) return std::nullopt;
  return std::string(v);
}

void OverrideInt(const char* name, int& field) {
  auto v = Env(name);
  if (!v) return;
  int parsed = 0;
  auto res = std::from_chars(v->data(), v->data() + v->size(), parsed);
  // The whole text must be a number: "5000" is accepted, while "30s" stops at the "s", "0" is not
  // positive, and a value too large for int sets an error. The field then keeps its earlier value.
  if (res.ec != std::errc() || res.ptr != v->data() + v->size() || parsed <= 0) {
    engine::Log::Error(std::string("Backend settings: ") + name + " is not a positive number of milliseconds; ignored");
    return;
  }
  field = parsed;
}

// A rejected address becomes empty instead of returning to the asset's value, so a bad environment
// override also loses the configured address. An empty one passes without a message.
void CheckAddress(const char* name, std::string& value) {
  if (value.empty()) return;
  std::string why;
  if (engine::IsAllowedHttpUrl(value, &why)) return;
  engine::Log::Error(std::string("Backend settings: ") + name + " \"" + value + "\" cannot be used (" + why + ")");
  value.clear();
}

void CheckTimeout(const char* name, int& value, int fallback) {
  if (value > 0) return;
  engine::Log::Error(std::string("Backend settings: ") + name + " must be above 0; using " + std::to_string(fallback));
  value = fallback;
}

}  // namespace

const BackendSettings& BackendSettings::Current() {
  auto& cached = Cached();
  if (!cached) cached = Load();
  return *cached;
}

// The given settings are stored as they are, without the environment or Check. References obtained
// earlier from Current see the new values.
void BackendSettings::SetCurrent(const BackendSettings& settings) { Cached() = settings; }


BackendSettings BackendSettings::Load() {
  BackendSettings settings;
  engine::Runtime* rt = engine::Runtime::CurrentOrNull();
  // Lets the settings load even when no runtime exists yet.
  engine::Assets fallback;
  const engine::Assets& assets = rt ? rt->assets() : fallback;
  auto loaded = assets.LoadAsset<BackendSettings>("BackendSettings");
  if (loaded) {
    settings = loaded.Value();
  } else {
    // A failed load is not fatal: the defaults stay and the steps below still apply.
    engine::Log::Error("Backend settings not loaded: " + loaded.Error());
  }
  // Overrides must come before Check, or their addresses would go unexamined.
  settings.ApplyEnvironment();
  settings.Check();
  return settings;
}

void BackendSettings::ApplyEnvironment() {
  if (auto v = Env("GAME_BACKEND_HOST")) host = *v;
  if (auto v = Env("GAME_BACKEND_HOST_LOCAL")) hostLocal = *v;
  if (auto v = Env("GAME_BACKEND_HOST_TELE")) hostTele = *v;
  if (auto v = Env("GAME_BACKEND_BOT_URL")) botUrl = *v;
  if (auto v = Env("GAME_BACKEND_INVOICE_PHOTO_URL")) invoicePhotoUrl = *v;
  OverrideInt("GAME_BACKEND_CONNECT_TIMEOUT_MS", connectTimeoutMs);
  OverrideInt("GAME_BACKEND_TOTAL_TIMEOUT_MS", totalTimeoutMs);
  OverrideInt("GAME_BACKEND_MAX_REPLY_BYTES", maxReplyBytes);
}

void BackendSettings::Check() {
  // A fresh record supplies the fallbacks, so the default numbers are written in one place only.
  const BackendSettings defaults;
  CheckAddress("host", host);
  CheckAddress("hostLocal", hostLocal);
  CheckAddress("hostTele", hostTele);
  CheckAddress("botUrl", botUrl);
  CheckAddress("invoicePhotoUrl", invoicePhotoUrl);
  CheckTimeout("connectTimeoutMs", connectTimeoutMs, defaults.connectTimeoutMs);
  CheckTimeout("totalTimeoutMs", totalTimeoutMs, defaults.totalTimeoutMs);
  CheckTimeout("maxReplyBytes", maxReplyBytes, defaults.maxReplyBytes);
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(BackendSettings, host, hostLocal, hostTele, botUrl, invoicePhotoUrl, connectTimeoutMs,
                   totalTimeoutMs, maxReplyBytes)
