/*
 * Exercises small helpers for timer texts, dates, digit splitting and weighted chance. Several of
 * them keep or change state outside their return value: one hands out a shared list, and another
 * rewrites the rates passed to it. Random results are checked by counting many draws against the
 * expected share with a margin. The fixture for chance and positions sets a fixed seed, so its
 * counts repeat from run to run.
 */
#include "core/ExtensionMethods.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "CoreTestSupport.h"

namespace em = Frinsel::ExtensionMethods;

namespace {

struct TimerCase {
  int secs;
  const char* timer;
  const char* timerChar;
  const char* toMinutes;
};
void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.secs << " s"; }

class ExtensionTimerTexts : public ::testing::TestWithParam<TimerCase> {};

TEST_P(ExtensionTimerTexts, AllThreeForms) {
  const auto& c = GetParam();
  // The hour part appears only when it is not zero, and hours do not roll over into days: 3725 is
  // 1 hour, 2 minutes and 5 seconds, while 360000 is 100 hours.
  EXPECT_EQ(em::FormatTimer(c.secs), c.timer);
  EXPECT_EQ(em::FormatTimerChar(c.secs), c.timerChar);
  EXPECT_EQ(em::FormatTimerChar_ToMinutes(c.secs), c.toMinutes);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtensionTimerTexts,
                         ::testing::Values(TimerCase{0, "00:00", "00m00s", "00m"},
                                           TimerCase{59, "00:59", "00m59s", "00m"},
                                           TimerCase{65, "01:05", "01m05s", "01m"},
                                           TimerCase{3600, "01:00:00", "01h00m00s", "01h00m"},
                                           TimerCase{3725, "01:02:05", "01h02m05s", "01h02m"},
                                           TimerCase{360000, "100:00:00", "100h00m00s", "100h00m"},
                                           // each negative part carries its own sign
                                           TimerCase{-90, "-01:-30", "-01m-30s", "-01m"},
                                           TimerCase{-3600, "-01:00:00", "-01h00m00s", "-01h00m"}));

TEST(ExtensionMethods, RemoveSpecialCharacterKeepsTheLength) {
  EXPECT_EQ(em::RemoveSpecialCharacter("Hello World!"), "Hello-World-");
  EXPECT_EQ(em::RemoveSpecialCharacter("a-b_c"), "a-b-c");
  // Each of the two letters outside ASCII takes two bytes but gives one dash, so the length is
  // kept in characters, not bytes.
  EXPECT_EQ(em::RemoveSpecialCharacter("Grüße"), "Gr--e");
  EXPECT_EQ(em::RemoveSpecialCharacter(""), "");
}

TEST(ExtensionMethods, StartDayInWeek) {
  // Goes back from the weekday by the day number less one and wraps at seven: 1 - 2 = -1 gives 6.
  // Day 0 returns the weekday as given, like day 1.
  EXPECT_EQ(em::GetStartDayInWeek(3, 1), 6);
  EXPECT_EQ(em::GetStartDayInWeek(1, 4), 4);
  EXPECT_EQ(em::GetStartDayInWeek(0, 2), 2);
  EXPECT_EQ(em::GetStartDayInWeek(8, 3), 3);
  EXPECT_EQ(em::GetStartDayInWeek(2, 0), 6);
}

TEST(ExtensionMethods, RestOfTheDay) {
  EXPECT_EQ(em::GetTheRestOfTheDay(DateTime(2025, 1, 1, 23, 59, 59)), 1);
  EXPECT_EQ(em::GetTheRestOfTheDay(DateTime(2025, 1, 1)), 86400);
  // Only 43199.1 seconds are left, yet 43200 comes back: the started second is not taken off.
  EXPECT_EQ(em::GetTheRestOfTheDay(DateTime(2025, 1, 1, 12, 0, 0, 900)), 43200);
}

TEST(ExtensionMethods, SecondsBetweenTimes) {
  DateTime a(2025, 1, 1), b(2025, 1, 2, 1, 1, 1, 700);
  // One day, one hour, one minute and 1.7 seconds lose their fraction. The reverse is cut toward
  // zero too, giving -90061 and not -90062.
  EXPECT_EQ(em::GetSecondFromTime(a, b), 90061);
  EXPECT_EQ(em::GetSecondFromTime(b, a), -90061);
  // Only the clock reading counts; a different kind causes no shift.
  EXPECT_EQ(em::GetSecondFromTime(DateTime(2025, 1, 1, 0, 0, 0, DateTimeKind::Local), a), 0);
  EXPECT_EQ(em::GetSecondFromTimeSpan(TimeSpan(1, 1, 1, 1)), 90061);
  TimeSpan s = em::GetTimeSpanFromSecond(90061);
  EXPECT_EQ(s, TimeSpan(1, 1, 1, 1));
  TimeSpan n = em::GetTimeSpanFromSecond(-90);
  EXPECT_EQ(n.Minutes(), -1);
  EXPECT_EQ(n.Seconds(), -30);
}

TEST(ExtensionMethods, SplitNumber2SharesOneList) {
  // Digits are taken in pairs from the right, so the leading group may have one digit. A pair such
  // as 00 becomes 0.
  EXPECT_EQ(em::SplitNumber2(1234567), (std::list<int>{1, 23, 45, 67}));
  std::list<int>& held = em::SplitNumber2(100);
  EXPECT_EQ(held, (std::list<int>{1, 0}));
  std::list<int>& again = em::SplitNumber2(0);
  EXPECT_EQ(&held, &again);
  // The later call emptied the list held here, so a caller that needs the numbers longer must copy
  // them.
  EXPECT_TRUE(held.empty());
  EXPECT_TRUE(em::SplitNumber2(-5).empty());
}

TEST(ExtensionMethods, GemDetail) {
  int type = 0, status = 0, right = 0, bottom = 0;
  em::GemDetail(2345, type, status, right, bottom);
  EXPECT_EQ(std::vector<int>({type, status, right, bottom}), std::vector<int>({2, 3, 4, 5}));
  // The last three digits go to the last three outputs and whatever stands before them to the
  // first, here 12.
  em::GemDetail(12345, type, status, right, bottom);
  EXPECT_EQ(std::vector<int>({type, status, right, bottom}), std::vector<int>({12, 3, 4, 5}));
  em::ClearLog();
}

class ExtensionRandom : public ::testing::Test {
 protected:
  ScopedSeed seed_{777};
};

TEST_F(ExtensionRandom, Percent100AndPerMille) {
  int zero = 0, perMille = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) {
    // A rate of 0 still succeeds once in 100 draws, because the draw may equal the rate. So 99
    // already succeeds each time, and -1 is needed for a sure failure.
    zero += em::RandomResult_100Percent(0);
    perMille += em::RandomResult_1000(0);
    ASSERT_TRUE(em::RandomResult_100Percent(99));
    ASSERT_TRUE(em::RandomResult_100Percent(100));
    ASSERT_FALSE(em::RandomResult_100Percent(-1));
    ASSERT_TRUE(em::RandomResult_1000(999));
  }
  EXPECT_NEAR(zero, n / 100, n / 500);
  EXPECT_NEAR(perMille, n / 1000, n / 2500);
}

TEST_F(ExtensionRandom, RandomSystemSumsTheCallersRates) {
  // The second numbers are weights. The call replaces them with running sums, so 1 and 3 become 1
  // and 4.
  std::vector<std::array<float, 2>> rates{{5, 1}, {7, 3}};
  int first = em::RandomSystem(rates);
  EXPECT_TRUE(first == 5 || first == 7);
  EXPECT_FLOAT_EQ(rates[0][1], 1.0f);
  EXPECT_FLOAT_EQ(rates[1][1], 4.0f);
  // a second call sums the running sums again
  em::RandomSystem(rates);
  EXPECT_FLOAT_EQ(rates[1][1], 5.0f);

  int fives = 0;
  const int n = 40000;
  for (int i = 0; i < n; ++i) {
    // Built anew for each draw, since a list used twice would no longer have the weights 1 to 3.
    std::vector<std::array<float, 2>> fresh{{5, 1}, {7, 3}};
    int v = em::RandomSystem(fresh);
    ASSERT_TRUE(v == 5 || v == 7);
    fives += v == 5;
  }
  EXPECT_NEAR(fives, n / 4, n / 50);
}

TEST_F(ExtensionRandom, RandomSystemEdges) {
  std::vector<std::array<float, 2>> none;
  EXPECT_EQ(em::RandomSystem(none), 0);
  // a draw equal to the last sum takes the first element
  std::vector<std::array<float, 2>> rates{{2.9f, 1}, {-4.7f, 1}};
  // The fixed state forces the draw that meets the last sum. The chosen 2.9 is then cut to 2, as
  // -4.7 is cut to -4 below.
  engine::Random::SetState({0, 1, 1, 0x7FFFF0});
  EXPECT_EQ(em::RandomSystem(rates), 2);
  std::vector<std::array<float, 2>> negative{{-4.7f, 1}};
  EXPECT_EQ(em::RandomSystem(negative), -4);
}

TEST_F(ExtensionRandom, RandomPositionsLieBetweenTheRadii) {
  for (int i = 0; i < 2000; ++i) {
    float m2 = em::GetRandomPos(1.0f, 2.0f).Magnitude();
    EXPECT_GE(m2, 1.0f - 1e-5f);
    EXPECT_LE(m2, 2.0f + 1e-5f);
    float m3 = em::GetRandomPos3D(0.5f, 0.75f).Magnitude();
    EXPECT_GE(m3, 0.5f - 1e-5f);
    EXPECT_LE(m3, 0.75f + 1e-5f);
  }
  // Equal radii leave a single possible distance.
  EXPECT_NEAR(em::GetRandomPos(3.0f, 3.0f).Magnitude(), 3.0f, 1e-5f);
}

TEST(ExtensionShuffle, KeepsElementsAndCoversAllOrders) {
  std::vector<int> empty, one{4};
  em::Shuffle(empty);
  em::Shuffle(one);
  EXPECT_EQ(one, std::vector<int>{4});
  std::map<std::vector<int>, int> orders;
  const int n = 30000;
  for (int i = 0; i < n; ++i) {
    std::vector<int> v{1, 2, 3};
    em::Shuffle(v);
    ++orders[v];
  }
  ASSERT_EQ(orders.size(), 6u);
  // Six orders share 30000 shuffles, so each should come up about 5000 times, within 750.
  for (auto& [order, count] : orders) EXPECT_NEAR(count, n / 6, n / 40);
}

}  // namespace
