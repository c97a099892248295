/*
 * Checks that tags don't count towards a text's visible length and that UTF-8 decoding and
 * encoding agree.
 */
#include <gtest/gtest.h>

#include "engine/Tween.h"
#include "engine/Utf8.h"

using namespace engine;

namespace {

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
  // Only the ten bytes before 0xFF can round-trip; it decodes to 0xFFFD, which encodes as three
  // bytes.
  EXPECT_EQ(back.substr(0, 10), s.substr(0, 10));
}

}  // namespace
