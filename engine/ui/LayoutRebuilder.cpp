/*
 * Finds layouts that are out of date and rebuilds them from their topmost root.
 * MarkLayoutForRebuild only sets a mark; RebuildDirty later compares groups with the shape they
 * remembered, marks those that differ, and then walks the tree again to rebuild marked roots. That
 * walk goes parents first, so a rebuild high up clears the marks it reached before the walk comes
 * to them. A counter records that a rebuild is running, so that size changes it makes can be told
 * from outside ones.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// A depth, not a flag, so that a rebuild started inside another one does not end the rebuilding
// state of the outer one.
int g_rebuilding = 0;

template <typename I>
std::vector<I*> LiveOn(const RectTransform* rt) {
  std::vector<I*> out;
  for (auto* c : rt->gameObject()->GetComponents<I>())
    if (IsLive(c)) out.push_back(c);
  return out;
}

bool HasAny(const RectTransform* rt, bool groupsOnly) {
  if (!rt || !rt->gameObject()) return false;
  if (groupsOnly) return !LiveOn<ILayoutGroup>(rt).empty();
  return !LiveOn<ILayoutController>(rt).empty();
}

std::vector<RectTransform*> ActiveChildren(const RectTransform* rt) {
  std::vector<RectTransform*> out;
  for (const auto& ch : rt->gameObject()->children()) {
    if (ch->IsDestroyed() || !ch->activeSelf()) continue;
    if (auto* c = ch->GetComponent<RectTransform>()) out.push_back(c);
  }
  return out;
}

// Calls fn on each active child's rect transform without collecting them (the
// per-frame walks allocate nothing); by index, so a child added meanwhile is
// visited too and none is skipped past the end.
template <typename F>
void ForActiveChildren(const RectTransform* rt, F&& fn) {
  const auto& kids = rt->gameObject()->children();
  for (size_t i = 0; i < kids.size(); ++i) {
    GameObject* ch = kids[i].get();
    if (ch->IsDestroyed() || !ch->activeSelf()) continue;
    if (auto* c = ch->GetComponent<RectTransform>()) fn(c);
  }
}

template <typename Action>
void PerformLayoutCalculation(RectTransform* rt, Action action) {
  auto elements = LiveOn<ILayoutElement>(rt);
  // This list is not filtered by IsLive, so a group that is not live still lets the walk go on to
  // the children.
  bool hasGroup = !rt->gameObject()->GetComponents<ILayoutGroup>().empty();
  if (elements.empty() && !hasGroup) return;
  // Children go first so that an element can add up inputs its children have already calculated.
  for (auto* ch : ActiveChildren(rt)) PerformLayoutCalculation(ch, action);
  for (auto* e : elements) action(e);
}

template <typename Action>
void PerformLayoutControl(RectTransform* rt, Action action) {
  auto controllers = LiveOn<ILayoutController>(rt);
  if (controllers.empty()) return;
  // Self controllers run first, so the object's own size is settled before a group on it places
  // children inside that size.
  for (auto* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) action(c);
  for (auto* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) action(c);
  for (auto* ch : ActiveChildren(rt)) PerformLayoutControl(ch, action);
}

// Clears the marks where a rebuild reached: the control pass stops below an
// object without layout controllers, so a layout root further down (a group
// inside a plain row of a list) keeps its mark and is rebuilt on its own.
void ClearMarks(RectTransform* rt) {
  rt->layoutRootDirty = false;
  for (auto* g : rt->gameObject()->GetComponents<LayoutGroup>()) g->Remember();
  if (LiveOn<ILayoutController>(rt).empty()) return;
  for (auto* ch : ActiveChildren(rt)) ClearMarks(ch);
}

void FindChanges(RectTransform* rt) {
  // Ends the walk for the whole branch, so changes in it are noticed only once it is active.
  if (!rt->gameObject()->activeInHierarchy()) return;
  bool changed = false;
  rt->gameObject()->ForEachComponent<LayoutGroup>([&changed](LayoutGroup* g) {
    if (!changed && g->isActiveAndEnabled() && g->ShapeChanged()) changed = true;
  });
  if (changed) LayoutRebuilder::MarkLayoutForRebuild(rt);
  ForActiveChildren(rt, [](RectTransform* ch) { FindChanges(ch); });
}

void RebuildMarked(RectTransform* rt) {
  // Rebuild before descending; otherwise marked rects below would be laid out first and then again
  // by this root.
  if (rt->layoutRootDirty) LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  ForActiveChildren(rt, [](RectTransform* ch) { RebuildMarked(ch); });
}
}  // namespace

bool LayoutRebuilder::IsRebuilding() { return g_rebuilding > 0; }

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rt) {
  if (!rt || !rt->gameObject() || rt->IsDestroyed()) return;
  ++g_rebuilding;
  PerformLayoutCalculation(rt, [](ILayoutElement* e) { e->CalculateLayoutInputHorizontal(); });
  PerformLayoutControl(rt, [](ILayoutController* c) { c->SetLayoutHorizontal(); });
  // Heights are calculated after widths are set, because a height may depend on the width.
  PerformLayoutCalculation(rt, [](ILayoutElement* e) { e->CalculateLayoutInputVertical(); });
  PerformLayoutControl(rt, [](ILayoutController* c) { c->SetLayoutVertical(); });
  ClearMarks(rt);
  --g_rebuilding;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
  if (!rt || !rt->gameObject() || rt->IsDestroyed()) return;
  RectTransform* root = rt;
  // Climbs while the direct parent has a live group. For a text in a row in a column in a plain
  // panel, the mark lands on the column.
  for (RectTransform* p = root->parentRectTransform(); p && HasAny(p, true); p = p->parentRectTransform()) root = p;
  // With no group above and no live controller here, nothing would react to a rebuild.
  if (root == rt && !HasAny(root, false)) return;
  root->layoutRootDirty = true;
}

void LayoutRebuilder::RebuildDirty(RectTransform* root) {
  if (!root || !root->gameObject()) return;
  // Marks must be complete before the rebuild walk, since a change may mark a rect above the one
  // that changed.
  FindChanges(root);
  RebuildMarked(root);
}

}  // namespace engine::ui
