/*
 * Turns an image's settings into one draw item. DrawnRect() fits the sprite into the rect
 * transform, and that rectangle sets the item's size and pivot and bounds the fill polygon. The
 * polygon is cached in the mutable fill_, since drawing is const, and rebuilt when one of its
 * inputs differs.
 */
#include "engine/ui/Image.h"

#include "engine/ui/FillGeometry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMetrics.h"

namespace engine::ui {

void Image::SetSprite(std::string key) {
  if (key == sprite_) return;
  sprite_ = std::move(key);
  // The preferred size comes from the sprite, so a new key can change the layout; without an
  // object there is nothing to mark.
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

float Image::preferredWidth() const {
  auto s = UiMetrics::SpriteSize(sprite_);
  return s ? s->x : 0;
}

float Image::preferredHeight() const {
  auto s = UiMetrics::SpriteSize(sprite_);
  return s ? s->y : 0;
}

Rect Image::DrawnRect() const {
  Rect r = rectTransform()->rect();
  if (!preserveAspect_ || type_ == Type::Sliced) return r;
  auto s = UiMetrics::SpriteSize(sprite_);
  if (!s || s->x <= 0 || s->y <= 0 || r.width <= 0 || r.height <= 0) return r;
  float spriteRatio = s->x / s->y, rectRatio = r.width / r.height;
  Vector2 c = r.center();
  // A sprite wider than the rect keeps the full width: ratio 2 in a 100 by 100 rect gives 100 by
  // 50, with 25 free above and below.
  if (spriteRatio > rectRatio) {
    float h = r.width / spriteRatio;
    return {r.x, c.y - h / 2, r.width, h};
  }
  float w = r.height * spriteRatio;
  return {c.x - w / 2, r.y, w, r.height};
}

std::vector<Vector2> Image::CoveredPolygon() const {
  Rect r = DrawnRect();
  if (type_ != Type::Filled) return FillPolygon(r, FillMethod::None, 1, 0, true);
  return FillPolygon(r, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_);
}

void Image::AppendDrawItems(DrawItemSink& out, const UiDrawContext& ctx) const {
  DrawItem& item = out.Add();
  FillBase(item, DrawKind::Sprite, ctx);
  item.sprite = sprite_;
  Rect d = DrawnRect();
  if (d.width > 0 && d.height > 0) {
    item.size = {d.width, d.height};
    // Local zero as a fraction of the drawn rect: x -50 at width 200 gives pivot 0.25.
    item.pivot = {-d.x / d.width, -d.y / d.height};
  }
  if (type_ == Type::Filled) {
    item.fill = fillMethod_;
    item.fillAmount = fillAmount_;
    item.fillOrigin = fillOrigin_;
    item.fillClockwise = fillClockwise_;
    // the polygon is kept until the fill changes
    FillCache& c = fill_;
    // Sprite and aspect changes need no key of their own, as they act through d.
    if (!c.valid || !(c.rect == d) || c.method != fillMethod_ || c.amount != fillAmount_ || c.origin != fillOrigin_ ||
        c.clockwise != fillClockwise_) {
      c = FillCache{true, d, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, CoveredPolygon()};
    }
    item.fillPolygon = c.polygon;
  } else if (type_ == Type::Sliced) {
    item.sliced = true;
    item.sliceBorder = sliceBorder_;
  }
  item.resolved = true;
}

}  // namespace engine::ui
