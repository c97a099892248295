/*
 * Builds a Runtime from the options and ties a manual wall clock to its frames through a frame
 * hook. The stepping methods forward to that runtime, so wall time moves only as frames run or
 * when a caller moves the clock.
 */
#include "engine/Headless.h"

#include <cmath>

namespace engine {

HeadlessRunner::HeadlessRunner(HeadlessOptions options)
    : options_(options),
      clock_(std::make_shared<ManualWallClock>(options.startUtcSeconds * 1000000, options.utcOffsetSeconds)) {
  RuntimeOptions ro;
  ro.fixedDelta = options.fixedDelta;
  ro.seed = options.seed;
  runtime_ = std::make_unique<Runtime>(ro);
  Clock::Set(clock_);
  auto clock = clock_;
  Runtime* rt = runtime_.get();
  hook_ = runtime_->AddFrameHook([clock, rt] { clock->AdvanceSeconds(rt->clock.unscaledDelta); });
}

HeadlessRunner::~HeadlessRunner() { runtime_.reset(); }

void HeadlessRunner::Boot(const std::string& firstScene) { runtime_->LoadSceneNow(firstScene); }

void HeadlessRunner::Step(int frames) { runtime_->StepFrames(frames); }

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
  return runtime_->RunUntil(done, maxFrames);
}

void HeadlessRunner::RunSeconds(float seconds) {
  // Rounds up to whole frames: at a step of 0.1, 0.25 seconds gives 2.5 and so 3 frames. The small
  // subtraction keeps float error, such as 60.00001 for 60, from adding a frame.
  int frames = static_cast<int>(std::ceil(seconds / options_.fixedDelta - 1e-4f));
  runtime_->StepFrames(frames);
}

}  // namespace engine
