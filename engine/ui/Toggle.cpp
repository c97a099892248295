/*
 * Keeps a toggle's on state, its check graphic and its group in step. State changes go through
 * Toggle::Set, which stores the new value, lets the group switch the others off or refuse the
 * change, and then updates the graphic and tells listeners. The group holds Refs to its toggles
 * and calls back into Set, so the two classes recurse into each other; the early return on an
 * unchanged value ends that recursion.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// ---- Toggle ----------------------------------------------------------------------

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

ToggleGroup* Toggle::group() const { return group_.Get(); }

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.Get(); old && old != g) old->UnregisterToggle(this);
  group_ = g;
  // An inactive toggle just remembers the group; OnEnable registers it later.
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
    g->EnsureValidState();
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.Get()) g->RegisterToggle(this);
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.Get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  isOn_ = on;
  ToggleGroup* g = group_.Get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    // isOn_ is already updated here, so AnyTogglesOn sees the new state. Switching off the last
    // toggle turns it back on when the group forbids an empty choice, and listeners are then told
    // true. Toggles switched off by NotifyToggleOn stay off because the chosen one already counts
    // as on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      g->NotifyToggleOn(this, notify);
    }
  }
  ShowGraphic();
  if (notify) {
    // Holds the toggle alive until Invoke returns, even if a listener drops the last other
    // reference.
    auto keep = shared_from_this();
    onValueChanged.Invoke(isOn_);
  }
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetTint({1, 1, 1, isOn_ ? 1.0f : 0.0f});
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

// ---- ToggleGroup -------------------------------------------------------------------

std::vector<Toggle*> ToggleGroup::Live() const {
  // Callers loop over this copy, so listeners that register or unregister toggles do not disturb
  // the loop.
  std::vector<Toggle*> out;
  for (const auto& r : toggles_)
    if (Toggle* t = r.Get()) out.push_back(t);
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
  for (auto* x : Live())
    if (x == t) return;
  toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Also sweeps out references whose toggle is gone.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [t](const Ref<Toggle>& r) { return !r || r.Get() == t; }),
                 toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
  for (auto* t : Live())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto* t : Live())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
  for (auto* t : Live())
    if (t != toggle) t->Set(false, notify);
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool old = allowSwitchOff_;
  // Without this, Set would turn the last toggle back on. Nothing is switched on again after the
  // flag is restored.
  allowSwitchOff_ = true;
  for (auto* t : Live()) t->Set(false, notify);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  auto live = Live();
  // The earliest registered toggle is the default choice, and it also wins below when several are
  // on.
  if (!allowSwitchOff_ && !AnyTogglesOn() && !live.empty()) live.front()->SetIsOn(true);
  auto on = ActiveToggles();
  if (on.size() > 1) NotifyToggleOn(on.front());
}

}  // namespace engine::ui
