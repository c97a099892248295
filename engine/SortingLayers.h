#pragma once
// The project's sorting layers, back to front. Renderers name a layer by its
// name or by its index here; an unknown name logs once and draws on layer 0.
#include <string>
#include <vector>

namespace engine {

class SortingLayers {
 public:
  static const std::vector<std::string>& Names();
  static int IndexOf(const std::string& name);  // -1 when unknown
  static std::string NameOf(int index);         // "" when out of range
  static int Count();
};

}  // namespace engine
