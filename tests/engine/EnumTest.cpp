/*
 * Checks how enumerators are listed, named and read back from text, for plain enums, nested ones
 * and ones inside a class template. The search covers a range of numbers per enum type, which a
 * specialization can widen.
 */
#include "engine/Enum.h"

#include <gtest/gtest.h>

#include <utility>

namespace {
enum class EPlain : int { None = -1, A = 0, B = 5, C = 200 };
namespace inner {
enum class ENested { X = 1, Y = 2 };
}
template <typename A, typename B>
struct Holder {
  enum class EInside { P = 0, Q = 3 };
};
}  // namespace

// C lies past the default range.
namespace engine {
template <>
struct EnumRange<EPlain> {
  static constexpr int min = -1;
  // The upper end counts as part of the range: C is 200 and must be found.
  static constexpr int max = 200;
};
}  // namespace engine

TEST(EngineEnum, NamesAndValuesIncludingNegative) {
  auto values = engine::EnumValues<EPlain>();
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0], EPlain::None);
  EXPECT_EQ(values[3], EPlain::C);
  EXPECT_EQ(engine::EnumName(EPlain::B), "B");
  EXPECT_EQ(engine::EnumName(inner::ENested::Y), "Y");
  EXPECT_EQ(engine::EnumFromName<EPlain>("C"), EPlain::C);
  EXPECT_FALSE(engine::EnumFromName<EPlain>("c"));
  // 7 lies inside the range but belongs to no enumerator, so the text falls back to the number.
  EXPECT_EQ(engine::EnumToString(static_cast<EPlain>(7)), "7");
  EXPECT_FALSE(engine::EnumIsDefined(static_cast<EPlain>(7)));
}

TEST(EngineEnum, DefaultRangeAndEnumsNamedWithTemplateArguments) {
  EXPECT_EQ(engine::EnumRange<inner::ENested>::min, -1);
  EXPECT_EQ(engine::EnumRange<inner::ENested>::max, 63);
  using E = Holder<int, std::pair<int, char>>::EInside;
  ASSERT_EQ(engine::EnumCount<E>(), 2u);
  EXPECT_EQ(engine::EnumName(E::Q), "Q");
  EXPECT_EQ(engine::EnumFromName<E>("P"), E::P);
  EXPECT_EQ(engine::EnumToString(static_cast<E>(2)), "2");
}
