#pragma once
// Enum reflection: name <-> value for plain enums, with no registration.
// Values are discovered at compile time in the range EnumRange<E> gives
// (default -128..255); specialise EnumRange for an enum with values outside it.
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
  static constexpr int min = -128;
  static constexpr int max = 255;
};

namespace enum_detail {

template <auto V>
constexpr std::string_view RawName() {
  std::string_view s = __PRETTY_FUNCTION__;
  // GCC: "... RawName() [with auto V = Ns::E::Member; std::string_view = ...]"
  //      or "[with auto V = (Ns::E)5; ...]" for a value with no member.
  constexpr std::string_view key = "V = ";
  size_t start = s.find(key);
  if (start == std::string_view::npos) return {};
  start += key.size();
  size_t end = s.find_first_of(";]", start);
  std::string_view full = s.substr(start, end - start);
  if (full.empty() || full.front() == '(' || (full.front() >= '0' && full.front() <= '9') || full.front() == '-')
    return {};
  size_t colon = full.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

template <typename E, int Min, int... I>
constexpr auto BuildTable(std::integer_sequence<int, I...>) {
  constexpr std::array<std::string_view, sizeof...(I)> names = {RawName<static_cast<E>(Min + I)>()...};
  constexpr size_t count = ((names[I].empty() ? 0 : 1) + ... + 0);
  std::array<std::pair<E, std::string_view>, count> out{};
  size_t k = 0;
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) out[k++] = {static_cast<E>(Min + static_cast<int>(i)), names[i]};
  return out;
}

template <typename E>
struct Table {
  static constexpr int Min = EnumRange<E>::min;
  static constexpr int Max = EnumRange<E>::max;
  static constexpr auto entries = BuildTable<E, Min>(std::make_integer_sequence<int, Max - Min + 1>{});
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
