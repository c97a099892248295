#pragma once
// The target's size in pixels: the window in the front end, the 1080x1920
// reference headless. The safe area (origin bottom-left, y up) is the whole
// screen on the desktop. Both the world render and the UI canvas read it.
// The state belongs to the current runtime (1080 x 1920 in a fresh one).
#include "engine/Math.h"

namespace engine {

class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
  static Rect safeArea();
  static void SetSafeArea(Rect area);  // tests; reset by SetSize
};

}  // namespace engine
