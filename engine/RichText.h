#pragma once
// Rich-text markup as drawn by the text renderer: <color=#RRGGBB[AA]> or a
// colour name, <b>, <i>, <size=N> / <size=N%>, <br>, and inline sprites
// <sprite name="x"> (drawn from icons/x). Closing tags pop; tags that are not
// understood stay as text. Without rich text the whole string is one run.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextRun {
  std::string text;    // UTF-8; "\n" for a line break run
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;      // font size of the run (the base size unless a size tag changed it)
  std::string sprite;  // an inline sprite run when not empty (text empty)
};

std::vector<TextRun> ParseRichText(const std::string& text, Color baseColor, float baseSize, bool richText = true);

// Decodes one UTF-8 code point at `i` (advancing it); invalid bytes give U+FFFD.
char32_t NextCodePoint(const std::string& s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine
