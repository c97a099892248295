#pragma once
// Fills the "{0}" placeholder of a translated pattern.
#include <string>
#include <string_view>

namespace burger_text {
inline std::string FillFirst(std::string pattern, std::string_view value) {
  const size_t at = pattern.find("{0}");
  if (at != std::string::npos) pattern.replace(at, 3, value);
  return pattern;
}
}  // namespace burger_text
