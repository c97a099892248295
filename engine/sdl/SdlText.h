#pragma once
// Text for the SDL front end: DejaVu Sans with fallback fonts for CJK, Thai
// and Devanagari (picked per character), rich-text runs, word wrapping (CJK
// breaks between characters), alignment in a box, and cached text blocks.
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/DrawList.h"

namespace engine::sdl {

// A laid-out text block rendered into one texture, plus its inline sprites.
struct TextBlock {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  struct InlineSprite {
    std::string sprite;
    SDL_Rect rect;  // in block pixels
    Color color;
  };
  std::vector<InlineSprite> sprites;
  long long lastUsed = 0;
};

class TextEngine {
 public:
  explicit TextEngine(SDL_Renderer* renderer);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool ready() const { return !fonts_.empty(); }
  // The font files in fallback order (found on this machine).
  const std::vector<std::string>& fontFiles() const { return fontFiles_; }

  // Lays out and renders `text` at `pixelSize` inside a box `boxWidth` pixels
  // wide (0: no wrapping). Cached; the block lives until evicted.
  const TextBlock* Get(const std::string& text, float pixelSize, Color color, int boxWidth, TextAlign align,
                       bool richText, bool wrap);
  void NextFrame();  // drops blocks unused for a while

 private:
  struct FontSet;
  TTF_Font* Font(size_t index, int px, bool bold);
  std::unique_ptr<TextBlock> Build(const std::string& text, float pixelSize, Color color, int boxWidth,
                                   TextAlign align, bool richText, bool wrap);

  SDL_Renderer* renderer_;
  std::vector<std::string> fontFiles_;  // regular faces, fallback order
  std::string boldFile_;
  std::map<std::tuple<size_t, int, bool>, TTF_Font*> fonts_;
  std::map<std::string, std::unique_ptr<TextBlock>> blocks_;
  long long frame_ = 0;
};

}  // namespace engine::sdl
