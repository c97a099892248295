/*
 * Ties a drawable component to its rect transform: pointer tests ask the transform, and draw items
 * take their size, pivot and matrix from it.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Of(gameObject()); }

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
  for (GameObject* g = gameObject(); g; g = g->parent())
    for (auto* c : g->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

bool Graphic::Raycast(Vector2 screen) const { return rectTransform()->ContainsScreenPoint(screen); }

DrawItem Graphic::BaseItem(DrawKind kind, const UiDrawContext& ctx) const {
  DrawItem item;
  FillBase(item, kind, ctx);
  return item;
}

void Graphic::FillBase(DrawItem& item, DrawKind kind, const UiDrawContext& ctx) const {
  RectTransform* rt = rectTransform();
  item.kind = kind;
  item.space = DrawSpace::Screen;
  item.layer = ctx.layer;
  // Has to run before the matrix, size and pivot are read, so that the item describes the synced
  // rectangle.
  rt->SyncFromTransform();
  item.transform = ctx.worldToCanvas * transform().LocalToWorld();
  item.size = rt->size();
  item.pivot = rt->pivot();
  Color c = color_;
  // The factors multiply per item and color_ stays untouched: alpha 0.8, tint 0.5 and canvas
  // groups 0.5 draw at 0.2.
  item.color = {c.r * tint_.r, c.g * tint_.g, c.b * tint_.b, c.a * tint_.a * ctx.alpha};
  item.clip = ctx.clip;
  item.debugName = gameObject()->name();
}

}  // namespace engine::ui
