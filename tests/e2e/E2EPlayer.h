#pragma once
// A scripted player over the composed game, headless: it steps the frames,
// finds the popups and taps at screen positions with pointer events, the way
// the mouse does. The whole-game tests derive their fixtures from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/startup/GameManager.h"
#include "core/ui/UIManager.h"
#include "engine/Headless.h"
#include "engine/PrefStore.h"
#include "engine/sdl/SdlApp.h"
#include "game/GameComposition.h"

namespace e2e {

using Records = std::map<std::string, std::string>;

// A fresh data folder in the temp directory (the name ends with the process id),
// removed again when the test ends.
class TempDataDir {
 public:
  explicit TempDataDir(const std::string& prefix, bool create = false);
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class E2EPlayer {
 public:
  // Installs the store with these saved records written into it.
  void UseStore(std::unique_ptr<engine::PrefStore> store, const Records& records = {});
  // The real composition, then the first scene.
  void ComposeAndBoot(const CompositionOptions& options = {});

  bool StepUntil(const std::function<bool()>& done, float seconds = 30.0f);
  void Wait(float seconds) { runner.RunSeconds(seconds); }
  static bool InState(EGameState s);

  // The popup of that template when it was created in this scene.
  template <typename T = UIBase>
  static T* Popup(const std::string& name) {
    UIManager* m = UIManager::Instance();
    if (!m) return nullptr;
    auto it = m->dicUsedUI.find(name);
    return it != m->dicUsedUI.end() ? dynamic_cast<T*>(it->second.Get()) : nullptr;
  }
  static bool IsOpen(const std::string& name);

  // ---- the pointer, at screen positions
  static engine::Vector2 ScreenOf(engine::Vector2 world);
  static engine::Vector2 ScreenOf(engine::GameObject* ui);
  void Press(engine::Vector2 screen);
  void MoveTo(engine::Vector2 screen);
  void Release(engine::Vector2 screen);
  void Tap(engine::Vector2 screen);
  void TapWorld(engine::Vector2 world) { Tap(ScreenOf(world)); }
  // A tap at the middle of the object's rectangle on screen.
  void TapUi(engine::GameObject* ui);
  // Press on `from`, move in six steps to `to`, let the carry settle, lift there.
  void DragWorld(engine::Vector2 from, engine::Vector2 to);

  engine::HeadlessRunner runner;
};

// The software renderer's window for pictures: 540 x 960, offscreen, no sound.
engine::sdl::AppOptions ScreenshotAppOptions();
// Where a picture goes: GAME_SCREENSHOT_DIR when set, else the temp directory.
std::filesystem::path ScreenshotFile(const std::string& name);

}  // namespace e2e
