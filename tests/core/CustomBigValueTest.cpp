/*
 * Pins the behaviour of a number stored as a root times 1000 to the power idMultiple, so 1.5 with
 * 3 means 1.5e9. Most tests run a table of root and exponent pairs through one operation and
 * compare both parts, since equal amounts can be stored in different ways. Arithmetic results come
 * back normalised, with a magnitude from 1 up to 1000, while construction, negation and rescaling
 * leave the root as it falls. Infinite roots, extreme exponents and unreadable text have their own
 * cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/CustomBigValue.h"
#include "engine/Enum.h"
#include "engine/Log.h"

using B = CustomBigValue;

namespace {

struct RootId {
  double root;
  int id;
};

// The exponent must match exactly; the tolerance is absolute and covers the root alone.
void ExpectValue(const B& v, double root, int id, double tol = 1e-9) {
  EXPECT_EQ(v.idMultiple, id);
  EXPECT_NEAR(v.root, root, tol);
}

TEST(CustomBigValueNormalize, MagnitudeIntoOneToAThousand) {
  // Each factor of 1000 moves one step into the exponent: 1234567 at 2 is divided twice and ends
  // as 1.234567 at 4. Zero cannot be scaled into the range and keeps its exponent.
  struct Case { RootId in, out; } cases[] = {
      {{999.9999, 0}, {999.9999, 0}}, {{1000, 0}, {1, 1}},        {{0.5, 0}, {500, -1}},
      {{-2500, 0}, {-2.5, 1}},        {{1, 0}, {1, 0}},           {{1234567, 2}, {1.234567, 4}},
      {{0.000002, 3}, {2, 1}},        {{0, 7}, {0, 7}},           {{-0.001, 0}, {-1, -1}}};
  for (const auto& c : cases) {
    B v(c.in.root, c.in.id);
    v.Normalize();
    SCOPED_TRACE(std::to_string(c.in.root));
    // The tolerance grows with roots above 1, as a double's rounding error does.
    ExpectValue(v, c.out.root, c.out.id, 1e-9 * std::max(1.0, std::fabs(c.out.root)));
  }
}

TEST(CustomBigValueNormalize, EndlessAndTinyRootsEnd) {
  // Dividing infinity by 1000 gives infinity again, so a loop that waits for a root below 1000
  // would not end.
  B inf(INFINITY, 2);
  inf.Normalize();
  EXPECT_TRUE(std::isinf(inf.root));
  EXPECT_EQ(inf.idMultiple, 2);
  B nan(NAN, 1);
  nan.Normalize();
  EXPECT_TRUE(std::isnan(nan.root));
  // The smallest positive double, near 1000 to the power -108, which is why the exponent must fall
  // below -100.
  B tiny(5e-324, 0);
  tiny.Normalize();
  EXPECT_GE(std::fabs(tiny.root), 1.0);
  EXPECT_LT(std::fabs(tiny.root), 1000.0);
  EXPECT_LT(tiny.idMultiple, -100);
}

TEST(CustomBigValueNormalize, NormalizeToRescalesWithoutNormalising) {
  // Lowering the exponent multiplies the root: 1.5 at 3 becomes 1.5e9 at 0. Raising it divides, so
  // 1 at 0 becomes 1e-6 at 2.
  struct Case { RootId in; int to; RootId out; } cases[] = {
      {{1.5, 3}, 0, {1.5e9, 0}}, {{1, 0}, 2, {1e-6, 2}}, {{7, 5}, 5, {7, 5}}, {{0, 3}, -40, {0, -40}},
      {{2, 0}, -12, {2e36, -12}}};
  for (const auto& c : cases) {
    B v(c.in.root, c.in.id);
    v.NormalizeTo(c.to);
    ExpectValue(v, c.out.root, c.out.id, 1e-9 * std::max(1.0, std::fabs(c.out.root)));
  }
  // Far beyond the double range: the rescale ends, at the asked exponent.
  B big(1, 500);
  big.NormalizeTo(0);
  EXPECT_EQ(big.idMultiple, 0);
  EXPECT_TRUE(std::isinf(big.root));
  B far(3, INT_MAX);
  // The distance between these exponents does not fit an int, and one step per exponent would take
  // over four billion rounds.
  far.NormalizeTo(INT_MIN);
  EXPECT_EQ(far.idMultiple, INT_MIN);
}

TEST(CustomBigValueArithmetic, Operators) {
  // The smaller operand is brought to the larger exponent first: 500 at 0 is 0.0000005 at 3.
  ExpectValue(B(1.5, 3) + B(500, 0), 1.5000005, 3);
  ExpectValue(B(1, 1) - B(1, 0), 999, 0);
  ExpectValue(B(2, 1) - B(2, 1), 0, 1);  // a zero result keeps its exponent
  ExpectValue(B(2, 1) * B(3, 2), 6, 3);
  ExpectValue(B(500, 0) * B(4, 0), 2, 1);
  ExpectValue(B(6, 3) / B(3, 2), 2, 1);
  // The quotient 0.25 is below 1, so it is normalised to 250 at exponent -1.
  ExpectValue(B(1, 0) / B(4, 0), 250, -1);
  ExpectValue(B(-3, 2) * B(2, 0), -6, 2);
  EXPECT_NEAR((B(7, 0) % B(2, 0)).root, 0.0, 1e-9);
  ExpectValue(-B(5, 3), -5, 3);
  ExpectValue(-B(1500, 0), -1500, 0);  // not normalised again
  ExpectValue(B(2, 1) ^ 3, 8, 3);
  ExpectValue(B(10, 0) ^ 2, 100, 0);
  // Operands are left unchanged.
  const B a(1.5, 3), b(500, 0);
  (void)(a + b);
  ExpectValue(a, 1.5, 3);
  ExpectValue(b, 500, 0);
  // A plain number works as an operand.
  ExpectValue(B(999, 0) + 1.0, 1, 1);
}

TEST(CustomBigValueArithmetic, PowerBelowTwoIsACopy) {
  // Power 0 does not give 1, and a negative power does not give a reciprocal.
  for (int p : {1, 0, -3}) ExpectValue(B(3.5, 4) ^ p, 3.5, 4);
}

TEST(CustomBigValueArithmetic, IncrementAndDecrement) {
  B v(999, 0);
  B old = v++;
  ExpectValue(old, 999, 0);
  // 999 + 1 reaches 1000 and is normalised to 1 at exponent 1; the decrement below takes it back
  // to 999 at 0.
  ExpectValue(v, 1, 1);
  ExpectValue(--v, 999, 0);
  B w(1, 0);
  ExpectValue(++w, 2, 0);
  ExpectValue(w--, 2, 0);
  ExpectValue(w, 1, 0);
}

TEST(CustomBigValueArithmetic, DivisionByZeroThrowsAtAnyExponent) {
  // The zero test looks at the root, so the divisor's exponent makes no difference.
  for (int id : {0, 5, -3}) {
    try {
      (void)(B(4, 2) / B(0, id));
      FAIL() << "no error at exponent " << id;
    } catch (const std::domain_error& e) {
      EXPECT_STREQ(e.what(), "Can't devide by zero");
    }
  }
  EXPECT_THROW((void)(B(4, 2) % B(0, 0)), std::domain_error);
}

TEST(CustomBigValueArithmetic, OverflowingExponentsEnd) {
  const B r = B(1, 400) + B(1, 0);  // rescaled root leaves the double range
  EXPECT_TRUE(std::isinf(r.root) || r.idMultiple >= 400);
  const B m = B(1, INT_MAX) * B(1, INT_MAX);
  // The sum of the exponents stops at INT_MAX instead of wrapping to a negative number.
  EXPECT_EQ(m.idMultiple, INT_MAX);
}

TEST(CustomBigValueCompare, ExponentsBeforeRoots) {
  // With negative roots a larger exponent means a smaller number: -1E2 is -1000000, below -999E1
  // at -999000. The last two pairs show that roots 1e-11 apart count as equal only when the
  // exponents match.
  struct Case { RootId a, b; bool gt, eq; } cases[] = {
      {{1, 2}, {999, 1}, true, false},  {{999, 1}, {1, 2}, false, false}, {{5, 1}, {4, 1}, true, false},
      {{4, 1}, {4, 1}, false, true},    {{-1, 0}, {0, 0}, false, false},  {{0, 0}, {-1, 5}, true, false},
      {{-1, 2}, {-999, 1}, false, false}, {{-999, 1}, {-1, 2}, true, false}, {{-2, 1}, {-3, 1}, true, false},
      {{1, 3}, {1 + 1e-11, 3}, false, true}, {{1, 3}, {1 + 1e-11, 4}, false, false}};
  for (const auto& c : cases) {
    const B a(c.a.root, c.a.id), b(c.b.root, c.b.id);
    SCOPED_TRACE(a.ToString() + " vs " + b.ToString());
    EXPECT_EQ(a > b, c.gt);
    EXPECT_EQ(a == b, c.eq);
    EXPECT_EQ(a != b, !c.eq);
    EXPECT_EQ(a >= b, c.gt || c.eq);
    EXPECT_EQ(a < b, !(c.gt || c.eq));
    EXPECT_EQ(a <= b, !c.gt);
  }
}

TEST(CustomBigValueCompare, RootsExactlyEpsilonApartAreNeitherEqualNorUnequal) {
  // Equality needs a gap below 1e-10 and inequality one above it, so a gap of exactly that size
  // fails both.
  const B a(0, 2), b(1e-10, 2);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(a != b);
}

TEST(CustomBigValueCompare, EqualsAndIdentityHash) {
  const B a(3, 1), b(3, 1);
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
  const B c(4, 1);
  EXPECT_FALSE(a.Equals(&c));
  EXPECT_EQ(a.GetHashCode(), a.GetHashCode());
  // Equal values in separate objects hash differently, so the hash cannot be used to look up a
  // value.
  EXPECT_NE(a.GetHashCode(), b.GetHashCode());
}

TEST(CustomBigValueConvert, ToDoubleAndOverflow) {
  // A result too large for a double gives 0 and a log entry: 180E102 is 1.8e308, just over the
  // limit, while 179E102 still fits. A result too small, such as 1E-200, gives 0 without the
  // entry.
  struct Case { RootId in; double out; bool overflow; } cases[] = {
      {{5, 1}, 5000, false},      {{5000, 0}, 5000, false},       {{1, 103}, 0, true},
      {{-1, 103}, 0, true},       {{179, 102}, 179e306, false},   {{180, 102}, 0, true},
      {{1e300, 5}, 0, true},      {{1, -200}, 0, false},          {{0, 999}, 0, false},
      {{-2.5, 1}, -2500, false},  {{INFINITY, 0}, 0, true}};
  for (const auto& c : cases) {
    engine::LogCapture log;
    const B v(c.in.root, c.in.id);
    EXPECT_NEAR(v.ToDouble(), c.out, std::fabs(c.out) * 1e-12) << c.in.root << "E" << c.in.id;
    EXPECT_EQ(log.Contains("Over Flow"), c.overflow) << c.in.root << "E" << c.in.id;
    EXPECT_EQ(static_cast<double>(v), v.ToDouble());
  }
}

TEST(CustomBigValueConvert, IntegersTruncateAndSaturate) {
  // Fractions are cut toward zero, so -2.7 gives -2. Amounts outside the integer type stop at its
  // nearest limit, whereas the float conversion gives infinity.
  EXPECT_EQ(B(1.5, 1).ToInt(), 1500);
  EXPECT_EQ(B(-2.7, 0).ToInt(), -2);
  EXPECT_EQ(B(2.9, 0).ToLong(), 2);
  EXPECT_EQ(B(1, 5).ToInt(), INT_MAX);
  EXPECT_EQ(B(-1, 5).ToInt(), INT_MIN);
  EXPECT_EQ(B(1, 5).ToLong(), 1000000000000000LL);
  EXPECT_EQ(B(1, 9).ToLong(), LLONG_MAX);
  EXPECT_FLOAT_EQ(B(1.25, 1).ToFloat(), 1250.0f);
  EXPECT_TRUE(std::isinf(B(1, 20).ToFloat()));
  EXPECT_EQ(static_cast<int32_t>(B(7, 0)), 7);
  EXPECT_EQ(static_cast<int64_t>(B(7, 1)), 7000);
  EXPECT_EQ(static_cast<float>(B(7, 0)), 7.0f);
}

TEST(CustomBigValueText, ToStringJoinsRootAndExponent) {
  EXPECT_EQ(B(1.5, 3).ToString(), "1.5E3");
  EXPECT_EQ(B(-2, -1).ToString(), "-2E-1");
  EXPECT_EQ(B().ToString(), "0E0");
  EXPECT_EQ(B(999.9999, 0).ToString(), "999.9999E0");
}

TEST(CustomBigValueText, ParsesExponentFormPlainNumbersAndRejectsTheRest) {
  // The form with an exponent is kept as written, so "1500E0" stays 1500 at 0, but a plain number
  // is normalised and "2500" becomes 2.5 at 1. Text that cannot be read in full gives zero and
  // logs the input.
  struct Case { const char* text; RootId out; bool error; } cases[] = {
      {"1.5E3", {1.5, 3}, false},   {"1500E0", {1500, 0}, false}, {"2500", {2.5, 1}, false},
      {"0.5", {500, -1}, false},    {"-7E-2", {-7, -2}, false},   {" 42 ", {42, 0}, false},
      {"abc", {0, 0}, true},        {"1.5Ex", {0, 0}, true},      {"", {0, 0}, true},
      {"E5", {0, 0}, true},         {"12abc", {0, 0}, true}};
  for (const auto& c : cases) {
    engine::LogCapture log;
    const B v{std::string(c.text)};
    SCOPED_TRACE(c.text);
    ExpectValue(v, c.out.root, c.out.id);
    EXPECT_EQ(log.Contains(std::string("Undefine Input ") + c.text), c.error);
  }
  // The text form reads back.
  const B r{B(1.5, 3).ToString()};
  ExpectValue(r, 1.5, 3);
}

TEST(CustomBigValueText, VisualStringWithSuffixLetters) {
  // Exponent 26 is Z; beyond it a Z is written for each full 26 and a letter for the rest, so 53
  // gives ZZA. Halves round to the even digit and trailing zeros are dropped. Rounding up to 1000
  // does not move on to the next letter, hence "1000A".
  struct Case { RootId v; int decimals; const char* text; } cases[] = {
      {{1.234567, 2}, 2, "1.23B"},  {{1.234567, 26}, 2, "1.23Z"},  {{1.234567, 27}, 2, "1.23ZA"},
      {{1.234567, 52}, 2, "1.23ZZ"}, {{1.234567, 53}, 2, "1.23ZZA"}, {{1.5, 1}, 0, "2A"},
      {{2.5, 1}, 0, "2A"},           {{1.2, 1}, 2, "1.2A"},          {{7, 3}, 2, "7C"},
      {{12.345, 1}, 1, "12.3A"},     {{-3.25, 2}, 1, "-3.2B"},       {{999.999, 1}, 2, "1000A"},
      {{999.9999, 0}, 2, "1000"},    {{12.345, 0}, 1, "12.3"},       {{0.125, 0}, 2, "0.12"},
      {{42, 0}, 0, "42"},            {{500, -1}, 2, "0.5"},          {{0, 0}, 3, "0"}};
  for (const auto& c : cases)
    EXPECT_EQ(B(c.v.root, c.v.id).ToVisualString(c.decimals), c.text) << c.v.root << "E" << c.v.id;
}

TEST(CustomBigValueRound, WholeUnitsUpToExponentFour) {
  // Exponents 0 to 4 keep three decimals per step, which is the whole units: at exponent 2 the
  // root is rounded to six decimals. Exponents 5 and -1 leave it alone.
  struct Case { RootId in, out; } cases[] = {
      {{1.2345678, 2}, {1.234568, 2}}, {{1.5, 0}, {2, 0}},   {{2.5, 0}, {2, 0}},
      {{3.0000005, 2}, {3, 2}},        {{1.23456789012345, 4}, {1.234567890123, 4}},
      {{1.23456789, 5}, {1.23456789, 5}}, {{500.4, -1}, {500.4, -1}}};
  for (const auto& c : cases) {
    B v(c.in.root, c.in.id);
    v.RoundValue();
    // Tighter than the default tolerance, because at exponent 4 the twelfth decimal is what is
    // being tested.
    ExpectValue(v, c.out.root, c.out.id, 1e-13);
  }
}

TEST(CustomBigValueConstruct, DefaultsAndPlainNumbers) {
  ExpectValue(B(), 0, 0);
  const B fromDouble = 5000.0;  // kept whole, not normalised
  ExpectValue(fromDouble, 5000, 0);
  const B copy(B(3, 4));
  ExpectValue(copy, 3, 4);
  ExpectValue(B(1500, 0), 1500, 0);
  EXPECT_EQ(engine::EnumName(EBigIntPower::A), "A");
  EXPECT_EQ(static_cast<int>(EBigIntPower::Z), 26);
}

}  // namespace
