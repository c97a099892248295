/*
 * Maps sorting layer names to indexes and stamps draw items with their renderer's layer, order,
 * transform and name.
 */
#include "engine/Renderer.h"

#include "engine/Log.h"
#include "engine/SortingLayers.h"

namespace engine {

std::string Renderer::sortingLayerName() const { return SortingLayers::NameOf(layer_); }

void Renderer::SetSortingLayerName(const std::string& name) {
  int i = SortingLayers::IndexOf(name);
  if (i < 0) {
    Log::ErrorOnce("sortinglayer:" + name, "Unknown sorting layer '" + name + "'");
    // An earlier layer is lost too: a renderer on layer 3 ends up on 0.
    layer_ = 0;
    return;
  }
  layer_ = i;
}

DrawItem Renderer::BaseItem() const {
  DrawItem d;
  FillBase(d);
  return d;
}

// Writes only these fields; whatever else the slot holds stays as it was.
void Renderer::FillBase(DrawItem& d) const {
  d.space = DrawSpace::World;
  d.layer = layer_;
  d.order = order_;
  d.transform = transform().LocalToWorld();
  if (gameObject()) d.debugName = gameObject()->name();
}

}  // namespace engine
