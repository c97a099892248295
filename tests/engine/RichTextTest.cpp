#include <gtest/gtest.h>

#include "engine/RichText.h"
#include "engine/Tween.h"

using namespace engine;

namespace {

std::string Describe(const std::vector<TextRun>& runs) {
  std::string out;
  for (const auto& r : runs) {
    if (!out.empty()) out += "|";
    if (!r.sprite.empty()) out += "[" + r.sprite + "]";
    else out += r.text == "\n" ? "\\n" : r.text;
    if (r.bold) out += "+b";
    if (r.italic) out += "+i";
    if (r.size != 36) out += "@" + std::to_string(static_cast<int>(r.size));
    if (!(r.color == Color::black())) {
      char buf[16];
      std::snprintf(buf, sizeof buf, "#%02X%02X%02X", static_cast<int>(r.color.r * 255 + 0.5f),
                    static_cast<int>(r.color.g * 255 + 0.5f), static_cast<int>(r.color.b * 255 + 0.5f));
      out += buf;
    }
  }
  return out;
}

TEST(RichText, TagsBecomeRuns) {
  struct Case { const char* in; const char* out; };
  const Case cases[] = {
      {"plain", "plain"},
      {"a <color=#FF0000>red</color> b", "a |red#FF0000| b"},
      {"<color=green>x</color>", "x#00FF00"},
      {"<b>bold <i>both</i></b>", "bold +b|both+b+i"},
      {"<size=20>s</size>n", "s@20|n"},
      {"<size=50%>h</size>", "h@18"},
      {"x<sprite name=\"Coin\">y", "x|[Coin]|y"},
      {"<sprite name=Gem> 5", "[Gem]| 5"},
      {"line<br>next\nthird", "line|\\n|next|\\n|third"},
      {"a < b and <unknown> tag", "a < b and <unknown> tag"},
      {"<color=nothex>x", "<color=nothex>x"},
      {"unclosed <b", "unclosed <b"},
      {"</b></color>stray", "stray"},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(ParseRichText(c.in, Color::black(), 36)), c.out) << c.in;
}

TEST(RichText, WithoutRichTextTagsAreText) {
  EXPECT_EQ(Describe(ParseRichText("<b>x</b>", Color::black(), 36, false)), "<b>x</b>");
}

TEST(RichText, VisibleLengthAgreesWithTheTypingTween) {
  // The typing tween counts visible characters; sprites count as one.
  EXPECT_EQ(VisibleLength("<color=#FF0000>ab</color>c"), 3);
}

TEST(RichText, Utf8Decoding) {
  std::string s = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80\xFF";
  size_t i = 0;
  std::vector<char32_t> cps;
  while (i < s.size()) cps.push_back(NextCodePoint(s, i));
  EXPECT_EQ(cps, (std::vector<char32_t>{U'a', 0xE9, 0x4E2D, 0x1F600, 0xFFFD}));
  std::string back;
  for (char32_t c : cps) AppendUtf8(back, c);
  EXPECT_EQ(back.substr(0, 10), s.substr(0, 10));
}

}  // namespace
