/*
 * Copies text to and from the desktop clipboard; SDL's returned string is copied and then freed,
 * and a null one reads as empty text.
 */
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/Log.h"

namespace engine::sdl {

bool SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    engine::Log::Warning(std::string("The clipboard refused the text: ") + SDL_GetError());
    return false;
  }
  return true;
}

std::string GetClipboardText() {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace engine::sdl
