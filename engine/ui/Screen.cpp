/*
 * Holds the one screen size and safe area in a static built on first use, starting at 1080 by 1920
 * with the whole screen safe.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace engine::ui {

namespace {
struct ScreenState {
  int width = 1080, height = 1920;
  Rect safe{0, 0, 1080, 1920};
};
ScreenState& State() {
  static ScreenState s;
  return s;
}
}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }

void Screen::SetSize(int width, int height) {
  auto& s = State();
  s.width = std::max(1, width);
  s.height = std::max(1, height);
  // Replaces any earlier safe area, so SetSafeArea has to come after SetSize.
  s.safe = {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

Rect Screen::safeArea() { return State().safe; }
void Screen::SetSafeArea(Rect area) { State().safe = area; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine::ui
