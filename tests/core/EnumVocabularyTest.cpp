// A higher layer's enumeration as the layers below know it.
#include <gtest/gtest.h>

#include "core/EnumVocabulary.h"
#include "core/Helper.h"

namespace {

// None is both the lowest value and the first declared, yet is expected last, so neither sorting
// by value nor declaration order would pass.
enum class EDish : int { None = -1, Burger = 0, Fries = 1, Soda = 2 };

TEST(EnumVocabulary, MembersOfAnEnumerationInListOrder) {
  EnumVocabulary dishes = EnumVocabulary::Of<EDish>();
  std::vector<int> values;
  for (const auto& m : dishes.Members()) values.push_back(m.value);
  std::vector<int> listed;
  for (EDish d : Helper::GetListEnum<EDish>()) listed.push_back(static_cast<int>(d));
  EXPECT_EQ(values, listed) << "as GetListEnum orders them: -1 last";
  EXPECT_EQ(dishes.Name(1), "Fries");
  EXPECT_EQ(dishes.Name(-1), "None");
  EXPECT_EQ(dishes.Name(7), "7") << "a number no member has reads as its decimal text";
  EXPECT_EQ(dishes.Value("Soda"), 2);
  EXPECT_EQ(dishes.Value("soda"), std::nullopt) << "letter case counts";
  EXPECT_TRUE(dishes.Contains(-1));
  EXPECT_FALSE(dishes.Contains(3));
}

TEST(EnumVocabulary, AddKeepsTheFirstOfANumberOrName) {
  EnumVocabulary v;
  EXPECT_TRUE(v.empty());
  v.Add(4, "Tips");
  // Refused because number 4 is taken; the next call is refused because the name "Tips" is taken.
  // Neither replaces the earlier entry, so two members remain.
  v.Add(4, "Other");
  v.Add(5, "Tips");
  v.Add(1, "Calm");
  ASSERT_EQ(v.Members().size(), 2u);
  EXPECT_EQ(v.Name(4), "Tips");
  EXPECT_EQ(v.Value("Calm"), 1);
  // Calm has the lower number but was added later, so the list is not sorted by value.
  EXPECT_EQ(v.Members()[1].name, "Calm") << "registration order";
}

}  // namespace
