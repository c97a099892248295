/*
 * Finds the main camera and converts between world, viewport and screen points. main() keeps its
 * answer per runtime and reuses it while two counters, one for camera changes and one for tags,
 * stand where they did at the search. Screen conversions go through the viewport ones, so both
 * share the same centre and visible size.
 */
#include "engine/Camera.h"

#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Services.h"

namespace engine {

namespace {
// Starts at 1 so that a fresh cache, which holds 0, does not match and the first call searches.
uint64_t g_cameraGeneration = 1;
// The runtime's kept answer.
struct MainCache {
  uint64_t cameras = 0, tags = 0;
  Ref<Camera> camera;
};
}  // namespace

void Camera::OnEnable() { ++g_cameraGeneration; }
void Camera::OnDisable() { ++g_cameraGeneration; }
void Camera::OnDestroy() { ++g_cameraGeneration; }

Camera* Camera::main() {
  auto* rt = Runtime::CurrentOrNull();
  if (!rt) return nullptr;
  MainCache& cache = rt->services().Get<MainCache>();
  if (cache.cameras == g_cameraGeneration && cache.tags == GameObject::tagGeneration()) {
    // Null with a camera on record means that camera is gone, so the search below runs again.
    Camera* c = cache.camera.Get();
    if (c || !cache.camera) return c;  // a kept answer, or a kept "none"
  }
  Camera* found = nullptr;
  Camera* first = nullptr;
  for (Camera* c : rt->FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject()->tag() == "MainCamera") {
      found = c;
      break;
    }
    if (!first) first = c;
  }
  if (!found) found = first;
  cache.cameras = g_cameraGeneration;
  cache.tags = GameObject::tagGeneration();
  cache.camera = Ref<Camera>(found);
  return found;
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
  // With size 5 and aspect 0.5625 the view is 5.625 wide: a point 2.8125 right of the centre gives
  // 2.8125 / 5.625 + 0.5 = 1, the right edge.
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
