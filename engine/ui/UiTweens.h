#pragma once
// Tweens of UI properties: fades of graphics and canvas groups, colours, fill
// amounts, anchored positions and sizes. Each tween's target is the
// component it animates, so it dies with it (see engine/Tween.h).
#include "engine/Tween.h"

namespace engine::ui {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

namespace UiTweens {
Tween Fade(Graphic& g, float endAlpha, float duration);
Tween Fade(CanvasGroup& g, float endAlpha, float duration);
Tween ColorTo(Graphic& g, Color end, float duration);
Tween FillAmount(Image& image, float end, float duration);
Tween AnchorPos(RectTransform& rt, Vector2 end, float duration);
Tween AnchorPosX(RectTransform& rt, float end, float duration);
Tween AnchorPosY(RectTransform& rt, float end, float duration);
Tween SizeDelta(RectTransform& rt, Vector2 end, float duration);
}  // namespace UiTweens

}  // namespace engine::ui
