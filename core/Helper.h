#pragma once
// Helper: the game's general utilities, used by every subsystem.
//
//   Translation and language ......... GetI2Translation, SetI2Language
//   Uniform random picks ............. GetRandom, GetRandomEnum, GetRandomListEnum,
//                                      GetRandomDicEnum, ShufferList, ConditionExcute
//   Weighted random picks ............ From, GetRandomByPercent
//   Enumerations, lists and copies ... GetListEnum, GetMaxEnum, ToEnum, TryToEnum, Contains,
//                                      MoveToFront, TryRemove, TryGetValue, SerializedCoppy
//   Fixed mappings ................... GetDiscountPercent (the layers that own the other
//                                      enumerations add theirs: GetFeedBack in gameplay,
//                                      GetResourceFrom and GetAdsRewardPlacement in burger,
//                                      ValidToppingPos in pizza)
//   Device and presentation .......... GetDeviceCountryCode, PlayVibration, PlayHaptic,
//                                      DoFade, GetSortingOder, Equivalent
//   Texts for display and parsing .... GetTextResourceValue, GetFakePrice, GetSpriteAssetText,
//                                      GetColoredText, FormatSortString, GetSubStats, GetFloat2,
//                                      ContainsValidCharacters, ParseInt, ParseFloat, ParseBool
//   Codecs ........................... CompressToBase64GzipData, DecompressFromBase64GzipData,
//                                      ParseJwt
//   Time ............................. NextDay, NextWeek, NextMonth, ParseDateTime,
//                                      TimeToString, TimeToShortString
//
// Helper is a namespace, so other headers (geometry, the higher layers' fixed
// mappings) can add to it.
// Failures are reported as one error line in the engine log with an empty
// result, unless an operation says otherwise. Random picks use the shared
// engine source (engine/Random.h).
#include <algorithm>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/DebugCustom.h"
#include "core/JwtPayload.h"
#include "core/CoreEnums.h"
#include "core/SkeletonFade.h"
#include "core/WeightedRandomBag.h"
#include "engine/Enum.h"
#include "engine/JsonFwd.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/OrderedMap.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/WallClock.h"

namespace Helper {

// The device's country code once worked out; empty until GetDeviceCountryCode.
inline std::string deviceCountryCode;

// ---------------------------------------------------------------- translation

// The key's text in the current language, or `key` when it is missing or empty.
std::string GetI2Translation(std::string_view key);
// Switches to the language named after the member ("Chinese (Traditional)"
// for Chinese).
bool SetI2Language(ELanguage language);
// Switches to `languageName` when it is offered; otherwise logs an error and
// keeps the current language.
bool SetI2Language(std::string_view languageName);

// ---------------------------------------------------------------- enumerations

// All members, ordered by value read as unsigned 32 bits (so -1 comes last).
template <typename T>
std::vector<T> GetListEnum() {
  static_assert(std::is_enum_v<T>);
  std::vector<T> out;
  for (const auto& [v, n] : engine::EnumEntries<T>()) out.push_back(v);
  std::stable_sort(out.begin(), out.end(), [](T a, T b) {
    return static_cast<uint32_t>(engine::ToUnderlying(a)) < static_cast<uint32_t>(engine::ToUnderlying(b));
  });
  return out;
}

// The number of members (not the largest value).
template <typename T>
int GetMaxEnum() {
  return static_cast<int>(engine::EnumCount<T>());
}

namespace detail {
struct EnumMember {
  long long value;
  std::string_view name;
};
// Reads a member name, comma-separated names (combined bitwise) or a signed
// decimal number, with surrounding blanks ignored.
std::optional<long long> ParseEnumText(std::string_view text, const std::vector<EnumMember>& members,
                                       bool ignoreCase);

template <typename T>
std::vector<EnumMember> EnumMembers() {
  std::vector<EnumMember> out;
  for (const auto& [v, n] : engine::EnumEntries<T>()) out.push_back({static_cast<long long>(engine::ToUnderlying(v)), n});
  return out;
}

template <typename T>
std::optional<T> EnumFromText(std::string_view text, bool ignoreCase) {
  using U = std::underlying_type_t<T>;
  auto v = ParseEnumText(text, EnumMembers<T>(), ignoreCase);
  if (!v) return std::nullopt;
  if (*v < static_cast<long long>(std::numeric_limits<U>::min()) ||
      *v > static_cast<long long>(std::numeric_limits<U>::max()))
    return std::nullopt;
  return static_cast<T>(static_cast<U>(*v));
}
}  // namespace detail

// The member named `value`, letter case ignored (also comma lists and numbers);
// throws std::invalid_argument when the text names no member.
template <typename T>
T ToEnum(std::string_view value) {
  auto v = detail::EnumFromText<T>(value, true);
  if (!v) throw std::invalid_argument("\"" + std::string(value) + "\" is not a member of the enumeration");
  return *v;
}

// True when `value` (blanks around it ignored) is exactly a member name, a
// comma list of names (combined bitwise) or a signed decimal number (kept even
// when no member has it). Otherwise false and `_type` is the value 0.
template <typename T>
bool TryToEnum(std::string_view value, T& _type) {
  auto v = detail::EnumFromText<T>(value, false);
  _type = v.value_or(T{});
  return v.has_value();
}

// ---------------------------------------------------------------- uniform picks

// One element drawn uniformly; T{} for an empty list (no draw is made then).
template <typename T>
T GetRandom(const std::vector<T>& lstT) {
  if (lstT.empty()) return T{};
  return lstT[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(lstT.size())))];
}

// `numb` picks in draw order, with repeats unless `dontDuplicate`; distinct
// picks need at least `numb` elements (else an empty list). `lstT` is not changed.
template <typename T>
std::vector<T> GetRandom(const std::vector<T>& lstT, int numb, bool dontDuplicate) {
  std::vector<T> out;
  if (numb <= 0 || lstT.empty()) return out;
  if (!dontDuplicate) {
    for (int i = 0; i < numb; ++i) out.push_back(GetRandom(lstT));
    return out;
  }
  if (static_cast<int>(lstT.size()) < numb) {
    DebugCustom::LogError("invalid number needed");
    return out;
  }
  std::vector<T> pool = lstT;
  for (int i = 0; i < numb; ++i) {
    size_t index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
    T pick = pool[index];
    if constexpr (std::equality_comparable<T>) {
      pool.erase(std::find(pool.begin(), pool.end(), pick));
    } else {
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    out.push_back(std::move(pick));
  }
  return out;
}

// The first output of a Mersenne Twister seeded with the clock's millisecond.
uint32_t ClockSeededDraw();

// One member drawn with a generator of its own, seeded from the clock's
// millisecond: two calls within the same millisecond give the same member.
template <typename T>
T GetRandomEnum() {
  auto values = GetListEnum<T>();
  if (values.empty()) return T{};
  return values[ClockSeededDraw() % values.size()];
}

// `count` distinct members in enumeration order (all of them when `count` is
// at least their number, none when it is 0 or less).
template <typename T>
std::vector<T> GetRandomListEnum(int count) {
  auto values = GetListEnum<T>();
  if (count >= static_cast<int>(values.size())) return values;
  if (count <= 0) return {};
  while (static_cast<int>(values.size()) > count)
    values.erase(values.begin() + engine::Random::Range(0, static_cast<int>(values.size())));
  return values;
}

// How often each member came up in `count` draws, in enumeration order,
// members that never came up left out.
template <typename T>
engine::OrderedMap<T, int> GetRandomDicEnum(int count) {
  auto values = GetListEnum<T>();
  std::vector<int> tally(values.size(), 0);
  for (int i = 0; i < count && !values.empty(); ++i)
    ++tally[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
  engine::OrderedMap<T, int> out;
  for (size_t i = 0; i < values.size(); ++i)
    if (tally[i] > 0) out[values[i]] = tally[i];
  return out;
}

// Shuffles in place (every order equally likely) and returns the same list.
template <typename T>
std::vector<T>& ShufferList(std::vector<T>& lstInput) {
  const int n = static_cast<int>(lstInput.size());
  for (int i = 0; i < n; ++i) {
    int j = engine::Random::Range(i, n);
    std::swap(lstInput[static_cast<size_t>(i)], lstInput[static_cast<size_t>(j)]);
  }
  return lstInput;
}

// True when a float drawn in [0, 100] is below `rate`.
bool ConditionExcute(float rate);

// ---------------------------------------------------------------- weighted picks

// Draws one key of `spawnRate` (any map or list of key/weight pairs, walked in
// its own order) with its weight; the default key when nothing is drawn.
template <typename Map>
auto From(const Map& spawnRate) {
  using K = std::remove_cvref_t<decltype(std::begin(spawnRate)->first)>;
  WeightedRandomBag<K> bag;
  for (const auto& [key, weight] : spawnRate) bag.AddEntry(key, static_cast<float>(weight));
  return bag.GetRandom();
}

template <typename Map>
auto GetRandomByPercent(const Map& dicPercent) {
  return From(dicPercent);
}

// `count` picks in draw order: independent when `repeat`, else distinct keys
// drawn without replacement. Too few keys for distinct picks: "Invalid Input"
// in the log and nullopt. `dicPercent` is not changed.
template <typename Map>
auto GetRandomByPercent(const Map& dicPercent, int count, bool repeat) {
  using K = std::remove_cvref_t<decltype(std::begin(dicPercent)->first)>;
  std::vector<std::pair<K, float>> working;
  for (const auto& [key, weight] : dicPercent) working.emplace_back(key, static_cast<float>(weight));
  std::optional<std::vector<K>> none;
  if (!repeat && static_cast<int>(working.size()) < count) {
    engine::Log::Error("Invalid Input");
    return none;
  }
  std::vector<K> out;
  for (int i = 0; i < count; ++i) {
    K pick = From(working);
    if (!repeat) {
      auto it = std::find_if(working.begin(), working.end(), [&](const auto& p) { return p.first == pick; });
      if (it != working.end()) working.erase(it);
    }
    out.push_back(std::move(pick));
  }
  return std::optional<std::vector<K>>(std::move(out));
}

// ---------------------------------------------------------------- lists and copies

// True when every element of `lstE` is in `list` (true for an empty `lstE`).
template <typename T>
bool Contains(const std::vector<T>& list, const std::vector<T>& lstE) {
  for (const auto& e : lstE)
    if (std::find(list.begin(), list.end(), e) == list.end()) return false;
  return true;
}

// Moves the first occurrence of `element` to index 0; logs
// "Element not inside List" when there is none.
template <typename T>
void MoveToFront(std::vector<T>& list, const T& element) {
  auto it = std::find(list.begin(), list.end(), element);
  if (it == list.end()) {
    engine::Log::Error("Element not inside List");
    return;
  }
  std::rotate(list.begin(), it, std::next(it));
}

// Removes the first occurrence of `item`; false when there is none.
template <typename T>
bool TryRemove(std::vector<T>& lstT, const T& item) {
  auto it = std::find(lstT.begin(), lstT.end(), item);
  if (it == lstT.end()) return false;
  lstT.erase(it);
  return true;
}

// lst[id] when it exists, else T{}.
template <typename T>
T TryGetValue(const std::vector<T>& lst, int id) {
  if (id < 0 || id >= static_cast<int>(lst.size())) return T{};
  return lst[static_cast<size_t>(id)];
}

// A deep copy of a record through its JSON form (only what that form carries survives).
template <typename T>
T SerializedCoppy(const T& _class) {
  T copy{};
  engine::RecordFromJsonText(engine::RecordToJsonText(_class), copy);
  return copy;
}

// ---------------------------------------------------------------- fixed mappings

int GetDiscountPercent(EDiscount eDiscount);

// ---------------------------------------------------------------- device and presentation

// Two upper-case letters from the device culture's region ("US" when the
// culture has none); worked out once per run.
std::string GetDeviceCountryCode();
// One vibration / one light haptic pulse, only while the vibration setting is on.
void PlayVibration();
void PlayHaptic();
// Fades a skeleton (and every slot with it) from its alpha now to `endValue`
// over `duration` seconds; the tween dies with the skeleton's component.
engine::Tween DoFade(ISkeletonFade& skeleton, float endValue, float duration);
// 10000 + (-50 * transformY truncated toward zero): lower objects draw in front.
int GetSortingOder(float transformY);
// Every channel differs by less than 0.1.
bool Equivalent(engine::Color _color, engine::Color _target);

// ---------------------------------------------------------------- texts

// Short amount text: 999, 1K, 1.5K, 123K, 1M, 2.5M ...
std::string GetTextResourceValue(int64_t val);
// The price before a sale of `fakeSalePercent` percent ("$0.99" at 50 gives
// "$1.98"); the text unchanged when it holds no readable price, or when the
// percent is 100 or more.
std::string GetFakePrice(std::string_view priceString, int fakeSalePercent);

// The inline sprite tag "<sprite name=\"{0}\">" with the value's text (a
// member's name for an enumeration).
template <typename V>
std::string GetSpriteAssetText(const V& _iconDefine) {
  std::string text;
  if constexpr (std::is_enum_v<V>) {
    text = engine::EnumToString(_iconDefine);
  } else if constexpr (std::is_same_v<V, bool>) {
    text = _iconDefine ? "True" : "False";
  } else if constexpr (std::is_arithmetic_v<V>) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, _iconDefine);
    text.assign(buf, res.ptr);
  } else {
    text = std::string(std::string_view(_iconDefine));
  }
  return "<sprite name=\"" + text + "\">";
}

// "<color=#RRGGBBAA>" + str + "</color>".
std::string GetColoredText(std::string_view str, engine::Color color);
// Texts of 7 characters or more become their first 2, "..." and their last 5.
std::string FormatSortString(std::string_view input);
// "{a}{b}" gives a and b.
std::vector<std::string> GetSubStats(std::string_view str);
// `f` cut to two decimals toward zero.
float GetFloat2(float f);
// One or more ASCII letters, digits or "_".
bool ContainsValidCharacters(std::string_view input);
// A decimal 32-bit integer (sign and surrounding blanks allowed), else 0.
int ParseInt(std::string_view data);
// "," read as ".", then an invariant float (sign, exponent, blanks allowed);
// throws std::invalid_argument when the text is not a number.
float ParseFloat(std::string_view value);
// "True" or "False" in any letter case, blanks allowed; false otherwise.
bool ParseBool(std::string_view data);

// ---------------------------------------------------------------- codecs

// Standard base64 of the gzip stream of the text's bytes.
std::string CompressToBase64GzipData(std::string_view jsonData);
// The reverse; the empty text (and one error line) when it fails.
std::string DecompressFromBase64GzipData(std::string_view base64Data);
// As above, but nullopt (nothing logged) when the text is not base64 gzip, so a
// text that decodes to nothing can be told apart from one that cannot be decoded.
std::optional<std::string> TryDecompressFromBase64GzipData(std::string_view base64Data);
// The claims of a web token (its payload read without checking the signature);
// nullopt and "Invalid token: <reason>" in the log when it cannot be read.
std::optional<JwtPayload> ParseJwt(std::string_view jwtToken);

// ---------------------------------------------------------------- time

// 00:00:00 of the next day, with the input's mark.
DateTime NextDay(const DateTime& dateTime);
// 00:00:00 of the first Monday strictly after the input's date.
DateTime NextWeek(const DateTime& dateTime);
// 00:00:00 of the first day of the next month.
DateTime NextMonth(const DateTime& dateTime);
// The UTC date-time of stored Unix seconds.
DateTime ParseDateTime(int64_t date);
// Countdowns: "dd:hh:mm:ss" from one day, "hh:mm:ss" from one hour, else "mm:ss".
std::string TimeToString(int totalSeconds);
std::string TimeToString(TimeSpan ts);
// "hh:mm" (hour component only) from one hour, else "mm:ss".
std::string TimeToShortString(TimeSpan ts);

}  // namespace Helper
