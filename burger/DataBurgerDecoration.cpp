/*
 * Answers lookups by restaurant spot and index for decoration items, pictures and icons, and
 * checks the item lists. The three kinds of list are separate but share the index, so an item's id
 * also selects its picture and icon. That works because Validate ties each id to its place in the
 * list.
 */
#include "burger/DataBurgerDecoration.h"

#include "engine/Enum.h"
#include "engine/JsonRecord.h"

namespace {
// Shared by the picture and icon lookups: an unknown spot, a negative index and one past the end
// all give "".
std::string At(const engine::OrderedMap<EDecorPosition, std::vector<std::string>>& lists, EDecorPosition position,
               int index) {
  const std::vector<std::string>* list = lists.TryGet(position);
  if (!list || index < 0 || index >= static_cast<int>(list->size())) return "";
  return (*list)[static_cast<size_t>(index)];
}
}  // namespace

int DataBurgerDecoration::GetTotalDecorationItemCount() const {
  int total = 0;
  for (const auto& [position, items] : dicDecorItem) total += static_cast<int>(items.size());
  return total;
}

const DecorationItemConfig* DataBurgerDecoration::GetDecorationItem(EDecorPosition position, int id) const {
  const std::vector<DecorationItemConfig>* items = dicDecorItem.TryGet(position);
  if (!items || id < 0 || id >= static_cast<int>(items->size())) return nullptr;
  // Points into the configuration itself, not a copy, so it holds only as long as that list is not
  // changed or replaced.
  return &(*items)[static_cast<size_t>(id)];
}

std::string DataBurgerDecoration::GetDecorationVisual(EDecorPosition decorPosition, int index) const {
  return At(dicDecorVisual, decorPosition, index);
}

std::string DataBurgerDecoration::GetDecorIcon(EDecorPosition decorPosition, int index) const {
  return At(dicDecorIcon, decorPosition, index);
}

std::optional<std::string> DataBurgerDecoration::Validate(const DataBurgerDecoration& data) {
  for (const auto& [position, items] : data.dicDecorItem) {
    for (size_t i = 0; i < items.size(); ++i) {
      const std::string at = "dicDecorItem." + engine::EnumToString(position) + "[" + std::to_string(i) + "]";
      // GetDecorationItem uses the id as an index. An item at index 2 with id 3 would make a
      // lookup of 3 return its neighbour or nothing, so it is refused here.
      if (items[i].id != static_cast<int>(i)) return at + ".id: must equal the item's index " + std::to_string(i);
      if (items[i].position != position) return at + ".position: must be " + engine::EnumToString(position);
      // Zero is allowed, which makes an item free.
      if (items[i].costValue < 0) return at + ".costValue: must not be negative";
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- JSON

JSON_RECORD_DEFINE(StatsBonus, statsBonusType, valueBonus)
JSON_RECORD_DEFINE(DecorationPositionConfig, position, catalog, isDefault)
JSON_RECORD_DEFINE(DecorationItemConfig, costType, costValue, position, catalog, id, statsBonus)
JSON_RECORD_DEFINE(DataBurgerDecoration, dicDecorPosition, dicDecorCatalog, dicDecorItem, dicDecorVisual,
                   dicDecorIcon)
