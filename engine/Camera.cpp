#include "engine/Camera.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"

namespace engine {

Camera* Camera::main() {
  auto* rt = Runtime::CurrentOrNull();
  if (!rt) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : rt->FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject()->tag() == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Rect Camera::visibleRect() const {
  Vector3 c = transform().position();
  float w = visibleWidth(), h = visibleHeight();
  return {c.x - w / 2, c.y - h / 2, w, h};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 c = transform().position();
  return {(world.x - c.x) / visibleWidth() + 0.5f, (world.y - c.y) / visibleHeight() + 0.5f, world.z - c.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 vp) const {
  Vector3 c = transform().position();
  return {c.x + (vp.x - 0.5f) * visibleWidth(), c.y + (vp.y - 0.5f) * visibleHeight(), c.z + vp.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  return ViewportToWorldPoint(
      {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z});
}

}  // namespace engine
