/*
 * Looks up the finishing tray's slots by object count and checks the settings record, returning
 * the first broken rule as text or nullopt when they all hold.
 */
#include "burger/DataBurgerKitchen.h"

const std::vector<engine::Vector2>& DataBurgerKitchen::TrayLayout(int count) const {
  static const std::vector<engine::Vector2> none;
  // The count starts at one, so 3 reads entry 2. A count outside the list gets the shared empty
  // list.
  if (count < 1 || count > static_cast<int>(trayLayouts.size())) return none;
  return trayLayouts[static_cast<size_t>(count - 1)];
}

std::optional<std::string> DataBurgerKitchen::Validate(const DataBurgerKitchen& data) {
  if (data.bakingStages < 1)
    return "bakingStages: must be at least 1 (the mesh baker draws that many skins at a time), got " +
           std::to_string(data.bakingStages);
  if (data.trayLayouts.size() != 5)
    return "trayLayouts: needs the layouts for one to five objects, got " + std::to_string(data.trayLayouts.size());
  // Entry i must hold i + 1 slots, so a valid TrayLayout(3) has exactly three.
  for (size_t i = 0; i < data.trayLayouts.size(); ++i)
    if (data.trayLayouts[i].size() != i + 1)
      return "trayLayouts[" + std::to_string(i) + "]: needs " + std::to_string(i + 1) + " slots, got " +
             std::to_string(data.trayLayouts[i].size());
  // The negated comparison also rejects NaN.
  if (!(data.deleveryScale > 0.0f)) return std::string("deleveryScale: must be above 0");
  if (!(data.sendTime >= 0.0f)) return std::string("sendTime: must not be negative");
  return std::nullopt;
}
