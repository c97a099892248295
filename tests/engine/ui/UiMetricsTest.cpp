/*
 * Checks the built-in text estimate against a table of strings, then swaps in custom measuring
 * functions and takes them out again. The estimate is plain arithmetic on characters and lines, so
 * it needs no font. Installed functions are shared by the whole process, and Reset brings the
 * estimate back.
 */
#include "engine/ui/UiMetrics.h"

#include <gtest/gtest.h>

#include <string>

namespace uitest {
namespace {

using namespace engine;
using namespace engine::ui;

struct EstimateCase {
  const char* text;
  float wrap;
  Vector2 size;  // at font size 20: characters 10 wide, lines 24 high
};

struct TextEstimate : ::testing::TestWithParam<EstimateCase> {};

TEST_P(TextEstimate, CountsCharactersAndLines) {
  // The request holds the text, the font size, the rich text switch and the wrap width, where 0
  // means no wrapping.
  Vector2 s = UiMetrics::EstimateText({GetParam().text, 20, true, GetParam().wrap});
  EXPECT_NEAR(s.x, GetParam().size.x, 1e-4f) << GetParam().text;
  EXPECT_NEAR(s.y, GetParam().size.y, 1e-4f) << GetParam().text;
}

// Empty text has no line and so no height. A sprite is 20 wide, as much as two characters, and
// tags add nothing. At wrap 60, "hello " fills the first line; the eight letters at wrap 50 split
// after the fifth.
INSTANTIATE_TEST_SUITE_P(Texts, TextEstimate,
                         ::testing::Values(EstimateCase{"", 0, {0, 0}}, EstimateCase{"abc", 0, {30, 24}},
                                           EstimateCase{"a\nbc", 0, {20, 48}},
                                           EstimateCase{"h\xC3\xA9llo", 0, {50, 24}},  // one code point for é
                                           EstimateCase{"<b>ab</b>", 0, {20, 24}},
                                           EstimateCase{"<sprite name=\"Coin\">ab", 0, {40, 24}},
                                           EstimateCase{"hello world", 60, {60, 48}},
                                           EstimateCase{"hello world", 200, {110, 24}},
                                           EstimateCase{"abcdefgh", 50, {50, 48}}));

TEST(UiMetrics, InstalledMeasurersReplaceTheEstimate) {
  // Echoing the font size and wrap width as the result shows that the request reaches the
  // installed function unchanged.
  UiMetrics::SetTextMeasurer([](const TextMeasureRequest& r) { return Vector2{r.fontSize, r.wrapWidth}; });
  UiMetrics::SetSpriteSizer([](const std::string& s) -> std::optional<Vector2> {
    return s == "coin" ? std::optional<Vector2>(Vector2{64, 32}) : std::nullopt;
  });
  EXPECT_EQ(UiMetrics::MeasureText({"x", 12, true, 7}), (Vector2{12, 7}));
  EXPECT_EQ(UiMetrics::SpriteSize("coin"), (Vector2{64, 32}));
  EXPECT_FALSE(UiMetrics::SpriteSize("gem").has_value());
  // After this both the sprite sizes and the text measurer are gone, so later tests do not inherit
  // them.
  UiMetrics::Reset();
  EXPECT_EQ(UiMetrics::MeasureText({"x", 20, true, 0}), (Vector2{10, 24}));
  EXPECT_FALSE(UiMetrics::SpriteSize("coin").has_value());
}

}  // namespace
}  // namespace uitest
