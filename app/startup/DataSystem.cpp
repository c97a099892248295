/*
 * Keeps the named asset loaders in the current runtime's services and runs them in registration
 * order, gathering their errors.
 */
#include "app/startup/DataSystem.h"

#include "engine/Services.h"

namespace {
struct Loaders {
  std::vector<std::pair<std::string, std::function<std::string()>>> list;
};
}  // namespace

std::vector<std::pair<std::string, std::function<std::string()>>>& DataSystem::Registry() {
  return engine::Services::Current().Get<Loaders>().list;
}

void DataSystem::RegisterLoader(const std::string& name, std::function<std::string()> loader) {
  // The first loader under a name wins, so several layers may register the same asset.
  for (auto& [n, l] : Registry())
    if (n == name) return;
  Registry().emplace_back(name, std::move(loader));
}

std::vector<std::string> DataSystem::LoadAll() {
  std::vector<std::string> errors;
  for (auto& [name, loader] : Registry()) {
    std::string e = loader();
    if (!e.empty()) errors.push_back(e);
  }
  return errors;
}
