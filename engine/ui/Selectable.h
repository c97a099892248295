#pragma once
// The base of widgets the player presses (buttons, toggles): an interactable
// flag (also switched off by a canvas group above), selection by the event
// system when pressed, and a transition that shows the state by tinting or
// scaling a target graphic.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

class Graphic;

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class Transition : int { None = 0, ColorTint = 1, Scale = 2 };
  enum class State : int { Normal = 0, Pressed = 1, Selected = 2, Disabled = 3 };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable, enabled and not switched off by a canvas group.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  // The graphic the transition acts on; the graphic on this object when unset.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  ColorBlock colors;
  float pressedScale = 0.9f;

  State currentState() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnSelect() override {}
  void OnDeselect() override {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyTransition();

 private:
  void ClearScale();
  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Ref<Graphic> target_;
  bool pressed_ = false;
  // The scale transition's own change, so it can be undone without fighting tweens.
  Ref<GameObject> scaled_;
  Vector3 scaleBase_;
  Vector3 scaleSet_;
};

}  // namespace engine::ui
