/*
 * Darkens the kitchen around a window that closes in on a target rectangle. SetFocus writes the
 * centre and the tweened size into the material, and LateUpdate copies them to the sprite mask
 * while the darkening is shown. Before Start has created the material, SetFocus does nothing.
 */
#include "gameplay/tutorial/TutorialFocusMask.h"

#include "engine/Tween.h"

namespace Quelt {

void TutorialFocusMask::Start() {
  BGScale::Start();
  mat = std::make_shared<FocusMaterial>();
  if (spr) spr->SetMaskInteraction(engine::SpriteMaskInteraction::VisibleOutsideMask);
  Hide();
}

void TutorialFocusMask::Hide() {
  if (spr) spr->SetEnabled(false);
  if (window) window->SetEnabled(false);
}

bool TutorialFocusMask::IsActive() const { return spr && spr->enabled(); }

void TutorialFocusMask::SetFocus(engine::Rect worldRect) {
  if (!mat || !spr) return;
  spr->SetEnabled(true);
  if (window) window->SetEnabled(true);
  engine::Vector2 centre = worldRect.center();
  mat->SetVector(FocusMaterial::kFocusPosition, centre);
  std::shared_ptr<FocusMaterial> m = mat;
  const float w = worldRect.width, h = worldRect.height;
  // Written at once so the previous focus's size does not linger: a 2 by 1 target opens at 5 by
  // 2.5 and closes to 2.4 by 1.2.
  m->SetVector(FocusMaterial::kFocusScale, {kStartScale * w, kStartScale * h});
  engine::Tweens::Kill(this);
  engine::Tweens::Float(kStartScale, kEndScale, kCloseTime, [m, w, h](float s) {
    m->SetVector(FocusMaterial::kFocusScale, {s * w, s * h});
  }).SetTarget(this);
}

void TutorialFocusMask::LateUpdate() {
  if (!mat || !window || !IsActive()) return;
  engine::Vector2 c = mat->GetVector(FocusMaterial::kFocusPosition);
  window->transform().SetPosition({c.x, c.y, 0});
  window->SetSize(mat->GetVector(FocusMaterial::kFocusScale));
}

}  // namespace Quelt
