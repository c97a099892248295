// The cooking-game executable: parses the options and runs the game, headless
// or (later) in a window.
#include <cstdio>

#include "engine/Assets.h"
#include "engine/DataDir.h"
#include "engine/Headless.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/SqlitePrefStore.h"
#include "meta/GameComposition.h"
#include "app/GameScenes.h"
#include "core/ui/dev/PopupTestScene.h"

int main(int argc, char** argv) {
  engine::LaunchOptions opts = engine::ParseLaunchOptions(argc, argv);
  if (opts.help) {
    std::fputs(engine::LaunchUsage().c_str(), stdout);
    return 0;
  }
  if (!opts.error.empty()) {
    std::fprintf(stderr, "%s\n%s", opts.error.c_str(), engine::LaunchUsage().c_str());
    return 2;
  }
  for (const auto& u : opts.unknown) engine::Log::Warning("Unknown option ignored: " + u);

  engine::HeadlessOptions ho;
  if (opts.seed) ho.seed = *opts.seed;
  engine::HeadlessRunner runner(ho);
  const std::filesystem::path dataDir = engine::ResolveDataDir(
      opts.dataDir ? std::optional<std::filesystem::path>(*opts.dataDir) : std::nullopt);
  runner.runtime().SetPrefStore(engine::OpenPrefStore(dataDir));
  runner.runtime().SetAssets(std::make_unique<engine::Assets>(engine::Assets::ResolveRoot(
      opts.assetDir ? std::optional<std::filesystem::path>(*opts.assetDir) : std::nullopt)));
  CompositionOptions co;
  co.dataDir = dataDir;
  ComposeGame(runner.runtime(), co);
  RegisterPopupTestScene(runner.runtime());
  if (opts.scene && !runner.runtime().HasScene(*opts.scene)) {
    std::fprintf(stderr, "Unknown scene: %s\n", opts.scene->c_str());
    return 2;
  }
  runner.Boot(opts.scene ? *opts.scene : kFirstScene);
  runner.Step(static_cast<int>(opts.frames.value_or(60)));
  engine::Log::Info("cooking-game: ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
  return 0;
}
