#pragma once
// Configuration assets by type: T names its file with `kAssetName` and is read
// from assets/data/<kAssetName>.json on first use. A file that is missing or
// malformed is logged (naming the file and the member) and an empty T stands
// in, so play goes on. Tests put their own content in with Set.
#include <functional>
#include <string>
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
    Load();
    return *value_;
  }
  // Reads the file if not yet read; returns the error ("" when it loaded).
  static std::string Load() {
    if (value_) return error_;
    Remember();
    auto result = engine::Runtime::Current().assets().LoadAsset<T>(T::kAssetName);
    if (result) {
      value_ = std::move(result).Value();
      error_.clear();
    } else {
      error_ = result.Error();
      engine::Log::Error(error_);
      value_ = T{};
    }
    return error_;
  }
  static void Set(T value) {
    Remember();
    value_ = std::move(value);
  }
  static void Reset() {
    value_.reset();
    error_.clear();
  }

 private:
  static void Remember() {
    if (registered_) return;
    registered_ = true;
    config_asset_detail::RegisterReset([] { Reset(); });
  }
  static inline std::optional<T> value_;
  static inline std::string error_;
  static inline bool registered_ = false;
};
