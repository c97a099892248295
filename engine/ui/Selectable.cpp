/*
 * Works out a widget's state on demand from its flags and the event system's selection, and shows
 * it by tinting or scaling a target graphic. Handlers change the flags and call ApplyTransition;
 * LateUpdate repeats that call so that outside changes, such as a canvas group or another
 * selection, show too. Changing the target or the kind of transition first undoes the visible
 * effect, while the old target can still be found.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool v) {
  if (v == interactable_) return;
  interactable_ = v;
  // Drops the press and the selection too, so neither returns when the widget is switched on
  // again.
  if (!v) {
    pressed_ = false;
    if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
      es->SetSelectedGameObject(nullptr);
  }
  ApplyTransition();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::StateOf(gameObject()).interactable;
}

void Selectable::SetTransition(Transition t) {
  if (t == transition_) return;
  ClearScale();
  if (Graphic* g = targetGraphic()) g->SetTint(Color::white());
  transition_ = t;
  ApplyTransition();
}

Graphic* Selectable::targetGraphic() const {
  if (Graphic* g = target_.Get()) return g;
  return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = targetGraphic()) old->SetTint(Color::white());
  ClearScale();
  target_ = g;
  ApplyTransition();
}

Selectable::State Selectable::currentState() const {
  // The order matters: OnPointerDown also selects the object, so Pressed has to be tested before
  // Selected.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  auto* es = EventSystem::current();
  if (es && es->currentSelectedGameObject() == gameObject()) return State::Selected;
  return State::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
  pressed_ = true;
  ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
  // Not tied to IsInteractable(), so a release clears the press even if the widget was disabled
  // meanwhile.
  pressed_ = false;
  ApplyTransition();
}

void Selectable::OnEnable() { ApplyTransition(); }

void Selectable::OnDisable() {
  pressed_ = false;
  ClearScale();
  if (transition_ == Transition::ColorTint)
    if (Graphic* g = targetGraphic()) g->SetTint(Color::white());
}

void Selectable::LateUpdate() { ApplyTransition(); }

// Restores the scale only if it is still the one set here. If a tween has since changed 0.9 to
// 1.2, the 1.2 stays.
void Selectable::ClearScale() {
  if (GameObject* g = scaled_.Get())
    if (g->transform().localScale() == scaleSet_) g->transform().SetLocalScale(scaleBase_);
  scaled_.Reset();
}

void Selectable::ApplyTransition() {
  if (!gameObject()) return;
  State s = currentState();
  if (transition_ == Transition::ColorTint) {
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = colors.normalColor;
    switch (s) {
      case State::Pressed: c = colors.pressedColor; break;
      case State::Selected: c = colors.selectedColor; break;
      case State::Disabled: c = colors.disabledColor; break;
      default: break;
    }
    float m = colors.colorMultiplier;
    // Capped at 1 per channel: 0.784 with a multiplier of 2 gives 1.
    g->SetTint({std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)});
  } else if (transition_ == Transition::Scale) {
    Graphic* g = targetGraphic();
    GameObject* go = g ? g->gameObject() : gameObject();
    bool down = s == State::Pressed;
    // LateUpdate comes here repeatedly during a press; without the scaled_ test the object would
    // keep shrinking, 0.9, then 0.81, and so on.
    if (down && !scaled_) {
      scaled_ = go;
      scaleBase_ = go->transform().localScale();
      scaleSet_ = scaleBase_ * pressedScale;
      go->transform().SetLocalScale(scaleSet_);
    } else if (!down && scaled_) {
      ClearScale();
    }
  }
}

}  // namespace engine::ui
