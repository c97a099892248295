/*
 * Turns UTF-8 strings into cached SDL textures and measures them with the same fonts, so layout
 * and drawing agree. Text is split into segments, one font each, by walking a fallback list until
 * a font has the character; measuring adds up the segment widths, and building a texture places
 * the segments side by side on a shared baseline. Opened fonts and finished runs are kept in maps
 * owned by the engine. NextFrame advances the frame counter that dates each run and from time to
 * time frees those long unused.
 */
#include "engine/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/Log.h"
#include "engine/Utf8.h"
#include "engine/ui/TextLayout.h"

namespace engine::sdl {

namespace {
// Order is priority: the first file that exists and has a character draws it.
const char* kRegular[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/tlwg/Garuda.ttf",
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
};
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMaxPx = 512;

bool Exists(const char* p) { return std::ifstream(p).good(); }

// The whole pixel size fonts are opened at for `size`, and the factor from
// its metrics to `size` (1 inside the fonts' range).
std::pair<int, float> PixelSize(float size) {
  int px = static_cast<int>(std::lround(std::clamp(size, 1.0f, static_cast<float>(kMaxPx))));
  float k = (size < 1.0f || size > static_cast<float>(kMaxPx)) ? size / static_cast<float>(px) : 1.0f;
  return {px, k};
}
}  // namespace

TextEngine::TextEngine(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error(std::string("Text disabled: TTF_Init failed: ") + TTF_GetError());
    return;
  }
  for (const char* f : kRegular)
    if (Exists(f)) fontFiles_.push_back(f);
  if (Exists(kBold)) boldFile_ = kBold;
  if (fontFiles_.empty() || fontFiles_[0] != kRegular[0])
    Log::Error("Font DejaVu Sans not found (install fonts-dejavu-core); text may be missing");
  // One usable font is enough; without any, Width returns 0, Run returns null and Line falls back
  // to estimates.
  ready_ = !fontFiles_.empty();
}

// The renderer and SDL_ttf must still be alive here, since textures and fonts are released through
// them.
TextEngine::~TextEngine() {
  for (auto& [k, r] : runs_)
    if (r->texture) SDL_DestroyTexture(r->texture);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextEngine::Font(size_t index, int px, bool bold, bool italic) {
  if (index >= fontFiles_.size()) return nullptr;
  auto key = std::make_tuple(index, px, bold, italic);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  // Only index 0 has a real bold face; other fonts get SDL_ttf's synthetic bold through the style
  // flags below.
  const bool boldFace = bold && index == 0 && !boldFile_.empty();
  const std::string& file = boldFace ? boldFile_ : fontFiles_[index];
  TTF_Font* f = TTF_OpenFont(file.c_str(), px);
  if (!f) {
    Log::ErrorOnce("font:" + file, "Cannot open font " + file + ": " + TTF_GetError());
  } else {
    if (file.find("Garuda") != std::string::npos) TTF_SetFontScriptName(f, "Thai");
    if (file.find("Devanagari") != std::string::npos) TTF_SetFontScriptName(f, "Deva");
    int style = (bold && !boldFace ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    if (style) TTF_SetFontStyle(f, style);
  }
  // A failed open is stored as null too, so the file is not tried again for each string.
  fonts_[key] = f;
  return f;
}

std::vector<std::pair<size_t, std::string>> TextEngine::Segments(const std::string& text, int px, bool bold,
                                                                 bool italic) {
  std::vector<std::pair<size_t, std::string>> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t at = i;
    char32_t cp = NextCodePoint(text, i);
    // Stays 0 when no font has the character, so the first font draws its missing-glyph shape.
    size_t font = 0;
    for (size_t f = 0; f < fontFiles_.size(); ++f) {
      TTF_Font* tf = Font(f, px, bold, italic);
      if (tf && TTF_GlyphIsProvided32(tf, cp)) {
        font = f;
        break;
      }
    }
    // Marks stay with the character they belong to when its font has them.
    bool join = !out.empty() && (out.back().first == font || (ui::IsCombiningMark(cp) && [&] {
                  TTF_Font* prev = Font(out.back().first, px, bold, italic);
                  return prev && TTF_GlyphIsProvided32(prev, cp);
                }()));
    if (join) out.back().second.append(text, at, i - at);
    else out.emplace_back(font, text.substr(at, i - at));
  }
  return out;
}

std::u32string TextEngine::MissingGlyphs(const std::string& text) {
  std::u32string missing;
  size_t i = 0;
  while (i < text.size()) {
    char32_t cp = NextCodePoint(text, i);
    if (cp == U' ' || cp == U'\n') continue;
    bool found = false;
    for (size_t f = 0; f < fontFiles_.size() && !found; ++f) {
      // Coverage does not depend on the size, so one fixed size serves for the lookup.
      TTF_Font* tf = Font(f, 32, false, false);
      found = tf && TTF_GlyphIsProvided32(tf, cp);
    }
    if (!found) missing.push_back(cp);
  }
  return missing;
}

float TextEngine::Width(const std::string& text, float size, bool bold, bool italic) {
  if (!ready_ || text.empty()) return 0;
  auto [px, k] = PixelSize(size);
  int total = 0;
  for (const auto& [font, seg] : Segments(text, px, bold, italic)) {
    int w = 0, h = 0;
    // A font that cannot be opened adds no width, matching Build, which skips its segment.
    if (TTF_Font* f = Font(font, px, bold, italic)) TTF_SizeUTF8(f, seg.c_str(), &w, &h);
    total += w;
  }
  return static_cast<float>(total) * k;
}

ui::LineMetrics TextEngine::Line(float size) {
  auto [px, k] = PixelSize(size);
  // Line metrics come from the first regular font alone, so line height stays the same whichever
  // fallback fonts a text uses.
  TTF_Font* f = ready_ ? Font(0, px, false, false) : nullptr;
  if (!f) return ui::UiMetrics::EstimateFontMetrics().line(size);
  return {static_cast<float>(TTF_FontAscent(f)) * k, static_cast<float>(TTF_FontHeight(f)) * k,
          static_cast<float>(TTF_FontLineSkip(f)) * k};
}

ui::FontMetrics TextEngine::Metrics() {
  // Both callbacks capture this, so the engine must outlive the metrics it hands out.
  return {[this](const std::string& t, float size, bool bold, bool italic) { return Width(t, size, bold, italic); },
          [this](float size) { return Line(size); }};
}

void TextEngine::NextFrame() {
  ++frame_;
  // Sweeps every 60th frame. A run last used at frame 10 survives the sweep at 300 (age 290) and
  // goes at 360 (age 350). Pointers from Run must not be kept across this call.
  if (frame_ % 60 != 0) return;
  for (auto it = runs_.begin(); it != runs_.end();) {
    if (frame_ - it->second->lastUsed > 300) {
      if (it->second->texture) SDL_DestroyTexture(it->second->texture);
      it = runs_.erase(it);
    } else {
      ++it;
    }
  }
}

// The result stays owned by the cache. Alpha is not part of the key and the texture is built
// opaque, so runs differing only in alpha share one texture.
const RunTexture* TextEngine::Run(const std::string& text, int px, bool bold, bool italic, Color color) {
  if (!ready_ || text.empty() || px < 1) return nullptr;
  px = std::min(px, kMaxPx);
  auto to8 = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  char key[48];
  // Bold red "Hi" at 24 px becomes "24|10|ff0000|Hi"; the text comes last, so any '|' inside it
  // cannot be mistaken for a separator.
  std::snprintf(key, sizeof key, "%d|%d%d|%02x%02x%02x|", px, bold, italic, to8(color.r), to8(color.g), to8(color.b));
  key_.clear();  // reused: a cached run costs no allocation
  key_.append(key);
  key_.append(text);
  auto it = runs_.find(key_);
  // A run whose texture could not be made is cached as well, so it is not rebuilt on each call
  // while it stays in use.
  if (it == runs_.end()) it = runs_.emplace(key_, Build(text, px, bold, italic, color)).first;
  it->second->lastUsed = frame_;
  return it->second->texture ? it->second.get() : nullptr;
}

// Renders each segment to its own surface, then copies them into one. With ascents 19 and 22 the
// shared ascent is 22, so the first part starts 3 pixels down and the baselines meet.
std::unique_ptr<RunTexture> TextEngine::Build(const std::string& text, int px, bool bold, bool italic, Color color) {
  auto run = std::make_unique<RunTexture>();
  auto to8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_Color c{to8(color.r), to8(color.g), to8(color.b), 255};
  struct Part {
    SDL_Surface* surface;
    int x, ascent;
  };
  std::vector<Part> parts;
  int x = 0, ascent = 0;
  for (const auto& [font, seg] : Segments(text, px, bold, italic)) {
    TTF_Font* f = Font(font, px, bold, italic);
    if (!f) continue;
    int w = 0, h = 0;
    TTF_SizeUTF8(f, seg.c_str(), &w, &h);
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, seg.c_str(), c)) {
      parts.push_back({s, x, TTF_FontAscent(f)});
      ascent = std::max(ascent, TTF_FontAscent(f));
    }
    // Advances by the measured width even if rendering failed, which keeps later segments where
    // Width expects them.
    x += w;
  }
  int width = 0, height = 0;
  for (const auto& p : parts) {
    width = std::max(width, p.x + p.surface->w);
    height = std::max(height, ascent - p.ascent + p.surface->h);
  }
  SDL_Surface* surf = width > 0 && height > 0 ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
  if (surf) {
    SDL_FillRect(surf, nullptr, 0);
    for (const auto& p : parts) {
      SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);  // parts do not overlap; keeps straight alpha
      SDL_Rect dst{p.x, ascent - p.ascent, p.surface->w, p.surface->h};
      SDL_BlitSurface(p.surface, nullptr, surf, &dst);
    }
    run->texture = SDL_CreateTextureFromSurface(renderer_, surf);
    if (run->texture) SDL_SetTextureBlendMode(run->texture, SDL_BLENDMODE_BLEND);
    run->width = width;
    run->height = height;
    run->ascent = ascent;
    // The texture holds its own copy of the pixels, so the surface can go.
    SDL_FreeSurface(surf);
  }
  for (auto& p : parts) SDL_FreeSurface(p.surface);
  return run;
}

}  // namespace engine::sdl
