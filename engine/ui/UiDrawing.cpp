#include "engine/ui/UiDrawing.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine::ui {

namespace {
struct WalkState {
  CanvasGroup::State group;
  std::optional<Rect> clip;
};

bool StartsOwnBatch(const GameObject* go) {
  for (auto* c : go->GetComponents<Canvas>())
    if (c->enabled() && c->overrideSorting()) return true;
  return false;
}

void Visit(GameObject* go, WalkState state, Canvas* canvas, int layer, std::vector<UiElement>& out) {
  CanvasGroup::Apply(go, state.group);
  for (auto* m : go->GetComponents<RectMask2D>())
    if (m->enabled()) state.clip = state.clip ? IntersectRects(*state.clip, m->ClipRect()) : m->ClipRect();
  for (auto* g : go->GetComponents<Graphic>())
    if (g->enabled())
      out.push_back({g, canvas, layer, state.group.alpha, state.group.blocksRaycasts, state.clip});
  for (const auto& ch : go->children()) {
    if (ch->IsDestroyed() || !ch->activeSelf() || StartsOwnBatch(ch.get())) continue;
    Visit(ch.get(), state, canvas, layer, out);
  }
}
}  // namespace

std::vector<UiElement> CollectUiElements() {
  std::vector<UiElement> out;
  for (Canvas* c : Canvas::DrawOrder()) {
    WalkState state;
    // Groups above the canvas still apply; masks above it do not.
    if (GameObject* p = c->gameObject()->parent()) state.group = CanvasGroup::StateOf(p);
    Visit(c->gameObject(), state, c, c->renderOrder(), out);
  }
  return out;
}

void BuildUiDrawList(DrawList& list) {
  Canvas::ForceUpdateCanvases();
  auto order = Canvas::DrawOrder();
  float scale = order.empty() ? 1.0f : order.front()->scaleFactor();
  if (scale <= 0) scale = 1.0f;
  list.canvasScale = scale;
  Matrix4 toCanvas = Matrix4::TRS({0, 0, 0}, {0, 0, 0}, {1 / scale, 1 / scale, 1});
  int next = static_cast<int>(list.ui.size());
  for (const UiElement& e : CollectUiElements()) {
    if (e.alpha <= 0) continue;
    UiDrawContext ctx;
    ctx.worldToCanvas = toCanvas;
    ctx.alpha = e.alpha;
    ctx.layer = e.layer;
    if (e.clip) {
      if (e.clip->width <= 0 || e.clip->height <= 0) continue;
      ctx.clip = Rect{e.clip->x / scale, e.clip->y / scale, e.clip->width / scale, e.clip->height / scale};
    }
    size_t first = list.ui.size();
    e.graphic->AppendDrawItems(list.ui, ctx);
    for (size_t i = first; i < list.ui.size();) {
      if (list.ui[i].color.a <= 0) {
        list.ui.erase(list.ui.begin() + static_cast<long>(i));
        continue;
      }
      list.ui[i].order = next;
      list.ui[i].sequence = static_cast<uint64_t>(next);
      ++next;
      ++i;
    }
  }
}

}  // namespace engine::ui
