#include "burger/DataBurgerDecoration.h"

#include "engine/Enum.h"
#include "engine/Json.h"

std::optional<std::string> DataBurgerDecoration::Validate(const DataBurgerDecoration& data) {
  for (const auto& [position, items] : data.dicDecorItem) {
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string at = "dicDecorItem." + engine::EnumToString(position) + "[" + std::to_string(i) + "]";
      if (items[i].id != static_cast<int>(i)) return at + ".id: must equal the item's index " + std::to_string(i);
      if (items[i].position != position) return at + ".position: must be " + engine::EnumToString(position);
      if (items[i].costValue < 0) return at + ".costValue: must not be negative";
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(StatsBonus, statsBonusType, valueBonus)
JSON_RECORD_DEFINE(DecorationPositionConfig, position, catalog, isDefault)
JSON_RECORD_DEFINE(DecorationItemConfig, costType, costValue, position, catalog, id, statsBonus)
JSON_RECORD_DEFINE(DataBurgerDecoration, dicDecorPosition, dicDecorCatalog, dicDecorItem)
