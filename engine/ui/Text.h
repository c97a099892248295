#pragma once
// A label inside its rect transform: text (rich-text markup when richText,
// see RichText.h), font size in canvas pixels, colour, alignment, wrapping.
// Its draw item carries the runs as laid out by TextLayout.h.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

class Text : public Graphic, public ILayoutElement {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string t);
  float fontSize() const { return fontSize_; }
  void SetFontSize(float s);
  TextAlign alignment() const { return alignment_; }
  void SetAlignment(TextAlign a) { alignment_ = a; }
  bool richText() const { return richText_; }
  void SetRichText(bool v);
  bool wrap() const { return wrap_; }
  void SetWrap(bool v);

  // The text as shown (tags removed when richText).
  std::string visibleText() const;

  float minWidth() const override { return 0; }
  float preferredWidth() const override;
  float minHeight() const override { return 0; }
  float preferredHeight() const override;

  void AppendDrawItems(DrawItemSink& out, const UiDrawContext& ctx) const override;

 private:
  void SetDirty();
  // The last layout (at full alpha) and what it was made from.
  struct LayoutCache {
    std::string text;
    float fontSize = 0;
    Vector2 size, pivot;
    Color color;
    TextAlign align = TextAlign::UpperLeft;
    bool richText = false, wrap = false;
    uint64_t revision = 0;
    std::vector<DrawTextRun> runs;
  };
  mutable LayoutCache layout_;
  std::string text_;
  float fontSize_ = 36;
  TextAlign alignment_ = TextAlign::MiddleCenter;
  bool richText_ = true;
  bool wrap_ = true;
};

}  // namespace engine::ui
