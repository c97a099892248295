#pragma once
// Rich-text markup of labels: <color=#RRGGBB[AA]> (or #RGB, #RGBA, or a name:
// black, blue, green, orange, purple, red, white, yellow), <b>, <i>,
// <size=N>, <size=N%>, <size=+N>/<size=-N> and their closing tags, and inline
// sprites <sprite name="x"> (quotes optional) or <sprite=N>. Tags nest. A tag
// that is not well formed or not known (no closing '>', an unknown name, a
// bad value) is shown as text; a closing tag with nothing open is dropped.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine::ui {

struct TextRun {
  std::string text;     // empty for a sprite run
  std::string sprite;   // sprite name ("" for text, "#N" for <sprite=N>)
  Color color{1, 1, 1, 1};
  bool bold = false;
  bool italic = false;
  float size = 36;
  bool isSprite() const { return !sprite.empty(); }
  bool operator==(const TextRun&) const = default;
};

// Splits `text` into runs of one style; neighbouring text runs of equal style
// are merged.
std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor = Color::white(), float baseSize = 36);
// The text as shown, without tags (each inline sprite counts as nothing).
std::string StripRichText(const std::string& text);
// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name.
bool ParseRichTextColor(const std::string& value, Color* out);

}  // namespace engine::ui
