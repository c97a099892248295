#pragma once
// A headless, deterministic run: a fresh runtime with a fixed frame step, a
// seeded random source and a manual wall clock that moves with the frames.
// Tests and whole-game scenarios drive the game through it.
#include <functional>
#include <memory>
#include <string>

#include "engine/Runtime.h"
#include "engine/WallClock.h"

namespace engine {

struct HeadlessOptions {
  float fixedDelta = 1.0f / 60.0f;
  uint32_t seed = 12345;
  int64_t startUtcSeconds = 1767225600;  // 2026-01-01 00:00:00 UTC
  int32_t utcOffsetSeconds = 0;
};

class HeadlessRunner {
 public:
  explicit HeadlessRunner(HeadlessOptions options = {});
  ~HeadlessRunner();

  Runtime& runtime() { return *runtime_; }
  ManualWallClock& wallClock() { return *clock_; }

  // Loads the named first scene at once.
  void Boot(const std::string& firstScene);
  void Step(int frames = 1);
  // Steps until `done` (checked before each frame) or maxFrames ran.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  // Steps enough frames for `seconds` of real time.
  void RunSeconds(float seconds);

 private:
  HeadlessOptions options_;
  std::shared_ptr<ManualWallClock> clock_;
  std::unique_ptr<Runtime> runtime_;
  int hook_ = 0;
};

}  // namespace engine
