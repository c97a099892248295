// Pictures of the home screen, drawn by the software renderer with the real
// fonts: the screen after day 1 (the first hint on the shop book), the quest
// popup, the daily login over the home screen, and one line of text in each language of the table. Each checks
// that every sprite exists and every character has a font; with
// GAME_SCREENSHOT_DIR set the pictures are written there (docs/screenshots).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/quests/DailyQuestControllerLocal.h"
#include "core/ui/UiStyle.h"
#include "engine/Enum.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Utf8.h"
#include "engine/sdl/SdlApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiMetrics.h"
#include "gameplay/tutorial/TutorialPanel.h"
#include "meta/MetaPopups.h"
#include "meta/home/HomeButtons.h"
#include "tests/e2e/E2EPlayer.h"
#include "tests/support/meta/HomeGameSupport.h"

using namespace hometest;

namespace {

class HomeScreenshots : public ::testing::Test {
 protected:
  // After the run's runtime exists: the front end installs its fonts' metrics
  // and the screen size in the current runtime.
  void InitApp() {
    ASSERT_TRUE(app.Init(e2e::ScreenshotAppOptions())) << app.error();
  }
  // Draws the frame, writes it, and checks that nothing was missing.
  void Save(const std::string& name, engine::LogCapture& log) {
    app.Render();
    const std::filesystem::path file = e2e::ScreenshotFile(name);
    ASSERT_TRUE(app.SaveScreenshot(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 10000u);
    EXPECT_FALSE(log.Contains("Missing sprite")) << log.All();
    EXPECT_FALSE(log.Contains("not a safe asset name")) << log.All();
  }
  // Every text on screen has a font for each of its characters.
  void ExpectEveryTextDrawable() {
    for (engine::ui::Text* text : engine::FindObjectsOfType<engine::ui::Text>())
      EXPECT_TRUE(app.renderer().text().MissingGlyphs(text->text()).empty()) << text->text();
  }

  engine::sdl::SdlApp app;
};

TEST_F(HomeScreenshots, HomeAfterDayOne) {
  engine::LogCapture log;
  HomeGame g({{"achievement", DayRecord(1)},
              {"burger_ingredient_data", "{\"lstUnlockedIngredient\":[\"Cucumber\",\"FrenchFries\",\"Mayonnaise\"]}"}});
  InitApp();
  ASSERT_TRUE(g.ArriveHome());
  g.RunSeconds(1.5f);
  ASSERT_TRUE(g.Home()->tutPanel->gameObject()->activeSelf());
  ExpectEveryTextDrawable();
  Save("home-after-day-1.png", log);
}

TEST_F(HomeScreenshots, QuestPopup) {
  engine::LogCapture log;
  HomeGame g({{"achievement", DayRecord(3)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  InitApp();
  ASSERT_TRUE(g.ArriveHome());
  auto& daily = IController<DailyQuestControllerLocal>::Instance();
  ASSERT_FALSE(daily.lstQuest.empty());
  // Some progress, one quest done and one claimed.
  daily.UpdateQuestProgress(daily.lstQuest[0].questConfig.GetQuestType(), daily.lstQuest[0].questConfig.questCondition, true);
  daily.UpdateQuestProgress(daily.lstQuest[1].questConfig.GetQuestType(), daily.lstQuest[1].questConfig.questCondition, true);
  daily.ClaimQuestReward(daily.lstQuest[1]);
  if (daily.lstQuest.size() > 2)
    daily.UpdateQuestProgress(daily.lstQuest[2].questConfig.GetQuestType(),
                              std::max(1, daily.lstQuest[2].questConfig.questCondition / 2), true);
  g.RunSeconds(2.0f);
  UIManager::Instance()->CloseAllPopup();
  g.RunSeconds(0.5f);
  Popups::ShowPopupQuest();
  g.RunSeconds(1.0f);
  ASSERT_TRUE(g.IsOpen("Popup Quest"));
  ExpectEveryTextDrawable();
  Save("quest-popup.png", log);
}

TEST_F(HomeScreenshots, DailyLoginOverTheHomeScreen) {
  engine::LogCapture log;
  HomeGame g({{"achievement", DayRecord(3)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  InitApp();
  ASSERT_TRUE(g.ArriveHome());
  g.RunSeconds(1.0f);
  g.Click(g.Find("Main Panel/BtnDailyLogin"));
  g.RunSeconds(1.0f);
  ASSERT_TRUE(g.IsOpen("Popup Daily Login"));
  ExpectEveryTextDrawable();
  Save("home-daily-login.png", log);
}

// The feature buttons' names sit on their name tags on one line, in every
// language, measured with the fonts that draw them.
TEST_F(HomeScreenshots, EveryFeatureButtonNameFitsItsTagInEveryLanguage) {
  HomeGame g({{"achievement", DayRecord(3)}, {"burger_upgrade", kFrierBought}, {"player_info", kRatingShown}});
  InitApp();
  ASSERT_TRUE(g.ArriveHome());
  const auto buttons = engine::FindObjectsOfType<HomeFeatureButton>();
  ASSERT_GT(buttons.size(), 10u);
  for (size_t l = 0; l < engine::EnumCount<ELanguage>(); ++l) {
    const auto language = static_cast<ELanguage>(l);
    IController<PlayerInfoController>::Instance().SetLanguage(language);
    g.RunSeconds(0.1f);
    for (HomeFeatureButton* b : buttons) {
      engine::ui::Text* name = b->txtVisual.Get();
      if (!name || name->text().empty()) continue;
      SCOPED_TRACE(engine::EnumToString(language) + ": " + name->text());
      const engine::Vector2 box = engine::ui::RectTransform::Of(name->gameObject())->size();
      const float lineWidth = engine::ui::UiMetrics::MeasureText({name->text(), name->fontSize(), name->richText(), 0}).x;
      EXPECT_LE(lineWidth, box.x + 0.5f);
      EXPECT_LE(name->preferredHeight(), box.y + 0.5f);
    }
  }
}

// One line in each language of the table, in the fonts that draw it.
void BuildLanguageLines(engine::Scene&) {
  using namespace engine::ui;
  engine::GameObject* root = CreateUiObject("Canvas");
  root->AddComponent<Canvas>();
  root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  UiStyle::MakeStretched("Background", root)->gameObject()->AddComponent<Image>()->SetColor(UiStyle::Cream());
  engine::Localization& loc = engine::Localization::Get();
  const auto& languages = loc.Languages();
  float y = 880;
  for (const std::string& language : languages) {
    Text* name = UiStyle::MakeText("Name " + language, root, {-330, y}, {360, 110}, 34, UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleLeft);
    name->SetText(language);
    Text* line = UiStyle::MakeText("Line " + language, root, {170, y}, {660, 110}, 36, UiStyle::TextBrown(),
                                   engine::TextAlign::MiddleLeft);
    line->SetText(loc.GetTranslation("tut_playNextDay", language).value_or(""));
    y -= 118;
  }
}

TEST_F(HomeScreenshots, OneLineInEachLanguage) {
  engine::LogCapture log;
  engine::HeadlessRunner runner;
  InitApp();
  engine::Localization& loc = engine::Localization::Get();
  ASSERT_EQ(loc.Languages().size(), engine::EnumCount<ELanguage>());
  // Every text of every language has a font for each of its characters.
  for (const std::string& language : loc.Languages())
    for (const std::string& key : loc.Keys()) {
      const std::string text = loc.GetTranslation(key, language).value_or("");
      EXPECT_FALSE(text.empty()) << key << " in " << language;
      EXPECT_TRUE(app.renderer().text().MissingGlyphs(text).empty()) << key << " in " << language << ": " << text;
    }
  runner.runtime().RegisterScene("languages", BuildLanguageLines);
  runner.Boot("languages");
  runner.Step(2);
  Save("languages.png", log);
}

}  // namespace
