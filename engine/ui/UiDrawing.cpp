/*
 * Flattens the canvas hierarchy into a list of graphics in draw order, then asks each visible one
 * for draw items in canvas pixels. Visit carries group state and clip down the tree, CollectInto
 * runs it for the canvases in draw order, and BuildFrom filters and numbers the results. The
 * working vectors live in a per-runtime service and are swapped out during a build.
 */
#include "engine/ui/UiDrawing.h"

#include "engine/Services.h"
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

// Such a canvas is skipped by its parent's walk because it is walked as a canvas of its own;
// otherwise its graphics would be listed twice.
bool StartsOwnBatch(const GameObject* go) {
  bool own = false;
  go->ForEachComponent<Canvas>([&own](Canvas* c) { own = own || (c->enabled() && c->overrideSorting()); });
  return own;
}

// The state is passed by value, so what one object adds reaches its children but not its siblings.
void Visit(GameObject* go, WalkState state, Canvas* canvas, int layer, std::vector<UiElement>& out) {
  CanvasGroup::Apply(go, state.group);
  // Runs before the graphics are collected, so a mask clips graphics on its own object too. Nested
  // masks narrow the clip to their overlap.
  go->ForEachComponent<RectMask2D>([&state](RectMask2D* m) {
    if (m->enabled()) state.clip = state.clip ? IntersectRects(*state.clip, m->ClipRect()) : m->ClipRect();
  });
  // An object's graphics come before its children's, which puts children on top.
  go->ForEachComponent<Graphic>([&](Graphic* g) {
    if (g->enabled()) out.push_back({g, canvas, layer, state.group.alpha, state.group.blocksRaycasts, state.clip});
  });
  for (const auto& ch : go->children()) {
    if (ch->IsDestroyed() || !ch->activeSelf() || StartsOwnBatch(ch.get())) continue;
    Visit(ch.get(), state, canvas, layer, out);
  }
}

// Vectors kept between frames; a nested build takes fresh ones.
struct Scratch {
  std::vector<Canvas*> canvases;
  std::vector<UiElement> elements;
};
Scratch& Spare() { return Services::Current().Get<Scratch>(); }

void CollectInto(std::vector<UiElement>& out, std::vector<Canvas*>& canvases) {
  out.clear();
  Canvas::DrawOrder(canvases);
  for (Canvas* c : canvases) {
    WalkState state;
    // Groups above the canvas still apply; masks above it do not.
    if (GameObject* p = c->gameObject()->parent()) state.group = CanvasGroup::StateOf(p);
    Visit(c->gameObject(), state, c, c->renderOrder(), out);
  }
}

void BuildFrom(DrawList& list, size_t from) {
  Canvas::ForceUpdateCanvases();
  Scratch work;
  // Leaves empty vectors in the service, so a build started from inside this one cannot overwrite
  // the elements being looped over. The swap at the end returns the grown storage.
  std::swap(work, Spare());
  CollectInto(work.elements, work.canvases);
  float scale = work.canvases.empty() ? 1.0f : work.canvases.front()->scaleFactor();
  // Guards the divisions below when the canvas reports a scale of zero or less.
  if (scale <= 0) scale = 1.0f;
  list.canvasScale = scale;
  Matrix4 toCanvas = Matrix4::TRS({0, 0, 0}, {0, 0, 0}, {1 / scale, 1 / scale, 1});
  DrawItemSink sink(list.ui, from);
  // Numbering continues from the items already in the sink, so appended UI sorts after them.
  int next = static_cast<int>(sink.size());
  for (const UiElement& e : work.elements) {
    if (e.alpha <= 0) continue;
    UiDrawContext ctx;
    ctx.worldToCanvas = toCanvas;
    ctx.alpha = e.alpha;
    ctx.layer = e.layer;
    if (e.clip) {
      if (e.clip->width <= 0 || e.clip->height <= 0) continue;
      // From screen to canvas pixels: at scale 2, a clip of 100, 40, 300, 200 becomes 50, 20, 150,
      // 100.
      ctx.clip = Rect{e.clip->x / scale, e.clip->y / scale, e.clip->width / scale, e.clip->height / scale};
    }
    size_t first = sink.size();
    e.graphic->AppendDrawItems(sink, ctx);
    // Transparent items go before numbering, so the order values have no gaps.
    sink.Filter(first, [](const DrawItem& d) { return d.color.a > 0; });
    for (size_t i = first; i < sink.size(); ++i) {
      sink[i].order = next;
      sink[i].sequence = static_cast<uint64_t>(next);
      ++next;
    }
  }
  sink.Finish();
  std::swap(work, Spare());
}
}  // namespace

std::vector<UiElement> CollectUiElements() {
  std::vector<UiElement> out;
  std::vector<Canvas*> canvases;
  CollectInto(out, canvases);
  return out;
}

void BuildUiDrawList(DrawList& list) { BuildFrom(list, list.ui.size()); }

void RebuildUiDrawList(DrawList& list) { BuildFrom(list, 0); }

}  // namespace engine::ui
