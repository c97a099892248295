#pragma once
// The desktop front end: SDL video (a resizable window, or the offscreen
// driver for screenshots), a renderer (software when asked), the draw-list
// renderer, mixer audio, and mouse (pointer 0) and touches (pointers 1 and
// up) fed to ui::PointerInput; the engine lays text out with the real fonts.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlRenderer.h"

namespace engine::sdl {

struct AppOptions {
  int width = 540, height = 960;
  std::string title = "Cooking Game";
  bool offscreen = false;  // SDL_VIDEODRIVER=offscreen, SDL_AUDIODRIVER=dummy, software renderer
  bool software = false;
  bool audio = true;
  bool vsync = true;
};

class SdlApp {
 public:
  SdlApp() = default;
  ~SdlApp();
  SdlApp(const SdlApp&) = delete;
  SdlApp& operator=(const SdlApp&) = delete;

  // False (with the reason in error()) when SDL cannot give a window.
  bool Init(const AppOptions& options);
  const std::string& error() const { return error_; }

  // Handles pending events (pointer input, resize); false once the window is closed.
  bool PumpEvents();
  // Builds the frame's draw list from the runtime and draws it (no present).
  void Render();
  void Present();
  // Writes what the renderer holds now as PNG.
  bool SaveScreenshot(const std::string& path);

  SdlRenderer& renderer() { return *renderer_; }
  SDL_Window* window() const { return window_; }
  int width() const;
  int height() const;

  // Converts window pixels (y down) to screen points (y up).
  Vector2 ToScreen(int x, int y) const;

 private:
  void SyncScreen();
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  std::shared_ptr<SdlMixerOutput> audio_;
  std::string error_;
  bool videoInit_ = false;
  DrawList list_;
  int unloadRequestsSeen_ = 0;
};

}  // namespace engine::sdl
