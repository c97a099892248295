// The real game's wiring, headless: the long-lived managers of the shipped
// scenes serve the screens after the real start-up.
#include <gtest/gtest.h>

#include "app/startup/GameManager.h"
#include "app/startup/GameScenes.h"
#include "core/sound/SfxAudioSource.h"
#include "core/ui/CommonButton.h"
#include "core/ui/UIFlyingObject.h"
#include "core/ui/UIManager.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Headless.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameComposition.h"
#include "gameplay/GameplayHooks.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Services.h"

namespace {

struct RealGame {
  RealGame() {
    ComposeGame(runner.runtime());
    runner.Boot(kFirstScene);
  }
  bool RunUntilGameplay() {
    return runner.RunUntil(
        [] {
          GameManager* gm = GameManager::Instance();
          return gm && gm->GameState() == EGameState::Gameplay;
        },
        60 * 30);
  }
  engine::HeadlessRunner runner;
};

TEST(E2EWiring, AButtonClickPlaysItsSoundAndARewardFliesItsIconsAfterTheRealStartUp) {
  engine::LogCapture log;
  RealGame game;
  ASSERT_TRUE(game.RunUntilGameplay()) << log.All();

  // A button of the screen, as the screens build theirs.
  engine::GameObject* canvas = engine::ui::CreateUiObject("Test Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  engine::GameObject* b = engine::ui::CreateUiObject("BtnTest", canvas);
  b->AddComponent<engine::ui::Image>();
  auto* button = b->AddComponent<engine::ui::Button>();
  b->AddComponent<CommonButton>();
  game.runner.Step();
  button->Press();
  game.runner.Step();
  auto players = game.runner.runtime().FindObjectsOfType<SfxAudioSource>();
  ASSERT_EQ(players.size(), 1u) << "no sound-effect player was lent\n" << log.All();
  engine::AudioSource* source = players[0]->audioSource.Get();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->name(), "ButtonSfx");

  // A reward of 37 coins flies three icons.
  UIManager::Instance()->ShowCommonObjectFly(ECommonResource::Coin, 37, nullptr);
  game.runner.RunSeconds(0.35f);
  EXPECT_EQ(game.runner.runtime().FindObjectsOfType<UIFlyingObject>().size(), 3u) << log.All();
  EXPECT_FALSE(log.Contains("no pooler")) << log.All();
}

TEST(E2EWiring, TheRealStartUpAimsAtSixtyFramesAndUnloadsAfterTheLoadingScene) {
  engine::LogCapture log;
  RealGame game;
  ASSERT_TRUE(game.RunUntilGameplay()) << log.All();
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60) << "the window loop paces itself to it";
  EXPECT_GE(engine::Application::UnloadRequests(), 1) << "the loading scene's load asks the front end to unload";
}

TEST(E2EWiring, TheKitchenLoopReachesTheRealGameManager) {
  engine::LogCapture log;
  RealGame game;
  ASSERT_TRUE(game.RunUntilGameplay()) << log.All();
  GameManager* gm = GameManager::Instance();
  // The interstitial request goes through the game manager's capping: at
  // start-up the capping interval runs, so the close action runs at once.
  log.Clear();
  bool closed = false;
  GameplayServices::Game().ShowInterAds("CompleteOrder", [&] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(log.Contains("Show Inter Ads")) << log.All();
  // Once the capping has run out, the request logs its analytics and shows an ad.
  gm->_interDelayCounter = 0;
  auto& analytics = dynamic_cast<platform::LocalAnalytics&>(platform::Services::Analytics());
  const size_t shownBefore = analytics.EventsNamed("ad_inter_show").size();
  GameplayServices::Game().ShowInterAds("CompleteOrder", nullptr);
  EXPECT_EQ(analytics.EventsNamed("ad_inter_show").size(), shownBefore + 1);
  // The day's attribution event reaches the attribution service.
  GameplayServices::Game().LogAttributionEvent("af_level_achieved", {{"level", "1"}});
  auto& attribution = dynamic_cast<platform::LocalAttribution&>(platform::Services::Attribution());
  auto sent = attribution.EventsNamed("af_level_achieved");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].values.at("level"), "1");
  EXPECT_EQ(GameplayServices::Game().GameMode(), gm->GameMode());
}

}  // namespace
