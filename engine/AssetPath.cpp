/*
 * Builds asset file paths from checked relative names. The root is looked up on each call: the
 * override first, then the current runtime's root, then the default lookup.
 */
#include "engine/AssetPath.h"
#include "engine/Services.h"

#include "engine/Assets.h"
#include "engine/Runtime.h"

namespace engine {

namespace {
struct AssetRootOverride {
  std::string dir;
};
std::string& Override() { return Services::Current().Get<AssetRootOverride>().dir; }
}  // namespace

void SetAssetRoot(std::string dir) { Override() = std::move(dir); }

std::string AssetRoot() {
  if (!Override().empty()) return Override();
  if (auto* rt = Runtime::CurrentOrNull()) return rt->assets().Root().string();
  return Assets::ResolveRoot().string();
}

bool IsSafeAssetName(const std::string& rel) {
  if (rel.empty() || rel.front() == '/' || rel.find('\\') != std::string::npos) return false;
  // An embedded NUL would cut the path short once it is passed on as a C string.
  if (rel.find('\0') != std::string::npos) return false;
  size_t start = 0;
  while (start <= rel.size()) {
    size_t end = rel.find('/', start);
    if (end == std::string::npos) end = rel.size();
    std::string part = rel.substr(start, end - start);
    // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
    if (part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string AssetPath(const std::string& relative) {
  if (!IsSafeAssetName(relative)) return "";
  return AssetRoot() + "/" + relative;
}

}  // namespace engine
