#pragma once
// Alpha, interactability and raycast blocking for a whole subtree; nested
// groups multiply (alpha) and combine (both flags must hold), unless a group
// ignores its parents.
#include "engine/Object.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  using KindClass = CanvasGroup;
  static constexpr uint16_t kKindBit = kCanvasGroupKind;
  CanvasGroup() { AddKind(kKindBit); }
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = mathf::Clamp01(a); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // Folds the enabled groups on `go` into `s` (a parent's state).
  static void Apply(const GameObject* go, State& s);
  // The combined state of the groups on `go` and above it.
  static State StateOf(const GameObject* go);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine::ui
