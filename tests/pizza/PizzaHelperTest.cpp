// The pizza kitchen's fixed mappings.
#include <gtest/gtest.h>

#include "pizza/PizzaHelper.h"

namespace {

// Only the first coordinate decides the half: above zero is Right, below is Left, and zero counts
// for both. A side value of 2 matches neither, so even the centre is refused.
TEST(PizzaHelper, ToppingHalves) {
  EXPECT_TRUE(Helper::ValidToppingPos({0, 3}, EHalfHalfSide::Left));
  EXPECT_TRUE(Helper::ValidToppingPos({0, 3}, EHalfHalfSide::Right));
  EXPECT_TRUE(Helper::ValidToppingPos({0.1f, 0}, EHalfHalfSide::Right));
  EXPECT_FALSE(Helper::ValidToppingPos({0.1f, 0}, EHalfHalfSide::Left));
  EXPECT_TRUE(Helper::ValidToppingPos({-0.1f, 0}, EHalfHalfSide::Left));
  EXPECT_FALSE(Helper::ValidToppingPos({-0.1f, 0}, EHalfHalfSide::Right));
  EXPECT_FALSE(Helper::ValidToppingPos({0, 0}, static_cast<EHalfHalfSide>(2)));
}

}  // namespace
