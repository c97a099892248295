#pragma once
// Where asset files are read from: the --assets option when given, else the
// GAME_ASSETS environment variable, else the source tree's assets folder.
#include <string>

namespace engine {

void SetAssetRoot(std::string dir);  // empty restores the default
std::string AssetRoot();
// AssetRoot() + "/" + relative; relative paths climbing out (".." parts,
// absolute paths) are refused and give "".
std::string AssetPath(const std::string& relative);
bool IsSafeAssetName(const std::string& relative);

}  // namespace engine
