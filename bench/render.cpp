// Frame cost of a busy scene through the software renderer: our path (draw
// list built from the scene, then drawn) against a minimal hand-written SDL
// loop that copies the same textures to the same rectangles.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bench/support/BenchScenes.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/Sprites.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMetrics.h"

using namespace engine;

namespace {

// Matches the size BenchWorld uses, and the raw loop derives its scale and screen centre from it.
constexpr int kW = 540, kH = 960;

// One booted busy scene and a software target to draw it on. The runner is the first member, so it
// is destroyed last, after the destructor body has released the renderer and the SDL objects.
struct Bench {
  HeadlessRunner runner;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<sdl::SdlRenderer> renderer;

  // The screen size is set before the boot, so the scene is built for 540x960. The surface, the
  // SDL renderer and our renderer each need the one before.
  explicit Bench(bool withUi = false) {
    Screen::SetSize(kW, kH);
    runner.runtime().RegisterScene("busy", [withUi](Scene&) { bench::BuildBusyWorld(1, withUi); });
    runner.Boot("busy");
    surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<sdl::SdlRenderer>(sdl);
    ui::UiMetrics::SetFontMetrics(renderer->text().Metrics());  // as the app does
  }
  // The font metrics came from the renderer, so they are reset before it goes; then the SDL
  // objects go in reverse order of creation. The screen size is process-wide and is put back for
  // the next benchmark.
  ~Bench() {
    ui::UiMetrics::Reset();
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    Screen::SetSize(1080, 1920);
  }
};

void BM_RenderFrameOurs(benchmark::State& state) {
  Bench b;
  b.renderer->Draw(BuildDrawList());  // warm the texture cache
  for (auto _ : state) {
    DrawList list = BuildDrawList();
    b.renderer->Draw(list);
    benchmark::DoNotOptimize(list.world.size());
  }
  // Builds one more list after the loop, where it is not timed.
  state.counters["items"] = static_cast<double>(BuildDrawList().world.size());
}
BENCHMARK(BM_RenderFrameOurs)->Unit(benchmark::kMillisecond);

void BM_RenderFrameOursWithUi(benchmark::State& state) {
  Bench b(true);
  b.renderer->Draw(BuildDrawList());
  for (auto _ : state) {
    DrawList list = BuildDrawList();
    b.renderer->Draw(list);
    benchmark::DoNotOptimize(list.ui.size());
  }
  state.counters["uiItems"] = static_cast<double>(BuildDrawList().ui.size());
}
BENCHMARK(BM_RenderFrameOursWithUi)->Unit(benchmark::kMillisecond);

// Draws nothing, so subtracting this time from BM_RenderFrameOurs leaves roughly the cost of
// drawing.
void BM_CollectDrawList(benchmark::State& state) {
  Bench b;
  for (auto _ : state) {
    DrawList list = BuildDrawList();
    benchmark::DoNotOptimize(list.world.data());
  }
}
BENCHMARK(BM_CollectDrawList)->Unit(benchmark::kMillisecond);

// The same sprites and meshes, by hand: textures rasterised once at the
// sizes our renderer picks, rectangles and vertices computed once.
void BM_RenderFrameRawSdl(benchmark::State& state) {
  Bench b;
  DrawList list = BuildDrawList();
  // Pixels per world unit: the camera's orthographic size 4.8 is half the view height, so 960 /
  // 9.6 = 100.
  const float ppu = kH / (2.0f * 4.8f);
  struct Copy {
    SDL_Texture* tex;
    SDL_FRect dst;
  };
  struct Geo {
    SDL_Texture* tex;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
  };
  std::vector<Copy> copies;
  std::vector<Geo> geos;
  std::vector<SDL_Texture*> owned;
  // Rasterises an SVG at width w, with the height following the sprite's aspect: 200x100 at w =
  // 128 gives h = 64. The copies and geometry hold bare pointers, so owned keeps each texture for
  // release after the loop.
  auto raster = [&](const std::string& key, int w) {
    const SpriteInfo& info = Sprites::Get(key);
    int h = static_cast<int>(std::lround(static_cast<float>(w) * info.pixelSize.y / info.pixelSize.x));
    SDL_RWops* rw = SDL_RWFromFile(info.path.c_str(), "rb");
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    SDL_Texture* t = SDL_CreateTextureFromSurface(b.sdl, s);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
    owned.push_back(t);
    return t;
  };
  for (const auto& d : list.world) {
    Vector3 o = d.transform.MultiplyPoint({0, 0, 0});
    // The length of the transformed x axis is the scale. It serves for the height too, because the
    // busy scene scales x and y alike.
    float sx = d.transform.MultiplyVector({1, 0, 0}).Magnitude();
    if (d.kind == DrawKind::Sprite) {
      float w = d.size.x * sx * ppu, h = d.size.y * sx * ppu;
      const SpriteInfo& info = Sprites::Get(d.sprite);
      // The larger of the two ratios makes the raster cover both sides. A 200x100 sprite drawn at
      // 60x40 has ratios 0.3 and 0.4, so BucketSize gets 80.
      int tw = sdl::SdlRenderer::BucketSize(info.pixelSize.x * std::max(w / info.pixelSize.x, h / info.pixelSize.y));
      // World y points up and screen y down, hence the minus. With the camera at the origin, (1,
      // 2) lands at (370, 280).
      float cx = kW / 2.0f + o.x * ppu, cy = kH / 2.0f - o.y * ppu;
      copies.push_back({raster(d.sprite, tw), {cx - w / 2, cy - h / 2, w, h}});
    } else {
      // One draw per section, since each has its own texture. The whole vertex array is repeated
      // in each, so the section's indices work without rebasing.
      for (const auto& sec : d.mesh->sections) {
        Geo g;
        g.tex = raster(sec.sprite, 96);
        for (const auto& v : d.mesh->vertices) {
          Vector3 p = d.transform.MultiplyPoint(v);
          g.v.push_back({{kW / 2.0f + p.x * ppu, kH / 2.0f - p.y * ppu}, {255, 255, 255, 255}, {0, 0}});
        }
        // Mesh v runs upwards while SDL counts texture rows from the top, so v = 0 becomes 1.
        for (size_t i = 0; i < d.mesh->uvs.size(); ++i) g.v[i].tex_coord = {d.mesh->uvs[i].x, 1 - d.mesh->uvs[i].y};
        g.idx.assign(d.mesh->triangles.begin() + sec.firstIndex, d.mesh->triangles.begin() + sec.firstIndex + sec.indexCount);
        geos.push_back(std::move(g));
      }
    }
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(b.sdl, 250, 235, 214, 255);
    SDL_RenderClear(b.sdl);
    for (const auto& c : copies) SDL_RenderCopyF(b.sdl, c.tex, nullptr, &c.dst);
    for (const auto& g : geos)
      SDL_RenderGeometry(b.sdl, g.tex, g.v.data(), static_cast<int>(g.v.size()), g.idx.data(), static_cast<int>(g.idx.size()));
    // SDL queues render commands; flushing here keeps the pixel work inside the timed iteration.
    SDL_RenderFlush(b.sdl);
  }
  // Must come before b is destroyed, because destroying an SDL renderer also frees its textures.
  for (auto* t : owned) SDL_DestroyTexture(t);
}
BENCHMARK(BM_RenderFrameRawSdl)->Unit(benchmark::kMillisecond);

}  // namespace
