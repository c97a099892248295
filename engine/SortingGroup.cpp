/*
 * Translates a sorting group's layer between name and index through SortingLayers; an unknown name
 * is logged once and gives layer 0.
 */
#include "engine/SortingGroup.h"

#include "engine/Log.h"
#include "engine/SortingLayers.h"

namespace engine {

std::string SortingGroup::sortingLayerName() const { return SortingLayers::NameOf(layer_); }

void SortingGroup::SetSortingLayerName(const std::string& name) {
  int i = SortingLayers::IndexOf(name);
  if (i < 0) Log::ErrorOnce("sortinglayer:" + name, "Unknown sorting layer '" + name + "'");
  layer_ = i < 0 ? 0 : i;
}

}  // namespace engine
