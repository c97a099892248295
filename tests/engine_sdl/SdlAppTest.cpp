/*
 * Runs the SDL front end without a display or a sound card. The app tests start SdlApp on an
 * offscreen 180 x 320 screen; some then boot a small scene through HeadlessRunner, step it and
 * render, while others push SDL events or use the clipboard. Init has to succeed before a scene is
 * booted or events are pumped, and Step moves the game on before Render draws it. The audio tests
 * need no app and call SdlMixerOutput directly.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Headless.h"
#include "engine/Input.h"
#include "engine/Mesh.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleEmitter.h"
#include "engine/Screen.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SpriteMask.h"
#include "engine/SpriteRenderer.h"
#include "engine/sdl/SdlApp.h"
#include "engine/sdl/SdlClipboard.h"

using namespace engine;
using namespace engine::sdl;

namespace {

// A file that cannot be opened gives an empty string, so the size check in the screenshot test is
// what keeps two failed reads from passing as equal.
std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// One object for each kind of drawing: plain sprite, skeleton, mesh, masked sprite and particles.
// The unload test hides the grill and counts on exactly one texture going with it.
void BuildAppScene(Scene&) {
  auto* cam = GameObject::Create("cam");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetOrthographicSize(3);
  auto* grill = GameObject::Create("grill")->AddComponent<SpriteRenderer>();
  grill->SetSprite("kitchen/grill");
  grill->transform().SetLocalEulerAngles({0, 0, 12});
  auto* bear = GameObject::Create("bear")->AddComponent<SkeletonAnimation>("customers/bear");
  bear->SetSortingOrder(2);
  bear->state().SetAnimation(0, "idle", true);
  auto* mesh = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
  mesh->SetMesh(Mesh::Combine(Mesh::Quad({1.6f, 0.56f}, {0.5f, 0}, "food/bun_bottom"),
                              Mesh::Quad({1.5f, 0.44f}, {0.5f, 0}, "food/patty_cooked"), {0, 0.36f, 0}));
  mesh->SetSortingOrder(3);
  auto* m = GameObject::Create("mask")->AddComponent<SpriteMask>();
  m->SetSprite("fx/circle");
  auto* masked = GameObject::Create("masked")->AddComponent<SpriteRenderer>();
  masked->SetSprite("food/cheese");
  masked->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);
  masked->SetSortingOrder(4);
  auto* fx = GameObject::Create("fx")->AddComponent<ParticleEmitter>();
  fx->sprite = "fx/sparkle";
  fx->SetSortingOrder(5);
  fx->Emit(10);
}

class SdlAppTest : public ::testing::Test {
 protected:
  // Screen's size is static and Init changes it, so it is put back for whatever test runs next in
  // this process.
  void TearDown() override {
    Screen::SetSize(1080, 1920);
  }
  static AppOptions Offscreen() {
    AppOptions o;
    o.width = 180;
    o.height = 320;
    o.offscreen = true;
    return o;
  }
};

TEST_F(SdlAppTest, TheSameFrameRendersToTheSameBytes) {
  std::string files[2] = {testing::TempDir() + "frame_a.png", testing::TempDir() + "frame_b.png"};
  // App and runner are built anew on each pass, so the second picture cannot borrow state from the
  // first. The 20 steps let animation and particles move, and both must repeat exactly.
  for (const auto& file : files) {
    SdlApp app;
    ASSERT_TRUE(app.Init(Offscreen())) << app.error();
    EXPECT_EQ(Screen::width(), 180);
    HeadlessRunner runner;
    runner.runtime().RegisterScene("s", BuildAppScene);
    runner.Boot("s");
    runner.Step(20);
    app.Render();
    ASSERT_TRUE(app.SaveScreenshot(file));
  }
  std::string a = ReadFile(files[0]), b = ReadFile(files[1]);
  ASSERT_GT(a.size(), 1000u);
  EXPECT_EQ(a.substr(1, 3), "PNG");
  EXPECT_TRUE(a == b) << "two renders of the same frame differ";
  std::remove(files[0].c_str());
  std::remove(files[1].c_str());
}

TEST_F(SdlAppTest, AnUnloadRequestDropsTheTexturesTheFrameDidNotDraw) {
  SdlApp app;
  ASSERT_TRUE(app.Init(Offscreen())) << app.error();
  HeadlessRunner runner;
  runner.runtime().RegisterScene("s", BuildAppScene);
  runner.Boot("s");
  runner.Step(2);
  app.Render();
  const size_t drawn = app.renderer().cachedTextures();
  runner.runtime().FindObject("grill")->SetActive(false);
  runner.Step(1);
  app.Render();
  EXPECT_EQ(app.renderer().cachedTextures(), drawn) << "kept until the game asks";
  // The drop is looked for after the next Render, since it depends on what that frame draws, and
  // the grill is no longer in it.
  Application::UnloadUnusedAssets();
  app.Render();
  EXPECT_EQ(app.renderer().cachedTextures(), drawn - 1) << "the grill's texture goes";
  app.Render();
  EXPECT_EQ(app.renderer().cachedTextures(), drawn - 1);
}

TEST_F(SdlAppTest, MouseAndTouchEventsFeedTouchLockInScreenPixels) {
  SdlApp app;
  ASSERT_TRUE(app.Init(Offscreen())) << app.error();
  std::vector<std::string> log;
  auto rec = [&](const char* w) {
    return [&log, w](const InputContext& c) {
      log.push_back(std::string(w) + " " + std::to_string(static_cast<int>(c.position.x)) + "," +
                    std::to_string(static_cast<int>(c.position.y)));
    };
  };
  Input::TouchLock().AddStarted(rec("started"));
  Input::TouchLock().AddPerformed(rec("performed"));
  Input::TouchLock().AddCanceled(rec("canceled"));
  auto push = [](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  };
  push(SDL_MOUSEBUTTONDOWN, 10, 300);
  push(SDL_MOUSEMOTION, 20, 290);
  push(SDL_MOUSEBUTTONUP, 20, 290);
  // Finger positions are fractions of the window: 0.5 x 180 gives 90, and 0.25 from the top is 80
  // pixels down, so y is 320 - 80 = 240.
  SDL_Event f{};
  f.type = SDL_FINGERDOWN;
  f.tfinger.fingerId = 3;
  f.tfinger.x = 0.5f;
  f.tfinger.y = 0.25f;
  SDL_PushEvent(&f);
  f.type = SDL_FINGERUP;
  SDL_PushEvent(&f);
  EXPECT_TRUE(app.PumpEvents());
  // Mouse y counts down from the top and the game's y up from the bottom, so 300 becomes 320 - 300
  // = 20. A press logs both started and performed, a move performed, a release canceled.
  EXPECT_EQ(log, (std::vector<std::string>{"started 10,20", "performed 10,20", "performed 20,30", "canceled 20,30",
                                           "started 90,240", "performed 90,240", "canceled 90,240"}));
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  EXPECT_FALSE(app.PumpEvents());
}

TEST_F(SdlAppTest, TheClipboardKeepsTheCopiedText) {
  SdlApp app;
  ASSERT_TRUE(app.Init(Offscreen())) << app.error();
  const std::string link = "https://t.me/TestKitchenBot/Playgame?startApp=abc&startapp=abc";
  ASSERT_TRUE(SetClipboardText(link));
  EXPECT_EQ(GetClipboardText(), link);
}

TEST(SdlAudio, ResampleByPitch) {
  std::vector<int16_t> mono = {0, 100, 200, 300, 400, 500, 600, 700};
  auto half = SdlMixerOutput::Resample(mono.data(), mono.size(), 1, 2.0f);
  EXPECT_EQ(half, (std::vector<int16_t>{0, 200, 400, 600}));
  // At pitch 0.5 the output doubles and the added samples are midpoints, such as 50 between 0 and
  // 100. The last one, at position 3.5, has no next frame and repeats 300.
  auto slow = SdlMixerOutput::Resample(mono.data(), 4, 1, 0.5f);
  EXPECT_EQ(slow, (std::vector<int16_t>{0, 50, 100, 150, 200, 250, 300, 300}));
  // The count is in frames, not samples: 4 stereo frames are 8 values, and at pitch 2 frames 0 and
  // 2 survive with their channel pairs intact.
  std::vector<int16_t> stereo = {0, 10, 100, 110, 200, 210, 300, 310};
  EXPECT_EQ(SdlMixerOutput::Resample(stereo.data(), 4, 2, 2.0f), (std::vector<int16_t>{0, 10, 200, 210}));
}

TEST(SdlAudio, MixerPlaysClipsOnTheDummyDevice) {
  // SDL picks the audio driver during SDL_Init, so the variable must be set first.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  {
    // The inner block ends the mixer's life before SDL_Quit shuts the audio subsystem down.
    SdlMixerOutput out;
    ASSERT_TRUE(out.ok());
    auto clip = AudioClip::Load("SoundOrderBell");
    ASSERT_TRUE(clip);
    int v1 = out.Start(*clip, 1.0f, 1.0f, false, 0);
    int v2 = out.Start(*clip, 0.5f, 1.7f, true, 0.2f);
    EXPECT_GE(v1, 0);
    EXPECT_GE(v2, 0);
    EXPECT_NE(v1, v2);
    out.SetVolume(v2, 0.1f);
    out.SetPaused(v2, true);
    out.Stop(v1);
    out.Stop(v1);  // a stale voice is ignored
    out.Stop(v2);
    EXPECT_LT(out.Start(*clip, 1.0f, 1.0f, false, 5.0f), 0);  // past the end
  }
  SDL_Quit();
}

}  // namespace
