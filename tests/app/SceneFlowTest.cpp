// The scene flow's own settings and the login panel: the frame-rate target,
// the unloading of assets no longer used after the loading scene, and the
// login panel's buttons.
#include <gtest/gtest.h>

#include <memory>

#include "app/startup/SceneFlow.h"
#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

// Gives SceneHelper a loading scene made in code and an object that outlasts scene changes.
struct SceneFlow : ::testing::Test {
  SceneFlow() {
    rt.RegisterScene(Constant::SCENE_LOADING, [](engine::Scene&) { engine::GameObject::Create("Loading Content"); });
    engine::GameObject* keep = engine::GameObject::Create("SceneManagers");
    // Without this the helper's object would go with the old scene, in the middle of the routine
    // that changes it.
    engine::KeepAlive(keep);
    helper = keep->AddComponent<SceneHelper>();
  }
  void Run(engine::Routine r) {
    engine::RoutineHandle h = rt.routines().Start(std::move(r), nullptr);
    // Thirty steps bound the wait, so a routine that hangs fails the test instead of blocking it.
    // The ASSERT below leaves this helper, not the calling test.
    for (int i = 0; i < 30 && h.IsRunning(); ++i) rt.Step();
    ASSERT_FALSE(h.IsRunning());
  }
  engine::Runtime rt;
  SceneHelper* helper = nullptr;
};

TEST_F(SceneFlow, TheHelperSetsTheSixtyFramesTarget) {
  // Creating the helper in the fixture is enough to set the target; the test calls nothing itself.
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60) << "the window loop paces itself to it";
  EXPECT_EQ(SceneHelper::TargetFrameRate(), 60);
}

TEST_F(SceneFlow, AssetsNoLongerInUseAreUnloadedAfterTheLoadingScene) {
  std::shared_ptr<engine::AudioClip> held = engine::AudioClip::Load("ButtonSfx");
  ASSERT_TRUE(held);
  // The returned pointer is gone at the end of the statement, but the clip stays cached, hence the
  // count of 2 below.
  ASSERT_TRUE(engine::AudioClip::Load("LoseSfx"));  // loaded, then nothing keeps it
  ASSERT_EQ(engine::AudioClip::CachedCount(), 2u);
  // The check uses the difference, so requests made earlier do not matter.
  const int before = engine::Application::UnloadRequests();
  Run(helper->IEChangeSceneLoading());
  EXPECT_EQ(rt.activeScene()->name(), Constant::SCENE_LOADING);
  EXPECT_EQ(engine::Application::UnloadRequests(), before + 1);
  EXPECT_EQ(engine::AudioClip::CachedCount(), 1u) << "the clip still in use stays";
  // The same pointer comes back, so the held clip was not loaded a second time.
  EXPECT_EQ(engine::AudioClip::Load("ButtonSfx"), held);
}

TEST(LoginPanel, ItsButtonsRunTheirClicksAndPlayHidesThePanel) {
  engine::Runtime rt;
  LoginPanel* panel = LoginPanel::Build(nullptr);
  ASSERT_NE(panel->btnLogin, nullptr);
  ASSERT_NE(panel->btnLogout, nullptr);
  ASSERT_NE(panel->btnPlay, nullptr);
  EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the game never shows it by itself";
  panel->ShowLoginPanel();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->LoginSuccess());
  panel->txtAccount->SetText("someone");
  // The event makes the panel write the account text again, which replaces "someone" with an empty
  // text.
  engine::Events::Emit("ON_LOGIN_INFO_UPDATE");
  EXPECT_EQ(panel->txtAccount->text(), "");
  panel->btnLogin->Press();
  panel->btnLogout->Press();
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  // Play hides the panel and turns LoginSuccess() true; the login and logout clicks before it left
  // the panel open.
  panel->btnPlay->Press();
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  EXPECT_TRUE(panel->LoginSuccess());
}

}  // namespace
