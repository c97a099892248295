/*
 * Builds tweens that animate one property of a UI object. Each function hands Tweens::To a getter,
 * a setter, an end value and a duration, then names the animated object as the tween's target. The
 * lambdas hold a bare pointer, which does not keep the object alive.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui::UiTweens {

Tween Fade(Graphic& g, float endAlpha, float duration) {
  Graphic* p = &g;
  return Tweens::To([p] { return p->color().a; }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration).SetTarget(p);
}

Tween Fade(CanvasGroup& g, float endAlpha, float duration) {
  // Animates the group's own alpha, so the graphics under it keep their colours.
  CanvasGroup* p = &g;
  return Tweens::To([p] { return p->alpha(); }, [p](float a) { p->SetAlpha(a); }, endAlpha, duration).SetTarget(p);
}

Tween ColorTo(Graphic& g, Color end, float duration) {
  Graphic* p = &g;
  // The colour includes alpha, so a Fade running on the same graphic writes to the same value.
  return Tweens::To([p] { return p->color(); }, [p](Color c) { p->SetColor(c); }, end, duration).SetTarget(p);
}

Tween FillAmount(Image& image, float end, float duration) {
  Image* p = &image;
  return Tweens::To([p] { return p->fillAmount(); }, [p](float v) { p->SetFillAmount(v); }, end, duration)
      .SetTarget(p);
}

Tween AnchorPos(RectTransform& rt, Vector2 end, float duration) {
  RectTransform* p = &rt;
  // Writes both axes at once, so it competes with AnchorPosX or AnchorPosY on the same transform.
  return Tweens::To([p] { return p->anchoredPosition(); }, [p](Vector2 v) { p->SetAnchoredPosition(v); }, end, duration)
      .SetTarget(p);
}

Tween AnchorPosX(RectTransform& rt, float end, float duration) {
  RectTransform* p = &rt;
  // The setter reads y afresh each time it runs, so an AnchorPosY tween can run alongside. If that
  // tween has brought y to 20, setting x to 5 writes 5, 20.
  return Tweens::To([p] { return p->anchoredPosition().x; },
                    [p](float x) { p->SetAnchoredPosition({x, p->anchoredPosition().y}); }, end, duration)
      .SetTarget(p);
}

Tween AnchorPosY(RectTransform& rt, float end, float duration) {
  RectTransform* p = &rt;
  // Mirrors AnchorPosX: x is read when the value is set, not when the tween is made.
  return Tweens::To([p] { return p->anchoredPosition().y; },
                    [p](float y) { p->SetAnchoredPosition({p->anchoredPosition().x, y}); }, end, duration)
      .SetTarget(p);
}

Tween SizeDelta(RectTransform& rt, Vector2 end, float duration) {
  RectTransform* p = &rt;
  return Tweens::To([p] { return p->sizeDelta(); }, [p](Vector2 v) { p->SetSizeDelta(v); }, end, duration).SetTarget(p);
}

}  // namespace engine::ui::UiTweens
