// The burger ingredient art as the game reads it: every picture the ingredient
// asset names exists and draws, every skin is a skin of the ingredient
// skeleton whose picture covers its stacking band (so stacked layers leave no
// gap), and the developer pages that show the art draw no placeholder.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>

#include "app/startup/ConfigAsset.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerUpgrade.h"
#include "engine/Enum.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/RenderWorld.h"
#include "engine/SkeletonData.h"
#include "engine/Sprites.h"
#include "game/dev/burger/BurgerSpritesScene.h"

namespace {

using namespace engine;

// The alpha of a sprite drawn by SDL2_image at its natural size.
struct Raster {
  // A width of 0 stands for a picture that could not be found or drawn; callers check it before
  // they read any pixels.
  int w = 0, h = 0;
  std::vector<uint8_t> alpha;
  // Counts a pixel as ink when it is more than about half opaque, so faint shadows and soft edges
  // do not pass for solid picture. There is no range check; the caller must keep x and y inside
  // the picture.
  bool Ink(int x, int y) const { return alpha[static_cast<size_t>(y) * w + x] > 128; }
  double InkShare() const {
    size_t n = 0;
    for (uint8_t a : alpha) n += a > 128;
    // A picture without pixels gives 0 instead of dividing by zero.
    return alpha.empty() ? 0 : static_cast<double>(n) / static_cast<double>(alpha.size());
  }
};

Raster Rasterise(const std::string& key) {
  Raster r;
  const SpriteInfo& info = Sprites::Get(key);
  if (!info.found) return r;
  std::ifstream f(info.path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // The stream reads straight from the string's memory without copying it, so text must stay alive
  // and unchanged until the stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  r.w = static_cast<int>(info.pixelSize.x);
  r.h = static_cast<int>(info.pixelSize.y);
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, r.w, r.h);
  SDL_RWclose(rw);
  // Returns a fresh Raster because r already holds the requested size, and callers take a width
  // above 0 as proof that the picture was drawn.
  if (!s) return {};
  // This format puts the bytes in the order R, G, B, A on any machine, which is why alpha is found
  // at offset 3 below.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  // The size is taken from the surface itself, since the drawn picture may differ from the
  // requested size when its proportions do.
  r.w = rgba->w;
  r.h = rgba->h;
  r.alpha.resize(static_cast<size_t>(r.w) * r.h);
  for (int y = 0; y < r.h; ++y) {
    // Rows are found by pitch and not by width times 4, because SDL may pad the end of a row. The
    // alpha array itself is packed without padding.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < r.w; ++x) r.alpha[static_cast<size_t>(y) * r.w + x] = row[x * 4 + 3];
  }
  SDL_FreeSurface(rgba);
  return r;
}

class BurgerArt : public ::testing::Test {};

TEST_F(BurgerArt, EveryPictureTheIngredientAssetNamesExistsAndDraws) {
  HeadlessRunner runner;  // its asset root is the source tree's assets/
  const auto& data = ConfigAsset<DataBurgerIngredient>::Get();
  ASSERT_EQ(data.dicBurgerIngredientConfig.size(), EnumCount<EBurgerIngredient>() - 1);
  std::vector<std::pair<std::string, std::string>> keys;  // (where, key)
  const std::pair<const char*, const OrderedMap<EBurgerIngredient, std::string>*> tables[] = {
      {"dicOnHandSprite", &data.dicOnHandSprite}, {"dicFinishedIcon", &data.dicFinishedIcon},
      {"dicPreviewIcon", &data.dicPreviewIcon}, {"dicTraySprite", &data.dicTraySprite}};
  for (const auto& [table, map] : tables) {
    // An equal size means that no ingredient is missing from a table. The dish icons are added
    // separately, because they are keyed by dish and their number does not follow the ingredients.
    EXPECT_EQ(map->size(), data.dicBurgerIngredientConfig.size()) << table;
    for (const auto& [e, key] : *map) keys.push_back({std::string(table) + "." + EnumToString(e), key});
  }
  for (const auto& [dish, key] : data.dicDishIcon) keys.push_back({"dicDishIcon." + EnumToString(dish), key});
  for (const auto& [where, key] : keys) {
    ASSERT_TRUE(Sprites::Exists(key)) << where << ": " << key;
    const Raster r = Rasterise(key);
    ASSERT_GT(r.w, 0) << where << ": " << key << " does not draw";
    // Catches files that load but show next to nothing: a picture of 100 by 100 needs more than
    // 800 inked pixels.
    EXPECT_GT(r.InkShare(), 0.08) << where << ": " << key << " is almost empty";
  }
}

// The upgrade page's icons and the kitchen's unlock popups (the soda machine
// after the second order of day 1) read their pictures from the upgrade asset.
TEST_F(BurgerArt, EveryPictureTheUpgradeAssetNamesExistsAndDraws) {
  HeadlessRunner runner;
  const auto& data = ConfigAsset<DataBurgerUpgrade>::Get();
  std::vector<std::pair<std::string, std::string>> keys;
  for (const auto& [u, key] : data.dicUpgradeIcon) keys.push_back({"dicUpgradeIcon." + EnumToString(u), key});
  for (const auto& [item, key] : data.dicUnlockItem) keys.push_back({"dicUnlockItem." + EnumToString(item), key});
  // Without entries the loop below would pass without checking a single unlock picture.
  ASSERT_FALSE(data.dicUnlockItem.empty());
  for (const auto& [where, key] : keys) {
    EXPECT_TRUE(Sprites::Exists(key)) << where << ": " << key;
    // Skips only the drawing, so one run reports each missing picture instead of stopping at the
    // first.
    if (!Sprites::Exists(key)) continue;
    const Raster r = Rasterise(key);
    ASSERT_GT(r.w, 0) << where << ": " << key << " does not draw";
    EXPECT_GT(r.InkShare(), 0.08) << where << ": " << key << " is almost empty";
  }
}

TEST_F(BurgerArt, EverySkinIsOnTheIngredientSkeletonAndCoversItsLayer) {
  // Created before the runner, so errors logged while it starts up also count in the final check.
  LogCapture cap;
  HeadlessRunner runner;
  const auto& data = ConfigAsset<DataBurgerIngredient>::Get();
  auto skeleton = SkeletonData::Load("burger/ingredient");
  ASSERT_TRUE(skeleton) << cap.All();
  std::set<std::string> seen;
  for (const auto& [e, sides] : data.dicIngredientSpineSkin) {
    for (const auto& [flip, states] : sides) {
      for (const auto& [state, skin] : states) {
        // Ingredients, flips and states can share a skin; it is examined once, with the layer
        // height of the ingredient that names it first.
        if (!seen.insert(skin).second) continue;
        const std::string where = EnumToString(e) + " " + EnumToString(state) + " " + skin;
        auto it = skeleton->skins.find(skin);
        ASSERT_NE(it, skeleton->skins.end()) << where;
        // With exactly one attachment per skin, element 0 is the whole picture and its size can be
        // compared directly.
        ASSERT_EQ(it->second.size(), 1u) << where;
        const SkeletonAttachmentData& att = it->second[0];
        const SpriteInfo& info = Sprites::Get(att.sprite);
        ASSERT_TRUE(info.found) << where;
        // the skeleton draws the picture's pivot on its bone, at its natural size
        EXPECT_NEAR(att.width, info.size().x, 1e-3) << where;
        EXPECT_NEAR(att.height, info.size().y, 1e-3) << where;
        // The attachment is placed by its centre, so the offset is the way from pivot to centre.
        // With a pivot of 0.25 and a size of 2 that is (0.5 - 0.25) * 2 = 0.5; a centred pivot
        // gives 0.
        EXPECT_NEAR(att.x, (0.5f - info.pivot.x) * info.size().x, 1e-3) << where;
        EXPECT_NEAR(att.y, (0.5f - info.pivot.y) * info.size().y, 1e-3) << where;
        // every row of the stacking band has ink, so the next layer meets this one
        const float* height = data.dicIngredientLayerOffset.TryGet(e);
        ASSERT_NE(height, nullptr) << where;
        const Raster r = Rasterise(att.sprite);
        ASSERT_GT(r.w, 0) << where;
        // The pivot is measured from the bottom but pixel rows count from the top, hence the 1 -
        // y.
        const float pivotRow = (1.0f - info.pivot.y) * static_cast<float>(r.h);
        // The band reaches height * 50 rows to either side of the pivot, less one row at each end
        // for rounding. With a height of 0.4 and the pivot at row 60 it runs from row 41 to row
        // 79.
        const int y0 = static_cast<int>(pivotRow - *height * 50 + 1), y1 = static_cast<int>(pivotRow + *height * 50 - 1);
        for (int y = std::max(0, y0); y <= std::min(r.h - 1, y1); ++y) {
          bool ink = false;
          // The outer tenth on each side is left out, so in a picture 200 wide only columns 20 to
          // 179 count and a stray edge pixel cannot fill a row. The search stops at the first ink.
          for (int x = r.w / 10; x < r.w - r.w / 10 && !ink; ++x) ink = r.Ink(x, y);
          EXPECT_TRUE(ink) << where << ": no ink in band row " << y;
        }
      }
    }
  }
  EXPECT_EQ(cap.Count(LogLevel::Error), 0u) << cap.All();
}

TEST_F(BurgerArt, TheArtPagesDrawOnlyPicturesThatExist) {
  std::vector<std::string> scenes = BurgerSpritesPageNames();
  scenes.push_back("burger-stacks");
  ASSERT_GE(scenes.size(), 2u);
  for (const std::string& scene : scenes) {
    // Capture and runner are new for each scene, so a logged problem is reported under the page
    // that caused it.
    LogCapture cap;
    HeadlessRunner page;
    // The scenes must be registered before Boot can find them by name.
    RegisterBurgerSpritesScene(page.runtime());
    page.Boot(scene);
    page.Step(1);
    const DrawList list = BuildDrawList();
    size_t pictures = 0;
    for (const DrawItem& item : list.world) {
      if (item.kind != DrawKind::Sprite || item.sprite.empty()) continue;
      ++pictures;
      EXPECT_TRUE(Sprites::Exists(item.sprite)) << scene << ": " << item.sprite;
    }
    // An empty page would pass the loop above without a check, so a minimum number of pictures is
    // required as well.
    EXPECT_GT(pictures, 20u) << scene;
    EXPECT_EQ(cap.Count(LogLevel::Error) + cap.Count(LogLevel::Warning), 0u) << scene << "\n" << cap.All();
  }
}

}  // namespace
