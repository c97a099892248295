/*
 * Forwards shared-data reads and writes to the HTTPManager found at call time, so the object keeps
 * no state, and reports a missing manager as a failure.
 */
#include "app/backend/HTTPCommonDataBackend.h"

#include "app/backend/HTTPManager.h"
#include "engine/Log.h"

void HTTPCommonDataBackend::GetCommonData(const std::string& key, std::function<void(const std::string&)> onSuccess,
                                          std::function<void()> onFailure) {
  HTTPManager* http = HTTPManager::Instance();
  if (!http) {
    if (onFailure) onFailure();
    return;
  }
  // The manager's error callback carries a text that this interface has no place for, so it is
  // dropped.
  HTTPManager::TextCallback onError = [onFailure = std::move(onFailure)](const std::string&) {
    if (onFailure) onFailure();
  };
  http->GetCommonData(key, std::move(onSuccess), std::move(onError));
}

engine::Routine HTTPCommonDataBackend::SetCommonData(std::string key, std::string text) {
  HTTPManager* http = HTTPManager::Instance();
  if (!http) {
    // A save has no failure callback, so the log is the sole report.
    engine::Log::Warning("Saving the user data \"" + key + "\" on the backend failed: no HTTPManager");
    co_return;
  }
  engine::Routine save = http->SetCommonData(std::move(key), std::move(text));
  co_await std::move(save);
}
