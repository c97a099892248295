#pragma once
// Configuration assets by type: T names its file with `kAssetName` and is read
// from assets/data/<kAssetName>.json on first use. A file that is missing or
// malformed is logged (naming the file and the member) and an empty T stands
// in, so play goes on. Tests put their own content in with Set.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace config_asset_detail {
void RegisterReset(std::function<void()> reset);
}

// Forgets every loaded or set asset (the next Get reads the files again).
void ResetConfigAssets();

template <typename T>
class ConfigAsset {
 public:
  static const T& Get() {
    if (!value_) {
      Remember();
      auto result = engine::Runtime::Current().assets().LoadAsset<T>(T::kAssetName);
      if (result) {
        value_ = std::move(result).Value();
      } else {
        engine::Log::Error(result.Error());
        value_ = T{};
      }
    }
    return *value_;
  }
  static void Set(T value) {
    Remember();
    value_ = std::move(value);
  }
  static void Reset() { value_.reset(); }

 private:
  static void Remember() {
    if (registered_) return;
    registered_ = true;
    config_asset_detail::RegisterReset([] { value_.reset(); });
  }
  static inline std::optional<T> value_;
  static inline bool registered_ = false;
};
