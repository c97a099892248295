#pragma once
// Enum reflection: name <-> value for plain enums, with no registration.
// Values are discovered at compile time in the range EnumRange<E> gives
// (default -1..63, which covers the game's enums); an enum with a member
// outside it specialises EnumRange right after its declaration:
//
//   enum class EBig : int { A = 0, B = 200 };
//   namespace engine {
//   template <> struct EnumRange<EBig> { static constexpr int min = 0, max = 200; };
//   }
//
// With the default range a member at 63 fails to compile (the enum may go on
// past it), and tests/engine/EnumRangeTest.cpp checks every enum of the source
// tree against its range, so no member silently loses its name.
//
//   engine::EnumName(ECommonResource::Gem)            -> "Gem"
//   engine::EnumFromName<ECommonResource>("Gem")      -> optional(Gem)
//   engine::EnumValues<ECommonResource>()             -> all members, by value
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

template <typename E>
struct EnumRange {
  static constexpr int min = -1;
  static constexpr int max = 63;
  static constexpr bool isDefault = true;  // specialisations leave this out
};

namespace enum_detail {

// One instantiation per enum names every value of the range at once. GCC:
// "... Names() [with auto ...V = {Ns::E::A, (Ns::E)1, Ns::E::C}]": a member's
// qualified name, or "(type)value" for a value with no member.
template <auto... V>
constexpr std::string_view Names() {
  return __PRETTY_FUNCTION__;
}

// "Ns::E::A" -> "A"; empty for "(Ns::E)1" or a bare number.
constexpr std::string_view MemberName(std::string_view text) {
  if (text.empty() || text.front() == '(' || text.front() == '-' || (text.front() >= '0' && text.front() <= '9'))
    return {};
  size_t colon = text.rfind("::");
  return colon == std::string_view::npos ? text : text.substr(colon + 2);
}

template <typename E, int Min, int... I>
constexpr std::string_view RangeText(std::integer_sequence<int, I...>) {
  return Names<static_cast<E>(Min + I)...>();
}

// Member names by offset from Min (empty where a value has no member).
template <typename E, int Min, int Count>
constexpr std::array<std::string_view, Count> ScanNames() {
  std::array<std::string_view, Count> out{};
  const std::string_view s = RangeText<E, Min>(std::make_integer_sequence<int, Count>{});
  constexpr std::string_view key = "V = {";
  size_t pos = s.find(key);
  if (pos == std::string_view::npos) return out;
  pos += key.size();
  for (int i = 0; i < Count && pos < s.size(); ++i) {
    size_t end = pos;
    int depth = 0;  // template arguments and casts may hold commas
    for (; end < s.size(); ++end) {
      const char c = s[end];
      if (c == '(' || c == '<') ++depth;
      else if (c == ')' || c == '>') --depth;
      else if (depth == 0 && (c == ',' || c == '}')) break;
    }
    out[static_cast<size_t>(i)] = MemberName(s.substr(pos, end - pos));
    pos = end + 2;  // past ", "
  }
  return out;
}

template <size_t N>
constexpr size_t CountNamed(const std::array<std::string_view, N>& names) {
  size_t count = 0;
  for (std::string_view n : names) count += n.empty() ? 0 : 1;
  return count;
}

template <typename E, int Min, int Max>
constexpr auto BuildTable() {
  static_assert(Min <= Max, "EnumRange: min above max");
  constexpr int n = Max - Min + 1;
  constexpr std::array<std::string_view, n> names = ScanNames<E, Min, n>();
  if constexpr (requires { EnumRange<E>::isDefault; })
    static_assert(names[n - 1].empty(),
                  "a member sits at the top of the default reflected range and more may follow: "
                  "specialise engine::EnumRange for this enum (see engine/Enum.h)");
  constexpr size_t count = CountNamed(names);
  std::array<std::pair<E, std::string_view>, count> out{};
  size_t k = 0;
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) out[k++] = {static_cast<E>(Min + static_cast<int>(i)), names[i]};
  return out;
}

template <typename E>
struct Table {
  static constexpr auto entries = BuildTable<E, EnumRange<E>::min, EnumRange<E>::max>();
};

}  // namespace enum_detail

// Members in ascending order of value, each once (aliases keep the first name).
template <typename E>
constexpr const auto& EnumEntries() {
  static_assert(std::is_enum_v<E>);
  return enum_detail::Table<E>::entries;
}

template <typename E>
constexpr size_t EnumCount() { return EnumEntries<E>().size(); }

template <typename E>
std::string_view EnumName(E value) {
  for (const auto& [v, n] : EnumEntries<E>())
    if (v == value) return n;
  return {};
}

// The name, or the decimal value for a value with no member.
template <typename E>
std::string EnumToString(E value) {
  auto n = EnumName(value);
  if (!n.empty()) return std::string(n);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template <typename E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const auto& [v, n] : EnumEntries<E>())
    if (n == name) return v;
  return std::nullopt;
}

template <typename E>
bool EnumIsDefined(E value) { return !EnumName(value).empty(); }

template <typename E>
auto EnumValues() {
  std::array<E, EnumCount<E>()> out{};
  size_t i = 0;
  for (const auto& [v, n] : EnumEntries<E>()) out[i++] = v;
  return out;
}

template <typename E>
constexpr auto ToUnderlying(E e) { return static_cast<std::underlying_type_t<E>>(e); }

}  // namespace engine
