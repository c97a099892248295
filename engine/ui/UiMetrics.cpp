#include "engine/ui/UiMetrics.h"

#include <algorithm>
#include <vector>

#include "engine/Services.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

namespace {
struct MetricsState {
  UiMetrics::TextMeasurer text;
  UiMetrics::SpriteSizer sprite;
};
MetricsState& State() { return Services::Current().Get<MetricsState>(); }

struct Glyph {
  float width;
  bool space;
  bool newline;
};

void AddText(std::vector<Glyph>& out, const std::string& s, float size) {
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
    out.push_back({c == '\n' ? 0.0f : 0.5f * size, c == ' ', c == '\n'});
  }
}
}  // namespace

Vector2 UiMetrics::EstimateText(const TextMeasureRequest& r) {
  std::vector<Glyph> glyphs;
  if (r.richText) {
    for (const auto& run : ParseRichText(r.text, Color::white(), r.fontSize)) {
      if (run.isSprite()) glyphs.push_back({run.size, false, false});
      else AddText(glyphs, run.text, run.size);
    }
  } else {
    AddText(glyphs, r.text, r.fontSize);
  }
  if (glyphs.empty()) return {0, 0};
  const bool wrap = r.wrapWidth > 0;
  float widest = 0, line = 0;
  int lines = 1;
  size_t i = 0;
  while (i < glyphs.size()) {
    if (glyphs[i].newline) {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
      ++i;
      continue;
    }
    // A word (or a single space) as one unit.
    size_t j = i;
    float w = 0;
    if (glyphs[i].space) {
      w = glyphs[i].width;
      j = i + 1;
    } else {
      while (j < glyphs.size() && !glyphs[j].space && !glyphs[j].newline) w += glyphs[j++].width;
    }
    if (wrap && line > 0 && line + w > r.wrapWidth && !glyphs[i].space) {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    }
    if (wrap && w > r.wrapWidth && !glyphs[i].space) {
      // A word longer than the line breaks between characters.
      for (size_t k = i; k < j; ++k) {
        if (line > 0 && line + glyphs[k].width > r.wrapWidth) {
          widest = std::max(widest, line);
          line = 0;
          ++lines;
        }
        line += glyphs[k].width;
      }
    } else if (!(wrap && line == 0 && glyphs[i].space && lines > 1)) {
      line += w;
    }
    i = j;
  }
  widest = std::max(widest, line);
  return {widest, static_cast<float>(lines) * 1.2f * r.fontSize};
}

Vector2 UiMetrics::MeasureText(const TextMeasureRequest& request) {
  if (State().text) return State().text(request);
  return EstimateText(request);
}

std::optional<Vector2> UiMetrics::SpriteSize(const std::string& sprite) {
  if (State().sprite && !sprite.empty()) return State().sprite(sprite);
  return std::nullopt;
}

void UiMetrics::SetTextMeasurer(TextMeasurer fn) { State().text = std::move(fn); }
void UiMetrics::SetSpriteSizer(SpriteSizer fn) { State().sprite = std::move(fn); }
void UiMetrics::Reset() { State() = MetricsState{}; }

}  // namespace engine::ui
