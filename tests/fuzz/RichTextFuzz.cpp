// The labels' rich-text markup (<color=...>, <b>, <i>, <size=...>, <sprite ...>):
//  - the shown text is the runs' text, never longer than the input, and a
//    text without '<' is shown as it is;
//  - no run is empty or both text and sprite; every size is a finite
//    number of 0 or more;
//  - the runs lay out in a box (the first byte sets the wrapping width) with
//    finite positions.
#include <cmath>
#include <string>

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"
#include "tests/fuzz/FuzzTargets.h"

void fuzz::RichText(const uint8_t* data, size_t size) {
  Setup();
  if (size == 0) return;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  const std::vector<engine::ui::TextRun> runs = engine::ui::ParseRichText(text);
  std::string shown;
  for (const engine::ui::TextRun& run : runs) {
    FUZZ_CHECK(run.isSprite() != !run.text.empty(), "a run is empty, or text and sprite at once");
    FUZZ_CHECK(std::isfinite(run.size) && run.size >= 0, "a run's size is not a finite number of 0 or more");
    for (float c : {run.color.r, run.color.g, run.color.b, run.color.a})
      FUZZ_CHECK(c >= 0 && c <= 1, "a run's colour is outside 0..1");
    shown += run.text;
  }
  FUZZ_CHECK(engine::ui::StripRichText(text) == shown, "the shown text is not the runs' text");
  FUZZ_CHECK(shown.size() <= text.size(), "the shown text is longer than the markup");
  if (text.find('<') == std::string::npos) FUZZ_CHECK(shown == text, "a text without tags changed");

  engine::ui::TextLayoutRequest request;
  request.text = text;
  request.wrapWidth = static_cast<float>(data[0]) * 4.0f;
  request.box = {0, 0, 400, 400};
  const engine::ui::TextLayout layout = engine::ui::LayoutText(request);
  FUZZ_CHECK(std::isfinite(layout.size.x) && std::isfinite(layout.size.y), "the laid-out size is not finite");
}
