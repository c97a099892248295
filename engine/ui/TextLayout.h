#pragma once
// The one text layout: rich-text runs (RichText.h) broken into lines and
// placed in a box. Lines break at spaces and around CJK characters; a word
// longer than the line breaks between characters. A space that starts a
// continued line is dropped; trailing spaces count in a line's width. Each
// line is aligned on its own; lines are the base size's line skip apart.
// Inline sprites are square, one font height of their run, and stay with the
// word they touch. Measuring (UiMetrics::MeasureText) and drawing (the runs
// of the draw list) both come from here.
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/ui/UiMetrics.h"

namespace engine::ui {

struct TextLayoutRequest {
  std::string text;
  float fontSize = 36;
  bool richText = true;
  float wrapWidth = 0;     // 0 or less: no wrapping
  Rect box{0, 0, 0, 0};    // where the block is aligned (y up)
  TextAlign align = TextAlign::UpperLeft;
  Color color{1, 1, 1, 1};  // of untagged text; its alpha multiplies every run's
};

struct TextLayout {
  std::vector<DrawTextRun> runs;  // in box space, line by line, left to right
  Vector2 size{0, 0};             // widest line, lines x line skip
  int lines = 0;
};

TextLayout LayoutText(const TextLayoutRequest& request, const FontMetrics& metrics);
// With the installed font metrics (UiMetrics::Fonts).
TextLayout LayoutText(const TextLayoutRequest& request);

// The runs of a Text draw item in its local space: its box of `size` around
// the pivot, its colour, alignment and wrapping. World text is laid out at
// 100 units per world unit and scaled back, so fonts are measured at a
// useful size.
TextLayout LayoutTextItem(const DrawItem& item, const FontMetrics& metrics);
TextLayout LayoutTextItem(const DrawItem& item);

// Code points that join the one before them (combining marks of Latin, Thai
// and Devanagari), and characters lines may break around (CJK).
bool IsCombiningMark(char32_t cp);
bool IsCjk(char32_t cp);

}  // namespace engine::ui
