#include "engine/Enum.h"

#include <gtest/gtest.h>

namespace {
enum class EPlain : int { None = -1, A = 0, B = 5, C = 200 };
namespace inner {
enum class ENested { X = 1, Y = 2 };
}
}  // namespace

TEST(EngineEnum, NamesAndValuesIncludingNegative) {
  auto values = engine::EnumValues<EPlain>();
  ASSERT_EQ(values.size(), 4u);
  EXPECT_EQ(values[0], EPlain::None);
  EXPECT_EQ(values[3], EPlain::C);
  EXPECT_EQ(engine::EnumName(EPlain::B), "B");
  EXPECT_EQ(engine::EnumName(inner::ENested::Y), "Y");
  EXPECT_EQ(engine::EnumFromName<EPlain>("C"), EPlain::C);
  EXPECT_FALSE(engine::EnumFromName<EPlain>("c"));
  EXPECT_EQ(engine::EnumToString(static_cast<EPlain>(7)), "7");
  EXPECT_FALSE(engine::EnumIsDefined(static_cast<EPlain>(7)));
}
