#pragma once
// The qualified name of a type as written in code ("Quelt::BurgerMode::GameplayBurger").
#include <string_view>

namespace engine {

template <typename T>
constexpr std::string_view TypeName() {
  std::string_view s = __PRETTY_FUNCTION__;
  constexpr std::string_view key = "T = ";
  size_t start = s.find(key);
  if (start == std::string_view::npos) return {};
  start += key.size();
  size_t end = s.find_first_of(";]", start);
  return s.substr(start, end - start);
}

template <typename T>
constexpr std::string_view TypeNameOf() { return TypeName<T>(); }

}  // namespace engine
