// Pictures of the shop, drawn by the software renderer with the real fonts:
// the shop book's menu, its ingredient, upgrade and decoration pages, the
// decoration preview and the store's currency tab. Each checks that every
// sprite exists and every character has a font; with GAME_SCREENSHOT_DIR set
// the pictures are written there (docs/screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/startup/ConfigAsset.h"
#include "burger/BurgerPopups.h"
#include "burger/DataBurgerDecoration.h"
#include "core/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Text.h"
#include "meta/MetaPopups.h"
#include "meta/shop/ShopBook.h"
#include "meta/shop/ShopStore.h"
#include "tests/support/meta/HomeGameSupport.h"

using namespace hometest;

namespace {

// Draws the shop's screens off screen and checks them coarsely, by glyphs, sprites and file size,
// without comparing pixels. The fixture starts a game from fixed records, sets up the SDL
// application, goes to the home screen and closes its popups. Each test then opens screens by
// direct calls, not taps, lets game time pass so that movement ends, and calls Save for the
// picture. One log capture spans the whole test, so a sprite reported missing at an earlier step
// also fails the next Save.
constexpr int kWidth = 540, kHeight = 960;

std::filesystem::path OutputFile(const std::string& name) {
  const char* dir = std::getenv("GAME_SCREENSHOT_DIR");
  // An unset variable and an empty one both lead to the temporary folder.
  std::filesystem::path base = dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(base);
  return base / name;
}

// A player on day 4 with some coins, gems and fame, a few ingredients and the first frier.
const std::map<std::string, std::string>& Records() {
  // Built on first use and then shared by the tests, each of which starts its own game from it.
  static const std::map<std::string, std::string> records = {
      {"achievement", DayRecord(4)},
      {"burger_upgrade", kFrierBought},
      {"player_info", kRatingShown},
      {"player_resource", "{\"dicCommonResource\":{\"Coin\":1450,\"Gem\":35,\"Fame\":32}}"},
      {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\",\"Lettuce\"]}"},
  };
  return records;
}

class ShopScreenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<HomeGame>(Records());
    engine::sdl::AppOptions options;
    options.width = kWidth;
    options.height = kHeight;
    // Drawing off screen without sound lets the test run on a machine that has neither a display
    // nor an audio device.
    options.offscreen = true;
    options.audio = false;
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a ready
    // application and home screen.
    ASSERT_TRUE(app.Init(options)) << app.error();
    ASSERT_TRUE(game->ArriveHome());
    game->RunSeconds(1.5f);
    UIManager::Instance()->CloseAllPopup();
    game->RunSeconds(0.5f);
  }
  void Save(const std::string& name) {
    // Looks at the texts of the whole game, not just those of the popup, so a missing character on
    // the home screen behind it fails too.
    for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>())
      EXPECT_TRUE(app.renderer().text().MissingGlyphs(text->text()).empty()) << text->text();
    app.Render();
    const std::filesystem::path file = OutputFile(name);
    ASSERT_TRUE(app.SaveScreenshot(file.string()));
    // A picture of one even colour would compress to far less than this in PNG, so the limit
    // catches a screen that was not drawn.
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    // Checked after rendering, so that messages from this very drawing are included.
    EXPECT_FALSE(log.Contains("Missing sprite")) << log.All();
  }

  // Members are destroyed in reverse order: the application first, then the game, and the log
  // capture last, so it outlives both.
  engine::LogCapture log;
  std::unique_ptr<HomeGame> game;
  engine::sdl::SdlApp app;
};

TEST_F(ShopScreenshots, ShopBookPages) {
  Popups::ShowPopupShop(EShopContent::Menu);
  game->RunSeconds(1.0f);
  ASSERT_TRUE(game->IsOpen("Popup Shop"));
  Save("shop-book-menu.png");
  auto* shop = game->Popup<PopupShop>("Popup Shop");
  shop->OnClickIngredient();
  // The wait lets the page finish turning; a picture taken earlier could show it halfway.
  game->RunSeconds(1.5f);
  ASSERT_TRUE(shop->ingredientContent->gameObject()->activeInHierarchy());
  Save("shop-book-ingredients.png");
  shop->OnClickBack();
  game->RunSeconds(1.5f);
  shop->OnClickUpgrade();
  game->RunSeconds(1.5f);
  Save("shop-book-upgrades.png");
  shop->OnClickBack();
  game->RunSeconds(1.5f);
  shop->OnClickDecoration();
  game->RunSeconds(1.5f);
  Save("shop-book-decorations.png");
}

TEST_F(ShopScreenshots, DecorationPreview) {
  // Needs a Counter entry with at least two items in the configuration; the second one is
  // previewed.
  const auto& items = *ConfigAsset<DataBurgerDecoration>::Get().dicDecorItem.TryGet(EDecorPosition::Counter);
  Popups::ShowPopupDecorationPreview(items[1]);
  game->RunSeconds(1.0f);
  ASSERT_TRUE(game->IsOpen("Popup Decor Preview"));
  Save("shop-decoration-preview.png");
}

TEST_F(ShopScreenshots, StoreCurrencyTab) {
  IPopupShopIap* store = UIManager::Instance()->ShowPopupShopIAP();
  ASSERT_NE(store, nullptr);
  game->RunSeconds(1.0f);
  // The first picture shows the store as it opens, the second one after the switch to the coins.
  Save("store-currency.png");
  store->ShowShopCoin();
  game->RunSeconds(0.5f);
  Save("store-currency-coins.png");
}

}  // namespace
