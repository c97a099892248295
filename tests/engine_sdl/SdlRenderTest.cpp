#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/SdlRenderer.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// A software renderer on a memory surface: no display needed.
class SdlDraw : public ::testing::Test {
 protected:
  static constexpr int W = 200, H = 300;
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    renderer = std::make_unique<SdlRenderer>(sdl);
  }
  void TearDown() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  DrawList List() const {
    DrawList l;
    l.screenWidth = W;
    l.screenHeight = H;
    l.camera.orthographicSize = 1.5f;  // 100 px per unit
    l.camera.background = {1, 1, 1, 1};
    return l;
  }
  static DrawItem Ui(Vector2 pos, Vector2 size, Color c = {0, 0, 0, 1}) {
    DrawItem d;
    d.space = DrawSpace::Screen;
    d.transform = Matrix4::TRS({pos.x, pos.y, 0}, {}, {1, 1, 1});
    d.size = size;
    d.color = c;
    return d;
  }
  // Pixel at screen point (x from the left, y from the bottom).
  SDL_Color At(int x, int y) const {
    const uint32_t* px = static_cast<const uint32_t*>(surface->pixels);
    uint32_t v = px[(H - 1 - y) * (surface->pitch / 4) + x];
    return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), static_cast<Uint8>(v >> 24)};
  }
  static bool Dark(SDL_Color c) { return c.r < 80 && c.g < 80 && c.b < 80; }
  static bool White(SDL_Color c) { return c.r > 240 && c.g > 240 && c.b > 240; }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(SdlDraw, RadialFillCoversItsShare) {
  DrawList l = List();
  DrawItem d = Ui({100, 150}, {100, 100});
  d.fill = FillMethod::Radial360;
  d.fillOrigin = 2;  // from the top, clockwise
  d.fillAmount = 0.25f;
  l.ui.push_back(d);
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(130, 180))) << "upper right quarter filled";
  EXPECT_TRUE(White(At(70, 180))) << "upper left empty";
  EXPECT_TRUE(White(At(130, 120))) << "lower right empty";
}

TEST_F(SdlDraw, TexturedRadialFill) {
  DrawList l = List();
  DrawItem d = Ui({100, 150}, {100, 100});
  d.sprite = "fx/circle";
  d.fill = FillMethod::Radial360;
  d.fillOrigin = 2;
  d.fillAmount = 0.25f;
  l.ui.push_back(d);
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(120, 170))) << "upper right quarter filled";
  EXPECT_TRUE(White(At(80, 170))) << "upper left empty";
}

}  // namespace
