#pragma once
// The screen the UI is laid out on: its size and safe area in pixels (origin
// at the bottom-left, y up). The front end sets them when the window opens or
// resizes; headless runs keep the 1080 x 1920 reference unless a test sets
// another shape.
#include "engine/Math.h"

namespace engine::ui {

class Screen {
 public:
  static int width();
  static int height();
  // Sets the size; the safe area becomes the whole screen.
  static void SetSize(int width, int height);
  // The part of the screen not covered by notches and system bars.
  static Rect safeArea();
  static void SetSafeArea(Rect area);
  // Back to 1080 x 1920 with a full safe area.
  static void Reset();
};

}  // namespace engine::ui
