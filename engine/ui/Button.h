#pragma once
// A pressable button: a press and release on it (no drag in between) runs
// its onClick listeners, when it is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<> onClick;
  void OnPointerClick(PointerEventData& e) override;
  // Runs the click as a press would (when active and interactable).
  void Press();
};

}  // namespace engine::ui
