#pragma once
// One configuration asset read from the current runtime's asset root and kept
// until the root changes (a malformed or missing asset is logged with its file
// and field and reads as a default record). For the layers below the
// application's asset registry.
#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

template <typename T>
class AssetRootCache {
 public:
  const T& Get(const char* name) {
    Runtime* rt = Runtime::CurrentOrNull();
    std::string root = rt ? rt->assets().Root().string() : std::string();
    if (!loaded_ || root != root_) {
      loaded_ = true;
      root_ = root;
      value_ = T{};
      if (rt) {
        auto result = rt->assets().LoadAsset<T>(name);
        if (result.Ok()) value_ = std::move(result).Value();
        else Log::Error(result.Error());
      }
    }
    return value_;
  }

 private:
  bool loaded_ = false;
  std::string root_;
  T value_{};
};

}  // namespace engine
