#include "engine/sdl/SdlText.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "engine/Log.h"
#include "engine/RichText.h"

namespace engine::sdl {

namespace {
const char* kRegular[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/tlwg/Garuda.ttf",
    "/usr/share/fonts/truetype/lohit-devanagari/Lohit-Devanagari.ttf",
};
const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

bool Exists(const char* p) { return std::ifstream(p).good(); }

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// One measured piece of a line: text in one font, or an inline sprite.
struct Piece {
  std::string text;
  size_t font = 0;
  int px = 0;
  bool bold = false;
  Color color;
  std::string sprite;
  int width = 0;
  bool space = false;    // whitespace: may be dropped at a line end
  bool breakAfter = false;
};

struct Line {
  std::vector<Piece> pieces;
  int width = 0;
};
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
  if (!fontFiles_.empty()) fonts_[{0, 0, false}] = nullptr;  // marks ready
}

TextEngine::~TextEngine() {
  for (auto& [k, b] : blocks_)
    if (b->texture) SDL_DestroyTexture(b->texture);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextEngine::Font(size_t index, int px, bool bold) {
  if (index >= fontFiles_.size()) return nullptr;
  bool useBold = bold && index == 0 && !boldFile_.empty();
  auto key = std::make_tuple(index, px, useBold);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  const std::string& file = useBold ? boldFile_ : fontFiles_[index];
  TTF_Font* f = TTF_OpenFont(file.c_str(), px);
  if (!f) {
    Log::ErrorOnce("font:" + file, "Cannot open font " + file + ": " + TTF_GetError());
  } else {
    if (file.find("Garuda") != std::string::npos) TTF_SetFontScriptName(f, "Thai");
    if (file.find("Devanagari") != std::string::npos) TTF_SetFontScriptName(f, "Deva");
    if (bold && !useBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  }
  fonts_[key] = f;
  return f;
}

void TextEngine::NextFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  for (auto it = blocks_.begin(); it != blocks_.end();) {
    if (frame_ - it->second->lastUsed > 300) {
      if (it->second->texture) SDL_DestroyTexture(it->second->texture);
      it = blocks_.erase(it);
    } else {
      ++it;
    }
  }
}

const TextBlock* TextEngine::Get(const std::string& text, float pixelSize, Color color, int boxWidth, TextAlign align,
                                 bool richText, bool wrap) {
  if (!ready() || text.empty() || !(pixelSize >= 1.0f)) return nullptr;
  int px = static_cast<int>(std::lround(std::min(pixelSize, 512.0f)));
  char key[96];
  std::snprintf(key, sizeof key, "%d|%.3f,%.3f,%.3f|%d|%d|%d|%d|", px, color.r, color.g, color.b, boxWidth,
                static_cast<int>(align), richText, wrap);
  std::string k = key + text;
  auto it = blocks_.find(k);
  if (it == blocks_.end()) it = blocks_.emplace(k, Build(text, static_cast<float>(px), color, boxWidth, align, richText, wrap)).first;
  it->second->lastUsed = frame_;
  return it->second.get();
}

std::unique_ptr<TextBlock> TextEngine::Build(const std::string& text, float pixelSize, Color color, int boxWidth,
                                             TextAlign align, bool richText, bool wrap) {
  auto block = std::make_unique<TextBlock>();
  Color opaque = color;
  opaque.a = 1;
  std::vector<TextRun> runs = ParseRichText(text, opaque, pixelSize, richText);
  const int basePx = static_cast<int>(pixelSize);
  TTF_Font* primary = Font(0, basePx, false);
  if (!primary) return block;
  const int lineSkip = TTF_FontLineSkip(primary);
  const int ascent = TTF_FontAscent(primary);

  // Split runs into pieces by font and break opportunities, and measure them.
  std::vector<Piece> pieces;
  std::vector<bool> hardBreak;  // a line break before pieces[i]
  bool pendingBreak = false;
  for (const auto& run : runs) {
    int px = std::max(1, static_cast<int>(std::lround(run.size)));
    if (run.text == "\n") {
      pendingBreak = true;
      continue;
    }
    if (!run.sprite.empty()) {
      Piece p;
      p.sprite = run.sprite;
      p.color = run.color;
      p.px = px;
      p.width = static_cast<int>(std::lround(static_cast<float>(TTF_FontHeight(Font(0, px, false)))));
      p.breakAfter = true;
      pieces.push_back(p);
      hardBreak.push_back(pendingBreak);
      pendingBreak = false;
      continue;
    }
    size_t i = 0;
    Piece cur;
    bool have = false;
    auto push = [&] {
      if (!have) return;
      pieces.push_back(cur);
      hardBreak.push_back(pendingBreak);
      pendingBreak = false;
      cur = Piece{};
      have = false;
    };
    while (i < run.text.size()) {
      size_t at = i;
      char32_t cp = NextCodePoint(run.text, i);
      size_t font = 0;
      for (size_t f = 0; f < fontFiles_.size(); ++f) {
        TTF_Font* tf = Font(f, px, run.bold);
        if (tf && TTF_GlyphIsProvided32(tf, cp)) {
          font = f;
          break;
        }
      }
      bool space = cp == U' ' || cp == U'\t' || cp == 0x3000;
      bool cjk = IsCjk(cp);
      if (have && (cur.font != font || cur.space != space || cjk)) push();
      if (!have) {
        cur.font = font;
        cur.px = px;
        cur.bold = run.bold;
        cur.color = run.color;
        cur.space = space;
        have = true;
      }
      cur.text.append(run.text, at, i - at);
      if (space || cjk) {
        cur.breakAfter = true;
        push();
      }
    }
    push();
  }
  for (auto& p : pieces) {
    if (!p.sprite.empty()) continue;
    int w = 0, h = 0;
    if (TTF_Font* f = Font(p.font, p.px, p.bold)) TTF_SizeUTF8(f, p.text.c_str(), &w, &h);
    p.width = w;
  }

  // Greedy lines; a word longer than the box is broken between characters.
  std::vector<Line> lines(1);
  const bool wrapOn = wrap && boxWidth > 0;
  size_t wordStart = 0;  // index in the current line where the current word began
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (hardBreak[i]) {
      lines.emplace_back();
      wordStart = 0;
    }
    Line* line = &lines.back();
    const Piece& p = pieces[i];
    if (wrapOn && !p.space && line->width + p.width > boxWidth && !line->pieces.empty()) {
      // move the unfinished word to a new line (or break here when the word is the whole line)
      std::vector<Piece> carry;
      if (wordStart > 0) {
        carry.assign(line->pieces.begin() + static_cast<long>(wordStart), line->pieces.end());
        line->pieces.resize(wordStart);
      }
      while (!line->pieces.empty() && line->pieces.back().space) line->pieces.pop_back();
      line->width = 0;
      for (auto& q : line->pieces) line->width += q.width;
      lines.emplace_back();
      line = &lines.back();
      for (auto& q : carry) {
        line->pieces.push_back(q);
        line->width += q.width;
      }
      wordStart = 0;
    }
    if (p.space && line->pieces.empty() && lines.size() > 1 && !hardBreak[i]) continue;  // no leading space after a wrap
    line->pieces.push_back(p);
    line->width += p.width;
    if (p.breakAfter) wordStart = line->pieces.size();
  }

  int width = 0;
  for (auto& l : lines) width = std::max(width, l.width);
  int height = lineSkip * static_cast<int>(lines.size());
  if (width <= 0 || height <= 0) return block;
  SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surf) return block;
  SDL_FillRect(surf, nullptr, 0);
  auto to8 = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  int hAlign = static_cast<int>(align) % 3;  // 0 left, 1 centre, 2 right
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    int x = hAlign == 0 ? 0 : hAlign == 1 ? (width - l.width) / 2 : width - l.width;
    int top = static_cast<int>(li) * lineSkip;
    for (const auto& p : l.pieces) {
      if (!p.sprite.empty()) {
        int h = TTF_FontHeight(Font(0, p.px, false));
        block->sprites.push_back({p.sprite, SDL_Rect{x, top + ascent - TTF_FontAscent(Font(0, p.px, false)), p.width, h}, p.color});
      } else if (!p.space) {
        TTF_Font* f = Font(p.font, p.px, p.bold);
        SDL_Color c{to8(p.color.r), to8(p.color.g), to8(p.color.b), 255};
        if (SDL_Surface* s = f ? TTF_RenderUTF8_Blended(f, p.text.c_str(), c) : nullptr) {
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // runs do not overlap; keeps straight alpha
          SDL_Rect dst{x, top + ascent - TTF_FontAscent(f), s->w, s->h};
          SDL_BlitSurface(s, nullptr, surf, &dst);
          SDL_FreeSurface(s);
        }
      }
      x += p.width;
    }
  }
  block->texture = SDL_CreateTextureFromSurface(renderer_, surf);
  if (block->texture) SDL_SetTextureBlendMode(block->texture, SDL_BLENDMODE_BLEND);
  block->width = width;
  block->height = height;
  SDL_FreeSurface(surf);
  return block;
}

}  // namespace engine::sdl
