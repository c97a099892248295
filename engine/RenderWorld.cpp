#include "engine/RenderWorld.h"
#include "engine/Services.h"

#include <algorithm>
#include <map>

#include "engine/Camera.h"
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

struct Unit {
  int layer = 0, order = 0;
  uint64_t seq = 0;
  bool group = false;
  DrawItem item;             // leaf
  std::vector<Unit> children;  // group
};

struct Walker {
  uint64_t seq = 0;
  std::vector<const SpriteMask*> masks;
  std::vector<DrawItem> items;

  void Visit(const GameObject* go, std::vector<Unit>& out) {
    if (go->IsDestroyed() || !go->activeSelf()) return;
    const SortingGroup* group = nullptr;
    for (const auto& c : go->components())
      if (auto* g = dynamic_cast<const SortingGroup*>(c.get()); g && !g->IsDestroyed() && g->enabled()) {
        group = g;
        break;
      }
    std::vector<Unit> members;  // of the group
    std::vector<Unit>* target = group ? &members : &out;
    const uint64_t groupSeq = group ? seq++ : 0;
    for (const auto& c : go->components()) {
      if (c->IsDestroyed() || !c->enabled()) continue;
      if (auto* r = dynamic_cast<const Renderer*>(c.get())) {
        items.clear();  // reused: filled and emptied before the children are visited
        r->AppendDrawItems(items);
        for (auto& it : items) {
          Unit u;
          u.layer = it.layer;
          u.order = it.order;
          u.seq = seq++;
          u.item = std::move(it);
          target->push_back(std::move(u));
        }
      } else if (auto* m = dynamic_cast<const SpriteMask*>(c.get())) {
        masks.push_back(m);
      }
    }
    for (const auto& ch : go->children()) Visit(ch.get(), *target);
    if (group) {
      Unit g;
      g.group = true;
      g.layer = group->sortingLayerID();
      g.order = group->sortingOrder();
      g.seq = groupSeq;
      g.children = std::move(members);
      out.push_back(std::move(g));
    }
  }
};

// The units' indices by (layer, order, submission); the units themselves are
// large and stay where they are.
std::vector<size_t> SortedOrder(const std::vector<Unit>& units) {
  std::vector<size_t> idx(units.size());
  for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
  std::sort(idx.begin(), idx.end(), [&units](size_t ia, size_t ib) {
    const Unit &a = units[ia], &b = units[ib];
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.seq < b.seq;  // unique
  });
  return idx;
}

void Flatten(std::vector<Unit>& units, std::vector<DrawItem>& out) {
  for (size_t i : SortedOrder(units)) {
    Unit& u = units[i];
    if (u.group) Flatten(u.children, out);
    else out.push_back(std::move(u.item));
  }
}

struct Contributors {
  std::vector<std::pair<int, DrawContributor>> list;
  int next = 1;
};
Contributors& Contrib() { return Services::Current().Get<Contributors>(); }

}  // namespace

void CollectWorld(DrawList& list) {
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
  Walker w;
  std::vector<Unit> roots;
  for (Scene* s : rt->loadedScenes()) {
    if (!s) continue;
    for (const auto& r : s->roots()) w.Visit(r.get(), roots);
  }
  // Masked items learn which masks act on them from their own layer and order.
  std::vector<DrawItem> flat;
  std::vector<std::pair<int, int>> ownSort;
  // Flatten keeps group members' own layer/order in the items; record them
  // before the whole list takes the root units' keys.
  flat.reserve(roots.size());
  for (size_t r : SortedOrder(roots)) {
    Unit& u = roots[r];
    size_t from = flat.size();
    if (u.group) Flatten(u.children, flat);
    else flat.push_back(std::move(u.item));
    for (size_t i = from; i < flat.size(); ++i) {
      ownSort.push_back({flat[i].layer, flat[i].order});
      flat[i].layer = u.layer;
      flat[i].order = u.order;
    }
  }
  const size_t maxMasks = 64;
  if (w.masks.size() > maxMasks)
    Log::ErrorOnce("render:masks", "More than 64 sprite masks in one frame; the rest are ignored");
  for (size_t i = 0; i < w.masks.size() && i < maxMasks; ++i) list.masks.push_back(w.masks[i]->MakeItem());
  for (size_t i = 0; i < flat.size(); ++i) {
    DrawItem& d = flat[i];
    d.sequence = i;
    if (d.maskInteraction == 0) continue;
    for (size_t m = 0; m < w.masks.size() && m < maxMasks; ++m)
      if (w.masks[m]->Affects(ownSort[i].first, ownSort[i].second)) d.maskBits |= (uint64_t{1} << m);
  }
  if (list.world.empty()) list.world = std::move(flat);
  else for (auto& d : flat) list.world.push_back(std::move(d));
}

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
    d.fillPolygon = ui::FillPolygon(local, d.fill, d.fillAmount, d.fillOrigin, d.fillClockwise);
  }
  if (d.kind == DrawKind::Text) d.textRuns = ui::LayoutTextItem(d).runs;
  d.resolved = true;
}

DrawList BuildDrawList() {
  DrawList list;
  CollectWorld(list);
  if (Runtime::CurrentOrNull()) ui::BuildUiDrawList(list);
  auto copy = Contrib().list;
  for (auto& [id, fn] : copy) fn(list);
  for (auto* items : {&list.world, &list.ui, &list.masks})
    for (auto& d : *items) ResolveDrawItem(d);
  return list;
}

}  // namespace engine
