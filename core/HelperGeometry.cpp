/*
 * Works out angles in degrees, copies textures and draws wedge textures, tests points against
 * shapes, intersects segments, lists grid cells, and builds rounded outlines and their meshes. The
 * outline builders place circle centres and end points, and GetCircleVertics turns these into
 * points, mostly by way of AppendArcs. A caller then hands finished outlines to GetMesh, which
 * adds triangles and texture coordinates. The code's one piece of lasting state is the collider
 * query held in the current engine services: SetColliderQuery must have filled it before
 * RayCastUnit can report a hit.
 */
#include "core/HelperGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/Triangulator.h"
#include "engine/Log.h"
#include "engine/Services.h"
#include "engine/Random.h"

using engine::MeshData;
using engine::Rect;
using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;

namespace {

// Vectors this short or shorter have no usable direction, so Normalized turns them into zero.
constexpr float kMinNormalize = 0.00001f;

// Guards the division: a zero or tiny vector gives the zero vector, which callers such as
// GetFourPairGrid and ToSimpleDirection rely on.
Vector2 Normalized(Vector2 v) {
  const float m = v.Magnitude();
  return m > kMinNormalize ? v / m : Vector2{};
}

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

// Bearing (clockwise from +y) in [0, 360), truncated to two decimals.
float TruncatedBearing(float x, float y) {
  // atan2 counts counterclockwise from +x, so the sign is flipped and 90 added. The extra 360
  // keeps the value positive for fmod: for (1, 0) it is 450, which wraps to 90.
  const float bearing = std::fmod(std::atan2(y, x) * -Helper::kRad2Deg + 90.0f + 360.0f, 360.0f);
  return std::trunc(bearing * 100.0f) / 100.0f;
}

// Above this size, turning by whole turns one at a time would not end (or lose every digit).
constexpr float kLoopLimit = 1.0e6f;

// The engine's delta angle from current to target, in [-180, 180].
float DeltaAngle(float current, float target) {
  // Wraps the difference into one turn, then takes the short way round. From 350 to 10 the
  // difference -340 becomes 20; from 10 to 350 it is 340, which becomes -20. The clamp catches
  // rounding just outside the turn.
  const float t = target - current;
  float d = std::clamp(t - std::floor(t / 360.0f) * 360.0f, 0.0f, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// Positive degrees turn counterclockwise: (1, 0) by 90 gives (0, 1).
Vector2 Rotate(Vector2 v, float degrees) {
  const float r = degrees * Helper::kDeg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A type of its own gives the query its own entry in the services lookup.
struct ColliderQuerySlot {
  Helper::ColliderQuery query;
};
// Returns a reference into the current services, so reads and writes go to whichever services are
// current at the time of the call.
Helper::ColliderQuery& ColliderQueryRef() { return engine::Services::Current().Get<ColliderQuerySlot>().query; }

// One arc of an outline: centre, from -> to, appended reversed when rev.
struct Arc {
  Vector2 centre, from, to;
  bool rev = false;
};

// GetCircleVertics sweeps counterclockwise. An inward corner has to be walked the other way for
// the outline to keep its direction, so its points are reversed before being appended.
void AppendArcs(std::vector<Vector2>& out, float radius, std::initializer_list<Arc> arcs) {
  for (const Arc& a : arcs) {
    std::vector<Vector2> pts = Helper::GetCircleVertics(a.centre, radius, a.from, a.to);
    if (a.rev) std::reverse(pts.begin(), pts.end());
    out.insert(out.end(), pts.begin(), pts.end());
  }
}

}  // namespace

// ---- angles and directions -------------------------------------------------

float Helper::Get2DAngle(Vector3 dir) {
  // Turns the clockwise bearing from +y back into a counterclockwise angle from +x, keeping the
  // cut to two decimals. For (0, -1) the bearing is 180, so r starts at -90 and ends at 270.
  float r = 90.0f - TruncatedBearing(dir.x, dir.y);
  while (r < 0.0f) r += 360.0f;
  while (r > 360.0f) r -= 360.0f;
  return r;
}

// Unlike Get2DAngle this is a compass bearing: (0, 1) gives 0 here and 90 there.
float Helper::getAngle(Vector3 dir) { return TruncatedBearing(dir.x, dir.y); }
float Helper::getAngle(float x, float y) { return TruncatedBearing(x, y); }

// The result lies in [0, 360] with both ends possible: -90 gives 270, and 720 stops at 360 rather
// than 0.
float Helper::Get360Angle(float angle) {
  // An infinite angle would keep the loops below running for ever, so it is handed back unchanged,
  // as is NaN.
  if (!std::isfinite(angle)) return angle;
  // fmod keeps the sign, so a large negative angle still needs the first loop.
  if (std::fabs(angle) > kLoopLimit) angle = std::fmod(angle, 360.0f);
  while (angle < 0.0f) angle += 360.0f;
  while (angle > 360.0f) angle -= 360.0f;
  return angle;
}

// Same scheme as Get360Angle for the range [-180, 180]: 270 gives -90, while -180 and 180 both
// stay as they are.
float Helper::Get180Anlge(float angle) {
  if (!std::isfinite(angle)) return angle;
  if (std::fabs(angle) > kLoopLimit) angle = std::fmod(angle, 360.0f);
  while (angle < -180.0f) angle += 360.0f;
  while (angle > 180.0f) angle -= 360.0f;
  return angle;
}

// Shifts a by whole turns to the last equal angle not above b, so counting up from the result to b
// covers less than one turn. For a = 350 and b = 10, c is 20 and the result -10; for a = 10 and b
// = 350, c is -20 and the result 10.
float Helper::NormalizeAngleTo(float a, float b) {
  const float c = DeltaAngle(a, b);
  return c >= 0.0f ? b - c : b - (c + 360.0f);
}

// An end below the start is taken to lie past zero: 350 and 10 become 350 and 370, with centre
// 360. The result is not wrapped back below 360.
float Helper::GetAngleCenter(float angleStart, float angleEnd) {
  if (angleEnd < angleStart) angleEnd += 360.0f;
  return angleStart + (angleEnd - angleStart) / 2.0f;
}

// When start is not below end after wrapping, the range runs through zero: 350 to 10 accepts 355
// and 5. Equal ends, such as 0 and 360, accept any angle. Adding 360 once lifts inputs down to
// -360.
bool Helper::IsAngleInRange(float angle, float start, float end) {
  angle = std::fmod(angle + 360.0f, 360.0f);
  start = std::fmod(start + 360.0f, 360.0f);
  end = std::fmod(end + 360.0f, 360.0f);
  if (start < end) return angle >= start && angle <= end;
  return angle >= start || angle <= end;
}

float Helper::Sin(float angle) { return std::sin(angle * kDeg2Rad); }
float Helper::Cos(float angle) { return std::cos(angle * kDeg2Rad); }

Vector2 Helper::GetDirectionFromAngle(float angle) { return {Cos(angle), Sin(angle)}; }

Vector2 Helper::GetPositionFromAngle(Vector2 startPos, float angle, float distance) {
  return startPos + GetDirectionFromAngle(angle) * distance;
}

// Goes through length and angle, so the two-decimal cut in Get2DAngle carries over into the
// result; the length is kept.
Vector2 Helper::RotatePos(Vector2 pos, float angle) {
  const float r = pos.Magnitude();
  const float phi = Get2DAngle(pos) + angle;
  return Vector2{Cos(phi), Sin(phi)} * r;
}

// The angle is the full width of the spread: 30 turns the direction by up to 15 either way. With
// no spread the base direction comes back at its own length and nothing is drawn; otherwise the
// result has length 1.
Vector2 Helper::GetRecoilDirection(Vector2 baseDirection, float angle) {
  if (engine::mathf::Approximately(angle, 0.0f)) return baseDirection;
  const float a = Get2DAngle(baseDirection) + engine::Random::Range(-angle / 2.0f, angle / 2.0f);
  return GetDirectionFromAngle(a);
}

// The integer range leaves out its upper bound, so the draw is 0 or 1, mapped to 1 and -1.
int Helper::RandomDirection() { return engine::Random::Range(0, 2) == 1 ? -1 : 1; }

// The result points towards +y, so opposite lines share one normal: (2, 2) and (-2, -2) both give
// (-1, 1) scaled to length 1. A vertical line would divide by zero and gets (1, 0) instead.
Vector2 Helper::GetPerpendicular2D(Vector2 line) {
  if (line == Vector2{}) return {};
  if (line.x != 0.0f) return Normalized({-line.y / line.x, 1.0f});
  return {1.0f, 0.0f};
}

// Mirrors the point across the line through a and b by stepping twice as far as its foot on that
// line. If a and b coincide, d is zero, the foot is a, and the point is mirrored through a.
Vector2 Helper::GetReflect(Vector2 point, Vector2 a, Vector2 b) {
  const Vector2 d = Normalized(b - a);
  const Vector2 foot = a + d * Vector2::Dot(point - a, d);
  return foot * 2.0f - point;
}

float Helper::GetDistanceOnVector(Vector2 a, Vector2 b, Vector2 dir) {
  const Vector2 d = Normalized(dir);
  const Vector2 n{-d.y, d.x};
  const Vector2 pa = a + n * Vector2::Dot(a, n);
  const Vector2 pb = b + n * Vector2::Dot(b, n);
  return (pa - pb).Magnitude();
}

// ---- textures and sprites --------------------------------------------------

std::shared_ptr<engine::Texture2D> Helper::CoppyTexture(const std::shared_ptr<engine::Texture2D>& tex) {
  if (!tex) {
    engine::Log::Error("CoppyTexture: no texture to copy");
    return nullptr;
  }
  // The mipmap flag and format go in at construction; filter and wrap modes are set separately
  // below.
  auto copy = std::make_shared<engine::Texture2D>(tex->width(), tex->height(), tex->mipmapCount() > 1, tex->format());
  copy->filterMode = tex->filterMode;
  copy->wrapMode = tex->wrapMode;
  copy->SetPixels32(tex->GetPixels32());
  copy->Apply();
  return copy;
}

// The new sprite covers the whole copied texture; the source sprite's own rectangle is not read.
std::shared_ptr<engine::Sprite> Helper::CoppySprite(const std::shared_ptr<engine::Sprite>& sprite) {
  if (!sprite || !sprite->texture) {
    engine::Log::Error("CoppySprite: no sprite texture to copy");
    return nullptr;
  }
  auto tex = CoppyTexture(sprite->texture);
  const Rect whole{0.0f, 0.0f, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  return engine::Sprite::Create(tex, whole, {0.5f, 0.5f});
}

std::shared_ptr<engine::Texture2D> Helper::GenerateArcTriangleTexture(float angleStart, float angleEnd) {
  constexpr int n = kArcTextureSize;
  auto tex = std::make_shared<engine::Texture2D>(n, n);
  tex->filterMode = engine::FilterMode::Point;
  // Wrapped like the pixel angles below, so both can be compared. A range of 0 to 360 becomes 0 to
  // 0, which the wrap-around test accepts for all pixels.
  const float s = std::fmod(angleStart + 360.0f, 360.0f);
  const float e = std::fmod(angleEnd + 360.0f, 360.0f);
  std::vector<engine::Color32> px(static_cast<size_t>(n) * n);
  const engine::Color32 on{255, 255, 255, 255}, off{0, 0, 0, 0};
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      // Angle of the pixel seen from the middle, with j as x and i as y. Distance is not tested,
      // so the wedge reaches the texture's edges.
      const Vector2 v = Normalized({static_cast<float>(j - n / 2), static_cast<float>(i - n / 2)});
      const float d = std::fmod(std::atan2(v.y, v.x) * kRad2Deg + 360.0f, 360.0f);
      const bool inside = s < e ? (s <= d && d <= e) : (d >= s || d <= e);
      // Pixels are stored row by row, so the row i is multiplied by the width.
      px[static_cast<size_t>(i) * n + static_cast<size_t>(j)] = inside ? on : off;
    }
  }
  tex->SetPixels32(px);
  tex->Apply();
  return tex;
}

std::shared_ptr<engine::Sprite> Helper::GenerateArcleSprite(float angleStart, float angleEnd) {
  auto tex = GenerateArcTriangleTexture(angleStart, angleEnd);
  const Rect whole{0.0f, 0.0f, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
  return engine::Sprite::Create(tex, whole, {0.5f, 0.5f});
}

void Helper::SaveAssetEditor(engine::GameObject*) {}

// ---- point tests -----------------------------------------------------------

bool Helper::IsPointInTriangle(Vector2 p, Vector3 a, Vector3 b, Vector3 c) {
  // The sign tells on which side of the line through p2 and p3 the point p1 lies; z is ignored.
  auto sign = [](Vector2 p1, Vector3 p2, Vector3 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
  };
  // A point inside is on the same side of all three edges. Zero counts as not negative, so a point
  // on an edge is inside a counterclockwise triangle but outside a clockwise one.
  const bool b1 = sign(p, a, b) < 0.0f;
  const bool b2 = sign(p, b, c) < 0.0f;
  const bool b3 = sign(p, c, a) < 0.0f;
  return b1 == b2 && b2 == b3;
}

bool Helper::IsPointInMesh(Vector2 point, const MeshData& mesh) {
  const auto& v = mesh.vertices;
  const auto& t = mesh.triangles;
  // Leftover indices that do not fill a triple are ignored.
  for (size_t k = 0; k + 2 < t.size(); k += 3) {
    const int i0 = t[k], i1 = t[k + 1], i2 = t[k + 2];
    const int n = static_cast<int>(v.size());
    // A triangle naming a missing vertex is skipped, so the lookups below stay in bounds.
    if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n) continue;
    if (IsPointInTriangle(point, v[static_cast<size_t>(i0)], v[static_cast<size_t>(i1)], v[static_cast<size_t>(i2)]))
      return true;
  }
  return false;
}

bool Helper::IsPointInPolygon(Vector2 point, const MeshData& mesh, Vector2 position, float rotation) {
  // Brings the point into the mesh's own space instead of moving the vertices. The shift must come
  // before the turn back: with the mesh at (5, 0) turned by 90, point (5, 1) becomes (0, 1), then
  // (1, 0).
  return IsPointInMesh(Rotate(point - position, -rotation), mesh);
}

Vector2 Helper::GetClosestPointOnRect(Rect rect, Vector2 point) {
  // A point inside the rectangle comes back unchanged. Width and height must not be negative,
  // since std::clamp needs its lower bound not above its upper one.
  return {std::clamp(point.x, rect.xMin(), rect.xMin() + rect.width),
          std::clamp(point.y, rect.yMin(), rect.yMin() + rect.height)};
}

// Drops z and asks the installed query; without one there is no hit.
bool Helper::RayCastUnit(Vector3 pos) {
  const auto& q = ColliderQueryRef();
  return q ? q(Vector2{pos.x, pos.y}) : false;
}

// Replaces the previous query; an empty one makes RayCastUnit return false again.
void Helper::SetColliderQuery(ColliderQuery query) { ColliderQueryRef() = std::move(query); }

// Setting a bit that is already set leaves the mask unchanged: mask 5 holds layers 0 and 2 but not
// 1. The & 31 keeps the shift in range, so layer 32 tests bit 0.
bool Helper::Contains(int mask, int layer) {
  const unsigned m = static_cast<unsigned>(mask);
  return m == (m | (1u << (static_cast<unsigned>(layer) & 31u)));
}

// ---- intersections ---------------------------------------------------------

std::optional<Vector2> Helper::IntersectionPoint(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2) {
  // nullopt tells a miss apart from a crossing at the origin, which the zeroed output of
  // AreSegmentsIntersecting cannot do.
  Vector2 p;
  if (!AreSegmentsIntersecting(start1, end1, start2, end2, p)) return std::nullopt;
  return p;
}

bool Helper::AreSegmentsIntersecting(Vector2 start1, Vector2 end1, Vector2 start2, Vector2 end2,
                                             Vector2& intersection) {
  intersection = Vector2{};
  const Vector2 d1 = end1 - start1, d2 = end2 - start2, w = start2 - start1;
  // Solves start1 + d1 * t = start2 + d2 * u with cross products. For (0, 0)-(2, 2) and (0, 2)-(2,
  // 0), den is -8, t and u are both 0.5, and the crossing is (1, 1).
  const float den = d1.x * d2.y - d1.y * d2.x;
  // Parallel segments count as not crossing, even when they overlap.
  if (engine::mathf::Approximately(den, 0.0f)) return false;
  const float u = (w.x * d1.y - w.y * d1.x) / den;
  // Both fractions must lie in [0, 1], so segments that touch at an end do count.
  if (u < 0.0f || u > 1.0f) return false;
  const float t = (w.x * d2.y - w.y * d2.x) / den;
  if (t < 0.0f || t > 1.0f) return false;
  intersection = start1 + d1 * t;
  return true;
}

// ---- grid cells ------------------------------------------------------------

std::vector<Vector2Int> Helper::GetLineCross(Vector2Int start, Vector2Int end) {
  std::vector<Vector2Int> out{start};
  if (start == end) return out;
  // Neighbouring samples often land in the same cell; the first occurrence keeps its place.
  auto add = [&out](Vector2Int c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
  };
  // A vertical line has no finite slope, so it is walked cell by cell. The loops test after
  // adding, so the end cell is included.
  if (start.x == end.x) {
    const int step = end.y > start.y ? 1 : -1;
    for (int y = start.y;; y += step) {
      add({start.x, y});
      if (y == end.y) break;
    }
  } else if (start.y == end.y) {
    const int step = end.x > start.x ? 1 : -1;
    for (int x = start.x;; x += step) {
      add({x, start.y});
      if (x == end.x) break;
    }
  } else {
    const float m = static_cast<float>(end.y - start.y) / static_cast<float>(end.x - start.x);
    const float b = static_cast<float>(start.y) - m * static_cast<float>(start.x);
    const float s = end.x > start.x ? 1.0f : -1.0f;
    const float span = std::fabs(static_cast<float>(end.x - start.x));
    static constexpr Vector2 probes[4] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    float t = 0.0f;
    do {
      // Samples the line at steps of 0.1 in x, with s giving the direction.
      t += 0.1f;
      const float x = static_cast<float>(start.x) + s * t;
      const float y = m * x + b;
      add({RoundToInt(x), RoundToInt(y)});
      // Probes 0.1 to each side also pick up cells the line passes closely: (0, 0) to (1, 1) lists
      // (0, 1) and (1, 0) too.
      for (const Vector2& o : probes) add({RoundToInt(x + 0.1f * o.x), RoundToInt(y + 0.1f * o.y)});
    } while (t < span);
  }
  // Makes sure the end is listed; it need not be last, as sampling may have added it earlier.
  add(end);
  return out;
}

// Steps half a unit from the nearest cell towards pos and takes the whole cells around that spot.
// (2.3, 3.3) gives about (2.35, 3.35) and four cells; (2.3, 3) gives two; exactly (2, 3) gives
// one.
std::vector<Vector2Int> Helper::GetFourPairGrid(Vector2 pos) {
  const Vector2 r{static_cast<float>(RoundToInt(pos.x)), static_cast<float>(RoundToInt(pos.y))};
  const Vector2 d = Normalized(pos - r);
  const Vector2 c = r + d * 0.5f;
  std::vector<Vector2Int> out;
  for (int i = static_cast<int>(std::floor(c.x)); i <= static_cast<int>(std::ceil(c.x)); ++i)
    for (int j = static_cast<int>(std::floor(c.y)); j <= static_cast<int>(std::ceil(c.y)); ++j) out.push_back({i, j});
  return out;
}

// Rounds the unit direction on each axis: (3, 3) gives (1, 1), (5, 1) gives (1, 0), and zero stays
// zero.
Vector2Int Helper::ToSimpleDirection(Vector2Int input) {
  const Vector2 n = Normalized(Vector2(input));
  return {RoundToInt(n.x), RoundToInt(n.y)};
}

Vector2 Helper::GetCenter(const std::vector<Vector2Int>& lstPos) {
  if (lstPos.empty()) return {};
  if (lstPos.size() == 1) return Vector2(lstPos[0]);
  float sx = 0.0f, sy = 0.0f;
  for (const Vector2Int& p : lstPos) {
    sx += static_cast<float>(p.x);
    sy += static_cast<float>(p.y);
  }
  const float n = static_cast<float>(lstPos.size());
  return {sx / n, sy / n};
}

Vector2Int Helper::GetVector2Int(Vector3Int v) { return {v.x, v.y}; }

// The minus sign makes a positive rotation turn clockwise: (1, 0) at 90 becomes (0, -1).
Vector3 Helper::GetInLevelPosition(Vector2Int nodePos, int rotation) {
  return Vector3(Rotate(Vector2(nodePos), -static_cast<float>(rotation)));
}

std::vector<Vector3> Helper::ConvertToVector3(const std::vector<Vector2>& lstV2) {
  std::vector<Vector3> out;
  out.reserve(lstV2.size());
  for (const Vector2& v : lstV2) out.emplace_back(v.x, v.y, 0.0f);
  return out;
}

std::optional<std::vector<Vector3>> Helper::ConvertToVector3(const std::vector<Vector2>* lstV2) {
  // A null list gives nullopt, while an empty one gives an empty list.
  if (!lstV2) return std::nullopt;
  return ConvertToVector3(*lstV2);
}

bool Helper::IsParallel(const std::vector<Vector2Int>& lst) {
  std::vector<Vector2Int> copy = lst;
  for (const Vector2Int& v : lst) {
    const Vector2Int mirror{-v.x, v.y};
    if (std::find(copy.begin(), copy.end(), mirror) == copy.end()) continue;
    auto it = std::find(copy.begin(), copy.end(), v);
    if (it != copy.end()) copy.erase(it);
  }
  return copy.empty();
}

// ---- outlines and meshes ---------------------------------------------------

std::vector<Vector2> Helper::GetCircleVertics(Vector2 center, float radius, Vector2 start, Vector2 end) {
  // Only the directions of start and end from the centre set the sweep; the distance of the points
  // comes from the radius.
  const Vector2 s = start - center, e = end - center;
  float from, to;
  // Coinciding ends stand for a whole circle. Without this case both angles would be equal and the
  // loop below would add nothing.
  if ((s - e).SqrMagnitude() < 1e-10f) {
    from = 0.0f;
    to = 359.0f;
  } else {
    from = Get2DAngle(s);
    to = Get2DAngle(e);
  }
  std::vector<Vector2> out;
  // Places the first angle at most one turn below the last, so the sweep runs counterclockwise.
  float a = NormalizeAngleTo(from, to);
  while (a < to) {
    // Stepping before adding leaves the start point itself out of the result.
    a += 12.0f;
    const Vector2 p = center + Vector2{Cos(a), Sin(a)} * radius;
    // Stops within 0.1 of the end. A quarter arc of radius 0.2 yields five points, at 12 to 60
    // degrees; one of radius 0.05 yields none.
    if ((p - end).SqrMagnitude() <= 0.01f) break;
    out.push_back(p);
  }
  return out;
}

std::vector<Vector2> Helper::GetBoxContour(float x, float y, float conner) {
  // cx and cy are the corner circles' centres. The arcs run counterclockwise from the bottom
  // right, and straight edges arise from joining one arc to the next. The corner must not exceed
  // half the shorter side, or the centres cross over.
  const float hx = x / 2.0f, hy = y / 2.0f, k = conner, cx = hx - k, cy = hy - k;
  std::vector<Vector2> out;
  AppendArcs(out, k,
             {{{cx, -cy}, {cx, -hy}, {hx, -cy}},
              {{cx, cy}, {hx, cy}, {cx, hy}},
              {{-cx, cy}, {-cx, hy}, {-hx, cy}},
              {{-cx, -cy}, {-hx, -cy}, {-cx, -hy}}});
  return out;
}

std::vector<Vector2> Helper::GetPlusShapeContour(float lenght, float conner) {
  // The arms are 0.8 wide, and lenght runs from tip to tip. a and p place the circles at the arm
  // tips; q places those of the four inward corners, which lie outside the shape and so are
  // reversed. With lenght 3 and conner 0.1, p is 1.4, a is 0.3 and q is 0.5.
  const float k = conner, h = lenght / 2.0f, p = h - k, a = 0.4f - k, q = 0.4f + k;
  std::vector<Vector2> out;
  AppendArcs(out, k,
             {{{p, -a}, {p, -0.4f}, {h, -a}},
              {{p, a}, {h, a}, {p, 0.4f}},
              {{q, q}, {0.4f, q}, {q, 0.4f}, true},
              {{a, p}, {0.4f, p}, {a, h}},
              {{-a, p}, {-a, h}, {-0.4f, p}},
              {{-q, q}, {-q, 0.4f}, {-0.4f, q}, true},
              {{-p, a}, {-p, 0.4f}, {-h, a}},
              {{-p, -a}, {-h, -a}, {-p, -0.4f}},
              {{-q, -q}, {-0.4f, -q}, {-q, -0.4f}, true},
              {{-a, -p}, {-0.4f, -p}, {-a, -h}},
              {{a, -p}, {a, -h}, {0.4f, -p}},
              {{q, -q}, {q, -0.4f}, {0.4f, -q}, true}});
  return out;
}

std::vector<Vector2> Helper::GetTShapeContour(float x, float y, float conner) {
  // The bar is centred on the origin and the stem rises from its middle, so the two corners where
  // they meet are the reversed ones.
  const float k = conner, hx = x / 2.0f, p = hx - k, m = y - 2.0f * k, a = 0.4f - k, q = 0.4f + k;
  std::vector<Vector2> out;
  AppendArcs(out, k,
             {{{p, -a}, {p, -0.4f}, {hx, -a}},
              {{p, a}, {hx, a}, {p, 0.4f}},
              {{q, q}, {0.4f, q}, {q, 0.4f}, true},
              {{a, m}, {0.4f, m}, {a, y}},
              {{-a, m}, {-a, y}, {-0.4f, m}},
              {{-q, q}, {-q, 0.4f}, {-0.4f, q}, true},
              {{-p, a}, {-p, 0.4f}, {-hx, a}},
              {{-p, -a}, {-hx, -a}, {-p, -0.4f}}});
  return out;
}

std::vector<Vector2> Helper::GetLShapeContour(float x, float y, float conner) {
  // Both arms start around the origin, one along +x and one along +y, leaving a single inward
  // corner.
  const float k = conner, n = x - 2.0f * k, m = y - 2.0f * k, a = 0.4f - k, q = 0.4f + k;
  std::vector<Vector2> out;
  AppendArcs(out, k,
             {{{n, -a}, {n, -0.4f}, {x, -a}},
              {{n, a}, {x, a}, {n, 0.4f}},
              {{q, q}, {0.4f, q}, {q, 0.4f}, true},
              {{a, m}, {0.4f, m}, {a, y}},
              {{-a, m}, {-a, y}, {-0.4f, m}},
              {{-a, -a}, {-0.4f, -a}, {-a, -0.4f}}});
  return out;
}

std::vector<Vector2> Helper::GetUShapeContour(float x, float y, float conner) {
  // e is the distance from the middle to each arm's inner wall: x = 2.8 gives 0.6. It must be at
  // least the corner radius, or the two inward arcs at the floor overlap.
  const float k = conner, hx = x / 2.0f, p = hx - k, m = y - 2.0f * k, e = hx - 0.8f, a = 0.4f - k, q = 0.4f + k;
  std::vector<Vector2> out;
  AppendArcs(out, k,
             {{{p, -a}, {p, -0.4f}, {hx, -a}},
              {{p, m}, {hx, m}, {p, y}},
              {{e + k, m}, {e + k, y}, {e, m}},
              {{e - k, q}, {e - k, 0.4f}, {e, q}, true},
              {{k - e, q}, {-e, q}, {k - e, 0.4f}, true},
              {{-e - k, m}, {-e, m}, {-e - k, y}},
              {{-p, m}, {-p, y}, {-hx, m}},
              {{-p, -a}, {-hx, -a}, {-p, -0.4f}}});
  return out;
}

std::vector<Vector2> Helper::GetHShapeContour(float x, float y, float corner) {
  // The points placed directly run clockwise from the top left, the opposite way to GetBoxContour.
  const float hx = x / 2.0f, hy = y / 2.0f, k = corner;
  std::vector<Vector2> out;
  auto point = [&out](Vector2 p) { out.push_back(p); };
  auto arc = [&out, k](Vector2 c, Vector2 from, Vector2 to) {
    std::vector<Vector2> pts = GetCircleVertics(c, k, from, to);
    out.insert(out.end(), pts.begin(), pts.end());
  };
  point({-hx, hy});
  arc({-hx, hy}, {-hx, hy}, {k - hx, hy});
  point({k - hx, hy});
  point({-0.4f, hy});
  arc({-0.4f, hy - k}, {-0.4f, hy}, {-0.4f, hy - k});
  point({-0.4f, hy - k});
  point({0.4f, hy - k});
  arc({0.4f, hy}, {0.4f, hy - k}, {0.4f, hy});
  point({0.4f, hy});
  point({hx - k, hy});
  arc({hx, hy}, {hx - k, hy}, {hx, hy});
  point({hx, hy});
  point({hx, -hy});
  arc({hx, -hy}, {hx, -hy}, {hx - k, -hy});
  point({hx - k, -hy});
  point({0.4f, -hy});
  arc({0.4f, k - hy}, {0.4f, -hy}, {0.4f, k - hy});
  point({0.4f, k - hy});
  point({-0.4f, k - hy});
  arc({-0.4f, -hy}, {-0.4f, k - hy}, {-0.4f, -hy});
  point({-0.4f, -hy});
  point({k - hx, -hy});
  arc({-hx, -hy}, {k - hx, -hy}, {-hx, -hy});
  point({-hx, -hy});
  return out;
}

std::vector<Vector2> Helper::GetTriangleContour(Vector2 a, Vector2 b, Vector2 c, float corner) {
  const float k = corner;
  // Steps of corner length along the sides; they mark where the rounding starts and ends.
  const Vector2 ab = Normalized(b - a) * k, bc = Normalized(c - b) * k, ca = Normalized(a - c) * k;
  // Mirroring the corner across the line between its two marks gives a centre at corner length
  // from both. For a = (0, 0), b = (1, 0), c = (0, 1) and corner 0.1, the marks are (0.1, 0) and
  // (0, 0.1), and the centre is (0.1, 0.1).
  const Vector2 centreA = GetReflect(a, a + ab, a - ca);
  const Vector2 centreB = GetReflect(b, b - ab, b + bc);
  const Vector2 centreC = GetReflect(c, c - bc, c + ca);
  std::vector<Vector2> out;
  // Needs a, b and c in counterclockwise order, because the arcs sweep that way; clockwise input
  // would take the long way round the circles.
  AppendArcs(out, k, {{centreB, b - ab, b + bc}, {centreC, c - bc, c + ca}, {centreA, a - ca, a + ab}});
  return out;
}

MeshData Helper::GetMesh(const std::vector<std::vector<Vector2>>& contours) {
  // Vertices are laid out contour after contour, in the order given to the triangulator, because
  // the triangle indices refer to this flat list.
  MeshData mesh;
  for (const auto& c : contours)
    for (const Vector2& p : c) mesh.vertices.emplace_back(p.x, p.y, 0.0f);
  mesh.triangles = Triangulator::Triangulate(contours);
  mesh.uvs = GenerateUv(mesh.vertices, 0.5f);
  return mesh;
}

// Coordinates follow position, so the texture keeps its scale whatever the mesh size: (3, 1) at
// 0.5 gives (1.5, 0.5). Values may leave the 0 to 1 range.
std::vector<Vector2> Helper::GenerateUv(const std::vector<Vector3>& vertices, float uvScale) {
  std::vector<Vector2> out;
  out.reserve(vertices.size());
  for (const Vector3& v : vertices) out.push_back({v.x * uvScale, v.y * uvScale});
  return out;
}
