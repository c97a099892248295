#pragma once
// Sizes the UI needs but cannot know headless: how large text is and how
// large a sprite is. Text is laid out by ui::LayoutText (TextLayout.h) with
// the installed font metrics; the front end installs metrics of its real
// fonts, and without them every character is estimated at half an em.
// Sprite sizes are unknown without a sizer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace engine::ui {

struct TextMeasureRequest {
  std::string text;
  float fontSize = 36;
  bool richText = true;
  float wrapWidth = 0;  // 0 or less: no wrapping
};

// Vertical metrics of the font at one size.
struct LineMetrics {
  float ascent = 0;    // baseline below the top of the font's box
  float height = 0;    // the font's box (ascent and descent)
  float lineSkip = 0;  // from one line to the next
};

// What text layout knows of the fonts: the advance of a piece of text in one
// style (no line breaks in it) and the vertical metrics of a size. Sizes and
// results are in the same units (canvas pixels for the UI).
struct FontMetrics {
  std::function<float(const std::string& text, float size, bool bold, bool italic)> width;
  std::function<LineMetrics(float size)> line;
};

class UiMetrics {
 public:
  using TextMeasurer = std::function<Vector2(const TextMeasureRequest&)>;
  using SpriteSizer = std::function<std::optional<Vector2>(const std::string& sprite)>;

  // Width and height of the laid-out text in canvas pixels: the size of
  // ui::LayoutText's block, unless a text measurer replaces it.
  static Vector2 MeasureText(const TextMeasureRequest& request);
  // The sprite's size in pixels, when known.
  static std::optional<Vector2> SpriteSize(const std::string& sprite);

  // Fonts for text layout (the estimate until set).
  static void SetFontMetrics(FontMetrics metrics);
  static const FontMetrics& Fonts();
  // Replaces MeasureText (for tests that want fixed sizes); drawing still
  // lays out with the font metrics.
  static void SetTextMeasurer(TextMeasurer fn);
  static void SetSpriteSizer(SpriteSizer fn);
  static void Reset();
  // Changes whenever a measurer or the font metrics change (for caches of layouts).
  static uint64_t revision();

  // The headless estimate: every character 0.5 em wide, an inline sprite
  // 1 em, lines 1.2 em high (EstimateFontMetrics); wraps at spaces and around
  // CJK characters (or anywhere in a word longer than the line).
  static Vector2 EstimateText(const TextMeasureRequest& request);
  static const FontMetrics& EstimateFontMetrics();
};

}  // namespace engine::ui
