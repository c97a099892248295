/*
 * Answers both asset getters through one ICoreAssets service of the current engine::Services. The
 * source is looked up again on each call, so a SetSource takes effect at the next getter call.
 */
#include "core/CoreData.h"

#include <string>

#include "engine/AssetRootCache.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Services.h"

namespace {

// The source used while none is registered; its caches hold the records whose references it hands
// out.
class AssetRootSource : public ICoreAssets {
 public:
  const DataSoundEffect& SoundEffect() override { return sound_.Get(DataSoundEffect::kAssetName); }
  const DataFx& AnimationEffect() override { return fx_.Get(DataFx::kAssetName); }

 private:
  engine::AssetRootCache<DataSoundEffect> sound_;
  engine::AssetRootCache<DataFx> fx_;
};

ICoreAssets* Source() { return &engine::Services::Current().Get<ICoreAssets, AssetRootSource>(); }

}  // namespace

const DataSoundEffect& CoreData::SoundEffect() { return Source()->SoundEffect(); }
const DataFx& CoreData::AnimationEffect() { return Source()->AnimationEffect(); }
void CoreData::SetSource(std::shared_ptr<ICoreAssets> source) {
  engine::Services::Current().Set<ICoreAssets>(std::move(source));
}
