/*
 * Keeps the screen size and safe area in the current service registry, which creates them on first
 * access.
 */
#include "engine/Screen.h"

#include "engine/Services.h"

namespace engine {

namespace {
struct ScreenState {
  int width = 1080, height = 1920;
  Rect safe{0, 0, 1080, 1920};
};
ScreenState& State() { return Services::Current().Get<ScreenState>(); }
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
void Screen::SetSize(int w, int h) {
  // Zero or negative sizes become 1: SetSize(0, 720) stores 1 x 720.
  State().width = w > 0 ? w : 1;
  State().height = h > 0 ? h : 1;
  State().safe = Rect{0, 0, static_cast<float>(State().width), static_cast<float>(State().height)};
}
Rect Screen::safeArea() { return State().safe; }
// Stored as given, without clipping to the screen size.
void Screen::SetSafeArea(Rect area) { State().safe = area; }

}  // namespace engine
