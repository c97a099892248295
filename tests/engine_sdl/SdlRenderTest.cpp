/*
 * Draws hand-built draw lists with SdlRenderer into a 200 x 300 memory surface and reads pixels
 * back to see what was painted. The fixture makes a new surface, SDL renderer and SdlRenderer for
 * each test; a drawing test fills the list from List(), calls Draw and samples the surface. World
 * items are placed in units around the camera at the centre, UI items in pixels from the bottom
 * left. Two tests check text layout and size rounding without drawing.
 */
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
#include "engine/Sprites.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/TextLayout.h"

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
    // Released in the reverse order of SetUp: SdlRenderer goes while the SDL renderer it draws
    // with still exists, and the surface goes last because the software renderer paints into it.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  DrawList List() const {
    DrawList l;
    l.screenWidth = W;
    l.screenHeight = H;
    // This is half the view height in units: 300 px / (2 x 1.5) = 100.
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
    // Surface rows run from the top, so y is flipped: y = 0 reads row 299. The row length comes
    // from pitch, which is in bytes, because rows may be padded beyond W pixels.
    uint32_t v = px[(H - 1 - y) * (surface->pitch / 4) + x];
    return {static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8), static_cast<Uint8>(v), static_cast<Uint8>(v >> 24)};
  }
  // The two limits leave a wide gap, so a blended edge pixel can be neither dark nor white. Sample
  // points belong well inside or well outside a shape.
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
  // The quarter covers x 100..150 and y 150..200. The lower right point is the next to fill if the
  // share runs past 90 degrees clockwise.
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

TEST_F(SdlDraw, WorldLayersDrawBackToFront) {
  DrawList l = List();
  DrawItem back;
  back.layer = 0;
  back.size = {1, 1};
  back.color = {1, 0, 0, 1};
  DrawItem front = back;
  front.layer = 2;
  front.color = {0, 0, 1, 1};
  front.transform = Matrix4::TRS({0.3f, 0, 0}, {}, {1, 1, 1});
  l.world = {back, front};
  renderer->Draw(l);
  // camera at the origin, 100 px per unit: back spans x 50..150, front 80..180
  SDL_Color onlyBack = At(60, 150), both = At(120, 150), onlyFront = At(170, 150);
  EXPECT_EQ(onlyBack.r, 255);
  EXPECT_EQ(both.b, 255);
  // No red is left in the overlap at x 80..150: the opaque front replaces the back instead of
  // blending with it.
  EXPECT_EQ(both.r, 0);
  EXPECT_EQ(onlyFront.b, 255);
  EXPECT_TRUE(White(At(20, 150)));
}

TEST_F(SdlDraw, SpriteFromSvgTintedAndRotated) {
  DrawList l = List();
  DrawItem d;
  d.sprite = "fx/circle";
  d.size = {1, 1};
  d.color = {0, 0, 0, 1};
  d.transform = Matrix4::TRS({0, 0, 0}, {0, 0, 30}, {1, 1, 1});
  l.world.push_back(d);
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(100, 150)));
  EXPECT_TRUE(White(At(52, 102)));  // corner of the quad, outside the circle
  // The counters cover a single Draw, which is why the second one below reports 0 rasterised and
  // not 1 again.
  EXPECT_EQ(renderer->stats().sprites, 1);
  EXPECT_EQ(renderer->stats().rasterised, 1);
  renderer->Draw(l);  // cached: no second rasterisation
  EXPECT_EQ(renderer->stats().rasterised, 0);
}

TEST_F(SdlDraw, FlipMirrorsTheSprite) {
  // the bear's pivot is its feet; its blue body is at the bottom
  DrawList l = List();
  DrawItem d;
  d.sprite = "customers/bear";
  d.size = {1.2f, 1.6f};
  d.pivot = {0.5f, 0.5f};
  l.world.push_back(d);
  renderer->Draw(l);
  SDL_Color bottom = At(100, 80);
  EXPECT_GT(bottom.b, bottom.r);
  // The sprite spans y 70..230 about its centre pivot, so the flip carries what was at 80 to 220.
  l.world[0].flipY = true;
  renderer->Draw(l);
  SDL_Color top = At(100, 220);
  EXPECT_GT(top.b, top.r);
}

TEST_F(SdlDraw, MasksShowInsideOrOutside) {
  DrawList l = List();
  DrawItem mask;
  mask.sprite = "fx/circle";
  mask.size = {1, 1};
  l.masks.push_back(mask);
  DrawItem inside;
  inside.size = {3, 3};
  inside.color = {0, 0, 0, 1};
  inside.maskInteraction = 1;
  // Each bit selects the mask at that index in l.masks, so 1 means the first.
  inside.maskBits = 1;
  l.world.push_back(inside);
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(100, 150)));
  EXPECT_TRUE(White(At(100, 230)));
  EXPECT_EQ(renderer->stats().maskedRuns, 1);
  l.world[0].maskInteraction = 2;
  renderer->Draw(l);
  EXPECT_TRUE(White(At(100, 150)));
  EXPECT_TRUE(Dark(At(100, 230)));
  // inside, with no mask acting on it: hidden; outside: shown whole
  l.world[0].maskBits = 0;
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(100, 150)));
  l.world[0].maskInteraction = 1;
  renderer->Draw(l);
  EXPECT_TRUE(White(At(100, 150)));
}

// A solid upright mask is drawn as a clip rectangle; the same shape given
// twice goes through the software compositing instead. Both cover the same
// pixels, and agree within rounding where the content is translucent.
TEST_F(SdlDraw, RectangularMaskClipsTheSamePixelsAsCompositing) {
  // Draws one frame and returns a copy of the surface, because the next call paints over the same
  // memory. Listing the mask twice leaves the covered area unchanged, so any difference comes from
  // the drawing path.
  auto frame = [&](bool twice, int interaction, Vector2 at) {
    DrawList l = List();
    DrawItem mask;  // no sprite: a solid quad
    // The edges fall between pixels. With the first centre, x = 100 + 13.7 = 113.7, and half of
    // 113 px either side gives 57.2 to 170.2, so both paths must round the same way.
    mask.size = {1.13f, 0.71f};
    mask.transform = Matrix4::TRS({at.x, at.y, 0}, {}, {1, 1, 1});
    l.masks.push_back(mask);
    uint64_t bits = 1;
    if (twice) {
      l.masks.push_back(mask);
      bits = 3;
    }
    DrawItem solid;
    solid.size = {3, 3};
    solid.color = {0.1f, 0.3f, 0.8f, 1};
    // Half transparent and turned by 20 degrees, it blends over the solid item and gives the two
    // paths translucent pixels to compare.
    DrawItem glass = solid;
    glass.size = {0.8f, 2.0f};
    glass.color = {0.9f, 0.2f, 0.1f, 0.5f};
    glass.transform = Matrix4::TRS({0.3f, 0, 0}, {0, 0, 20}, {1, 1, 1});
    for (DrawItem* d : {&solid, &glass}) {
      d->maskInteraction = interaction;
      d->maskBits = bits;
      l.world.push_back(*d);
    }
    renderer->Draw(l);
    EXPECT_EQ(renderer->stats().maskedRuns, 1);
    const auto* px = static_cast<const uint32_t*>(surface->pixels);
    return std::vector<uint32_t>(px, px + static_cast<size_t>(surface->pitch / 4) * H);
  };
  // The last centre pushes the mask past the right edge: 150 + 56.5 = 206.5 on a 200 px surface.
  for (Vector2 at : {Vector2{0.137f, -0.211f}, Vector2{-0.3462f, 0.4281f}, Vector2{0.5f, 0.25f}})
  for (int interaction : {1, 2}) {
    SCOPED_TRACE(interaction == 1 ? "inside" : "outside");
    SCOPED_TRACE(at.x);
    const std::vector<uint32_t> clipped = frame(false, interaction, at), composited = frame(true, interaction, at);
    ASSERT_EQ(clipped.size(), composited.size());
    int worst = 0, drawn = 0;
    for (size_t i = 0; i < clipped.size(); ++i) {
      // The top byte, alpha, is left out, and a pixel that is still pure white counts as
      // background.
      const bool bgA = (clipped[i] & 0xFFFFFF) == 0xFFFFFF, bgB = (composited[i] & 0xFFFFFF) == 0xFFFFFF;
      EXPECT_EQ(bgA, bgB) << "pixel " << i % W << "," << i / W << " covered by one path only";
      if (!bgA) ++drawn;
      for (int sh : {0, 8, 16}) {
        int d = std::abs(static_cast<int>((clipped[i] >> sh) & 255) - static_cast<int>((composited[i] >> sh) & 255));
        worst = std::max(worst, d);
      }
    }
    // Without this, two blank frames would agree and pass.
    EXPECT_GT(drawn, 1000);
    EXPECT_LE(worst, 2);  // 8-bit rounding of the composited layer's translucent pixels
  }
}

TEST_F(SdlDraw, AMaskOffScreenHidesInsideAndShowsOutside) {
  DrawList l = List();
  DrawItem mask;
  mask.sprite = "fx/circle";
  // 10 units is 1000 px from the centre, far off the 200 x 300 surface.
  mask.transform = Matrix4::TRS({10, 10, 0}, {}, {1, 1, 1});
  l.masks.push_back(mask);
  DrawItem d;
  d.size = {3, 3};
  d.color = {0, 0, 0, 1};
  d.maskInteraction = 1;
  d.maskBits = 1;
  l.world.push_back(d);
  renderer->Draw(l);
  EXPECT_TRUE(White(At(100, 150)));
  l.world[0].maskInteraction = 2;
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(100, 150)));
  EXPECT_TRUE(Dark(At(5, 5)));
}

TEST_F(SdlDraw, MeshTrianglesWithVertexColours) {
  auto mesh = std::make_shared<MeshData>();
  // On screen the corners are (50,100), (150,100) and (100,200). At y = 190 the triangle is only
  // 10 px wide, x 95..105, so x = 60 is clear of it.
  mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0, 0.5f, 0}};
  mesh->colors = {{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 1}};
  mesh->triangles = {0, 1, 2};
  DrawList l = List();
  DrawItem d;
  d.kind = DrawKind::Mesh;
  d.mesh = mesh;
  l.world.push_back(d);
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(100, 120)));
  EXPECT_TRUE(White(At(60, 190)));  // beside the apex
  EXPECT_EQ(renderer->stats().meshes, 1);
}

TEST_F(SdlDraw, MissingSpriteDrawsAMagentaPlaceholder) {
  LogCapture cap;
  DrawList l = List();
  DrawItem d;
  d.sprite = "nowhere/missing_piece";
  d.size = {1, 1};
  l.world.push_back(d);
  renderer->Draw(l);
  SDL_Color c = At(60, 110);
  EXPECT_GT(c.r, 200);
  EXPECT_GT(c.b, 200);
  EXPECT_LT(c.g, 120);
  EXPECT_EQ(renderer->stats().placeholders, 1);
}

TEST_F(SdlDraw, TextInLatinAndCjkInk) {
  ASSERT_TRUE(renderer->text().ready());
  ASSERT_GE(renderer->text().fontFiles().size(), 2u) << "a CJK fallback font is installed";
  for (const char* text : {"Hello", "你好世界"}) {
    DrawList l = List();
    DrawItem d = Ui({100, 150}, {180, 60});
    d.kind = DrawKind::Text;
    d.text = text;
    d.fontSize = 40;
    l.ui.push_back(d);
    renderer->Draw(l);
    int ink = 0;
    // The loop covers exactly the item's 180 x 60 box around (100,150).
    for (int y = 120; y < 180; ++y)
      for (int x = 10; x < 190; ++x) ink += Dark(At(x, y)) ? 1 : 0;
    EXPECT_GT(ink, 100) << text;
    EXPECT_EQ(renderer->stats().texts, 1);
  }
}

TEST_F(SdlDraw, TextWrapsInsideItsBox) {
  // The engine's layout measured with the front end's fonts.
  ui::FontMetrics fonts = renderer->text().Metrics();
  auto layout = [&](const char* text, float wrap) { return ui::LayoutText({text, 20, true, wrap}, fonts); };
  ui::TextLayout one = layout("cheese and tomato", 0), wrapped = layout("cheese and tomato", 80);
  EXPECT_GT(wrapped.size.y, one.size.y);
  EXPECT_LE(wrapped.size.x, 80);
  ui::TextLayout cjk = layout("一二三四五六七八九十", 60);
  EXPECT_LE(cjk.size.x, 60);  // CJK breaks between characters
  EXPECT_GT(cjk.lines, 1);
  ui::TextLayout icon = layout("<sprite name=\"Coin\"> 5", 0);
  // The tag becomes a run of its own whose name is resolved to a sprite path, and the space after
  // it stays with the text.
  ASSERT_EQ(icon.runs.size(), 2u);
  EXPECT_EQ(icon.runs[0].sprite, "icons/Coin");
  EXPECT_EQ(icon.runs[1].text, " 5");
}

TEST_F(SdlDraw, ClipRectCutsUiItems) {
  DrawList l = List();
  DrawItem d = Ui({100, 150}, {100, 100});
  // The item spans x 50..150, so only 50..100 survives; the samples lie 20 px either side of the
  // cut.
  d.clip = Rect{0, 0, 100, 300};  // the left half of the screen
  l.ui.push_back(d);
  renderer->Draw(l);
  EXPECT_TRUE(Dark(At(80, 150)));
  EXPECT_TRUE(White(At(120, 150)));
}

TEST_F(SdlDraw, RuntimeTexturesUploadRightSideUpAndAfterApply) {
  auto tex = std::make_shared<Texture2D>(4, 4, false);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, y < 2 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1});
  tex->Apply();
  Sprites::RegisterRuntime("test/painted", Sprite::Create(tex, {0, 0, 4, 4}, {0.5f, 0.5f}, 4));
  DrawList l = List();
  DrawItem d;
  d.sprite = "test/painted";
  d.size = {1, 1};
  l.world.push_back(d);
  renderer->Draw(l);
  // Each texel is 25 px tall here: y = 120 falls in row 0 (100..125) and y = 180 in row 3
  // (175..200).
  EXPECT_EQ(At(100, 120).r, 255);  // row 0 is at the bottom
  EXPECT_EQ(At(100, 180).b, 255);
  tex->SetPixel(0, 0, Color{0, 1, 0, 1});
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, Color{0, 1, 0, 1});
  renderer->Draw(l);
  EXPECT_EQ(At(100, 120).r, 255) << "not re-uploaded before Apply";
  tex->Apply();
  renderer->Draw(l);
  EXPECT_EQ(At(100, 120).g, 255);
  // The registry is static and outlives the fixture, so the name is removed before later tests
  // run.
  Sprites::RemoveRuntime("test/painted");
}

TEST_F(SdlDraw, BucketSizesGrowInSmallSteps) {
  struct Case { float in; int out; };
  // The expected sizes round up in steps of an eighth of the power of two below them: 17 is above
  // 16, step 2, giving 18; 100 is above 64, step 8, giving 104; 1025 is above 1024, step 128,
  // giving 1152. Sizes under 1 become 1.
  const Case cases[] = {{0.5f, 1}, {10, 10}, {16, 16}, {17, 18}, {100, 104}, {1000, 1024}, {1025, 1152}};
  for (const auto& c : cases) EXPECT_EQ(SdlRenderer::BucketSize(c.in), c.out) << c.in;
}

}  // namespace
