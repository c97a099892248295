/*
 * Stores a label's text and style, reports its preferred size to the layout system and turns it
 * into a single draw item. Setters that can change the measured size ignore equal values and
 * otherwise mark the rect transform for a layout rebuild. Measuring goes through UiMetrics, while
 * drawing copies runs from a cached layout that is kept until one of its inputs or the metrics
 * revision changes.
 */
#include "engine/ui/Text.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiMetrics.h"

namespace engine::ui {

void Text::SetDirty() {
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  SetDirty();
}

void Text::SetFontSize(float s) {
  if (s == fontSize_) return;
  fontSize_ = s;
  SetDirty();
}

void Text::SetRichText(bool v) {
  if (v == richText_) return;
  richText_ = v;
  SetDirty();
}

void Text::SetWrap(bool v) {
  if (v == wrap_) return;
  wrap_ = v;
  SetDirty();
}

std::string Text::visibleText() const { return richText_ ? StripRichText(text_) : text_; }

// Wrap width 0 turns wrapping off, so this is the width of the longest line as written, whatever
// wrap_ says.
float Text::preferredWidth() const { return UiMetrics::MeasureText({text_, fontSize_, richText_, 0}).x; }

float Text::preferredHeight() const {
  // Reads the rect's current width, so the width has to be settled before this height means
  // anything.
  float wrapWidth = wrap_ ? rectTransform()->size().x : 0;
  return UiMetrics::MeasureText({text_, fontSize_, richText_, wrapWidth}).y;
}

void Text::AppendDrawItems(DrawItemSink& out, const UiDrawContext& ctx) const {
  if (text_.empty()) return;
  DrawItem& item = out.Add();
  FillBase(item, DrawKind::Text, ctx);
  item.text = text_;
  item.fontSize = fontSize_;
  item.align = alignment_;
  item.richText = richText_;
  item.wrap = wrap_;
  // Laid out again only when something it depends on changed; fades only
  // change the alpha.
  Color opaque = item.color;
  opaque.a = 1;
  LayoutCache& c = layout_;
  if (c.revision != UiMetrics::revision() || c.text != text_ || c.fontSize != fontSize_ || !(c.size == item.size) ||
      !(c.pivot == item.pivot) || !(c.color == opaque) || c.align != alignment_ || c.richText != richText_ ||
      c.wrap != wrap_) {
    DrawItem key = item;
    key.color = opaque;
    key.textRuns.clear();
    c = LayoutCache{text_, fontSize_, item.size, item.pivot, opaque, alignment_, richText_, wrap_, UiMetrics::revision(),
                    LayoutTextItem(key).runs};
  }
  item.textRuns = c.runs;  // into the slot's runs: their storage is reused
  // Cached runs carry just their own alpha, so the item's is multiplied into the copy: a run at
  // 0.5 in an item at 0.4 is drawn at 0.2.
  for (auto& r : item.textRuns) r.color.a *= item.color.a;
  item.resolved = true;
}

}  // namespace engine::ui
