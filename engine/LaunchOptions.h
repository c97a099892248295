#pragma once
// Command-line options of the game executable.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct LaunchOptions {
  bool headless = false;
  std::optional<long long> frames;      // stop after N frames
  std::optional<std::string> screenshot;  // write the last frame as PNG
  std::optional<std::string> dataDir;   // where saves live
  std::optional<std::string> assetDir;  // where assets are read from
  std::optional<unsigned> seed;         // fixed random seed
  std::optional<std::string> scene;     // developer: open this test scene instead of the game
  int width = 540, height = 960;        // window size
  bool help = false;
  std::vector<std::string> unknown;     // arguments not understood (reported, then ignored)
  std::string error;                    // a malformed value, e.g. "--frames x"; exit with usage
};

// The most frames a run can count (the runner steps an int of frames).
inline constexpr long long kMaxLaunchFrames = 2147483647;
// The largest window side --size accepts.
inline constexpr int kMaxWindowSide = 16384;

LaunchOptions ParseLaunchOptions(int argc, const char* const* argv);
std::string LaunchUsage();

}  // namespace engine
