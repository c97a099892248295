#pragma once
// The UI lays itself out on the engine's one screen (engine/Screen.h).
#include "engine/Screen.h"

namespace engine::ui {
using engine::Screen;
}  // namespace engine::ui
