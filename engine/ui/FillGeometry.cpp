#include "engine/ui/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::ui {

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// The quarter of the unit square around `c` that an angle falls in: its
// direction signs and its extents from `c`.
struct Quarter {
  float sx, sy, ex, ey;
};
Quarter QuarterAt(Vector2 c, float deg) {
  float m = std::fmod(deg, 360.0f);
  if (m < 0) m += 360;
  int q = static_cast<int>(m / 90.0f) % 4;
  float sx = (q == 0 || q == 3) ? 1.0f : -1.0f, sy = q < 2 ? 1.0f : -1.0f;
  return {sx, sy, sx > 0 ? 1 - c.x : c.x, sy > 0 ? 1 - c.y : c.y};
}

// Where the sweep's edge at angle `deg` meets the square. Angles count within
// each quarter around the centre as if that quarter were square, so a cut at
// 45 degrees of a quarter runs to its corner.
Vector2 Boundary(Vector2 c, float deg) {
  float cs = std::cos(deg * kDegToRad), sn = std::sin(deg * kDegToRad);
  if (std::fabs(cs) < 1e-6f) cs = 0;
  if (std::fabs(sn) < 1e-6f) sn = 0;
  float t = 1.0f / std::max(std::fabs(cs), std::fabs(sn));
  Quarter q = QuarterAt(c, deg);
  return {std::clamp(c.x + cs * t * q.ex, 0.0f, 1.0f), std::clamp(c.y + sn * t * q.ey, 0.0f, 1.0f)};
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
  std::vector<Vector2> out;
  FillPolygon(rect, method, amount, origin, clockwise, out);
  return out;
}

void FillPolygon(Rect rect, FillMethod method, float amount, int origin, bool clockwise, std::vector<Vector2>& out) {
  out.clear();
  amount = mathf::Clamp01(amount);
  auto map = [&](Vector2 p) { return Vector2{rect.x + p.x * rect.width, rect.y + p.y * rect.height}; };
  // At most the centre, two edge points and the four corners between them.
  Vector2 unit[8];
  size_t count = 0;
  auto add = [&](Vector2 p) { unit[count++] = p; };
  if (amount <= 0) return;
  if (method == FillMethod::None || amount >= 1) {
    for (Vector2 p : {Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}, Vector2{0, 1}}) add(p);
  } else if (method == FillMethod::Horizontal) {
    float a = (origin == 1) ? 1 - amount : 0, b = (origin == 1) ? 1 : amount;
    for (Vector2 p : {Vector2{a, 0}, Vector2{b, 0}, Vector2{b, 1}, Vector2{a, 1}}) add(p);
  } else if (method == FillMethod::Vertical) {
    float a = (origin == 1) ? 1 - amount : 0, b = (origin == 1) ? 1 : amount;
    for (Vector2 p : {Vector2{0, a}, Vector2{1, a}, Vector2{1, b}, Vector2{0, b}}) add(p);
  } else {
    Sweep s = SweepFor(method, origin);
    float sweep = s.span * amount;
    // Radial360 clockwise runs backwards from its start; the others from the
    // far end of their range.
    float hi = method == FillMethod::Radial360 ? s.lo : s.lo + s.span;
    float a0 = clockwise ? hi - sweep : s.lo;
    float a1 = clockwise ? hi : s.lo + sweep;
    add(s.centre);
    add(Boundary(s.centre, a0));
    std::pair<float, Vector2> inside[4];
    size_t insideCount = 0;
    for (int k = 0; k < 4; ++k) {
      float ang = 45.0f + 90.0f * static_cast<float>(k);
      Quarter q = QuarterAt(s.centre, ang);
      if (q.ex <= 0 || q.ey <= 0) continue;
      Vector2 corner{s.centre.x + q.sx * q.ex, s.centre.y + q.sy * q.ey};
      while (ang < a0) ang += 360;
      while (ang >= a0 + 360) ang -= 360;
      if (ang > a0 + 1e-4f && ang < a1 - 1e-4f) inside[insideCount++] = {ang, corner};
    }
    for (size_t i = 1; i < insideCount; ++i)  // by angle (at most four)
      for (size_t j = i; j > 0 && inside[j].first < inside[j - 1].first; --j) std::swap(inside[j], inside[j - 1]);
    for (size_t i = 0; i < insideCount; ++i) add(inside[i].second);
    add(Boundary(s.centre, a1));
  }
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) out.push_back(map(unit[i]));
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
