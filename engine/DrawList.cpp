#include "engine/DrawList.h"

#include <algorithm>

namespace engine {

void DrawList::SortWorld() {
  std::stable_sort(world.begin(), world.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
