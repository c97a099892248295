#pragma once
// The build type and platform the game runs as, and the one place the
// backend client and the development log read the build type from: the game
// manager's once it has loaded its settings (Publish without one), or what a
// test or tool sets.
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
  // Tests and tools: a fixed source (an empty function goes back to the game
  // manager's). Also feeds DebugCustom, so the console log follows it.
  static void Set(std::function<EBuildType()> source);
  // Dev and Local builds.
  static bool IsDevelopment();
};
