#pragma once
// Taps a UI object the way a player does: pointer down and up at the centre
// of its rectangle on screen. Needs an EventSystem in the scenes.
#include <string>

#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace uitap {

inline engine::Vector2 CentreOf(engine::GameObject* go) {
  auto corners = engine::ui::RectTransform::Of(go)->GetWorldCorners();
  return {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
}

// Taps the first active object of that name; false when there is none.
inline bool Tap(const std::string& name) {
  engine::GameObject* go = engine::Runtime::Current().FindObject(name);
  if (!go || !go->activeInHierarchy()) return false;
  const engine::Vector2 at = CentreOf(go);
  engine::ui::PointerInput::Down(7, at);
  engine::ui::PointerInput::Up(7, at);
  return true;
}

}  // namespace uitap
