/*
 * Plays the composed game frame by frame, headless, by feeding it pointer events. UseStore and
 * ComposeAndBoot set up the runtime inside the one runner; after that a test alternates between
 * waiting with StepUntil and sending input. ScreenOf turns a world point or a UI object into a
 * screen position, and Press, MoveTo and Release send pointer 0 there and run one frame. Taps and
 * drags are built from those three.
 */
#include "tests/e2e/E2EPlayer.h"

#include <cstdlib>
#include <unistd.h>

#include "app/startup/GameScenes.h"
#include "app/startup/SceneFlow.h"
#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace e2e {

TempDataDir::TempDataDir(const std::string& prefix, bool create)
    : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
  // Process ids get reused, so a folder left by an earlier run may already bear this name.
  std::filesystem::remove_all(path_);
  if (create) std::filesystem::create_directories(path_);
}

TempDataDir::~TempDataDir() { std::filesystem::remove_all(path_); }

void E2EPlayer::UseStore(std::unique_ptr<engine::PrefStore> store, const Records& records) {
  // The records go in first, because the move below leaves store null.
  for (const auto& [key, text] : records) store->Set(key, text);
  runner.runtime().SetPrefStore(std::move(store));
}

void E2EPlayer::ComposeAndBoot(const CompositionOptions& options) {
  ComposeGame(runner.runtime(), options);
  runner.Boot(kFirstScene);
}

bool E2EPlayer::StepUntil(const std::function<bool()>& done, float seconds) {
  // At 60 frames a second, 0.5 seconds allow 30 frames; the cast drops a fraction.
  return runner.RunUntil(done, static_cast<int>(seconds * 60.0f));
}

bool E2EPlayer::InState(EGameState s) {
  GameManager* gm = GameManager::Instance();
  return gm && gm->GameState() == s;
}

bool E2EPlayer::IsOpen(const std::string& name) {
  UIBase* p = Popup(name);
  return p && p->IsOpen();
}

engine::Vector2 E2EPlayer::ScreenOf(engine::Vector2 world) {
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
  return {s.x, s.y};
}

engine::Vector2 E2EPlayer::ScreenOf(engine::GameObject* ui) {
  engine::ui::Canvas::ForceUpdateCanvases();
  return engine::ui::RectTransform::Of(ui)->WorldRect().center();
}

void E2EPlayer::Press(engine::Vector2 screen) {
  engine::ui::PointerInput::Down(0, screen);
  runner.Step();
}

void E2EPlayer::MoveTo(engine::Vector2 screen) {
  engine::ui::PointerInput::Move(0, screen);
  runner.Step();
}

void E2EPlayer::Release(engine::Vector2 screen) {
  engine::ui::PointerInput::Up(0, screen);
  runner.Step();
}

void E2EPlayer::Tap(engine::Vector2 screen) {
  Press(screen);
  Release(screen);
}

void E2EPlayer::TapUi(engine::GameObject* ui) {
  // A failed ASSERT leaves only this function; the calling test runs on.
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->activeInHierarchy()) << ui->name();
  Tap(ScreenOf(ui));
}

void E2EPlayer::DragWorld(engine::Vector2 from, engine::Vector2 to) {
  const engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
  Press(a);
  // Ends exactly on b: a drag from x 0 to x 60 visits 10, 20, 30, 40, 50 and 60.
  for (int i = 1; i <= 6; ++i) MoveTo(a + (b - a) * (static_cast<float>(i) / 6.0f));
  runner.Step(10);
  Release(b);
}

engine::sdl::AppOptions ScreenshotAppOptions() {
  engine::sdl::AppOptions o;
  o.width = 540;
  o.height = 960;
  o.offscreen = true;
  o.audio = false;
  return o;
}

std::filesystem::path ScreenshotFile(const std::string& name) {
  const char* dir = std::getenv("GAME_SCREENSHOT_DIR");
  // A variable that is set but empty counts as unset.
  std::filesystem::path base = dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  std::filesystem::create_directories(base);
  return base / name;
}

}  // namespace e2e
