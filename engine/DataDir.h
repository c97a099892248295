#pragma once
// Where the game keeps the player's files: a folder given on the command line
// (--data-dir), else the user's data folder ($XDG_DATA_HOME/cooking-game or
// ~/.local/share/cooking-game).
#include <filesystem>
#include <optional>

namespace engine {

inline constexpr const char* kGameDataFolderName = "cooking-game";

// `overrideDir` wins when given and not empty. The folder is not created here.
std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& overrideDir = std::nullopt);

}  // namespace engine
