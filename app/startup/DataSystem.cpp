#include "app/startup/DataSystem.h"

std::vector<std::pair<std::string, std::function<std::string()>>>& DataSystem::Registry() {
  static std::vector<std::pair<std::string, std::function<std::string()>>> r;
  return r;
}

void DataSystem::RegisterLoader(const std::string& name, std::function<std::string()> loader) {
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
