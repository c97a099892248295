/*
 * Keeps the fixed table of layer names and turns names into indices and back by position in it.
 */
#include "engine/SortingLayers.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
  // A layer's index is its place in this list, so "UI" is 6; inserting or reordering names changes
  // what stored indices mean.
  static const std::vector<std::string> names = {
      "CookingSceneBG", "CookingSceneTable", "CookingSceneObject", "CookingSceneFly",
      "OrderScene",     "OrderSceneFly",     "UI",                 "UIFx"};
  return names;
}

int SortingLayers::IndexOf(const std::string& name) {
  const auto& n = Names();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}

std::string SortingLayers::NameOf(int index) {
  const auto& n = Names();
  return index >= 0 && index < static_cast<int>(n.size()) ? n[index] : std::string();
}

int SortingLayers::Count() { return static_cast<int>(Names().size()); }

}  // namespace engine
