#pragma once
// Makes its object's subtree sort as one unit at the group's layer and order;
// inside the group the renderers sort among themselves as usual.
#include <string>

#include "engine/Object.h"

namespace engine {

class SortingGroup : public Component {
 public:
  SortingGroup() { SetDrawRole(DrawRole::SortingGroup); }
  int sortingLayerID() const { return layer_; }
  void SetSortingLayerID(int layer) { layer_ = layer; }
  std::string sortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

 private:
  int layer_ = 0;
  int order_ = 0;
};

}  // namespace engine
