#pragma once
// A horizontal fill bar: the filled rectangle's right (or left) edge is pulled
// in from the bar's edge by the unfilled share; DoFill animates it over 0.5 s
// of real time, always filling rightwards.
#include <functional>

#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine::ui {
class RectTransform;
}

class CommonFill : public engine::Component {
 public:
  static constexpr float kFillTime = 0.5f;
  engine::Ref<engine::ui::RectTransform> parent;
  engine::Ref<engine::ui::RectTransform> fill;
  float fillValue = 0.0f;
  engine::Tween fillTween;

  void SetFill(float value, bool fillRight = true);
  void DoFill(float value, std::function<void()> actionComplete = {});
};
