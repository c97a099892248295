/*
 * Runs markup strings through the rich text parser and compares the styled runs it returns with a
 * short written picture of them. The table rows go through ParseRichText and StripRichText alike,
 * so the styled split and the visible text are checked against the same input. The two tests after
 * the table cover what the picture leaves out or rounds off: exact alpha, a base colour and size
 * passed by the caller, and sprites that accept a tint.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {
namespace {

using namespace engine;
using namespace engine::ui;

const Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1};

// A compact picture of the runs: text in quotes, sprites as [name], style marks.
std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs) {
    if (!out.empty()) out += " ";
    out += r.isSprite() ? "[" + r.sprite + "]" : "'" + r.text + "'";
    // White prints no mark, so a sprite inside a red tag that shows as plain [Coin] has kept white
    // instead of taking the tag's colour.
    if (r.color == kRed) out += "r";
    else if (r.color == kGreen) out += "g";
    else if (!(r.color == kWhite)) out += "c";
    if (r.bold) out += "b";
    if (r.italic) out += "i";
    // Runs have size 36 when the caller passes none, so an unmarked run kept the base size.
    // Relative sizes work from it: 50% gives 18 and +4 gives 40.
    if (r.size != 36) out += std::to_string(static_cast<int>(r.size));
  }
  return out;
}

struct RichCase {
  const char* text;
  const char* runs;
  const char* visible;
};

struct RichTextParse : ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, SplitsIntoStyledRuns) {
  EXPECT_EQ(Describe(ParseRichText(GetParam().text)), GetParam().runs) << GetParam().text;
  EXPECT_EQ(StripRichText(GetParam().text), GetParam().visible);
}

// The nested colour row shows that styles stack: a is red, b is green, and closing the inner tag
// returns c to red, not to white.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextParse,
    ::testing::Values(
        RichCase{"plain", "'plain'", "plain"},
        RichCase{"", "", ""},
        RichCase{"<color=#FF0000>red</color> rest", "'red'r ' rest'", "red rest"},
        RichCase{"<color=#ff0000ff>a<color=#00FF00>b</color>c</color>d", "'a'r 'b'g 'c'r 'd'", "abcd"},
        RichCase{"<color=red>a</color><color=\"#0F0\">b</color>", "'a'r 'b'g", "ab"},
        RichCase{"<b>bold <i>both</i></b> no", "'bold 'b 'both'bi ' no'", "bold both no"},
        RichCase{"<size=50>big</size><size=50%>half</size><size=+4>more</size>", "'big'50 'half'18 'more'40",
                 "bighalfmore"},
        RichCase{"150<sprite name=\"Coin\">", "'150' [Coin]", "150"},
        RichCase{"<sprite name=Gem>x100", "[Gem] 'x100'", "x100"},
        RichCase{"<sprite=3>", "[#3]", ""},
        RichCase{"<color=#FF0000><sprite name=\"Coin\"></color>", "[Coin]", ""},
        // Not tags: shown as written.
        RichCase{"<color=#FF0000 unclosed", "'<color=#FF0000 unclosed'", "<color=#FF0000 unclosed"},
        RichCase{"a < b and c > d", "'a < b and c > d'", "a < b and c > d"},
        RichCase{"<unknown>x</unknown>", "'<unknown>x</unknown>'", "<unknown>x</unknown>"},
        RichCase{"<color=nope>x", "'<color=nope>x'", "<color=nope>x"},
        RichCase{"<color=#12345>x", "'<color=#12345>x'", "<color=#12345>x"},
        RichCase{"<size=big>x", "'<size=big>x'", "<size=big>x"},
        // Found by fuzzing: sizes that are no finite number are not tags.
        RichCase{"<size=inf>x", "'<size=inf>x'", "<size=inf>x"},
        RichCase{"<size=nan>x", "'<size=nan>x'", "<size=nan>x"},
        RichCase{"<size=1e39%>x", "'<size=1e39%>x'", "<size=1e39%>x"},
        RichCase{"<size=3e38%>x", "'<size=3e38%>x'", "<size=3e38%>x"},
        RichCase{"<sprite>", "'<sprite>'", "<sprite>"},
        RichCase{"< b>x", "'< b>x'", "< b>x"},
        RichCase{"2 <<b>3</b>", "'2 <' '3'b", "2 <3"},
        // An open tag runs to the end; a stray close is dropped.
        RichCase{"<b>never closed", "'never closed'b", "never closed"},
        RichCase{"</b>x</color>y", "'xy'", "xy"},
        RichCase{"<B>caps</B>", "'caps'b", "caps"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RichText, ColorsKeepAlphaAndBaseStyle) {
  auto runs = ParseRichText("a<color=#00000080>b</color>", Color{0, 0, 1, 1}, 20);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(runs[0].size, 20);
  // The tag's last two hex digits are its alpha: 80 is 128 of 255, about 0.502. The blue base
  // colour stays on the text before the tag.
  EXPECT_NEAR(runs[1].color.a, 128.0f / 255.0f, 1e-6f);
  Color c;
  EXPECT_TRUE(ParseRichTextColor("#FFFFFF00", &c));
  EXPECT_EQ(c.a, 0);
  // Hex digits count as a colour only after a #, and a digit outside 0 to F rejects the whole
  // value.
  EXPECT_FALSE(ParseRichTextColor("FFFFFF", &c));
  EXPECT_FALSE(ParseRichTextColor("#GG0000", &c));
}

TEST(RichText, TintedSpritesTakeTheTextColour) {
  // With tint=1 the sprite takes the enclosing red, where the untinted Coin row in the table stays
  // white.
  auto runs = ParseRichText("<color=#FF0000><sprite name=\"Star\" tint=1></color>");
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].color, kRed);
}

}  // namespace
}  // namespace uitest
