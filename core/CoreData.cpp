#include "core/CoreData.h"

#include <string>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

template <typename T>
class RootCache {
 public:
  const T& Get(const char* name) {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    std::string root = rt ? rt->assets().Root().string() : std::string();
    if (!loaded_ || root != root_) {
      loaded_ = true;
      root_ = root;
      value_ = T{};
      if (rt) {
        auto result = rt->assets().LoadAsset<T>(name);
        if (result.Ok()) value_ = std::move(result).Value();
        else engine::Log::Error(result.Error());
      }
    }
    return value_;
  }

 private:
  bool loaded_ = false;
  std::string root_;
  T value_{};
};

class AssetRootSource : public ICoreAssets {
 public:
  const DataSoundEffect& SoundEffect() override { return sound_.Get(DataSoundEffect::kAssetName); }
  const DataFx& AnimationEffect() override { return fx_.Get(DataFx::kAssetName); }

 private:
  RootCache<DataSoundEffect> sound_;
  RootCache<DataFx> fx_;
};

std::shared_ptr<ICoreAssets>& Source() {
  static std::shared_ptr<ICoreAssets> source = std::make_shared<AssetRootSource>();
  return source;
}

}  // namespace

const DataSoundEffect& CoreData::SoundEffect() { return Source()->SoundEffect(); }
const DataFx& CoreData::AnimationEffect() { return Source()->AnimationEffect(); }
void CoreData::SetSource(std::shared_ptr<ICoreAssets> source) {
  Source() = source ? std::move(source) : std::make_shared<AssetRootSource>();
}
