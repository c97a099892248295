/*
 * Keeps preferences in an in-memory map that lasts as long as the store; Set and Delete return
 * true whether or not the key existed.
 */
#include "engine/PrefStore.h"

namespace engine {

std::optional<std::string> MemoryPrefStore::Get(std::string_view key) const {
  // The map's std::less<> compares a string_view directly, so lookups build no temporary string.
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool MemoryPrefStore::Set(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::string(value));
  } else {
    it->second.assign(value);
  }
  return true;
}

bool MemoryPrefStore::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

bool MemoryPrefStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
  return true;
}

}  // namespace engine
