#pragma once
// The burger kitchen scene's settings (asset "DataBurgerKitchen"): how many
// ingredient skins the mesh baker draws at once, the finishing tray's slot
// layouts for one to five objects (local points), its scale at the counter
// and its slide out of the kitchen.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Math.h"

struct DataBurgerKitchen {
  static constexpr const char* kAssetName = "DataBurgerKitchen";

  int32_t bakingStages = 24;  // skins baked per 0.05 s; at least one
  std::vector<std::vector<engine::Vector2>> trayLayouts;  // entry N-1 holds the N slots used by N objects
  float deleveryScale = 0.7f;
  float sendDistance = 15.0f;
  float sendTime = 2.0f;

  // Entry `count` - 1 of trayLayouts (empty when absent).
  const std::vector<engine::Vector2>& TrayLayout(int count) const;

  static std::optional<std::string> Validate(const DataBurgerKitchen& data);

  JSON_RECORD(DataBurgerKitchen, bakingStages, trayLayouts, deleveryScale, sendDistance, sendTime)
};
