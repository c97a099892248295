/*
 * Holds the measurers and fonts that UI layout depends on, one set per runtime, and answers size
 * queries from them. MeasureText prefers an installed measurer and otherwise takes the size from
 * LayoutText. Each change to the set also advances a shared revision, which tells cached layouts
 * to start over.
 */
#include "engine/ui/UiMetrics.h"

#include "engine/Services.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

namespace {
struct MetricsState {
  UiMetrics::TextMeasurer text;
  UiMetrics::SpriteSizer sprite;
  FontMetrics fonts = UiMetrics::EstimateFontMetrics();
};
// The current runtime's measurers and fonts.
MetricsState& State() { return Services::Current().Get<MetricsState>(); }
// Counts every change in any runtime, so a cached layout never matches a
// revision it was not made at.
uint64_t& Revision() {
  // Starts at 1, so a cache whose stored revision is still 0 never matches.
  static uint64_t r = 1;
  return r;
}
}  // namespace

const FontMetrics& UiMetrics::EstimateFontMetrics() {
  static const FontMetrics m{
      [](const std::string& s, float size, bool, bool) {
        int n = 0;
        // UTF-8 continuation bytes have the top bits 10 and are not counted. "é" takes two bytes
        // but counts once, so "café" at size 20 is 4 x 0.5 x 20 = 40 wide.
        for (char ch : s) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;  // code points
        return 0.5f * size * static_cast<float>(n);
      },
      [](float size) { return LineMetrics{0.8f * size, size, 1.2f * size}; }};
  return m;
}

Vector2 UiMetrics::EstimateText(const TextMeasureRequest& r) {
  // Passes the estimate explicitly, so installed fonts and measurers have no effect here.
  return LayoutText({r.text, r.fontSize, r.richText, r.wrapWidth}, EstimateFontMetrics()).size;
}

Vector2 UiMetrics::MeasureText(const TextMeasureRequest& request) {
  if (State().text) return State().text(request);
  return LayoutText({request.text, request.fontSize, request.richText, request.wrapWidth}).size;
}

std::optional<Vector2> UiMetrics::SpriteSize(const std::string& sprite) {
  if (State().sprite && !sprite.empty()) return State().sprite(sprite);
  return std::nullopt;
}

void UiMetrics::SetFontMetrics(FontMetrics metrics) {
  State().fonts = std::move(metrics);
  ++Revision();
}

const FontMetrics& UiMetrics::Fonts() { return State().fonts; }

void UiMetrics::SetTextMeasurer(TextMeasurer fn) {
  State().text = std::move(fn);
  ++Revision();
}

void UiMetrics::SetSpriteSizer(SpriteSizer fn) {
  State().sprite = std::move(fn);
  ++Revision();
}

void UiMetrics::Reset() {
  // Fonts return to the estimate and both measurers become empty. The revision still moves
  // forward, as going back could match an old cache.
  State() = MetricsState{};
  ++Revision();
}

uint64_t UiMetrics::revision() { return Revision(); }

}  // namespace engine::ui
