#pragma once
// The base of everything drawn in the world: a component with a sorting layer
// (by index into SortingLayers, or by name) and an order within the layer.
// Subclasses append their draw items when the frame's draw list is built.
#include <map>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Object.h"

namespace engine {

// A renderer's own material: a colour and named float properties (a "_Fill"
// property on a sprite renderer draws it as a radial fill, 0 empty to 1 full).
struct Material {
  Color color{1, 1, 1, 1};
  std::map<std::string, float> floats;
  void SetFloat(const std::string& name, float v) { floats[name] = v; }
  float GetFloat(const std::string& name, float fallback = 0.0f) const {
    auto it = floats.find(name);
    return it == floats.end() ? fallback : it->second;
  }
  bool HasFloat(const std::string& name) const { return floats.count(name) != 0; }
};

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

class Renderer : public Component {
 public:
  int sortingLayerID() const { return layer_; }
  void SetSortingLayerID(int layer) { layer_ = layer; }
  std::string sortingLayerName() const;
  // An unknown name logs once and keeps layer 0.
  void SetSortingLayerName(const std::string& name);
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  Material& material() { return material_; }
  const Material& material() const { return material_; }

  // Appends what this renderer draws this frame (world space). Every item
  // sorts at the renderer's layer and order, in the order appended.
  virtual void AppendDrawItems(DrawItemSink& out) const = 0;

 protected:
  friend struct RendererAccess;
  Renderer() { SetDrawRole(DrawRole::Renderer); }
  DrawItem BaseItem() const;  // layer, order, transform, name filled in
  void FillBase(DrawItem& d) const;  // the same into a slot
  Material material_;

 private:
  int layer_ = 0;
  int order_ = 0;
};

// For the engine's drawing code outside a renderer (a skeleton's pieces).
struct RendererAccess {
  static void FillBase(const Renderer& r, DrawItem& d) { r.FillBase(d); }
};

}  // namespace engine
