#pragma once
// Scales a child to its rectangle: every frame it copies its rectangle's
// shape into its fields (for inspection) and gives `childRect` the uniform
// scale max(width, height) / childSize.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

class RectTransformCalculator : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Vector2 size;
  engine::Vector2 pivot;
  engine::Vector2 anchorMin;
  engine::Vector2 anchorMax;
  engine::Vector2 anchoredPosition;
  engine::Vector3 localPosition;
  engine::Vector3 worldPosition;
  engine::Vector2 totalSize;
  engine::Ref<engine::ui::RectTransform> childRect;
  float childSize = 2048.0f;

 protected:
  void Update() override;
};
