// Helper: short amounts, prices, rich-text tags and parsing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DeviceServices.h"
#include "core/Helper.h"

namespace {

// An amount and the short text expected for it.
struct AmountCase {
  int64_t val;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup and prints the amount in failures. Without it
// the struct would appear as raw bytes.
void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.val; }

class HelperTextResourceValue : public ::testing::TestWithParam<AmountCase> {};

TEST_P(HelperTextResourceValue, ShortAmount) {
  EXPECT_EQ(Helper::GetTextResourceValue(GetParam().val), GetParam().text) << GetParam().val;
}

// 100500 scales to 100.5, is cut to "100." and loses the point before K is added. 10500 fits the
// four characters as "10.5". The largest 64-bit value, about 9.22 * 10^18, ends in D.
INSTANTIATE_TEST_SUITE_P(
    Amounts, HelperTextResourceValue,
    ::testing::Values(AmountCase{0, "0"}, AmountCase{999, "999"}, AmountCase{1000, "1K"}, AmountCase{1050, "1.05K"},
                      AmountCase{1500, "1.5K"}, AmountCase{10500, "10.5K"},
                      // cut to four characters, then the trailing point removed
                      AmountCase{100500, "100K"}, AmountCase{123456, "123K"}, AmountCase{999000, "999K"},
                      AmountCase{999999, "1M"}, AmountCase{1000000, "1M"}, AmountCase{2500000, "2.5M"},
                      // 1.005 and 1.125 round half away from zero at the second decimal
                      AmountCase{1005, "1.01K"}, AmountCase{1125, "1.13K"},
                      AmountCase{std::numeric_limits<int64_t>::max(), "9.22D"},
                      AmountCase{-1500, "-150"}));

TEST(HelperText, ResourceValueUsesTheCultureDecimalSeparator) {
  // The separator is set through a static call and would outlast this test, so it is reset below.
  // With a comma, 100500 is cut to "100," and the comma is removed just like a point.
  DeviceServices::SetDecimalSeparator(",");
  EXPECT_EQ(Helper::GetTextResourceValue(1500), "1,5K");
  EXPECT_EQ(Helper::GetTextResourceValue(100500), "100K");
  DeviceServices::SetDecimalSeparator(std::nullopt);
  EXPECT_EQ(Helper::GetTextResourceValue(1500), "1.5K");
}

// The price shown during a sale, the discount in percent, and the price before it. The result is
// price / (1 - percent / 100): 1 at 30 gives 1 / 0.7 = 1.43, and 5 at -100 gives 5 / 2 = 2.5.
struct PriceCase {
  const char* price;
  int percent;
  const char* before;
};
// The quotes keep empty prices and stray blanks visible in failure messages.
void PrintTo(const PriceCase& c, std::ostream* os) { *os << '"' << c.price << "\" at " << c.percent; }

class HelperFakePrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(HelperFakePrice, PriceBeforeSale) {
  EXPECT_EQ(Helper::GetFakePrice(GetParam().price, GetParam().percent), GetParam().before)
      << GetParam().price << " at " << GetParam().percent;
}

// Commas and points can each be the decimal sign or group thousands. In "1.299,00 €" the comma is
// decimal, in "Rp 1.500.000" both points group, and the result is written in the same style.
// Halves go to the even digit, so 0.125 becomes 0.12 and 0.135 becomes 0.14. At 150 percent the
// divisor would be -0.5, so the price stays as it was. The smallest int makes the divisor about 21
// million, which leaves 0.00.
INSTANTIATE_TEST_SUITE_P(
    Prices, HelperFakePrice,
    ::testing::Values(PriceCase{"$0.99", 50, "$1.98"}, PriceCase{"1,99 €", 50, "3.98€"}, PriceCase{"2", 50, "4"},
                      PriceCase{"1", 30, "1.43"},
                      // unchanged: empty, no digit, two points
                      PriceCase{"", 50, ""}, PriceCase{"Free", 50, "Free"}, PriceCase{"1.2.3", 50, "1.2.3"},
                      // thousands separators are read and written back
                      PriceCase{"1,234.56 $", 50, "2,469.12$"}, PriceCase{"Rp 15,000", 50, "Rp30,000"},
                      PriceCase{"$1,299.00", 50, "$2,598.0"}, PriceCase{"1.299,00 €", 50, "2.598,0€"},
                      PriceCase{"Rp 1.500.000", 50, "Rp3.000.000"}, PriceCase{"$4.99", 50, "$9.98"},
                      // separators that do not group thousands leave the price unchanged
                      PriceCase{"1,23,4.5", 50, "1,23,4.5"}, PriceCase{"1.2,3", 50, "1.2,3"},
                      PriceCase{"$4.99", 150, "$4.99"},
                      // prefix and suffix: only the prefix is kept, no blank between
                      PriceCase{"US$ 4.99 USD", 50, "US$9.98"},
                      // a no-break space before the currency is trimmed
                      PriceCase{"1,99\xC2\xA0€", 50, "3.98€"},
                      // the quotient keeps its own decimals; more than two are rounded halves to even
                      PriceCase{"$1.50", 50, "$3.0"}, PriceCase{"0.125", 0, "0.12"}, PriceCase{"0.135", 0, "0.14"},
                      PriceCase{"9", 25, "12"},
                      // no price exists before a sale of 100 % or more
                      PriceCase{"$5", 100, "$5"}, PriceCase{"5", -100, "2.5"},
                      PriceCase{"5", std::numeric_limits<int>::min(), "0.00"},
                      // more decimals than an exact decimal holds
                      PriceCase{"0.00000000000000000000000000001", 50, "0.00000000000000000000000000001"},
                      PriceCase{"1234567890123456789012345678", 50, "2469135780246913578024691356"}));

TEST(HelperText, SpriteAssetTag) {
  // An enumerator is written by its name, a number by its digits.
  EXPECT_EQ(Helper::GetSpriteAssetText(ECommonResource::Gem), "<sprite name=\"Gem\">");
  EXPECT_EQ(Helper::GetSpriteAssetText("Ads"), "<sprite name=\"Ads\">");
  EXPECT_EQ(Helper::GetSpriteAssetText(std::string("Coin")), "<sprite name=\"Coin\">");
  EXPECT_EQ(Helper::GetSpriteAssetText(5), "<sprite name=\"5\">");
}

TEST(HelperText, ColoredText) {
  // Two upper-case hex digits per channel in the order red, green, blue, alpha.
  EXPECT_EQ(Helper::GetColoredText("x", {1, 0, 0, 1}), "<color=#FF0000FF>x</color>");
  // clamped to [0, 1]; 127.5 rounds to the even 128
  EXPECT_EQ(Helper::GetColoredText("ab", {0.5f, 2, -1, 0.5f}), "<color=#80FF0080>ab</color>");
}

TEST(HelperText, FormatSortString) {
  struct Case {
    const char* in;
    const char* out;
  };
  // Up to six characters stay as they are; longer text becomes the first two, three dots and the
  // last five. At seven characters nothing is lost yet, the dots are just inserted. The umlaut
  // case has seven characters but more bytes, so it shows that characters are counted and not
  // split.
  for (auto c : {Case{"", ""}, Case{"abcdef", "abcdef"}, Case{"abcdefg", "ab...cdefg"},
                 Case{"0x1234567890abcdef", "0x...bcdef"}, Case{"ÄÖÜäöüß", "ÄÖ...Üäöüß"}})
    EXPECT_EQ(Helper::FormatSortString(c.in), c.out) << c.in;
}

TEST(HelperText, SubStats) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Helper::GetSubStats("{a}{b}"), (V{"a", "b"}));
  EXPECT_EQ(Helper::GetSubStats("{x}{y}{z}"), (V{"x", "y", "z"}));
  EXPECT_EQ(Helper::GetSubStats("{a}"), (V{"a"}));
  // Empty input gives a list with one empty string, so checking the result with empty() does not
  // detect it.
  EXPECT_EQ(Helper::GetSubStats(""), (V{""}));
}

TEST(HelperText, Float2CutsTowardZero) {
  EXPECT_FLOAT_EQ(Helper::GetFloat2(1.239f), 1.23f);
  // -123.9 is cut to -123. Rounding down would give -1.24.
  EXPECT_FLOAT_EQ(Helper::GetFloat2(-1.239f), -1.23f);
  EXPECT_FLOAT_EQ(Helper::GetFloat2(2.5f), 2.5f);
  EXPECT_FLOAT_EQ(Helper::GetFloat2(0.009f), 0.0f);
}

TEST(HelperText, ValidCharacters) {
  EXPECT_TRUE(Helper::ContainsValidCharacters("abc_09"));
  EXPECT_TRUE(Helper::ContainsValidCharacters("_"));
  EXPECT_FALSE(Helper::ContainsValidCharacters(""));
  EXPECT_FALSE(Helper::ContainsValidCharacters("a b"));
  // Letters outside ASCII are refused, as are blanks, hyphens and the empty string.
  EXPECT_FALSE(Helper::ContainsValidCharacters("é"));
  EXPECT_FALSE(Helper::ContainsValidCharacters("a-b"));
}

TEST(HelperText, SortingOrderFromHeight) {
  // The order is 10000 minus the height times 50, cut toward zero, so lower objects get higher
  // orders. 2.5 gives 10000 - 125, and -1.01 gives -50.5, cut to -50, hence 10050. Heights less
  // than 0.02 apart can share an order.
  EXPECT_EQ(Helper::GetSortingOder(2.5f), 9875);
  EXPECT_EQ(Helper::GetSortingOder(-1.01f), 10050);
  EXPECT_EQ(Helper::GetSortingOder(0.0f), 10000);
  EXPECT_EQ(Helper::GetSortingOder(0.019f), 10000);
  // A height far beyond the int range counts as the smallest int. The expected value is written as
  // a sum because subtracting that number from 10000 would overflow.
  EXPECT_EQ(Helper::GetSortingOder(1e30f), 10000 + std::numeric_limits<int>::min());
}

TEST(HelperText, ColoursEquivalentWithinATenth) {
  engine::Color white{1, 1, 1, 1};
  EXPECT_TRUE(Helper::Equivalent(white, {0.95f, 1, 1, 1}));
  // Alpha counts like the colour channels: 0.15 apart is too much.
  EXPECT_FALSE(Helper::Equivalent(white, {1, 1, 1, 0.85f}));
  EXPECT_FALSE(Helper::Equivalent(white, {1, 0.9f, 1, 1}));  // 0.100000024 apart
}

struct IntCase {
  const char* text;
  int value;
};

TEST(HelperParse, ParseInt) {
  // Blanks around the number and a sign are accepted. Everything else that is not a whole int
  // gives 0, including values one past the maximum, so a caller cannot tell bad text from a real
  // 0.
  for (auto c : {IntCase{"42", 42}, IntCase{" -7 ", -7}, IntCase{"+5", 5}, IntCase{"2147483647", 2147483647},
                 IntCase{"-2147483648", std::numeric_limits<int>::min()}, IntCase{"2147483648", 0},
                 IntCase{"99999999999999999999", 0}, IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"-", 0},
                 IntCase{"1.5", 0}, IntCase{"12a", 0}, IntCase{"1 2", 0}})
    EXPECT_EQ(Helper::ParseInt(c.text), c.value) << c.text;
}

TEST(HelperParse, ParseFloat) {
  struct Case {
    const char* text;
    float value;
  };
  // A comma is read as the decimal point, and a value too small for a float becomes 0.
  for (auto c : {Case{"1,5", 1.5f}, Case{" -2.5e3 ", -2500.0f}, Case{".5", 0.5f}, Case{"5.", 5.0f},
                 Case{"+0.1", 0.1f}, Case{"1E-2", 0.01f}, Case{"1e-50", 0.0f}})
    EXPECT_FLOAT_EQ(Helper::ParseFloat(c.text), c.value) << c.text;
  // Too large a value becomes infinity and does not throw.
  EXPECT_EQ(Helper::ParseFloat("1e40"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(Helper::ParseFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  // NaN is unequal even to itself, so it needs isnan.
  EXPECT_TRUE(std::isnan(Helper::ParseFloat("NaN")));
  // Unlike ParseInt, malformed text throws here, so callers have to be ready for
  // std::invalid_argument. "1,2,3" fails like "1.2.3", having two decimal signs.
  for (const char* bad : {"abc", "", " ", ".", "1e", "1.2.3", "1,2,3", "0x10", "1 2", "--1"})
    EXPECT_THROW(Helper::ParseFloat(bad), std::invalid_argument) << bad;
}

TEST(HelperParse, ParseBool) {
  // Case and surrounding blanks do not matter, but "true" is the only word accepted. Anything
  // else, even "1", is false without an error.
  EXPECT_TRUE(Helper::ParseBool("True"));
  EXPECT_TRUE(Helper::ParseBool(" TRUE "));
  EXPECT_TRUE(Helper::ParseBool("true"));
  EXPECT_FALSE(Helper::ParseBool("false"));
  EXPECT_FALSE(Helper::ParseBool("yes"));
  EXPECT_FALSE(Helper::ParseBool("1"));
  EXPECT_FALSE(Helper::ParseBool(""));
}

}  // namespace
