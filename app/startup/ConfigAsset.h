#pragma once
// Configuration assets by type: T names its file with `kAssetName` and is read
// from assets/data/<kAssetName>.json on first use. A file that is missing or
// malformed is logged (naming the file and the member) and an empty T stands
// in, so play goes on. Tests put their own content in with Set. The read
// assets are kept in the current runtime's services (a fresh runtime reads
// the files again).
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace config_asset_detail {
// Every asset read or set in a runtime, by type.
struct Store {
  std::unordered_map<std::type_index, std::shared_ptr<void>> entries;
};
Store& CurrentStore();
}  // namespace config_asset_detail

// Forgets every loaded or set asset (the next Get reads the files again).
void ResetConfigAssets();

template <typename T>
class ConfigAsset {
 public:
  static const T& Get() {
    Load();
    return *Current().value;
  }
  // Reads the file if not yet read; returns the error ("" when it loaded).
  static std::string Load() {
    Entry& e = Current();
    if (e.value) return e.error;
    auto result = engine::Runtime::Current().assets().LoadAsset<T>(T::kAssetName);
    if (result) {
      e.value = std::move(result).Value();
      e.error.clear();
    } else {
      e.error = result.Error();
      engine::Log::Error(e.error);
      e.value.emplace();  // not `= T{}`: GCC 12 reports a false -Warray-bounds on that move at -O2
    }
    return e.error;
  }
  static void Set(T value) { Current().value = std::move(value); }
  static void Reset() { config_asset_detail::CurrentStore().entries.erase(std::type_index(typeid(T))); }

 private:
  struct Entry {
    std::optional<T> value;
    std::string error;
  };
  static Entry& Current() {
    auto& slot = config_asset_detail::CurrentStore().entries[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<Entry>();
    return *static_cast<Entry*>(slot.get());
  }
};
