#pragma once
// The configuration assets that the core framework reads: "DataSoundEffect"
// (the sound manager) and "DataFx" (the pooler's particle effects). The
// application's asset registry registers itself as their source; until then
// they are read from the asset root once per root (a malformed or missing
// asset is logged with its file and field, and reads as an empty record).
#include <memory>

#include "core/pooling/DataFx.h"
#include "core/sound/DataSoundEffect.h"

class ICoreAssets {
 public:
  virtual ~ICoreAssets() = default;
  virtual const DataSoundEffect& SoundEffect() = 0;
  virtual const DataFx& AnimationEffect() = 0;
};

class CoreData {
 public:
  static const DataSoundEffect& SoundEffect();
  static const DataFx& AnimationEffect();
  // nullptr restores reading from the asset root.
  static void SetSource(std::shared_ptr<ICoreAssets> source);
};
