// Helper: uniform and weighted random picks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "CoreTestSupport.h"
#include "core/Helper.h"
#include "core/WeightedRandomBag.h"
#include "engine/Log.h"

namespace {

// Random is the zero value, so it is what a value-initialised result looks like when nothing could
// be picked.
enum class ECustomerKind : int { Random = 0, Cat = 1, Fox = 2 };

// Random states whose next Value() is exactly 0 or exactly 1.
constexpr engine::Random::State kNextValueZero{0, 1, 1, 0};
// These have to be installed right before the pick under test, since any draw in between moves the
// state on.
constexpr engine::Random::State kNextValueOne{0, 1, 1, 0x7FFFF0};

// Compares all four words. Equality before and after a call shows that the call used no random
// number.
bool SameState(engine::Random::State a, engine::Random::State b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

class HelperRandom : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so every test starts from the same seed and the
  // frequency bounds below do not depend on which tests ran earlier.
  ScopedSeed seed_{12345};
};

TEST_F(HelperRandom, EmptyListGivesTheDefaultWithoutADraw) {
  // An empty list must not use up a draw, or later picks from the same seed would shift.
  auto before = engine::Random::GetState();
  EXPECT_EQ(Helper::GetRandom(std::vector<ECustomerKind>{}), ECustomerKind::Random);
  EXPECT_EQ(Helper::GetRandom(std::vector<const char*>{}), nullptr);
  EXPECT_TRUE(SameState(before, engine::Random::GetState()));
}

TEST_F(HelperRandom, OneElementIsUniform) {
  std::vector<int> list{10, 20, 30};
  std::map<int, int> seen;
  const int n = 30000;
  for (int i = 0; i < n; ++i) ++seen[Helper::GetRandom(list)];
  ASSERT_EQ(seen.size(), 3u);
  // Expects 10000 per value, give or take 1000. The standard deviation is about 82, so the band is
  // wide for chance but narrow for a skewed pick.
  for (auto& [v, count] : seen) EXPECT_NEAR(count, n / 3, n / 30) << v;
}

TEST_F(HelperRandom, SeveralPicks) {
  const std::vector<int> list{1, 2, 3};
  // With true, no position is taken twice, so three picks from three are the whole list in random
  // order, hence the sort.
  auto distinct = Helper::GetRandom(list, 3, true);
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(distinct, list);
  // Too many distinct picks give an empty list, not a shorter one. With repeats allowed the same
  // count works.
  EXPECT_TRUE(Helper::GetRandom(list, 4, true).empty());
  auto repeats = Helper::GetRandom(list, 4, false);
  ASSERT_EQ(repeats.size(), 4u);
  for (int v : repeats) EXPECT_TRUE(v >= 1 && v <= 3);
  EXPECT_TRUE(Helper::GetRandom(list, 0, false).empty());
  EXPECT_TRUE(Helper::GetRandom(list, -2, true).empty());
  EXPECT_TRUE(Helper::GetRandom(std::vector<int>{}, 2, false).empty());
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3}));
}

TEST_F(HelperRandom, DistinctPicksNeverReuseAPosition) {
  // Distinct refers to positions, not values, so "a" may come out twice. The list is already
  // sorted, which lets the sorted picks be compared with it directly.
  const std::vector<std::string> list{"a", "a", "b"};
  for (int i = 0; i < 200; ++i) {
    auto picks = Helper::GetRandom(list, 3, true);
    std::sort(picks.begin(), picks.end());
    EXPECT_EQ(picks, list);
  }
}

TEST_F(HelperRandom, ShuffleOrdersAreEquallyLikely) {
  std::vector<int> one{7};
  // The list is shuffled in place and returned by reference, not as a copy.
  EXPECT_EQ(&Helper::ShufferList(one), &one);
  EXPECT_EQ(one, std::vector<int>{7});
  std::map<std::vector<int>, int> orders;
  const int n = 60000;
  for (int i = 0; i < n; ++i) {
    std::vector<int> v{1, 2, 3};
    ++orders[Helper::ShufferList(v)];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Each of the six orders should come up 10000 times, within 1000. Swapping every element with
  // any position would reach the orders by 4 or 5 of 27 paths, 8889 or 11111 times, and fail here.
  for (auto& [order, count] : orders) EXPECT_NEAR(count, n / 6, n / 60);
}

TEST_F(HelperRandom, RandomEnumFollowsTheMillisecond) {
  // The controlled clock keeps both calls below in the same millisecond, which is why they must
  // agree.
  ScopedClock clock(1'700'000'000);
  auto first = Helper::GetRandomEnum<ELanguage>();
  EXPECT_EQ(Helper::GetRandomEnum<ELanguage>(), first);
  clock->AdvanceMicros(999);
  std::set<ELanguage> seen;
  for (int i = 0; i < 2000; ++i) {
    // A step of 1000 microseconds enters the next millisecond whatever the offset within the
    // current one, so the loop covers 2000 different milliseconds.
    clock->AdvanceMicros(1000);
    seen.insert(Helper::GetRandomEnum<ELanguage>());
  }
  EXPECT_EQ(seen.size(), 15u);
}

enum class EWithNone : int { None = -1, A = 0, B = 1, C = 2 };

TEST_F(HelperRandom, RandomListEnum) {
  auto all = Helper::GetListEnum<EWithNone>();
  // A count at or above the four members gives them all, in enumeration order. Zero and negative
  // counts give an empty list.
  EXPECT_EQ(Helper::GetRandomListEnum<EWithNone>(4), all);
  EXPECT_EQ(Helper::GetRandomListEnum<EWithNone>(9), all);
  EXPECT_TRUE(Helper::GetRandomListEnum<EWithNone>(0).empty());
  EXPECT_TRUE(Helper::GetRandomListEnum<EWithNone>(-1).empty());
  std::set<EWithNone> seen;
  for (int i = 0; i < 200; ++i) {
    auto two = Helper::GetRandomListEnum<EWithNone>(2);
    ASSERT_EQ(two.size(), 2u);
    // in enumeration order: None (-1) after the others
    auto a = std::find(all.begin(), all.end(), two[0]), b = std::find(all.begin(), all.end(), two[1]);
    // The strict comparison also rules out the same member twice, since both iterators would then
    // be equal.
    EXPECT_LT(a, b);
    seen.insert(two.begin(), two.end());
  }
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(HelperRandom, RandomDicEnumTalliesInEnumerationOrder) {
  auto tally = Helper::GetRandomDicEnum<EWithNone>(400);
  int sum = 0;
  auto order = Helper::GetListEnum<EWithNone>();
  size_t pos = 0;
  // pos moves forward only. In the order A, B, C, None, a tally listing None before A would leave
  // pos at 3, then run it to the end looking for A. Members that were not drawn are absent instead
  // of counted as zero.
  for (auto& [member, count] : tally) {
    EXPECT_GT(count, 0);
    sum += count;
    while (pos < order.size() && order[pos] != member) ++pos;
    EXPECT_LT(pos, order.size()) << "out of enumeration order";
  }
  EXPECT_EQ(sum, 400);
  EXPECT_EQ(tally.size(), 4u);
  EXPECT_TRUE(Helper::GetRandomDicEnum<EWithNone>(0).empty());
  EXPECT_EQ(Helper::GetRandomDicEnum<EWithNone>(1).size(), 1u);
}

// The argument is a chance in percent: 0 must fail and 100.5 must succeed on every one of the
// 10000 rounds.
TEST_F(HelperRandom, ConditionExcute) {
  int half = 0;
  for (int i = 0; i < 10000; ++i) {
    EXPECT_FALSE(Helper::ConditionExcute(0.0f));
    EXPECT_TRUE(Helper::ConditionExcute(100.5f));
    half += Helper::ConditionExcute(50.0f);
  }
  EXPECT_NEAR(half, 5000, 300);
}

// ---------------------------------------------------------------- weighted

template <typename Map>
std::map<std::string, int> Frequencies(const Map& weights, int n) {
  // Being a template, this takes maps and vectors of pairs alike. A key that is not drawn gets no
  // entry, which the count checks for zero weights rely on.
  std::map<std::string, int> seen;
  for (int i = 0; i < n; ++i) ++seen[Helper::GetRandomByPercent(weights)];
  return seen;
}

TEST_F(HelperRandom, WeightsSetTheChances) {
  const int n = 40000;
  // Only the ratio matters: 1 to 3 and 25 to 75 give the same chances, and the weights need not
  // add up to 100.
  for (auto weights : {std::map<std::string, float>{{"a", 1}, {"b", 3}},
                       std::map<std::string, float>{{"a", 25}, {"b", 75}}}) {
    auto seen = Frequencies(weights, n);
    EXPECT_NEAR(seen["a"], n / 4, n / 50);
    EXPECT_NEAR(seen["b"], 3 * n / 4, n / 50);
  }
}

TEST_F(HelperRandom, ZeroWeightIsNeverDrawnAndEmptyGivesDefault) {
  std::vector<std::pair<std::string, float>> weights{{"zero", 0}, {"a", 1}, {"nil", 0}, {"b", 1}};
  auto seen = Frequencies(weights, 5000);
  EXPECT_EQ(seen.count("zero"), 0u);
  EXPECT_EQ(seen.count("nil"), 0u);
  // The default is the value-initialised key: an empty string, the zero enumerator or a null
  // pointer.
  EXPECT_EQ(Helper::From(std::map<std::string, float>{}), "");
  EXPECT_EQ(Helper::From(std::map<ECustomerKind, float>{}), ECustomerKind::Random);
  EXPECT_EQ(Helper::From(std::vector<std::pair<const char*, float>>{}), nullptr);
}

TEST_F(HelperRandom, DrawOfZeroTakesTheFirstWeightedEntry) {
  std::vector<std::pair<std::string, float>> weights{{"zero", 0}, {"a", 1}, {"b", 1}};
  // At a draw of 0 the running sum after "zero" is still 0, and reaching the draw is not enough.
  // The sum has to exceed it, which first happens at "a".
  engine::Random::SetState(kNextValueZero);
  EXPECT_EQ(Helper::From(weights), "a");
}

TEST_F(HelperRandom, DrawOnTheSumGivesTheDefault) {
  WeightedRandomBag<ECustomerKind> bag;
  bag.AddEntry(ECustomerKind::Cat, 1);
  bag.AddEntry(ECustomerKind::Fox, 2);
  EXPECT_FLOAT_EQ(bag.accumulatedWeight, 3.0f);
  ASSERT_EQ(bag.entries.size(), 2u);
  EXPECT_FLOAT_EQ(bag.entries[1].accumulatedWeight, 2.0f);  // its own weight, not a running sum
  // The draw lands on the full sum of 3. The running sums 1 and 3 do not exceed it, so no entry
  // wins and the default comes back.
  engine::Random::SetState(kNextValueOne);
  EXPECT_EQ(bag.GetRandom(), ECustomerKind::Random);
}

TEST_F(HelperRandom, SeveralWeightedPicks) {
  const std::vector<std::pair<std::string, float>> weights{{"a", 1}, {"b", 3}};
  int aFirst = 0;
  const int n = 8000;
  for (int i = 0; i < n; ++i) {
    // Here false forbids repeats, the reverse of GetRandom's flag, where true asks for distinct
    // picks.
    auto both = Helper::GetRandomByPercent(weights, 2, false);
    ASSERT_TRUE(both.has_value());
    ASSERT_EQ(both->size(), 2u);
    EXPECT_NE((*both)[0], (*both)[1]);
    aFirst += (*both)[0] == "a";
  }
  EXPECT_NEAR(aFirst, n / 4, n / 40);

  engine::LogCapture log;
  // Three picks without repeats from two entries give no value and log one error. Asking for none,
  // below, is valid and gives an empty list.
  EXPECT_EQ(Helper::GetRandomByPercent(weights, 3, false), std::nullopt);
  EXPECT_TRUE(log.Contains("Invalid Input"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

  auto three = Helper::GetRandomByPercent(weights, 3, true);
  ASSERT_TRUE(three.has_value());
  EXPECT_EQ(three->size(), 3u);
  auto none = Helper::GetRandomByPercent(weights, 0, false);
  ASSERT_TRUE(none.has_value());
  EXPECT_TRUE(none->empty());
  EXPECT_EQ(weights.size(), 2u);
}

TEST_F(HelperRandom, WeightedPicksWalkInsertionOrder) {
  // Same weights, different orders: a draw of 0 takes whichever comes first.
  std::vector<std::pair<int, float>> ab{{1, 1}, {2, 1}}, ba{{2, 1}, {1, 1}};
  engine::Random::SetState(kNextValueZero);
  EXPECT_EQ(Helper::From(ab), 1);
  // The first pick has moved the state on, so it has to be set again for both picks to see the
  // same draw.
  engine::Random::SetState(kNextValueZero);
  EXPECT_EQ(Helper::From(ba), 2);
}

}  // namespace
