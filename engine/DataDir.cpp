/*
 * Tries the override, an absolute XDG_DATA_HOME, the home folder and last the current directory in
 * turn, appending the game's folder name to all but the override, which is returned as given.
 */
#include "engine/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace engine {

namespace {
std::optional<std::filesystem::path> HomeDir() {
  // An empty HOME counts as unset, or the data path would come out relative to the current
  // directory.
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return std::filesystem::path(pw->pw_dir);
  return std::nullopt;
}
}  // namespace

std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& overrideDir) {
  if (overrideDir && !overrideDir->empty()) return *overrideDir;
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    std::filesystem::path p(xdg);
    if (p.is_absolute()) return p / kGameDataFolderName;
  }
  if (auto home = HomeDir()) return *home / ".local" / "share" / kGameDataFolderName;
  return std::filesystem::current_path() / kGameDataFolderName;
}

}  // namespace engine
