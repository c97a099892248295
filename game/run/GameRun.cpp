#include "game/run/GameRun.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Allocator.h"
#include "engine/Application.h"
#include "engine/Assets.h"
#include "engine/DataDir.h"
#include "engine/Headless.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/SqlitePrefStore.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlClipboard.h"
#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "app/startup/StartMode.h"
#include "game/dev/burger/BurgerSpritesScene.h"
#include "game/dev/pizza/PizzaStationsScene.h"
#include "game/dev/PopupTestScene.h"
#include "game/dev/RenderTestScene.h"
#include "game/dev/KitchenTestScene.h"
#include "game/dev/meta/LiveFeaturesScene.h"
#include "game/GameComposition.h"
#include "platform/Services.h"

namespace {

// The store page and other addresses open in the desktop's browser.
class SdlBrowser : public platform::IBrowser {
 public:
  bool OpenURL(const std::string& url) override {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    engine::Log::Warning(std::string("Could not open the address: ") + SDL_GetError());
    return false;
  }
};

// The device clipboard of a game in a window.
class SdlClipboard : public platform::IClipboard {
 public:
  bool SetText(const std::string& text) override { return engine::sdl::SetClipboardText(text); }
  std::string GetText() const override { return engine::sdl::GetClipboardText(); }
};

// Saves, assets and scenes of one runtime.
void Setup(engine::Runtime& rt, const engine::LaunchOptions& opts) {
  const std::filesystem::path dataDir = engine::ResolveDataDir(
      opts.dataDir ? std::optional<std::filesystem::path>(*opts.dataDir) : std::nullopt);
  rt.SetPrefStore(engine::OpenPrefStore(dataDir));
  rt.SetAssets(std::make_unique<engine::Assets>(engine::Assets::ResolveRoot(
      opts.assetDir ? std::optional<std::filesystem::path>(*opts.assetDir) : std::nullopt)));
  CompositionOptions co;
  co.dataDir = dataDir;
  ComposeGame(rt, co);
  if (opts.mode) SetStartMode(*opts.mode == "pizza" ? EGameMode::Pizza : EGameMode::Burger);
  RegisterRenderTestScene(rt);
  RegisterPopupTestScene(rt);
  RegisterKitchenTestScene(rt);
  RegisterBurgerSpritesScene(rt);
  RegisterPizzaStationsScene(rt);
  RegisterLiveFeaturesScenes(rt);
}

// The error that stopped the start-up, or "" (the game is running, or a
// developer scene is open).
std::string StartupError() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->StartupError() : std::string();
}

// Exit code of a run that ended: 1 when the start-up stopped on bad input.
int EndOfRun() {
  const std::string error = StartupError();
  if (error.empty()) return 0;
  std::fprintf(stderr, "cooking-game: the start-up stopped: %s\n", error.c_str());
  return 1;
}

std::string FirstScene(const engine::LaunchOptions& o, engine::Runtime& rt) {
  if (!o.scene) return kFirstScene;
  // The scenes of the game's own flow need its start-up (saved records, the
  // loading scene's managers): the game starts normally and its flow leads there.
  for (const char* flow : {Constant::SCENE_LOADING, Constant::SCENE_MAIN_UI, Constant::SCENE_BURGER,
                           Constant::SCENE_PIZZA})
    if (*o.scene == flow) {
      engine::Log::Info("'" + *o.scene + "' is reached through the game's start-up; starting normally");
      return kFirstScene;
    }
  if (rt.HasScene(*o.scene)) return *o.scene;
  engine::Log::Error("Unknown scene '" + *o.scene + "'; starting normally");
  return kFirstScene;
}

int RunHeadless(const engine::LaunchOptions& opts) {
  engine::HeadlessOptions ho;
  if (opts.seed) ho.seed = *opts.seed;
  engine::HeadlessRunner runner(ho);
  Setup(runner.runtime(), opts);
  runner.Boot(FirstScene(opts, runner.runtime()));
  runner.Step(static_cast<int>(opts.frames.value_or(60)));
  engine::Log::Info("cooking-game: ran " + std::to_string(engine::Time::frameCount()) + " frames headless");
  return EndOfRun();
}

// Deterministic frames (fixed step, seeded) drawn by the software renderer
// with no display; the last frame is written as PNG.
int RunScreenshot(const engine::LaunchOptions& opts) {
  engine::sdl::SdlApp app;
  engine::sdl::AppOptions ao;
  ao.width = opts.width;
  ao.height = opts.height;
  ao.offscreen = true;
  // The runtime first: the front end installs its fonts, screen and audio in
  // the runtime's services.
  engine::HeadlessOptions ho;
  if (opts.seed) ho.seed = *opts.seed;
  engine::HeadlessRunner runner(ho);
  if (!app.Init(ao)) {
    engine::Log::Error(app.error());
    return 1;
  }
  Setup(runner.runtime(), opts);
  runner.Boot(FirstScene(opts, runner.runtime()));
  long long frames = opts.frames.value_or(1);
  for (long long i = 0; i < frames; ++i) {
    app.PumpEvents();
    runner.Step(1);
  }
  app.Render();
  if (!app.SaveScreenshot(*opts.screenshot)) return 1;
  engine::Log::Info("cooking-game: wrote " + *opts.screenshot + " after " + std::to_string(frames) + " frames");
  return EndOfRun();
}

int RunWindow(const engine::LaunchOptions& opts) {
  engine::sdl::SdlApp app;
  engine::sdl::AppOptions ao;
  ao.width = opts.width;
  ao.height = opts.height;
  engine::RuntimeOptions ro;
  if (opts.seed) ro.seed = *opts.seed;
  engine::Runtime rt(ro);
  // After the runtime: the front end installs its fonts, screen and audio in
  // the runtime's services.
  if (!app.Init(ao)) {
    engine::Log::Error(app.error() + " (use --headless to run without a window)");
    return 1;
  }
  Setup(rt, opts);
  platform::Services::SetBrowser(std::make_shared<SdlBrowser>());
  platform::Services::SetClipboard(std::make_shared<SdlClipboard>());
  rt.LoadSceneNow(FirstScene(opts, rt));
  Uint64 last = SDL_GetPerformanceCounter();
  const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
  long long frame = 0;
  while (app.PumpEvents()) {
    Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(static_cast<double>(now - last) / freq);
    last = now;
    rt.Step(dt);
    app.Render();
    app.Present();
    if (opts.frames && ++frame >= *opts.frames) break;
    // The target frame rate the game set (60 once the scene flow is up).
    if (const int fps = engine::Application::TargetFrameRate(); fps > 0) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / freq;
      const double rest = 1.0 / fps - spent;
      if (rest > 0) std::this_thread::sleep_for(std::chrono::duration<double>(rest));
    }
  }
  return EndOfRun();
}

}  // namespace

int RunGame(int argc, const char* const* argv) {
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
  std::string allocator = "cooking-game: allocator ";
  allocator += engine::AllocatorName();
  engine::Log::Info(allocator);

  if (opts.screenshot) return RunScreenshot(opts);
  if (opts.headless) return RunHeadless(opts);
  return RunWindow(opts);
}
