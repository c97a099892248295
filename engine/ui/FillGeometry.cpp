#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Where a ray from `c` at angle `deg` leaves the unit square.
Vector2 Boundary(Vector2 c, float deg) {
  float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
  if (std::fabs(cs) < 1e-6f) cs = 0;
  if (std::fabs(sn) < 1e-6f) sn = 0;
  float t = std::numeric_limits<float>::infinity();
  if (cs > 0) t = std::min(t, (1 - c.x) / cs);
  if (cs < 0) t = std::min(t, -c.x / cs);
  if (sn > 0) t = std::min(t, (1 - c.y) / sn);
  if (sn < 0) t = std::min(t, -c.y / sn);
  if (!std::isfinite(t)) t = 0;
  return {std::clamp(c.x + t * cs, 0.0f, 1.0f), std::clamp(c.y + t * sn, 0.0f, 1.0f)};
}

struct Sweep {
  Vector2 centre;
  float lo;    // first angle of the range, counter-clockwise
  float span;  // degrees
};

Sweep SweepFor(FillMethod method, int origin) {
  origin = ((origin % 4) + 4) % 4;
  switch (method) {
    case FillMethod::Radial90: {
      static const Sweep k[4] = {{{0, 0}, 0, 90}, {{0, 1}, 270, 90}, {{1, 1}, 180, 90}, {{1, 0}, 90, 90}};
      return k[origin];
    }
    case FillMethod::Radial180: {
      static const Sweep k[4] = {{{0.5f, 0}, 0, 180}, {{0, 0.5f}, 270, 180}, {{0.5f, 1}, 180, 180}, {{1, 0.5f}, 90, 180}};
      return k[origin];
    }
    default: {
      // Radial360 starts towards bottom, right, top, left; lo is where a
      // counter-clockwise sweep starts.
      static const float start[4] = {270, 0, 90, 180};
      return {{0.5f, 0.5f}, start[origin], 360};
    }
  }
}
}  // namespace

std::vector<Vector2> FillPolygon(Rect rect, FillMethod method, float amount, int origin, bool clockwise) {
  amount = mathf::Clamp01(amount);
  auto map = [&](Vector2 p) { return Vector2{rect.x + p.x * rect.width, rect.y + p.y * rect.height}; };
  std::vector<Vector2> unit;
  if (amount <= 0) return {};
  if (method == FillMethod::None || amount >= 1) {
    unit = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  } else if (method == FillMethod::Horizontal) {
    float a = (origin == 1) ? 1 - amount : 0, b = (origin == 1) ? 1 : amount;
    unit = {{a, 0}, {b, 0}, {b, 1}, {a, 1}};
  } else if (method == FillMethod::Vertical) {
    float a = (origin == 1) ? 1 - amount : 0, b = (origin == 1) ? 1 : amount;
    unit = {{0, a}, {1, a}, {1, b}, {0, b}};
  } else {
    Sweep s = SweepFor(method, origin);
    float sweep = s.span * amount;
    // Radial360 clockwise runs backwards from its start; the others from the
    // far end of their range.
    float hi = method == FillMethod::Radial360 ? s.lo : s.lo + s.span;
    float a0 = clockwise ? hi - sweep : s.lo;
    float a1 = clockwise ? hi : s.lo + sweep;
    unit.push_back(s.centre);
    unit.push_back(Boundary(s.centre, a0));
    std::vector<std::pair<float, Vector2>> inside;
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const auto& k : corners) {
      Vector2 d = k - s.centre;
      if (d.SqrMagnitude() < 1e-12f) continue;
      float ang = std::atan2(d.y, d.x) / kDegToRad;
      while (ang < a0) ang += 360;
      while (ang >= a0 + 360) ang -= 360;
      if (ang > a0 + 1e-4f && ang < a1 - 1e-4f) inside.emplace_back(ang, k);
    }
    std::sort(inside.begin(), inside.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (const auto& [ang, k] : inside) unit.push_back(k);
    unit.push_back(Boundary(s.centre, a1));
  }
  std::vector<Vector2> out;
  out.reserve(unit.size());
  for (auto p : unit) out.push_back(map(p));
  return out;
}

float PolygonArea(const std::vector<Vector2>& p) {
  float twice = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const Vector2& a = p[i];
    const Vector2& b = p[(i + 1) % p.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice / 2;
}

}  // namespace engine::ui
