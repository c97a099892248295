/*
 * Lays out marked-up text and checks the placed runs: their text, style, box, baseline and the
 * size of the whole block. Most tests go through a small helper that fills a request and passes
 * the estimated font metrics, so expected positions can be worked out by hand. The last two start
 * from draw items instead, one in world units and one built from a label on a canvas, to tie the
 * layout to what is drawn and measured. The y axis points up, so later lines have smaller
 * baselines.
 */
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawing.h"

namespace uitest {
namespace {

// At font size 20 with the estimate: characters 10 wide, ascent 16, font
// height 20, lines 24 apart.
TextLayout Layout(const std::string& text, Rect box, TextAlign align = TextAlign::UpperLeft, float wrap = 0,
                  Color color = Color::white()) {
  // A wrap width of 0 means no wrapping, so lines then end only at line breaks in the text.
  TextLayoutRequest r;
  r.text = text;
  r.fontSize = 20;
  r.box = box;
  r.align = align;
  r.wrapWidth = wrap;
  r.color = color;
  return LayoutText(r, UiMetrics::EstimateFontMetrics());
}

// Gives one string per placed run, with sprites in brackets, so a test can compare splits and line
// breaks in one go.
std::vector<std::string> Texts(const TextLayout& l) {
  std::vector<std::string> out;
  for (const auto& r : l.runs) out.push_back(r.sprite.empty() ? r.text : "[" + r.sprite + "]");
  return out;
}

TEST(TextLayout, RunsCarryTheirStyleAndPlaceOnTheBaseline) {
  TextLayout l = Layout("<color=#FF0000>ab</color> <b>cd</b>", {0, 0, 200, 50});
  ASSERT_EQ(Texts(l), (std::vector<std::string>{"ab", " ", "cd"}));
  EXPECT_EQ(l.runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(l.runs[1].color, Color::white());
  EXPECT_TRUE(l.runs[2].bold);
  EXPECT_FALSE(l.runs[0].bold);
  // Upper left: the baseline one ascent below the top; boxes side by side.
  for (const auto& r : l.runs) {
    // The box top is at 50: the baseline is 50 - 16 = 34 and the run's bottom is 50 - 20 = 30.
    EXPECT_FLOAT_EQ(r.baseline, 34);
    EXPECT_FLOAT_EQ(r.box.y, 30);
    EXPECT_FLOAT_EQ(r.box.height, 20);
    EXPECT_FLOAT_EQ(r.size, 20);
  }
  EXPECT_FLOAT_EQ(l.runs[0].box.x, 0);
  EXPECT_FLOAT_EQ(l.runs[1].box.x, 20);
  EXPECT_FLOAT_EQ(l.runs[2].box.x, 30);
  EXPECT_FLOAT_EQ(l.runs[2].box.width, 20);
  // The widths 20, 10 and 20 add up to 50. The height is the line spacing of 24, not the font
  // height of 20.
  EXPECT_EQ(l.size, (Vector2{50, 24}));
}

TEST(TextLayout, AlignmentPlacesTheBlockInTheBox) {
  // The box spans y 20 to 120. Upper puts the baseline at 120 - 16 = 104. Middle puts the block's
  // top at 70 + 12 = 82, so the baseline is 66. Lower puts the top at 20 + 24 = 44, so it is 28.
  // Across, the free width is 150: half of it gives x 85, all of it 160.
  struct Case {
    TextAlign align;
    float x, baseline;
  };
  // "hello" is 50 wide in a 200 x 100 box at (10, 20); the block is 24 high.
  const Case cases[] = {{TextAlign::UpperLeft, 10, 104},     {TextAlign::UpperCenter, 85, 104},
                        {TextAlign::MiddleCenter, 85, 66},   {TextAlign::MiddleRight, 160, 66},
                        {TextAlign::LowerLeft, 10, 28},      {TextAlign::LowerRight, 160, 28}};
  for (const auto& c : cases) {
    TextLayout l = Layout("hello", {10, 20, 200, 100}, c.align);
    ASSERT_EQ(l.runs.size(), 1u);
    EXPECT_FLOAT_EQ(l.runs[0].box.x, c.x) << static_cast<int>(c.align);
    EXPECT_FLOAT_EQ(l.runs[0].baseline, c.baseline) << static_cast<int>(c.align);
  }
}

TEST(TextLayout, WrappedLinesAlignOnTheirOwn) {
  TextLayout l = Layout("hello world", {0, 0, 60, 100}, TextAlign::UpperCenter, 60);
  ASSERT_EQ(Texts(l), (std::vector<std::string>{"hello ", "world"}));
  EXPECT_EQ(l.lines, 2);
  // The trailing space counts towards the width: "hello " is 60 wide and fills the box, while
  // "world" is 50 and moves in by half of the 10 left over.
  EXPECT_FLOAT_EQ(l.runs[0].box.x, 0);
  EXPECT_FLOAT_EQ(l.runs[1].box.x, 5);
  EXPECT_FLOAT_EQ(l.runs[0].baseline - l.runs[1].baseline, 24);
  // A trailing space stays on its line; one that starts a continued line is dropped.
  EXPECT_EQ(Texts(Layout("abcd efgh", {0, 0, 40, 100}, TextAlign::UpperLeft, 40)),
            (std::vector<std::string>{"abcd ", "efgh"}));
  EXPECT_EQ(Texts(Layout("ab\n cd", {0, 0, 100, 100}, TextAlign::UpperLeft, 100)),
            (std::vector<std::string>{"ab", "cd"}));
  // Without a wrap width the space after the line break is kept.
  EXPECT_EQ(Texts(Layout("ab\n cd", {0, 0, 100, 100})), (std::vector<std::string>{"ab", " cd"}));
  TextLayout broken = Layout("ab\ncd", {0, 0, 100, 100});
  EXPECT_EQ(Texts(broken), (std::vector<std::string>{"ab", "cd"}));
  EXPECT_EQ(broken.size, (Vector2{20, 48}));
}

// The estimate gives CJK characters 10 as well, so "abc " and one of them fill the width of 50
// exactly and the other two go to the next line.
TEST(TextLayout, BreaksAroundCjkAndNeverInsideACharacter) {
  // A CJK character may start a line by itself; Latin words may not be split.
  EXPECT_EQ(Texts(Layout("abc \xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96", {0, 0, 50, 100}, TextAlign::UpperLeft, 50)),
            (std::vector<std::string>{"abc \xE4\xBD\xA0", "\xE5\xA5\xBD\xE4\xB8\x96"}));
  // A word longer than the line breaks between characters, marks kept on theirs
  // (e + combining acute: two code points, 20 wide).
  const std::string e = "e\xCC\x81";
  TextLayout l = Layout(e + e + e, {0, 0, 30, 100}, TextAlign::UpperLeft, 30);
  // Two accented letters would need 40 of the 30 available, so each gets its own line, and none is
  // parted from its accent.
  EXPECT_EQ(Texts(l), (std::vector<std::string>{e, e, e}));
}

TEST(TextLayout, SpritesPlainTextAndAlpha) {
  TextLayout l = Layout("150<sprite name=\"Coin\">", {0, 0, 200, 50}, TextAlign::UpperLeft, 0, {0, 0, 1, 0.5f});
  ASSERT_EQ(Texts(l), (std::vector<std::string>{"150", "[icons/Coin]"}));
  EXPECT_FLOAT_EQ(l.runs[1].box.x, 30);
  EXPECT_FLOAT_EQ(l.runs[1].box.width, 20);  // one font height, square
  EXPECT_EQ(l.runs[1].color, (Color{1, 1, 1, 0.5f}));  // untinted, the text's alpha
  EXPECT_EQ(l.runs[0].color, (Color{0, 0, 1, 0.5f}));
  TextLayout tagged = Layout("<color=#00000080>a</color>", {0, 0, 200, 50}, TextAlign::UpperLeft, 0, {1, 1, 1, 0.5f});
  // The alpha of the tag and that of the text are multiplied, giving about 0.251.
  EXPECT_NEAR(tagged.runs[0].color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
  TextLayoutRequest plain;
  plain.text = "<b>x</b>";
  plain.fontSize = 20;
  // With rich text off the tags are ordinary characters and must not turn on bold.
  plain.richText = false;
  TextLayout p = LayoutText(plain, UiMetrics::EstimateFontMetrics());
  ASSERT_EQ(Texts(p), (std::vector<std::string>{"<b>x</b>"}));
  EXPECT_FALSE(p.runs[0].bold);
  // Tags with nothing between them leave no run behind, not even an empty one.
  EXPECT_TRUE(Layout("<b></b>", {0, 0, 10, 10}).runs.empty());
}

TEST(TextLayout, WorldTextIsInWorldUnits) {
  DrawItem d;
  d.kind = DrawKind::Text;
  d.space = DrawSpace::World;
  d.text = "12";
  d.fontSize = 6;  // tenths of a unit
  d.size = {3, 1};
  d.wrap = false;
  d.align = TextAlign::MiddleCenter;
  TextLayout l = LayoutTextItem(d, UiMetrics::EstimateFontMetrics());
  ASSERT_EQ(l.runs.size(), 1u);
  // Size 6 becomes 0.6 units. Two characters of 0.3 make a width of 0.6, centred on the origin
  // from -0.3, and the line is 1.2 * 0.6 = 0.72 high.
  EXPECT_NEAR(l.runs[0].size, 0.6f, 1e-5f);
  EXPECT_NEAR(l.runs[0].box.width, 0.6f, 1e-5f);
  EXPECT_NEAR(l.runs[0].box.x, -0.3f, 1e-5f);
  EXPECT_NEAR(l.size.y, 0.72f, 1e-5f);
}

struct TextItems : UiFixture {};

// The runs stored in the draw item must match a fresh layout of that item, and their widths must
// add up to the label's preferred width. If drawing and measuring disagreed, text would not fit
// the space reserved for it.
TEST_F(TextItems, LabelsCarryTheLayoutTheyAreMeasuredWith) {
  Canvas* canvas = MakeCanvas();
  RectTransform* r = MakeRect("Label", canvas->gameObject(), {0, 0}, {500, 100});
  auto* text = r->gameObject()->AddComponent<Text>();
  text->SetText("<color=#FF0000>150</color> coins");
  text->SetFontSize(40);
  text->SetColor({0, 0, 0, 1});
  DrawList list;
  BuildUiDrawList(list);
  ASSERT_EQ(list.ui.size(), 1u);
  const DrawItem& d = list.ui[0];
  EXPECT_TRUE(d.resolved);
  TextLayout expected = LayoutTextItem(d);
  ASSERT_EQ(d.textRuns.size(), 2u);
  EXPECT_EQ(d.textRuns[0].text, "150");
  EXPECT_EQ(d.textRuns[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(d.textRuns[1].text, " coins");
  EXPECT_EQ(d.textRuns[1].box, expected.runs[1].box);
  float width = 0;
  for (const auto& run : d.textRuns) width += run.box.width;
  EXPECT_FLOAT_EQ(width, text->preferredWidth());

  // New font metrics lay the label out again; the runs take the label's alpha.
  UiMetrics::SetFontMetrics({[](const std::string& s, float size, bool, bool) { return size * static_cast<float>(s.size()); },
                             [](float size) { return LineMetrics{size, size, size}; }});
  text->SetColor({0, 0, 0, 0.5f});
  // Starting from an empty list makes sure ui[0] comes from this build.
  list = DrawList{};
  BuildUiDrawList(list);
  ASSERT_EQ(list.ui[0].textRuns.size(), 2u);
  // The new metrics make a character as wide as the font size, so "150" takes 3 * 40 = 120 where
  // the estimate gave 60.
  EXPECT_FLOAT_EQ(list.ui[0].textRuns[0].box.width, 120);
  EXPECT_FLOAT_EQ(list.ui[0].textRuns[1].color.a, 0.5f);
  EXPECT_FLOAT_EQ(list.ui[0].textRuns[0].color.a, 0.5f);
}

}  // namespace
}  // namespace uitest
