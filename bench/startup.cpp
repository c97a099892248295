// Start-up to the first kitchen frame, headless, with a fresh in-memory store:
// splash, loading screen, every data controller, the scene changes.
#include <benchmark/benchmark.h>

#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "game/GameComposition.h"
#include "platform/Services.h"

namespace {

void BM_StartupToFirstKitchenFrame(benchmark::State& state) {
  auto quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  long long frames = 0;
  for (auto _ : state) {
    engine::HeadlessRunner runner;
    ComposeGame(runner.runtime());
    runner.Boot(kFirstScene);
    runner.RunUntil(
        [] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 60);
    frames = engine::Time::frameCount();
  }
  engine::Log::SetSink(std::move(quiet));
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartupToFirstKitchenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
