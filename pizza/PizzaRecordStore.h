#pragma once
// Reading and writing the pizza kitchen's own records, which it keeps
// outside the data-controller start-up: read when the kitchen starts,
// written at once on each save. A stored text that does not parse follows
// the store's rule for corrupt records: it is kept under "<key>.corrupt",
// logged with the key, and a fresh record is used.
#include <string>
#include <utility>

#include "app/data/LocalData.h"
#include "engine/JsonFwd.h"

namespace Quelt::PizzaMode {

void SetAsideCorruptRecord(const std::string& key, const std::string& text, const std::string& error);

// The stored record, or a fresh one when nothing (or an unreadable text) is stored.
template <typename T>
T LoadPizzaRecord(const std::string& key) {
  const std::string text = LocalData::GetLocalData(key);
  if (text.empty()) return T{};
  std::string error;
  if (auto parsed = engine::TryRecordFromJsonText<T>(text, &error)) return std::move(*parsed);
  SetAsideCorruptRecord(key, text, error);
  return T{};
}

template <typename T>
void SavePizzaRecord(const std::string& key, const T& record) {
  LocalData::SaveLocalData(key, engine::RecordToJsonText(record));
}

}  // namespace Quelt::PizzaMode
