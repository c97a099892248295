#pragma once
// Fonts for the SDL front end: DejaVu Sans with fallback fonts for CJK, Thai
// and Devanagari (picked per character). It gives the engine's text layout
// its font metrics (ui::FontMetrics) and rasterises the runs that layout
// produced, one cached texture per run.
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/DrawList.h"
#include "engine/ui/UiMetrics.h"

namespace engine::sdl {

// The pixels of one run of text in one style and colour.
struct RunTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  int ascent = 0;  // baseline below the texture's top
  long long lastUsed = 0;
};

class TextEngine {
 public:
  explicit TextEngine(SDL_Renderer* renderer);
  ~TextEngine();
  TextEngine(const TextEngine&) = delete;
  TextEngine& operator=(const TextEngine&) = delete;

  bool ready() const { return ready_; }
  // The font files in fallback order (found on this machine).
  const std::vector<std::string>& fontFiles() const { return fontFiles_; }

  // Advance of `text` (no line breaks) at `size` pixels, and the primary
  // font's vertical metrics; sizes past the fonts' range scale.
  float Width(const std::string& text, float size, bool bold, bool italic);
  ui::LineMetrics Line(float size);
  // Both, for ui::UiMetrics::SetFontMetrics and ui::LayoutText. The engine
  // must outlive their use.
  ui::FontMetrics Metrics();

  // `text` rendered at `px` pixels in `color` (its alpha is ignored); null
  // when nothing can be drawn. Cached until unused for a while.
  const RunTexture* Run(const std::string& text, int px, bool bold, bool italic, Color color);
  void NextFrame();  // drops runs unused for a while
  // The characters of `text` that no font of the fallback chain draws.
  std::u32string MissingGlyphs(const std::string& text);
  size_t cachedRuns() const { return runs_.size(); }

 private:
  TTF_Font* Font(size_t index, int px, bool bold, bool italic);
  // `text` split where the font that has its characters changes.
  std::vector<std::pair<size_t, std::string>> Segments(const std::string& text, int px, bool bold, bool italic);
  std::unique_ptr<RunTexture> Build(const std::string& text, int px, bool bold, bool italic, Color color);

  SDL_Renderer* renderer_;
  bool ready_ = false;
  std::vector<std::string> fontFiles_;  // regular faces, fallback order
  std::string boldFile_;
  std::map<std::tuple<size_t, int, bool, bool>, TTF_Font*> fonts_;
  std::map<std::string, std::unique_ptr<RunTexture>> runs_;
  std::string key_;
  long long frame_ = 0;
};

}  // namespace engine::sdl
