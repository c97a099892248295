#pragma once
// General-purpose helpers kept beside Helper: random picks, timer texts, date
// arithmetic and number splitters.
#include <array>
#include <cstdint>
#include <list>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "engine/Math.h"

namespace Frinsel::ExtensionMethods {

// The generator Shuffle uses, seeded from the clock when first used (not the
// shared engine source).
std::mt19937& Rng();

// Shuffles in place; every order equally likely.
template <typename T>
void Shuffle(std::vector<T>& list) {
  size_t n = list.size();
  while (n > 1) {
    size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(Rng());
    --n;
    std::swap(list[k], list[n]);
  }
}

// Each element is [value, rate]. The rates become running sums in the
// caller's list (a second call sums them again); then a value is drawn with
// the rates and returned truncated to an integer. 0 for an empty list.
int RandomSystem(std::vector<std::array<float, 2>>& lstRate);
// True when `rate` >= an integer drawn in [0, 100): (rate + 1) in 100.
bool RandomResult_100Percent(int rate);
// True when `rate` >= an integer drawn in [0, 1000).
bool RandomResult_1000(int rate);
// A random direction times a radius drawn in [innerRadius, outerRadius].
engine::Vector2 GetRandomPos(float innerRadius, float outerRadius);
engine::Vector3 GetRandomPos3D(float innerRadius, float outerRadius);

// "hh:mm:ss" or "mm:ss"; each part at least two digits and with its own sign.
std::string FormatTimer(int secs);
// "hhHmmMssS" style: "01h02m05s" or "01m05s".
std::string FormatTimerChar(int secs);
// "01h02m" or "01m"; no seconds.
std::string FormatTimerChar_ToMinutes(int secs);
// Every character other than an ASCII letter, digit or "-" becomes "-".
std::string RemoveSpecialCharacter(std::string_view myString);

// Whole seconds from `preTime` to `curTime` (negative when earlier).
int GetSecondFromTime(const DateTime& preTime, const DateTime& curTime);
int GetSecondFromTimeSpan(TimeSpan timeSpan);
TimeSpan GetTimeSpanFromSecond(int second);
// The weekday (0-6) of day 1, counting back from day `currentDay` on `currentDayInWeek`.
int GetStartDayInWeek(int currentDay, int currentDayInWeek);
// Seconds left until the end of `curTime`'s day on its own clock (86400 at midnight).
int GetTheRestOfTheDay(const DateTime& curTime);

// The base-100 digit pairs of `number`, most significant first; the same
// shared list on every call, refilled each time.
std::list<int>& SplitNumber2(int number);
// Splits a packed cell code: thousands and above, hundreds, tens, units.
void GemDetail(int gem, int& type, int& status, int& right, int& bottom);
void ClearLog();

}  // namespace Frinsel::ExtensionMethods
