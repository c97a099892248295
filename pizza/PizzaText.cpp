/*
 * Substitutes values into a text, one index after another.
 */
#include "pizza/PizzaText.h"

namespace Quelt::PizzaMode {

std::string FormatIndexed(std::string pattern, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string place = "{" + std::to_string(i) + "}";
    // Searching on behind the inserted value keeps a value that contains its own place from
    // looping forever.
    for (size_t at = pattern.find(place); at != std::string::npos; at = pattern.find(place, at + values[i].size()))
      pattern.replace(at, place.size(), values[i]);
  }
  return pattern;
}

}  // namespace Quelt::PizzaMode
