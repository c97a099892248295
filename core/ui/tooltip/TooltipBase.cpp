/*
 * Positions a tooltip in the frame's anchored coordinates, using one pin object as the converter
 * for targets and markers alike. PlaceAt sets the starting point that Flip then moves vertically,
 * while KeepInside corrects the box horizontally.
 */
#include "core/ui/tooltip/TooltipBase.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

engine::Vector2 TooltipBase::GetAnchorLocal(engine::Vector3 position) {
  engine::ui::RectTransform* pin = bgPin.Get();
  if (!pin) return {position.x, position.y};
  // The pin stays where the last call put it, so its position means nothing between calls.
  pin->transform().SetPosition(position);
  return pin->anchoredPosition();
}

void TooltipBase::PlaceAt(engine::Vector3 position) {
  engine::Vector2 anchor = GetAnchorLocal(position);
  if (engine::ui::RectTransform* frame = bgAnim.Get()) frame->SetAnchoredPosition(anchor);
  if (engine::ui::RectTransform* box = bg.Get()) {
    box->SetAnchoredPosition({0, 0});
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  }
}

void TooltipBase::Flip(engine::ui::RectTransform* flipMarker, float height) {
  engine::ui::RectTransform* frame = bgAnim.Get();
  if (!frame) return;
  engine::Vector2 pos = frame->anchoredPosition();
  // Without a marker the flip height is 0. With flipAt 100 and height 200, a frame at y 40 rises
  // by 120 to 160.
  float flipAt = flipMarker ? GetAnchorLocal(flipMarker->transform().position()).y : 0.0f;
  bool below = pos.y < flipAt;
  pos.y += below ? kFlipShare * height : -kFlipShare * height;
  frame->SetAnchoredPosition(pos);
  if (engine::GameObject* a = arrowBottom.Get()) a->SetActive(below);
  if (engine::GameObject* a = arrowTop.Get()) a->SetActive(!below);
}

void TooltipBase::KeepInside(engine::ui::RectTransform* leftMarker, engine::ui::RectTransform* rightMarker) {
  engine::ui::RectTransform* frame = bgAnim.Get();
  engine::ui::RectTransform* box = bg.Get();
  if (!frame || !box) return;
  float x = frame->anchoredPosition().x;
  engine::Vector2 boxPos = box->anchoredPosition();
  if (rightMarker) {
    float r = GetAnchorLocal(rightMarker->transform().position()).x;
    // With the frame at x 500 and the marker at 450, the box moves 50 left while the frame stays.
    if (x > r) boxPos.x -= x - r;
  }
  if (leftMarker) {
    float l = GetAnchorLocal(leftMarker->transform().position()).x;
    if (l > x) boxPos.x += l - x;
  }
  box->SetAnchoredPosition(boxPos);
}
