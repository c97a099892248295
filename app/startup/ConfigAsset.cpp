#include "app/startup/ConfigAsset.h"

namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

namespace config_asset_detail {
void RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
}  // namespace config_asset_detail

void ResetConfigAssets() {
  for (auto& reset : Resets()) reset();
}
