#pragma once
// The desktop clipboard through SDL (needs SDL's video subsystem, which the
// front end starts).
#include <string>

namespace engine::sdl {

// False when SDL refused the text (the reason is logged).
bool SetClipboardText(const std::string& text);
std::string GetClipboardText();

}  // namespace engine::sdl
