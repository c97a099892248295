#pragma once
// The build type and platform the game runs as, and the one place the
// backend client and the development log read the build type from. The game
// manager reports its settings here once it has loaded them; until then the
// build counts as Publish.
#include <functional>

enum class EBuildType : int {
  Publish = 0,
  Dev = 1,
  Local = 2,
};

enum class EPlatform : int {
  Telegram = 0,
  Privy = 1,
  Android = 2,
};

class BuildTypeSource {
 public:
  static EBuildType Get();
  // Also feeds DebugCustom, so the console log follows the same build type.
  // An empty function restores Publish.
  static void Set(std::function<EBuildType()> source);
  // Dev and Local builds.
  static bool IsDevelopment();
};
