#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace engine::ui {

void CanvasGroup::Apply(const GameObject* go, State& s) {
  go->ForEachComponent<CanvasGroup>([&s](CanvasGroup* g) {
    if (!g->enabled()) return;
    if (g->ignoreParentGroups_) {
      s = {g->alpha_, g->interactable_, g->blocksRaycasts_};
    } else {
      s.alpha *= g->alpha_;
      s.interactable = s.interactable && g->interactable_;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
    }
  });
}

namespace {
// Root first, down to `go` (asked for every drawn element: no list is made).
template <typename ApplyFn>
void Accumulate(const GameObject* go, CanvasGroup::State& s, ApplyFn apply) {
  if (!go) return;
  Accumulate(go->parent(), s, apply);
  apply(go, s);
}
}  // namespace

CanvasGroup::State CanvasGroup::StateOf(const GameObject* go) {
  State s;
  Accumulate(go, s, [](const GameObject* g, State& st) { Apply(g, st); });
  return s;
}

}  // namespace engine::ui
