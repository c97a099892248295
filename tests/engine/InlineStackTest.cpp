// The inline-first stack keeps its order across the move to a heap block, and
// a moved-from stack is empty and usable.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/InlineStack.h"

using namespace engine;

namespace {

using Stack = InlineStack<int, 2>;

std::vector<int> Forward(Stack& s) { return {s.begin(), s.end()}; }
std::vector<int> Backward(Stack& s) { return {s.rbegin(), s.rend()}; }

TEST(EngineInlineStack, KeepsOrderInPlaceAndOnTheHeap) {
  Stack s;
  EXPECT_TRUE(s.empty());
  s.push_back(1);
  s.push_back(2);
  // Two values are just what fits in place; the third push, in the loop below, forces the move.
  EXPECT_FALSE(s.spilled());
  EXPECT_EQ(Backward(s), (std::vector<int>{2, 1}));
  for (int i = 3; i <= 5; ++i) s.push_back(i);
  EXPECT_TRUE(s.spilled());
  EXPECT_EQ(Forward(s), (std::vector<int>{1, 2, 3, 4, 5}));
  s.pop_back();
  EXPECT_EQ(s.back(), 4);
  EXPECT_EQ(s.size(), 4u);
  s.clear();
  EXPECT_TRUE(s.empty());
  s.push_back(7);
  EXPECT_EQ(Forward(s), (std::vector<int>{7}));
}

TEST(EngineInlineStack, MovingTakesTheValuesAndLeavesTheSourceEmpty) {
  // 1 leaves room in place, 2 fills it and 5 has spilled, so both kinds of storage are moved from.
  for (int n : {1, 2, 5}) {
    SCOPED_TRACE(n);
    Stack a;
    for (int i = 1; i <= n; ++i) a.push_back(i);
    Stack b = std::move(a);
    EXPECT_EQ(b.size(), static_cast<size_t>(n));
    EXPECT_EQ(b.back(), n);
    EXPECT_TRUE(a.empty());  // (left empty on purpose)
    EXPECT_FALSE(a.spilled());
    // The emptied source is filled again and then moved onto a stack that already holds 8; the 8
    // must go, leaving just 9.
    a.push_back(9);
    Stack c;
    c.push_back(8);
    c = std::move(a);
    EXPECT_EQ(Forward(c), (std::vector<int>{9}));
    // The target still holds its n values here, and must give them up for the single 9.
    b = std::move(c);
    EXPECT_EQ(Forward(b), (std::vector<int>{9}));
  }
}

}  // namespace
