#include "engine/DrawList.h"

#include <algorithm>

#include "engine/Fetch.h"

namespace engine {

namespace {

// Back to a default item, field by field: the slot keeps its strings' and
// vectors' storage, and textRuns / fillPolygon their elements.
void Reset(DrawItem& d) {
  static const DrawItem kDefault;
  d.kind = kDefault.kind;
  d.space = kDefault.space;
  d.layer = kDefault.layer;
  d.order = kDefault.order;
  d.sequence = kDefault.sequence;
  d.transform = kDefault.transform;
  d.sprite.clear();
  d.size = kDefault.size;
  d.pivot = kDefault.pivot;
  d.color = kDefault.color;
  d.flipX = kDefault.flipX;
  d.flipY = kDefault.flipY;
  d.fill = kDefault.fill;
  d.fillAmount = kDefault.fillAmount;
  d.fillOrigin = kDefault.fillOrigin;
  d.fillClockwise = kDefault.fillClockwise;
  d.sliced = kDefault.sliced;
  d.sliceBorder = kDefault.sliceBorder;
  d.mesh.reset();
  d.text.clear();
  d.fontSize = kDefault.fontSize;
  d.align = kDefault.align;
  d.richText = kDefault.richText;
  d.wrap = kDefault.wrap;
  d.resolved = kDefault.resolved;
  d.clip.reset();
  d.maskInteraction = kDefault.maskInteraction;
  d.maskBits = kDefault.maskBits;
  d.debugName.clear();
}
// A field added to DrawItem needs its line in Reset (the size is the one of
// a 64-bit build with libstdc++).
#if defined(__GLIBCXX__) && defined(__x86_64__)
static_assert(sizeof(DrawItem) == 360, "DrawItem changed: update Reset");
#endif

}  // namespace

DrawItem& DrawItemSink::Add() {
  if (used_ < items_.size()) {
    // the slots are written in turn: the next ones are fetched ahead
    if (used_ + 4 < items_.size()) {
      Fetch(&items_[used_ + 4], sizeof(DrawItem), true);
    }
    DrawItem& d = items_[used_++];
    Reset(d);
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
