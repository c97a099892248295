/*
 * Forwards a pointer click to the same path as a direct Press call.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  // A listener may release the button's last other owner; this keeps it alive until Invoke
  // returns.
  auto keep = shared_from_this();
  onClick.Invoke();
}

}  // namespace engine::ui
