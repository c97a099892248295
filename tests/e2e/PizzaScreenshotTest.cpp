// Pictures of the pizza kitchen in the composed game, drawn by the software
// renderer with the real fonts: the counter with a customer, and the kitchen
// mid-pizza (sauce being painted) with the heads-up display. Each checks that
// every sprite exists and every character has a font; with
// GAME_SCREENSHOT_DIR set the pictures are written there (docs/screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "app/startup/StartMode.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/SqlitePrefStore.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Text.h"
#include "game/GameComposition.h"
#include "game/dev/pizza/PizzaStationsScene.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaOrderScene.h"

namespace {

using namespace Quelt::PizzaMode;

constexpr int kWidth = 540, kHeight = 960;

// An unset and an empty variable both lead to the temporary folder, so the test can run without
// any setup. The folder is created when it does not exist.
std::filesystem::path OutputFile(const std::string& name) {
  const char* dir = std::getenv("GAME_SCREENSHOT_DIR");
  std::filesystem::path base = dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(base);
  return base / name;
}

class PizzaScreenshots : public ::testing::Test {
 protected:
  // The store and the pizza start mode are set before Boot, so the first scene already starts with
  // them. The renderer draws offscreen and without audio; whether it came up is kept in appReady,
  // because a constructor cannot use a fatal assertion.
  PizzaScreenshots() {
    dir = std::filesystem::temp_directory_path() / ("cg-pizza-shot-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    runner.runtime().SetPrefStore(engine::OpenPrefStore(dir));
    CompositionOptions options;
    options.dataDir = dir;
    ComposeGame(runner.runtime(), options);
    SetStartMode(EGameMode::Pizza);
    engine::sdl::AppOptions ao;
    ao.width = kWidth;
    ao.height = kHeight;
    ao.offscreen = true;
    ao.audio = false;
    appReady = app.Init(ao);
    runner.Boot(kFirstScene);
  }
  ~PizzaScreenshots() override { std::filesystem::remove_all(dir); }

  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f) {
    return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
  }
  // Draws the current frame, writes it and then checks it. The size limit of 10000 bytes catches a
  // blank picture, which compresses to very little. The log holds everything since the test
  // created it, so the second call also covers the play between the two pictures.
  void Save(const std::string& name, engine::LogCapture& log) {
    app.Render();
    const std::filesystem::path file = OutputFile(name);
    ASSERT_TRUE(app.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    EXPECT_FALSE(log.Contains("Missing sprite")) << log.All();
    for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>())
      EXPECT_TRUE(app.renderer().text().MissingGlyphs(text->text()).empty()) << text->text();
  }

  std::filesystem::path dir;
  engine::HeadlessRunner runner;
  // Declared after the runner and therefore destroyed before it, while the runtime still exists.
  engine::sdl::SdlApp app;
  bool appReady = false;
};

TEST_F(PizzaScreenshots, TheCounterWithACustomerAndTheKitchenMidPizza) {
  ASSERT_TRUE(appReady) << app.error();
  engine::LogCapture log;
  // Waits until the customer is there and no animation name is set, so the picture does not catch
  // them in the middle of a movement.
  ASSERT_TRUE(StepUntil([] {
    GameplayPizza* k = GameplayPizza::Instance();
    PizzaOrderScene* c = k ? k->scenePizzaOrder.Get() : nullptr;
    return c && c->lastCustomer() && c->lastCustomer()->IsActive() && c->lastCustomer()->playingAnim.empty();
  }));
  Save("pizza-counter.png", log);

  auto* script = engine::GameObject::Create("Pizza Player")->AddComponent<pizza_dev::PizzaScript>();
  script->deliver = true;
  // The script halts itself while painting, which holds the half-made pizza still for the picture.
  script->stopAt = pizza_dev::EScriptStop::Painting;
  ASSERT_TRUE(StepUntil([script] { return script->Stopped(); }, 120.0f));
  runner.Step(2);
  Save("pizza-kitchen.png", log);
  // The time scale is static and outlives this test, so it is put back to normal speed for the
  // tests that follow in the same process.
  engine::Time::SetTimeScale(1.0f);
}

}  // namespace
