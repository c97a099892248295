/*
 * Keeps a process-wide list of named loaders that LoadAll runs in registration order, gathering
 * errors instead of stopping at the first.
 */
#include "app/DataSystem.h"

std::vector<std::pair<std::string, DataSystem::Loader>>& DataSystem::Registry() {
  static std::vector<std::pair<std::string, Loader>> r;
  return r;
}

void DataSystem::RegisterAsset(const std::string& name, Loader loader) {
  // The first registration of a name wins; a later loader is ignored.
  for (auto& [n, l] : Registry())
    if (n == name) return;
  Registry().emplace_back(name, std::move(loader));
}

std::vector<std::string> DataSystem::LoadAll() {
  std::vector<std::string> errors;
  for (auto& [name, loader] : Registry()) {
    std::string e = loader(*this);
    if (!e.empty()) errors.push_back(e);
  }
  return errors;
}
