/*
 * Animates one pooled reward icon from its spawn point to its parent's origin. StartAnim dresses
 * the icon and starts IEFly, which waits for two tweens in turn: a short burst in a random
 * direction, then a flight along a Catmull-Rom path that PointAlong samples by length. On arrival
 * Despawn detaches and resets the object for its next use. The icon must be placed before
 * StartAnim, since both moves are computed from its local position.
 */
#include "core/ui/UIFlyingObject.h"

#include <cmath>

#include "core/pooling/ObjectPooler.h"
#include "core/sound/AudioManager.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "core/ui/UiStyle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Draws points in the square from -1 to 1 and retries those outside the circle, which keeps the
// spread even over the disc. For example, (0.9, 0.9) gives 1.62 and is drawn again.
engine::Vector2 InsideUnitCircle() {
  for (;;) {
    float x = engine::Random::Range(-1.0f, 1.0f);
    float y = engine::Random::Range(-1.0f, 1.0f);
    if (x * x + y * y <= 1.0f) return {x, y};
  }
}

// Gives the point between p1 (t = 0) and p2 (t = 1); p0 and p3 only shape how the curve enters and
// leaves that span.
engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3, float t) {
  float t2 = t * t;
  float t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * ((2.0f * b) + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (-a + 3.0f * b - 3.0f * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y), axis(p0.z, p1.z, p2.z, p3.z)};
}

float Distance(engine::Vector3 a, engine::Vector3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

// The result has one point plus `subdivisions` for each span: three points with 10 steps give 21.
// A single point comes back alone, and no points give an empty path.
std::vector<engine::Vector3> UIFlyingObject::CatmullRomPath(const std::vector<engine::Vector3>& points,
                                                            int subdivisions) {
  std::vector<engine::Vector3> out;
  if (points.empty()) return out;
  out.push_back(points.front());
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    engine::Vector3 p0 = points[i == 0 ? 0 : i - 1];
    engine::Vector3 p1 = points[i];
    engine::Vector3 p2 = points[i + 1];
    engine::Vector3 p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
    // The last step stores p2 itself rather than the computed value, so the path passes through
    // the given points without rounding error.
    for (int s = 1; s <= subdivisions; ++s)
      out.push_back(s == subdivisions ? p2 : CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / subdivisions));
  }
  return out;
}

// Measures the fraction by distance, not by point index, so uneven point spacing does not change
// the speed. For x values 0, 3 and 10 and fraction 0.5, the wanted length is 5; the first segment
// uses 3, and 2/7 of the second gives x = 5.
engine::Vector3 UIFlyingObject::PointAlong(const std::vector<engine::Vector3>& path, float fraction) {
  if (path.empty()) return {};
  if (path.size() == 1 || fraction <= 0.0f) return path.front();
  if (fraction >= 1.0f) return path.back();
  float total = 0;
  for (size_t i = 1; i < path.size(); ++i) total += Distance(path[i - 1], path[i]);
  if (total <= 0.0f) return path.back();
  float want = total * fraction;
  for (size_t i = 1; i < path.size(); ++i) {
    float seg = Distance(path[i - 1], path[i]);
    // Zero-length segments are skipped, as k would divide by zero.
    if (want <= seg && seg > 0.0f) {
      float k = want / seg;
      engine::Vector3 a = path[i - 1], b = path[i];
      return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k, a.z + (b.z - a.z) * k};
    }
    want -= seg;
  }
  // Reached when rounding leaves a small remainder after the last segment.
  return path.back();
}

void UIFlyingObject::StartAnim(const std::string& spr, float delay, float scale) {
  if (engine::ui::Image* img = icon.Get()) {
    img->SetSprite(spr);
    img->transform().SetLocalScale({scale, scale, scale});
  }
  // On an inactive object only the sprite and icon scale are set; no flight starts.
  if (gameObject()->activeInHierarchy()) StartRoutine(IEFly(delay));
}

engine::Routine UIFlyingObject::IEFly(float delay) {
  co_await engine::NextFrame();
  engine::Vector2 dir = InsideUnitCircle();
  engine::Vector3 p = transform().localPosition();
  float s = transform().localScale().x;
  // `delay` is the length of the burst, not a wait before it. The burst reaches at most 2 units
  // times the root's own scale, which is separate from the icon scale set in StartAnim.
  engine::Tween burst =
      engine::Tweens::LocalMove(transform(), {p.x + 2.0f * s * dir.x, p.y + 2.0f * s * dir.y, 0.0f}, delay)
          .SetUpdate(true);
  auto burstDone = [burst] { return !burst.IsActive(); };
  co_await engine::WaitUntil(burstDone);

  p = transform().localPosition();
  // The middle point lies halfway to the origin, pushed 3 units along the burst direction to bend
  // the path. From (100, 40) with direction (1, 0) it is (53, 20).
  engine::Vector3 bend{0.5f * p.x + 3.0f * dir.x, 0.5f * p.y + 3.0f * dir.y, 0.5f * p.z};
  std::vector<engine::Vector3> path = CatmullRomPath({p, bend, {0, 0, 0}}, kPathSubdivisions);
  // With the default values the flight lasts between 0.64 and 0.96 seconds, so icons launched
  // together do not land together.
  float duration = flyTime * engine::Random::Range(1.0f - flyTimeRandom, 1.0f + flyTimeRandom);
  engine::Transform* tr = &transform();
  engine::Tween flight = engine::Tweens::Float(0.0f, 1.0f, duration,
                                               [tr, path](float v) { tr->SetLocalPosition(PointAlong(path, v)); })
                             .SetEase(flyCurve)
                             .SetUpdate(true)
                             .SetTarget(gameObject());
  auto flightDone = [flight] { return !flight.IsActive(); };
  co_await engine::WaitUntil(flightDone);
  transform().SetLocalPosition({0, 0, 0});
  Despawn();
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::ReceiveCoinSfx);
}

void UIFlyingObject::Despawn() {
  PoolingObject::Despawn();
  // Leaving the parent and resetting the root keeps the last flight's placement out of the next
  // one. The icon child's scale is not reset here because StartAnim sets it each time.
  gameObject()->SetParent(nullptr, false);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalScale({1, 1, 1});
}

void UIFlyingObject::RegisterTemplate(engine::Runtime& rt) {
  rt.RegisterTemplate(kTemplatePath, [](engine::GameObject* parent) {
    engine::GameObject* root = engine::ui::CreateUiObject("UIFlyingObject", parent);
    engine::ui::RectTransform::Of(root)->SetSizeDelta({90, 90});
    // Its own draw order, so icons fly over the popups whatever their parent.
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(UiStyle::kFlyingSortingOrder);
    engine::GameObject* iconGo = engine::ui::CreateUiObject("Icon", root);
    engine::ui::RectTransform::Of(iconGo)->SetSizeDelta({90, 90});
    auto* img = iconGo->AddComponent<engine::ui::Image>();
    // The icon passes over buttons, so it must not catch their clicks.
    img->SetRaycastTarget(false);
    img->SetPreserveAspect(true);
    auto* fly = root->AddComponent<UIFlyingObject>();
    fly->poolingKey = "UIFlyingObject";
    fly->icon = engine::Ref<engine::ui::Image>(img);
    return root;
  });
}
