#include "engine/Screen.h"

#include "engine/ui/Screen.h"

namespace engine {

// One screen state for the world and the UI canvas.
int Screen::width() { return ui::Screen::width(); }
int Screen::height() { return ui::Screen::height(); }
void Screen::SetSize(int w, int h) { ui::Screen::SetSize(w, h); }
Rect Screen::safeArea() { return ui::Screen::safeArea(); }
void Screen::SetSafeArea(Rect area) { ui::Screen::SetSafeArea(area); }

}  // namespace engine
