// What the software renderer puts on screen against what the engine
// computed: a radial fill covers its fill polygon and nothing else, and each
// laid-out text run has ink of its colour inside its box and none outside.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMetrics.h"

using namespace engine;
using namespace engine::sdl;

namespace {

constexpr int W = 480, H = 300;
const Color kFill{0.1f, 0.5f, 0.2f, 1}, kRed{0.82f, 0.13f, 0.13f, 1}, kBlue{0.1f, 0.2f, 0.8f, 1};

void BuildScene(Scene&) {
  auto* cam = GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor(Color::white());
  GameObject* root = ui::CreateUiObject("Canvas");
  root->AddComponent<ui::Canvas>();
  auto* timer = ui::RectTransform::Of(ui::CreateUiObject("Timer", root));
  timer->SetSizeDelta({150, 110});  // not square: each quarter counts as 90 degrees
  timer->SetAnchoredPosition({-150, 0});
  auto* img = timer->gameObject()->AddComponent<ui::Image>();
  img->SetColor(kFill);
  img->SetType(ui::Image::Type::Filled);
  img->SetFillMethod(FillMethod::Radial360);
  img->SetFillOrigin(static_cast<int>(ui::Image::Origin360::Top));
  img->SetFillAmount(0.37f);
  auto* label = ui::RectTransform::Of(ui::CreateUiObject("Label", root));
  label->SetSizeDelta({300, 60});
  label->SetAnchoredPosition({80, 0});
  auto* text = label->gameObject()->AddComponent<ui::Text>();
  text->SetText("<color=#D12121>Hot</color> and <b>spicy</b> <sprite name=\"Coin\">");
  text->SetFontSize(26);
  text->SetColor(kBlue);
  text->SetAlignment(TextAlign::MiddleLeft);
  text->SetWrap(false);
  // A label drawn small (a scaled-down button's name at half the reference
  // screen): few pixels per unit.
  auto* small = ui::RectTransform::Of(ui::CreateUiObject("Small", root));
  small->SetSizeDelta({400, 50});
  small->SetAnchoredPosition({-150, -120});
  small->transform().SetLocalScale({0.35f, 0.35f, 1});
  auto* smallText = small->gameObject()->AddComponent<ui::Text>();
  smallText->SetText("Einstellungen");
  smallText->SetFontSize(30);
  smallText->SetColor(kBlue);
  smallText->SetAlignment(TextAlign::MiddleLeft);
  smallText->SetWrap(false);
}

class Presentation : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    sdl = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(sdl, nullptr);
    renderer = std::make_unique<SdlRenderer>(sdl);
    ASSERT_TRUE(renderer->text().ready());
    // As the app does: the engine lays text out with the fonts that draw it.
    ui::UiMetrics::SetFontMetrics(renderer->text().Metrics());
    Screen::SetSize(W, H);
    runner.runtime().RegisterScene("s", BuildScene);
    runner.Boot("s");
    list = BuildDrawList();
    renderer->Draw(list);
  }
  void TearDown() override {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

  const DrawItem& Item(const std::string& name) const {
    for (const auto& d : list.ui)
      if (d.debugName == name) return d;
    ADD_FAILURE() << "no item " << name;
    return list.ui.front();
  }
  // A local point of a UI item in window pixels (y down).
  Vector2 ToWindow(const DrawItem& d, Vector2 local) const {
    Vector3 p = d.transform.MultiplyPoint({local.x, local.y, 0});
    return {p.x * list.canvasScale, static_cast<float>(H) - p.y * list.canvasScale};
  }
  // Pixel (column, row from the top) as 0..255 channels.
  Vector3 At(int x, int y) const {
    uint32_t v = static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    return {static_cast<float>((v >> 16) & 255), static_cast<float>((v >> 8) & 255), static_cast<float>(v & 255)};
  }
  static Vector3 Rgb(Color c) { return {c.r * 255, c.g * 255, c.b * 255}; }
  static float Dist(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  bool Ink(int x, int y) const { return Dist(At(x, y), Rgb(Color::white())) > 60; }
  // Which of `colours` explains the pixel best as that colour over white.
  static size_t NearestInk(Vector3 p, const std::vector<Color>& colours) {
    size_t best = 0;
    float bestResidual = 1e9f;
    const Vector3 white = Rgb(Color::white());
    for (size_t i = 0; i < colours.size(); ++i) {
      Vector3 d = Rgb(colours[i]) - white, e = p - white;
      float a = Dot(e, d) / Dot(d, d);
      float residual = (e - d * a).Magnitude();
      if (residual < bestResidual) {
        bestResidual = residual;
        best = i;
      }
    }
    return best;
  }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  HeadlessRunner runner;
  DrawList list;
};

// Even-odd test, and the distance to the outline.
bool InsidePolygon(const std::vector<Vector2>& poly, Vector2 p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 &a = poly[i], &b = poly[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}
float DistanceToOutline(const std::vector<Vector2>& poly, Vector2 p) {
  float best = 1e9f;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    Vector2 a = poly[j], ab = poly[i] - poly[j];
    float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0;
    Vector2 q = a + ab * t;
    best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
  }
  return best;
}

TEST_F(Presentation, RadialFillCoversTheEnginesPolygon) {
  const DrawItem& d = Item("Timer");
  ASSERT_TRUE(d.resolved);
  ASSERT_GE(d.fillPolygon.size(), 3u);
  std::vector<Vector2> poly;
  for (auto p : d.fillPolygon) poly.push_back(ToWindow(d, p));
  Vector2 lo = ToWindow(d, {-d.pivot.x * d.size.x, d.size.y * (1 - d.pivot.y)});
  Vector2 hi = ToWindow(d, {d.size.x * (1 - d.pivot.x), -d.pivot.y * d.size.y});
  int inside = 0, outside = 0, wrong = 0;
  // The image's rectangle and a margin around it.
  for (int y = static_cast<int>(lo.y) - 6; y < static_cast<int>(hi.y) + 6; ++y)
    for (int x = static_cast<int>(lo.x) - 6; x < static_cast<int>(hi.x) + 6; ++x) {
      Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      if (DistanceToOutline(poly, centre) < 1.5f) continue;  // edge pixels are blended
      bool in = InsidePolygon(poly, centre);
      bool filled = Dist(At(x, y), Rgb(kFill)) < 20;
      bool empty = Dist(At(x, y), Rgb(Color::white())) < 20;
      (in ? inside : outside)++;
      if (in ? !filled : !empty) ++wrong;
    }
  EXPECT_GT(inside, 5000);   // 37% of 150 x 110
  EXPECT_GT(outside, 6000);
  EXPECT_EQ(wrong, 0);
}

TEST_F(Presentation, TextRunsHaveTheirInkInTheirBoxes) {
  const DrawItem& d = Item("Label");
  ASSERT_TRUE(d.resolved);
  std::vector<std::string> texts;
  for (const auto& r : d.textRuns) texts.push_back(r.sprite.empty() ? r.text : r.sprite);
  ASSERT_EQ(texts, (std::vector<std::string>{"Hot", " and ", "spicy", " ", "icons/Coin"}));
  EXPECT_TRUE(d.textRuns[2].bold);
  const std::vector<Color> colours = {d.textRuns[0].color, d.textRuns[1].color};
  EXPECT_LT(Dist(Rgb(colours[0]), Rgb(kRed)), 2);
  EXPECT_LT(Dist(Rgb(colours[1]), Rgb(kBlue)), 2);

  struct Box {
    int x0, y0, x1, y1;  // window pixels, y down
    bool Contains(int x, int y, int margin = 0) const {
      return x >= x0 - margin && x < x1 + margin && y >= y0 - margin && y < y1 + margin;
    }
  };
  std::vector<Box> boxes;
  for (const auto& r : d.textRuns) {
    Vector2 a = ToWindow(d, {r.box.x, r.box.yMax()}), b = ToWindow(d, {r.box.xMax(), r.box.y});
    boxes.push_back({static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                     static_cast<int>(std::ceil(b.x)), static_cast<int>(std::ceil(b.y))});
  }
  // Each text run: plenty of ink in its box, all of it in the run's colour.
  for (size_t i : {0u, 1u, 2u}) {
    const size_t want = i == 0 ? 0 : 1;
    int ink = 0, other = 0;
    for (int y = boxes[i].y0; y < boxes[i].y1; ++y)
      for (int x = boxes[i].x0; x < boxes[i].x1; ++x) {
        if (!Ink(x, y)) continue;
        ++ink;
        if (NearestInk(At(x, y), colours) != want) ++other;
      }
    EXPECT_GT(ink, 40) << texts[i];
    EXPECT_LE(other, ink / 50) << texts[i];
  }
  // The words' ink spans their boxes: drawn in the engine's style (a regular
  // "spicy" would stop short of its bold box) at the engine's place.
  for (size_t i : {0u, 2u}) {
    int left = W, right = -1;
    for (int y = boxes[i].y0; y < boxes[i].y1; ++y)
      for (int x = boxes[i].x0 - 3; x < boxes[i].x1 + 3; ++x)
        if (Ink(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x + 1);
        }
    EXPECT_LE(std::abs(left - boxes[i].x0), 4) << texts[i];
    EXPECT_LE(std::abs(right - boxes[i].x1), 4) << texts[i];
  }
  // The inline sprite fills its box with the coin's gold.
  int gold = 0;
  for (int y = boxes[4].y0; y < boxes[4].y1; ++y)
    for (int x = boxes[4].x0; x < boxes[4].x1; ++x) gold += Dist(At(x, y), {245, 197, 66}) < 40 ? 1 : 0;
  EXPECT_GT(gold, (boxes[4].x1 - boxes[4].x0) * (boxes[4].y1 - boxes[4].y0) / 4);
  // No ink outside the runs' boxes, and none in the spaces between the words.
  const float space = renderer->text().Width(" ", d.textRuns[1].size, false, false);
  std::vector<Box> gaps = {{boxes[1].x0 + 1, boxes[1].y0, boxes[1].x0 + static_cast<int>(space) - 1, boxes[1].y1},
                           {boxes[3].x0 + 1, boxes[3].y0, boxes[3].x1 - 1, boxes[3].y1}};
  int stray = 0, inGaps = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 165; x < W; ++x) {  // right of the fill
      if (!Ink(x, y)) continue;
      bool inBox = false;
      for (const auto& b : boxes) inBox = inBox || b.Contains(x, y, 2);
      if (!inBox) ++stray;
      for (const auto& g : gaps) inGaps += g.Contains(x, y) ? 1 : 0;
    }
  EXPECT_EQ(stray, 0);
  EXPECT_EQ(inGaps, 0);
  EXPECT_GT(space, 4);
}

TEST_F(Presentation, TextDrawnSmallKeepsToItsBox) {
  // Drawn at a few pixels a size (hinted glyphs advance differently from the
  // layout's measure at the label's own size), the ink stays in its box.
  const DrawItem& d = Item("Small");
  ASSERT_EQ(d.textRuns.size(), 1u);
  const DrawTextRun& r = d.textRuns[0];
  Vector2 a = ToWindow(d, {r.box.x, r.box.yMax()}), b = ToWindow(d, {r.box.xMax(), r.box.y});
  int left = W, right = -1;
  for (int y = static_cast<int>(a.y) - 3; y < static_cast<int>(b.y) + 3; ++y)
    for (int x = 0; x < 165; ++x)
      if (Ink(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
  ASSERT_GE(right, 0) << "no ink";
  EXPECT_GE(left, static_cast<int>(std::floor(a.x)) - 1);
  EXPECT_LE(right, static_cast<int>(std::ceil(b.x)) + 1);
  EXPECT_GT(right - left, (b.x - a.x) * 0.8f);  // still about the box's width
}

}  // namespace
