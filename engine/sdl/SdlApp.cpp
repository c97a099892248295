/*
 * Runs the desktop window. Init starts video, window and renderer in that order and stops at the
 * first failure with the reason in error_. A frame is then PumpEvents, Render and Present. Mouse
 * and finger events become pointer calls in renderer pixels with y up, and the renderer's output
 * size is copied to Screen after events and again before drawing, so that layout and drawing work
 * with the same size.
 */
#include "engine/sdl/SdlApp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderWorld.h"
#include "engine/Screen.h"
#include "engine/Sprites.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiMetrics.h"

namespace engine::sdl {

SdlApp::~SdlApp() {
  // The hooks that Init installed go first, before the renderer and the audio output behind them
  // are released.
  ui::UiMetrics::Reset();
  Audio::SetOutput(nullptr);
  audio_.reset();
  // It owns textures made by sdlRenderer_, so it must be destroyed while that is still alive.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (TTF_WasInit()) TTF_Quit();
  if (videoInit_) SDL_Quit();
}

bool SdlApp::Init(const AppOptions& o) {
  if (o.offscreen) {
    // SDL reads these variables when a subsystem starts, so they must be set before SDL_Init.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Software drawing straight into the window's own framebuffer (no GL
  // texture behind it): the same bytes everywhere, and no driver to load.
  if (o.offscreen || o.software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as finger events only
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL video: ") + SDL_GetError();
    return false;
  }
  // Set before the window is made, so the destructor also shuts SDL down when a later step fails.
  videoInit_ = true;
  window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height,
                             SDL_WINDOW_RESIZABLE | (o.offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
  if (!window_) {
    error_ = std::string("SDL window: ") + SDL_GetError();
    return false;
  }
  Uint32 flags = (o.software || o.offscreen) ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (o.vsync && !o.offscreen) flags |= SDL_RENDERER_PRESENTVSYNC;
  sdlRenderer_ = SDL_CreateRenderer(window_, -1, flags | SDL_RENDERER_TARGETTEXTURE);
  // Falls back to software drawing when the wanted renderer cannot be had, for example without a
  // usable graphics driver.
  if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdlRenderer_) {
    error_ = std::string("SDL renderer: ") + SDL_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_);
  // The engine lays text out with the fonts that will draw it.
  ui::UiMetrics::SetFontMetrics(renderer_->text().Metrics());
  ui::UiMetrics::SetSpriteSizer([](const std::string& key) -> std::optional<Vector2> {
    const SpriteInfo& info = Sprites::Get(key);
    if (!info.found) return std::nullopt;
    return info.pixelSize;
  });
  if (o.audio) {
    audio_ = std::make_shared<SdlMixerOutput>();
    // Sound is optional: when the device fails to open, Init still succeeds and no output is set.
    if (audio_->ok()) Audio::SetOutput(audio_);
  }
  SyncScreen();
  return true;
}

int SdlApp::width() const {
  int w = 0, h = 0;
  if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  return w;
}

int SdlApp::height() const {
  int w = 0, h = 0;
  if (sdlRenderer_) SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
  return h;
}

void SdlApp::SyncScreen() {
  int w = width(), h = height();
  // A size of zero, as before the renderer exists, is not passed on, and an unchanged size causes
  // no call.
  if (w > 0 && h > 0 && (w != Screen::width() || h != Screen::height())) Screen::SetSize(w, h);
}

Vector2 SdlApp::ToScreen(int x, int y) const {
  // window coordinates may differ from renderer pixels on high-density displays
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  float sx = static_cast<float>(width()) / static_cast<float>(std::max(ww, 1));
  float sy = static_cast<float>(height()) / static_cast<float>(std::max(wh, 1));
  // With a 540 x 960 window on a 1080 x 1920 output both factors are 2, so window point (100, 100)
  // becomes (200, 1720).
  return {static_cast<float>(x) * sx, static_cast<float>(height()) - static_cast<float>(y) * sy};
}

bool SdlApp::PumpEvents() {
  SDL_Event e;
  bool open = true;
  auto finger = [this](const SDL_TouchFingerEvent& f) {
    // SDL gives finger positions as fractions of the window, from 0 to 1, so they are scaled by
    // the output size directly and do not go through ToScreen.
    return Vector2{f.x * static_cast<float>(width()), (1 - f.y) * static_cast<float>(height())};
  };
  // mouse: pointer 0; fingers: 1 and up
  auto fingerId = [](SDL_FingerID id) { return 1 + static_cast<int>(static_cast<uint64_t>(id) % 1000000u); };
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) SyncScreen();
        // Releases may go to another window once focus is lost, which would leave a press held.
        // Cancelling the first touch until none is left relies on Cancel removing it from the
        // list.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          while (ui::PointerInput::touchCount() > 0) ui::PointerInput::Cancel(ui::PointerInput::GetTouch(0)->pointerId);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) ui::PointerInput::Down(0, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION: ui::PointerInput::Move(0, ToScreen(e.motion.x, e.motion.y)); break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) ui::PointerInput::Up(0, ToScreen(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN: ui::PointerInput::Down(fingerId(e.tfinger.fingerId), finger(e.tfinger)); break;
      case SDL_FINGERMOTION: ui::PointerInput::Move(fingerId(e.tfinger.fingerId), finger(e.tfinger)); break;
      case SDL_FINGERUP: ui::PointerInput::Up(fingerId(e.tfinger.fingerId), finger(e.tfinger)); break;
      default: break;
    }
  }
  SyncScreen();
  return open;
}

void SdlApp::Render() {
  SyncScreen();
  BuildDrawList(list_);  // refilled in place: its slots are reused
  renderer_->Draw(list_);
  // The game asked to unload unused assets: what this frame did not draw goes.
  if (const int requests = Application::UnloadRequests(); requests != unloadRequestsSeen_) {
    // The count is compared rather than cleared, so several requests between two frames lead to
    // one drop. It comes after Draw because the drop keeps the textures that Draw has just used.
    unloadRequestsSeen_ = requests;
    renderer_->DropUnusedTextures();
  }
}

void SdlApp::Present() { SDL_RenderPresent(sdlRenderer_); }

// Call it after Render and before Present: SDL does not promise the back buffer's contents once it
// has been presented.
bool SdlApp::SaveScreenshot(const std::string& path) {
  int w = width(), h = height();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) Log::Error("Cannot write screenshot " + path + ": " + SDL_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace engine::sdl
