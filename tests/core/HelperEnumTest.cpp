// Helper: enumerations, lists, copies and the core's fixed mapping.
#include <gtest/gtest.h>

#include "core/Helper.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace {

enum class EIngredient : int { None = -1, BurgerBun = 0, Patty = 1, Cheese = 2 };

TEST(HelperEnum, ListEnumPutsMinusOneLast) {
  // The order is that of the values read as unsigned numbers, where -1 becomes the largest.
  EXPECT_EQ(Helper::GetListEnum<EIngredient>(),
            (std::vector<EIngredient>{EIngredient::BurgerBun, EIngredient::Patty, EIngredient::Cheese,
                                      EIngredient::None}));
  // The result is the number of members, 4, and not the highest value, which is 2.
  EXPECT_EQ(Helper::GetMaxEnum<EIngredient>(), 4);
  EXPECT_EQ(Helper::GetMaxEnum<ELanguage>(), 15);
}

// The field value is what the output must hold after the call, also when parsing fails; the
// failing rows all expect 0.
struct ParseCase {
  const char* text;
  bool ok;
  int value;
};
// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// ParseCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class HelperTryToEnum : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HelperTryToEnum, Language) {
  ELanguage out = ELanguage::Chinese;
  EXPECT_EQ(Helper::TryToEnum(GetParam().text, out), GetParam().ok) << GetParam().text;
  EXPECT_EQ(static_cast<int>(out), GetParam().value) << GetParam().text;
}

// Spaces around a name are trimmed but not those inside it, and a trailing comma fails because no
// name follows it. Numbers must be plain decimal and fit the range: 99999999999 is above the
// 32-bit maximum of 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperTryToEnum,
    ::testing::Values(ParseCase{"german", false, 0}, ParseCase{"German", true, 7}, ParseCase{"7", true, 7},
                      ParseCase{" German ", true, 7}, ParseCase{"+7", true, 7},
                      // a number is taken even when no member has it
                      ParseCase{"99", true, 99}, ParseCase{"-1", true, -1},
                      // names separated by commas are combined bitwise
                      ParseCase{"Vietnamese, Indonesian", true, 3}, ParseCase{"", false, 0},
                      ParseCase{"   ", false, 0}, ParseCase{"Ger man", false, 0}, ParseCase{"German,", false, 0},
                      ParseCase{"0x7", false, 0}, ParseCase{"7a", false, 0},
                      ParseCase{"99999999999", false, 0}));

TEST(HelperEnum, ToEnumIgnoresCaseAndThrowsOnUnknown) {
  // TryToEnum refuses this same lower-case spelling. ToEnum accepts it, and reports an unknown
  // name by throwing instead of returning false.
  EXPECT_EQ(Helper::ToEnum<ELanguage>("german"), ELanguage::German);
  EXPECT_EQ(Helper::ToEnum<ELanguage>("JAPANESE"), ELanguage::Japanese);
  EXPECT_EQ(Helper::ToEnum<EIngredient>("none"), EIngredient::None);
  EXPECT_THROW(Helper::ToEnum<ELanguage>("Klingon"), std::invalid_argument);
}

TEST(HelperList, Contains) {
  std::vector<int> list{1, 2, 3};
  // An empty list of wanted items counts as contained, since nothing in it is missing.
  EXPECT_TRUE(Helper::Contains(list, std::vector<int>{}));
  EXPECT_TRUE(Helper::Contains(list, std::vector<int>{3, 1}));
  EXPECT_FALSE(Helper::Contains(list, std::vector<int>{1, 4}));
  EXPECT_FALSE(Helper::Contains(std::vector<int>{}, std::vector<int>{1}));
}

TEST(HelperList, MoveToFront) {
  std::vector<int> list{1, 2, 3, 2};
  Helper::MoveToFront(list, 2);
  // Just the first 2 moves; the second one stays at the end and the others keep their order.
  EXPECT_EQ(list, (std::vector<int>{2, 1, 3, 2}));
  engine::LogCapture log;
  Helper::MoveToFront(list, 9);
  EXPECT_EQ(list, (std::vector<int>{2, 1, 3, 2}));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
  EXPECT_EQ(log.Lines()[0].text, "Element not inside List");
}

TEST(HelperList, TryRemoveAndTryGetValue) {
  std::vector<std::string> list{"a", "b", "a"};
  EXPECT_TRUE(Helper::TryRemove(list, std::string("a")));
  // One call removes one match, the first, so the later "a" remains.
  EXPECT_EQ(list, (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(Helper::TryRemove(list, std::string("z")));
  EXPECT_EQ(Helper::TryGetValue(list, 1), "a");
  // The list now has two items, so index 2 is one past the end. Like -1 it gives a default value,
  // an empty string here and null for pointers.
  EXPECT_EQ(Helper::TryGetValue(list, 2), "");
  EXPECT_EQ(Helper::TryGetValue(list, -1), "");
  std::vector<int*> none;
  EXPECT_EQ(Helper::TryGetValue(none, 0), nullptr);
}

struct Saved {
  int level = 1;
  std::vector<std::string> names;
  std::map<EIngredient, int> boosters;
  int cache = 0;  // not part of the JSON form
  JSON_RECORD_DECL(Saved)
};
// A field has to be listed here to travel with the JSON form. Leaving cache out is what makes the
// copy below hold its default 0 and not 99.
JSON_RECORD_DEFINE(Saved, level, names, boosters)

TEST(HelperList, SerializedCoppyIsDeepAndKeepsOnlyTheJsonForm) {
  Saved a;
  a.level = 7;
  a.names = {"x"};
  a.boosters[EIngredient::Cheese] = 2;
  a.cache = 99;
  Saved b = Helper::SerializedCoppy(a);
  // Appending to the source after copying would show up in b if the two shared the vector.
  a.names.push_back("y");
  EXPECT_EQ(b.level, 7);
  EXPECT_EQ(b.names, (std::vector<std::string>{"x"}));
  EXPECT_EQ(b.boosters.at(EIngredient::Cheese), 2);
  EXPECT_EQ(b.cache, 0);
}

TEST(HelperMapping, DiscountPercent) {
  struct Case {
    EDiscount d;
    int percent;
  };
  // The last case casts the raw number 6 and expects 0 percent, so such a value gives no discount
  // and does not throw.
  for (auto c : {Case{EDiscount::E0, 0}, Case{EDiscount::E10, 10}, Case{EDiscount::E20, 20}, Case{EDiscount::E30, 30},
                 Case{EDiscount::E50, 50}, Case{EDiscount::E75, 75}, Case{static_cast<EDiscount>(6), 0}})
    EXPECT_EQ(Helper::GetDiscountPercent(c.d), c.percent);
}

}  // namespace
