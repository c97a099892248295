#pragma once
// Sizes the UI needs but cannot know headless: how large a text is drawn and
// how large a sprite is. The front end may install measurers backed by its
// fonts and textures; without them text is estimated from its character
// count and sprite sizes are unknown.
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

class UiMetrics {
 public:
  using TextMeasurer = std::function<Vector2(const TextMeasureRequest&)>;
  using SpriteSizer = std::function<std::optional<Vector2>(const std::string& sprite)>;

  // Width and height of the laid-out text in canvas pixels.
  static Vector2 MeasureText(const TextMeasureRequest& request);
  // The sprite's size in pixels, when known.
  static std::optional<Vector2> SpriteSize(const std::string& sprite);

  static void SetTextMeasurer(TextMeasurer fn);
  static void SetSpriteSizer(SpriteSizer fn);
  static void Reset();

  // The headless estimate: every character 0.5 em wide, an inline sprite
  // 1 em, lines 1.2 em high; wraps at spaces (or anywhere in a long word).
  static Vector2 EstimateText(const TextMeasureRequest& request);
};

}  // namespace engine::ui
