/*
 * Polls the rectangle instead of listening for changes, so a resize reaches the child at the next
 * Update.
 */
#include "core/screen/RectTransformCalculator.h"

#include <algorithm>

void RectTransformCalculator::Update() {
  engine::ui::RectTransform* rt = rectTransform.Get();
  if (!rt) return;
  size = rt->sizeDelta();
  pivot = rt->pivot();
  anchorMin = rt->anchorMin();
  anchorMax = rt->anchorMax();
  anchoredPosition = rt->anchoredPosition();
  localPosition = rt->transform().localPosition();
  worldPosition = rt->transform().position();
  totalSize = rt->size();
  engine::ui::RectTransform* child = childRect.Get();
  if (!child || childSize == 0.0f) return;
  // A 1024 x 512 rectangle with childSize 2048 gives scale 0.5; the guard above keeps zero out of
  // this division.
  float s = std::max(totalSize.x, totalSize.y) / childSize;
  child->transform().SetLocalScale({s, s, s});
}
