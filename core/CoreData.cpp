#include "core/CoreData.h"

#include <string>

#include "engine/AssetRootCache.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace {

class AssetRootSource : public ICoreAssets {
 public:
  const DataSoundEffect& SoundEffect() override { return sound_.Get(DataSoundEffect::kAssetName); }
  const DataFx& AnimationEffect() override { return fx_.Get(DataFx::kAssetName); }

 private:
  engine::AssetRootCache<DataSoundEffect> sound_;
  engine::AssetRootCache<DataFx> fx_;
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
