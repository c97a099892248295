#pragma once
// Fills the numbered places "{0}", "{1}", ... of a text; places without a
// value are left as they are.
#include <string>
#include <vector>

namespace Quelt::PizzaMode {

std::string FormatIndexed(std::string pattern, const std::vector<std::string>& values);

}  // namespace Quelt::PizzaMode
