// The reward cell as the game draws it: its count stays readable on the
// background of every rarity (reward popups, quests, daily login, store).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

#include "app/startup/ConfigAsset.h"
#include "core/ui/DataSprites.h"
#include "core/ui/ResourceVisual.h"
#include "core/ui/UiResourceItem.h"
#include "engine/Enum.h"
#include "engine/Headless.h"
#include "engine/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The colour of one pixel of a sprite drawn by SDL2_image at its natural size.
Color SpritePixel(const std::string& key, int x, int y) {
  const SpriteInfo& info = Sprites::Get(key);
  if (!info.found) return {0, 0, 0, 0};
  std::ifstream f(info.path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, static_cast<int>(info.pixelSize.x), static_cast<int>(info.pixelSize.y));
  SDL_RWclose(rw);
  if (!s) return {0, 0, 0, 0};
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch + x * 4;
  Color c{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  SDL_FreeSurface(rgba);
  return c;
}

double Luminance(const Color& c) {
  auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(const Color& a, const Color& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class CellArtVisual : public IResourceVisual {
 public:
  std::string bgKey;
  bool VisualReward() const override { return true; }
  std::string GetIcon(EUIResourceResolution) const override { return ""; }
  std::string GetBG(EUIResourceResolution) const override { return bgKey; }
  std::string GetBorder(EUIResourceResolution) const override { return ""; }
  std::string GetName() const override { return "Coin"; }
  std::string GetDesc() const override { return ""; }
  std::string GetTextValue() const override { return "150"; }
};

// The background as drawn: the picture's pixel under the cell's tint, laid
// over the darkest panel a cell sits on (the daily login's day cards).
Color Drawn(const Color& pixel, const Color& tint) {
  const Color under = Color::FromHex("#5C4033");
  const float a = pixel.a * tint.a;
  return {pixel.r * tint.r * a + under.r * (1 - a), pixel.g * tint.g * a + under.g * (1 - a),
          pixel.b * tint.b * a + under.b * (1 - a), 1};
}

TEST(RewardCellArt, TheCountReadsOnTheBackgroundOfEveryRarity) {
  HeadlessRunner runner;
  Runtime& rt = runner.runtime();
  UiResourceItem::RegisterTemplate(rt);
  GameObject* canvas = ui::CreateUiObject("Canvas");
  canvas->AddComponent<ui::Canvas>();
  GameObject* go = rt.Instantiate(UiResourceItem::kTemplatePath, canvas);
  auto* cell = go->GetComponent<UiResourceItem>();
  ASSERT_NE(cell, nullptr);
  const Color ink = cell->txtCount->color();
  // The count's centre in the background picture (the cell and its background share size and centre).
  auto* cellRect = ui::RectTransform::Of(go);
  auto* countRect = ui::RectTransform::Of(cell->txtCount->gameObject());
  const int x = static_cast<int>(cellRect->sizeDelta().x / 2 + countRect->anchoredPosition().x);
  const int y = static_cast<int>(cellRect->sizeDelta().y / 2 - countRect->anchoredPosition().y);
  const auto& bgs = ConfigAsset<DataSprites>::Get().dicItemBg;
  ASSERT_FALSE(bgs.empty());
  for (const auto& [resolution, byRarity] : bgs) {
    for (const auto& [rarity, key] : byRarity) {
      SCOPED_TRACE(EnumToString(rarity) + " " + key);
      const Color bg = SpritePixel(key, x, y);
      ASSERT_GT(bg.a, 0.5f) << "the count is not over the background";
      // With and without its tooltip (the daily login and the wheel show cells that cannot be tapped).
      auto visual = std::make_shared<CellArtVisual>();
      visual->bgKey = key;
      for (bool interactable : {true, false}) {
        cell->InitResouce(visual, false, interactable);
        EXPECT_GE(Contrast(ink, Drawn(bg, cell->bg->tint())), 3.0) << (interactable ? "interactable" : "not interactable");
      }
    }
  }
}

}  // namespace
