/*
 * Shows a circle with an icon for one tutorial step and fades it away when that step is completed.
 * ActiveTut records the step, places the circle and fades it in; CompleteTut marks the step done
 * and fades it out. Circle and icon fade separately over the same time, and the end of the icon's
 * fade-out switches the game object off.
 */
#include "gameplay/tutorial/TutCircle.h"

#include "core/Helper.h"
#include "engine/Tween.h"
#include "engine/Services.h"

void TutCircle::SetSteps(std::shared_ptr<ITutorialSteps> steps) {
  engine::Services::Current().Set<ITutorialSteps>(std::move(steps));
}

ITutorialSteps* TutCircle::Steps() { return engine::Services::Current().Find<ITutorialSteps>(); }

void TutCircle::RemoveSteps(const ITutorialSteps* steps) { engine::Services::Current().RemoveIf<ITutorialSteps>(steps); }

float TutCircle::Fade::GetAlpha() const {
  return owner_->skeletonAnimation ? owner_->skeletonAnimation->skeleton().alpha() : 0.0f;
}
void TutCircle::Fade::SetAlpha(float alpha) {
  if (owner_->skeletonAnimation) owner_->skeletonAnimation->skeleton().SetAlpha(alpha);
}
void TutCircle::Fade::SetSlotsAlpha(float alpha) {
  if (owner_->skeletonAnimation) owner_->skeletonAnimation->skeleton().SetSlotsAlpha(alpha);
}

void TutCircle::Start() { gameObject()->SetActive(false); }

void TutCircle::ActiveTut(int tutorial, engine::Vector2 position, const std::string& visual,
                          SortingOrderOverride* targetSortingOrder, engine::GameObject* parent) {
  // Recorded before the check below, so a step that is already complete still becomes the current
  // one, though nothing is shown for it.
  currentTut = tutorial;
  if (ITutorialSteps* steps = Steps(); steps && steps->GetTutComplete(tutorial)) return;
  transform().SetPosition({position.x, position.y, 0});
  gameObject()->SetParent(parent, true);
  SetVisual(visual);
  if (sortingOrderController) sortingOrderController->SetTarget(targetSortingOrder);
  FadeIn();
}

void TutCircle::CompleteTut(int tutorial) {
  // A completion for another step must not hide the circle that now marks this one.
  if (tutorial != currentTut) return;
  if (ITutorialSteps* steps = Steps()) steps->SetTutComplete(tutorial);
  FadeOut();
}

void TutCircle::SetVisual(const std::string& sprite) {
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

void TutCircle::FadeIn() {
  gameObject()->SetActive(true);
  // Without an icon, an earlier FadeOut leaves a delayed hide aimed at this component. Left alive,
  // it would switch the circle off just after it was shown again.
  engine::Tweens::Kill(this);
  fade_.SetAlpha(0.0f);
  fade_.SetSlotsAlpha(0.0f);
  Helper::DoFade(fade_, fixedAlpha, kFadeTime);
  if (spriteRenderer) {
    // The icon's tween is aimed at the renderer, so the kill above does not reach it, and its
    // completion could hide the circle too.
    engine::Tweens::Kill(spriteRenderer.Get());
    spriteRenderer->SetColor({1, 1, 1, 0});
  }
  FadeIcon(fixedAlpha, false);
}

void TutCircle::FadeOut() {
  if (spriteRenderer) engine::Tweens::Kill(spriteRenderer.Get());
  Helper::DoFade(fade_, 0.0f, kFadeTime);
  FadeIcon(0.0f, true);
}

void TutCircle::FadeIcon(float to, bool hideAtEnd) {
  engine::SpriteRenderer* icon = spriteRenderer.Get();
  if (!icon) {
    // With no icon there is no tween to hang the hiding on, so a delayed call of the same length
    // stands in for it.
    if (hideAtEnd) engine::Tweens::DelayedCall(kFadeTime, [this] { gameObject()->SetActive(false); }).SetTarget(this);
    return;
  }
  engine::Tween t = engine::Tweens::To([icon] { return icon->alpha(); }, [icon](float a) { icon->SetAlpha(a); }, to,
                                       kFadeTime)
                        .SetTarget(icon);
  if (hideAtEnd) t.OnComplete([this] { gameObject()->SetActive(false); });
}
