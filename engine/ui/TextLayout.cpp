/*
 * Turns a string into positioned, styled runs. The text is parsed into runs, the runs are cut into
 * clusters that must not be split, clusters are gathered into words and broken into lines, and the
 * lines are then aligned in the box and merged back into drawable runs. Clusters and pieces refer
 * to text by run index and byte range, so the run list must stay unchanged until the output is
 * built. Draw items go through the same path after their box, font size and wrapping have been
 * converted to a request.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) ||
         (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x093C) || (c >= 0x093E && c <= 0x094F) ||
         (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x200C || c == 0x200D ||
         (c >= 0xFE00 && c <= 0xFE0F);
}

bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

namespace {

// A character with the marks joined to it, a space, a line break, or an
// inline sprite.
struct Cluster {
  // Index into the run list. A sprite's cluster has the empty byte range 0 to 0.
  size_t run = 0;
  size_t begin = 0, end = 0;  // bytes of the run's text
  bool space = false, newline = false, cjk = false;
};

// Part of a line from one run.
struct Piece {
  size_t run = 0;
  size_t begin = 0, end = 0;
  float width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  float width = 0;
};

std::vector<Cluster> Clusters(const std::vector<TextRun>& runs) {
  std::vector<Cluster> out;
  for (size_t r = 0; r < runs.size(); ++r) {
    if (runs[r].isSprite()) {
      out.push_back({r, 0, 0});
      continue;
    }
    const std::string& t = runs[r].text;
    size_t i = 0;
    bool joinNext = false;  // after a virama or a zero-width joiner
    while (i < t.size()) {
      size_t at = i;
      char32_t cp = NextCodePoint(t, i);
      // U+3000 also lies in the IsCjk range, so the space test has to win when the cluster is
      // stored. Other blanks, such as U+00A0, count as word characters and give no place to break.
      bool space = cp == U' ' || cp == U'\t' || cp == 0x3000;
      bool newline = cp == U'\n';
      // A mark joins only a cluster that ends right where it begins, in the same run. An "e" in
      // byte 0 followed by U+0301 in bytes 1 and 2 gives one cluster, 0 to 3. After a space, a
      // line break or a change of run, the mark starts its own cluster.
      bool joins = !out.empty() && out.back().run == r && out.back().end == at && !out.back().space &&
                   !out.back().newline && (joinNext || IsCombiningMark(cp)) && !space && !newline;
      // Set even when this code point itself joined, so a consonant after a virama stays in the
      // same cluster.
      joinNext = cp == 0x094D || cp == 0x200D;
      if (joins) {
        out.back().end = i;
        continue;
      }
      out.push_back({r, at, i, space, newline, !space && IsCjk(cp)});
    }
  }
  return out;
}

class Layouter {
 public:
  // Keeps references, so the runs and the metrics must outlive the layouter.
  Layouter(const std::vector<TextRun>& runs, const FontMetrics& m) : runs_(runs), m_(m) {}

  // The pieces of clusters [i, j) (one per run they span) and their width.
  float Measure(const std::vector<Cluster>& cl, size_t i, size_t j, std::vector<Piece>& out) const {
    // Adjoining clusters of one run are measured as a single string, so the font's width function
    // sees them together. Pieces are appended to out, which callers clear first.
    float total = 0;
    while (i < j) {
      size_t k = i + 1;
      const TextRun& run = runs_[cl[i].run];
      if (!run.isSprite())
        while (k < j && cl[k].run == cl[i].run && cl[k].begin == cl[k - 1].end) ++k;
      Piece p{cl[i].run, cl[i].begin, cl[k - 1].end, 0};
      // Sprites are as wide as the font box of their run is high, which makes them square.
      p.width = run.isSprite() ? m_.line(run.size).height
                               : m_.width(run.text.substr(p.begin, p.end - p.begin), run.size, run.bold, run.italic);
      total += p.width;
      out.push_back(p);
      i = k;
    }
    return total;
  }

  std::vector<Line> Break(const std::vector<Cluster>& cl, float wrapWidth) const {
    const bool wrap = wrapWidth > 0;
    // There is at least one line from the start, so lines.back() is valid throughout.
    std::vector<Line> lines(1);
    std::vector<Piece> pieces;
    auto place = [&](Line& line) {
      for (const auto& p : pieces) {
        line.pieces.push_back(p);
        line.width += p.width;
      }
      pieces.clear();
    };
    size_t i = 0;
    while (i < cl.size()) {
      const Cluster& c = cl[i];
      if (c.newline) {
        // The break itself is not placed and has no width. A break at the very end leaves an empty
        // last line that still counts in the height.
        lines.emplace_back();
        ++i;
        continue;
      }
      // A word (or one space, or one CJK character) as one unit.
      size_t j = i + 1;
      // Sprites are neither spaces nor CJK, so they join the word around them, and a word can span
      // several runs.
      if (!c.space && !c.cjk)
        while (j < cl.size() && !cl[j].space && !cl[j].newline && !cl[j].cjk) ++j;
      pieces.clear();
      float w = Measure(cl, i, j, pieces);
      // With a wrap width of 100, a word of 30 after 80 units of text moves to a new line. An
      // empty line is never left behind for a word too wide for it, and a space never starts a
      // line by itself, so trailing spaces may stick out.
      if (wrap && lines.back().width > 0 && lines.back().width + w > wrapWidth && !c.space) lines.emplace_back();
      if (wrap && w > wrapWidth && !c.space) {
        // A word longer than the line breaks between characters.
        for (size_t k = i; k < j; ++k) {
          pieces.clear();
          float cw = Measure(cl, k, k + 1, pieces);
          if (lines.back().width > 0 && lines.back().width + cw > wrapWidth) lines.emplace_back();
          place(lines.back());
        }
      } else if (!(wrap && lines.back().width == 0 && c.space && lines.size() > 1)) {
        // Takes units that fit and spaces. When wrapping, a space at the start of a later line is
        // skipped, while the first line keeps its leading spaces.
        place(lines.back());
      }
      i = j;
    }
    return lines;
  }

 private:
  const std::vector<TextRun>& runs_;
  const FontMetrics& m_;
};

}  // namespace

TextLayout LayoutText(const TextLayoutRequest& req, const FontMetrics& m) {
  TextLayout out;
  // Runs are parsed at alpha 1 because the request's alpha is multiplied into each run at the end;
  // passing it here as well would apply it twice to untagged text.
  Color opaque = req.color;
  opaque.a = 1;
  std::vector<TextRun> runs;
  if (req.richText) {
    runs = ParseRichText(req.text, opaque, req.fontSize);
  } else if (!req.text.empty()) {
    TextRun r;
    r.text = req.text;
    r.color = opaque;
    r.size = req.fontSize;
    runs.push_back(r);
  }
  std::vector<Cluster> clusters = Clusters(runs);
  // Empty text yields no runs, zero lines and a size of 0 by 0.
  if (clusters.empty()) return out;
  Layouter layouter(runs, m);
  std::vector<Line> lines = layouter.Break(clusters, req.wrapWidth);

  const LineMetrics base = m.line(req.fontSize);
  out.lines = static_cast<int>(lines.size());
  for (const auto& l : lines) out.size.x = std::max(out.size.x, l.width);
  out.size.y = static_cast<float>(lines.size()) * base.lineSkip;

  // The alignment value is read as a 3 by 3 grid: the remainder picks left, centre or right and
  // the quotient top, middle or bottom. Value 4 gives 1 and 1, centred both ways.
  const int h = static_cast<int>(req.align) % 3, v = static_cast<int>(req.align) / 3;
  const Rect& box = req.box;
  // Top edge of the text block, with y up. For a box from 0 to 100 and a block 40 high, top is
  // 100, 70 or 40.
  float top = v == 0 ? box.y + box.height : v == 1 ? box.y + box.height / 2 + out.size.y / 2 : box.y + out.size.y;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    float baseline = top - static_cast<float>(li) * base.lineSkip - base.ascent;
    float x = box.x + (box.width - line.width) * (static_cast<float>(h) * 0.5f);
    for (size_t p = 0; p < line.pieces.size();) {
      // Neighbouring pieces of one run make one drawn run.
      const Piece& first = line.pieces[p];
      const TextRun& src = runs[first.run];
      size_t q = p + 1;
      float width = first.width;
      size_t end = first.end;
      // Joins the words and spaces that Break placed separately: byte ranges 0 to 1, 1 to 2 and 2
      // to 3 of one run become 0 to 3. A skipped space or line break leaves a gap and ends the
      // run.
      if (!src.isSprite())
        while (q < line.pieces.size() && line.pieces[q].run == first.run && line.pieces[q].begin == end) {
          width += line.pieces[q].width;
          end = line.pieces[q].end;
          ++q;
        }
      const LineMetrics rm = m.line(src.size);
      DrawTextRun r;
      if (src.isSprite()) r.sprite = "icons/" + src.sprite;
      else r.text = src.text.substr(first.begin, end - first.begin);
      r.color = src.color;
      r.color.a *= req.color.a;
      r.bold = src.bold;
      r.italic = src.italic;
      r.size = src.size;
      // The box's y is its bottom edge. With ascent 16, height 20 and baseline 100 it spans 96 to
      // 116.
      r.box = {x, baseline + rm.ascent - rm.height, width, rm.height};
      r.baseline = baseline;
      out.runs.push_back(std::move(r));
      x += width;
      p = q;
    }
  }
  return out;
}

TextLayout LayoutText(const TextLayoutRequest& request) { return LayoutText(request, UiMetrics::Fonts()); }

TextLayout LayoutTextItem(const DrawItem& item, const FontMetrics& m) {
  const bool world = item.space == DrawSpace::World;
  const float k = world ? 100.0f : 1.0f;  // layout units per local unit
  TextLayoutRequest req;
  req.text = item.text;
  // A world item of font size 36 is laid out at 360 units and scaled back to 3.6; other items keep
  // their size.
  req.fontSize = item.fontSize * (world ? 0.1f : 1.0f) * k;
  req.richText = item.richText;
  // Puts the pivot at the origin: a 200 by 50 item with pivot 0.5, 0.5 gets a box starting at
  // -100, -25.
  req.box = {-item.pivot.x * item.size.x * k, -item.pivot.y * item.size.y * k, item.size.x * k, item.size.y * k};
  // A box of zero width also ends up unwrapped, since 0 means no wrapping.
  req.wrapWidth = item.wrap ? req.box.width : 0;
  req.align = item.align;
  req.color = item.color;
  TextLayout out = LayoutText(req, m);
  if (world) {
    const float s = 1.0f / k;
    for (auto& r : out.runs) {
      r.size *= s;
      r.box = {r.box.x * s, r.box.y * s, r.box.width * s, r.box.height * s};
      r.baseline *= s;
    }
    out.size = out.size * s;
  }
  return out;
}

TextLayout LayoutTextItem(const DrawItem& item) { return LayoutTextItem(item, UiMetrics::Fonts()); }

}  // namespace engine::ui
