#include "engine/DrawList.h"

#include <algorithm>

namespace engine {

DrawItem& DrawItemSink::Add() {
  if (used_ < items_.size()) {
    DrawItem& d = items_[used_++];
    // back to a default item: copying one keeps the slot's string and vector storage
    static const DrawItem kDefault;
    std::vector<DrawTextRun> runs = std::move(d.textRuns);
    std::vector<Vector2> polygon = std::move(d.fillPolygon);
    d = kDefault;
    d.textRuns = std::move(runs);
    d.fillPolygon = std::move(polygon);
    return d;
  }
  ++used_;
  return items_.emplace_back();
}

void DrawList::SortWorld() {
  std::stable_sort(world.begin(), world.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.sequence < b.sequence;
  });
}

}  // namespace engine
