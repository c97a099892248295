/*
 * Works out the effective alpha and input flags of an object from the enabled canvas groups on it
 * and its ancestors.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

namespace engine::ui {

void CanvasGroup::Apply(const GameObject* go, State& s) {
  go->ForEachComponent<CanvasGroup>([&s](CanvasGroup* g) {
    if (!g->enabled()) return;
    if (g->ignoreParentGroups_) {
      // Replaces everything gathered from above, while groups further down still combine with it.
      s = {g->alpha_, g->interactable_, g->blocksRaycasts_};
    } else {
      s.alpha *= g->alpha_;
      s.interactable = s.interactable && g->interactable_;
      s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts_;
    }
  });
}

CanvasGroup::State CanvasGroup::StateOf(const GameObject* go) {
  std::vector<const GameObject*> chain;
  for (const GameObject* g = go; g; g = g->parent()) chain.push_back(g);
  State s;
  // Goes from the root down, so an ignoring group can discard its ancestors' share. Alphas 0.5 and
  // 0.5 give 0.25.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) Apply(*it, s);
  return s;
}

}  // namespace engine::ui
