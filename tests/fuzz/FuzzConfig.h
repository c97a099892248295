#pragma once
// The check of one configuration asset type (config_asset, pizza_data).
#include <string>

#include "engine/Assets.h"
#include "engine/JsonFwd.h"
#include "tests/fuzz/FuzzTargets.h"

namespace fuzz {

// The text loads as `name`.json or fails naming the file; what loads writes a
// text that loads (and validates) again to the same value.
template <typename T>
void CheckAsset(const std::string& text, std::string name = T::kAssetName) {
  const std::string file = name + ".json";
  engine::AssetResult<T> loaded = engine::Assets::ParseAsset<T>(file, text);
  if (!loaded) {
    FUZZ_CHECK(loaded.Error().rfind(file + ": ", 0) == 0, "an asset error does not name its file: " + loaded.Error());
    return;
  }
  const std::string written = engine::RecordToJsonText(loaded.Value());
  engine::AssetResult<T> again = engine::Assets::ParseAsset<T>(file, written);
  FUZZ_CHECK(again.Ok(), file + ": its own text does not load: " + again.Error() + "\n" + written);
  FUZZ_CHECK(engine::RecordToJsonText(again.Value()) == written, file + ": loads to another value\n" + written);
}

}  // namespace fuzz
