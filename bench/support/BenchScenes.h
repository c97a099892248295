#pragma once
// Scenes the benchmarks build by name, each on a fresh headless runner at the
// software target's size (540x960), stepped to a steady frame. A benchmark
// program makes a BenchWorld for a name and measures what it needs; adding a
// scene is one AddBenchScene call in BenchScenes.cpp.
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Headless.h"
#include "engine/sdl/SdlRenderer.h"

namespace bench {

constexpr int kWidth = 540, kHeight = 960;

struct BenchScene {
  std::string name;
  std::string what;  // one line for the docs and the benchmark's label
  // Registers and loads the scene on the runner's runtime (the SDL target and
  // its fonts are ready), then steps it to the frame to measure.
  std::function<void(engine::HeadlessRunner&)> boot;
  std::function<void()> teardown;  // process-wide state the scene set, undone
};

void AddBenchScene(BenchScene scene);
const std::vector<BenchScene>& BenchScenes();
const BenchScene* FindBenchScene(const std::string& name);

// A software SDL target of 540x960 with the engine's draw-list renderer (its
// font metrics installed for the engine's text layout), and a scene booted on
// a headless runner.
class BenchWorld {
 public:
  explicit BenchWorld(const std::string& sceneName);
  ~BenchWorld();
  BenchWorld(const BenchWorld&) = delete;
  BenchWorld& operator=(const BenchWorld&) = delete;

  engine::HeadlessRunner& runner() { return *runner_; }
  engine::sdl::SdlRenderer& renderer() { return *renderer_; }
  SDL_Renderer* sdl() const { return sdl_; }
  SDL_Surface* surface() const { return surface_; }
  // The frame as the game builds it: the draw list refilled in place.
  engine::DrawList& Build();
  // Build, then draw it with the software renderer.
  void Render();
  engine::DrawList& list() { return list_; }

 private:
  const BenchScene* scene_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  engine::DrawList list_;
};

// The synthetic busy world of bench_render: 500 x `scale` sprites on four
// sorting layers and 20 x `scale` burger meshes (520 x scale items), and with
// `ui` a canvas of 30 sliced panels with an icon and a label each.
void BuildBusyWorld(int scale, bool ui);

}  // namespace bench
