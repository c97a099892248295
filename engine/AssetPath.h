#pragma once
// Where sprites, sounds and skeletons are read from: the current runtime's
// asset root (the --assets option, GAME_ASSETS or the source tree, see
// Assets), or SetAssetRoot's folder when one is set.
#include <string>

namespace engine {

void SetAssetRoot(std::string dir);  // empty restores the default
std::string AssetRoot();
// AssetRoot() + "/" + relative; relative paths climbing out (".." parts,
// absolute paths) are refused and give "".
std::string AssetPath(const std::string& relative);
bool IsSafeAssetName(const std::string& relative);

}  // namespace engine
