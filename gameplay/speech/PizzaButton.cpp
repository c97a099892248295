/*
 * Fills captions and wires the click, skipping references that are not set.
 */
#include "gameplay/speech/PizzaButton.h"

namespace Quelt {

void PizzaButton::SetText(const std::string& text) {
  for (auto& t : txts)
    if (t) t->SetText(text);
}

void PizzaButton::SetupButton(const std::string& text, std::function<void()> action) {
  if (btnBase) {
    // Otherwise a button set up twice would run both actions.
    btnBase->onClick.RemoveAllListeners();
    btnBase->onClick.AddListener([action = std::move(action)] {
      if (action) action();
    });
  }
  SetText(text);
}

}  // namespace Quelt
