/*
 * Shows a share from 0 to 1 by moving one edge of the filled rectangle, either at once or through
 * a tween that calls SetFill at each step.
 */
#include "core/ui/CommonFill.h"

#include "engine/Math.h"
#include "engine/ui/RectTransform.h"

void CommonFill::SetFill(float value, bool fillRight) {
  // Stored even when a rectangle is missing, so the next DoFill still starts from it.
  fillValue = engine::mathf::Clamp01(value);
  engine::ui::RectTransform* p = parent.Get();
  engine::ui::RectTransform* f = fill.Get();
  if (!p || !f) return;
  float w = p->rect().width;
  // On a bar 200 wide, a value of 0.75 gives an inset of 50: the right edge moves by -50, or the
  // left edge by +50.
  float inset = w * (1.0f - fillValue);
  if (fillRight) {
    engine::Vector2 max = f->offsetMax();
    f->SetOffsetMax({-inset, max.y});
  } else {
    engine::Vector2 min = f->offsetMin();
    f->SetOffsetMin({inset, min.y});
  }
}

void CommonFill::DoFill(float value, std::function<void()> actionComplete) {
  // Ends the running animation so that two tweens do not move the same edge; the new one starts
  // from the share reached so far.
  fillTween.Kill();
  float target = engine::mathf::Clamp01(value);
  fillTween = engine::Tweens::Float(fillValue, target, kFillTime, [this](float v) { SetFill(v, true); })
                  .SetUpdate(true)
                  .SetTarget(this)
                  .OnComplete([this, target, actionComplete = std::move(actionComplete)] {
                    fillValue = target;
                    SetFill(target, true);
                    if (actionComplete) actionComplete();
                  });
}
