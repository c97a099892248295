#include "engine/RenderWorld.h"
#include "engine/Services.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Fetch.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/SortingGroup.h"
#include "engine/SpriteMask.h"
#include "engine/ui/FillGeometry.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiDrawing.h"

namespace engine {

namespace {

// One sorting unit: a renderer, or a sorting group whose members sort among
// themselves. The walk records units (small) in hierarchy order; one sort
// orders them, and only then do the renderers write their items, straight
// into the list's slots in drawing order.
struct Unit {
  int layer = 0, order = 0;
  uint32_t seq = 0;          // hierarchy order: the tie-break
  int32_t parent = -1;       // the group unit it belongs to, or -1
  const Renderer* renderer = nullptr;  // null for a group
  uint32_t begin = 0, end = 0;         // group: its members' range in `sorted`
};

struct Scratch {
  std::vector<Unit> units;
  std::vector<uint32_t> sorted;  // unit indices by (parent, layer, order, seq)
  std::vector<const SpriteMask*> masks;
  std::vector<Scene*> scenes;
  size_t first = 0;     // the list's first item of this collection
  size_t maxMasks = 0;  // masks that act on items
  bool resolve = false; // items are made ready to draw as they are written
};
Scratch& Work() { return Services::Current().Get<Scratch>(); }

constexpr size_t kFetchedBytes = 256;  // enough of a component for what the walk reads

void Visit(const GameObject* go, int32_t parent, Scratch& w) {
  if (go->IsDestroyed() || !go->activeSelf()) return;
  const SortingGroup* group = nullptr;
  for (const auto& c : go->components())
    if (c->drawRole() == Component::DrawRole::SortingGroup && !c->IsDestroyed() && c->enabled()) {
      group = static_cast<const SortingGroup*>(c.get());
      break;
    }
  int32_t into = parent;
  if (group) {
    Unit g;
    g.layer = group->sortingLayerID();
    g.order = group->sortingOrder();
    g.seq = static_cast<uint32_t>(w.units.size());
    g.parent = parent;
    into = static_cast<int32_t>(w.units.size());
    w.units.push_back(g);
  }
  for (const auto& c : go->components()) {
    const Component::DrawRole role = c->drawRole();
    if (role == Component::DrawRole::None || role == Component::DrawRole::SortingGroup) continue;
    if (c->IsDestroyed() || !c->enabled()) continue;
    if (role == Component::DrawRole::Renderer) {
      const auto* r = static_cast<const Renderer*>(c.get());
      Unit u;
      u.layer = r->sortingLayerID();
      u.order = r->sortingOrder();
      u.seq = static_cast<uint32_t>(w.units.size());
      u.parent = into;
      u.renderer = r;
      w.units.push_back(u);
    } else {
      w.masks.push_back(static_cast<const SpriteMask*>(c.get()));
    }
  }
  for (const auto& ch : go->children()) Visit(ch.get(), into, w);
}

// Makes an item ready to draw; slots keep last frame's runs and polygon
// until they are resolved.
void FinishItem(DrawItem& d) {
  if (d.kind != DrawKind::Text) d.textRuns.clear();
  if (d.fill == FillMethod::None) d.fillPolygon.clear();
  ResolveDrawItem(d);
}

bool Before(const Unit& a, const Unit& b) {
  if (a.parent != b.parent) return a.parent < b.parent;
  if (a.layer != b.layer) return a.layer < b.layer;
  if (a.order != b.order) return a.order < b.order;
  return a.seq < b.seq;  // unique
}

// Orders the units; last frame's order is kept when it still holds (a steady
// scene checks it in one pass instead of sorting).
void SortUnits(Scratch& w) {
  const size_t n = w.units.size();
  bool holds = w.sorted.size() == n;
  for (size_t i = 1; holds && i < n; ++i) holds = Before(w.units[w.sorted[i - 1]], w.units[w.sorted[i]]);
  if (!holds) {
    w.sorted.resize(n);
    for (size_t i = 0; i < n; ++i) w.sorted[i] = static_cast<uint32_t>(i);
    std::sort(w.sorted.begin(), w.sorted.end(),
              [&w](uint32_t a, uint32_t b) { return Before(w.units[a], w.units[b]); });
  }
  // each group's members are one run of `sorted`
  for (size_t i = 0; i < n;) {
    const int32_t p = w.units[w.sorted[i]].parent;
    size_t j = i;
    while (j < n && w.units[w.sorted[j]].parent == p) ++j;
    if (p >= 0) {
      w.units[static_cast<size_t>(p)].begin = static_cast<uint32_t>(i);
      w.units[static_cast<size_t>(p)].end = static_cast<uint32_t>(j);
    }
    i = j;
  }
}

// Writes the items of sorted[begin, end) (groups expanded in place); items
// take the keys of their top-level unit and remember their renderer's own.
void Emit(Scratch& w, uint32_t begin, uint32_t end, const Unit* top, DrawItemSink& sink) {
  for (uint32_t k = begin; k < end; ++k) {
    // In drawing order the units, their renderers, their transforms and
    // objects lie anywhere in memory: each is fetched a few units ahead.
    if (k + 16 < end) __builtin_prefetch(&w.units[w.sorted[k + 16]]);
    if (k + 8 < end)
      if (const Renderer* r = w.units[w.sorted[k + 8]].renderer) Fetch(r, kFetchedBytes);
    if (k + 4 < end)
      if (const Renderer* r = w.units[w.sorted[k + 4]].renderer) {
        Fetch(&r->transform(), sizeof(Transform) + 64);  // its matrix, wherever the lines start
        if (const GameObject* go = r->gameObject()) __builtin_prefetch(&go->name());  // the item's name
      }
    const Unit& u = w.units[w.sorted[k]];
    const Unit& key = top ? *top : u;
    if (!u.renderer) {
      Emit(w, u.begin, u.end, &key, sink);
      continue;
    }
    const size_t from = sink.size();
    u.renderer->AppendDrawItems(sink);
    // Each item is finished while it is in the cache: its sequence, the
    // masks that act on it (from its renderer's own layer and order), the
    // keys of its unit, and (when asked) what it shows.
    for (size_t i = from; i < sink.size(); ++i) {
      DrawItem& d = sink[i];
      d.sequence = i - w.first;
      if (d.maskInteraction != 0)
        for (size_t m = 0; m < w.maxMasks; ++m)
          if (w.masks[m]->Affects(d.layer, d.order)) d.maskBits |= (uint64_t{1} << m);
      d.layer = key.layer;
      d.order = key.order;
      if (w.resolve) FinishItem(d);
    }
  }
}

void CollectWorldFrom(DrawList& list, size_t from, bool resolve) {
  list.screenWidth = Screen::width();
  list.screenHeight = Screen::height();
  if (Camera* cam = Camera::main()) {
    Vector3 p = cam->transform().position();
    list.camera.position = {p.x, p.y};
    list.camera.orthographicSize = cam->orthographicSize();
    list.camera.background = cam->backgroundColor();
  }
  auto* rt = Runtime::CurrentOrNull();
  if (!rt) return;
  Scratch& w = Work();
  w.units.clear();
  w.masks.clear();
  rt->loadedScenes(w.scenes);
  for (Scene* s : w.scenes) {
    if (!s) continue;
    // the roots' objects, their component lists and components are fetched
    // a few roots ahead of the walk
    const auto& roots = s->roots();
    const size_t n = roots.size();
    for (size_t i = 0; i < n; ++i) {
      if (i + 8 < n) __builtin_prefetch(roots[i + 8].get());
      if (i + 6 < n) __builtin_prefetch(roots[i + 6]->components().data());
      if (i + 4 < n)
        for (const auto& c : roots[i + 4]->components()) Fetch(c.get(), kFetchedBytes);
      Visit(roots[i].get(), -1, w);
    }
  }
  SortUnits(w);
  uint32_t roots = 0;
  while (roots < w.sorted.size() && w.units[w.sorted[roots]].parent < 0) ++roots;
  const size_t first = std::min(from, list.world.size());
  const size_t maxMasks = 64;
  if (w.masks.size() > maxMasks)
    Log::ErrorOnce("render:masks", "More than 64 sprite masks in one frame; the rest are ignored");
  w.first = first;
  w.maxMasks = std::min(w.masks.size(), maxMasks);
  w.resolve = resolve;
  {
    DrawItemSink sink(list.world, first);
    Emit(w, 0, roots, nullptr, sink);
  }
  {
    DrawItemSink masks(list.masks, 0);
    for (size_t i = 0; i < w.maxMasks; ++i) w.masks[i]->FillItem(masks.Add());
  }
}

struct Contributors {
  std::vector<std::pair<int, DrawContributor>> list;
  int next = 1;
};
Contributors& Contrib() { return Services::Current().Get<Contributors>(); }

}  // namespace

void CollectWorld(DrawList& list) { CollectWorldFrom(list, list.world.size(), false); }

int AddDrawContributor(DrawContributor fn) {
  auto& c = Contrib();
  int id = c.next++;
  c.list.emplace_back(id, std::move(fn));
  return id;
}

void RemoveDrawContributor(int id) {
  auto& l = Contrib().list;
  l.erase(std::remove_if(l.begin(), l.end(), [id](const auto& p) { return p.first == id; }), l.end());
}

void ResolveDrawItem(DrawItem& d) {
  if (d.resolved) return;
  if (d.fill != FillMethod::None) {
    Rect local{-d.pivot.x * d.size.x, -d.pivot.y * d.size.y, d.size.x, d.size.y};
    ui::FillPolygon(local, d.fill, d.fillAmount, d.fillOrigin, d.fillClockwise, d.fillPolygon);
  }
  if (d.kind == DrawKind::Text) d.textRuns = ui::LayoutTextItem(d).runs;
  d.resolved = true;
}

void BuildDrawList(DrawList& list) {
  list.camera = CameraView{};
  list.canvasScale = 1.0f;
  list.masks.clear();
  // Without contributors (which may change any item) the world's items are
  // resolved as they are written.
  const bool early = Contrib().list.empty();
  CollectWorldFrom(list, 0, early);
  if (Runtime::CurrentOrNull()) ui::RebuildUiDrawList(list);
  else list.ui.clear();
  if (!early) {
    auto copy = Contrib().list;
    for (auto& [id, fn] : copy) fn(list);
  }
  for (auto* items : {&list.world, &list.ui, &list.masks}) {
    if (early && items == &list.world) continue;
    for (auto& d : *items) FinishItem(d);
  }
}

DrawList BuildDrawList() {
  DrawList list;
  BuildDrawList(list);
  return list;
}

}  // namespace engine
