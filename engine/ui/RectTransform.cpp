/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a local position,
 * and converts points between screen and local space. Code may also move the transform directly,
 * so applied_ keeps the position last written or read, and SyncFromTransform folds a difference
 * back into anchoredPosition_. Changes of anchors, pivot or size go through ChangeShape, which
 * syncs the subtree under the old shape, changes the fields, places the subtree again and marks
 * the layout. Sizes are not stored: they are derived from the parent's rect on each call.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/Services.h"
#include "engine/SpareLists.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

// This rect transform and every rect transform below it reached through
// rect transforms, parents first.
void CollectShapeSubtree(RectTransform* rt, std::vector<RectTransform*>& out) {
  out.push_back(rt);
  for (const auto& ch : rt->gameObject()->children()) {
    // Inactive children stay in the list, so their positions follow the change too.
    if (ch->IsDestroyed()) continue;
    if (auto* c = ch->GetComponent<RectTransform>()) CollectShapeSubtree(c, out);
  }
}
}  // namespace

// Not a plain lookup: an object without a rect transform is given one.
RectTransform* RectTransform::Of(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

GameObject* CreateUiObject(const std::string& name, GameObject* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->AddComponent<RectTransform>();
  return go;
}

RectTransform* RectTransform::parentRectTransform() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Without a parent rect transform this is a zero rect, so anchors add nothing and the size equals
// sizeDelta_.
Rect RectTransform::ParentRect() const {
  if (auto* p = parentRectTransform()) return p->rect();
  return {};
}

Vector2 RectTransform::AnchorReference() const { return AnchorReferenceIn(ParentRect()); }

// The point anchoredPosition_ is measured from: the pivot's place within the anchor box. For a
// parent from x -50 with width 100, anchors 0 and 1 and pivot 0.25, it is -50 + 100 * 0.25 = -25.
Vector2 RectTransform::AnchorReferenceIn(const Rect& pr) const {
  Vector2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
  Vector2 amin = pmin + Mul(anchorMin_, psize);
  Vector2 amax = pmin + Mul(anchorMax_, psize);
  return amin + Mul(amax - amin, pivot_);
}

void RectTransform::SyncFromTransform() const {
  if (!gameObject()) return;
  if (!hasApplied_) {
    // A new rect transform starts at its anchored position (zero).
    const_cast<RectTransform*>(this)->ApplyToTransform();
    return;
  }
  Vector3 lp = transform().localPosition();
  // Exact comparison is intended: applied_ holds the values last written or read, so a difference
  // means the transform was moved by other code.
  if (lp.x == applied_.x && lp.y == applied_.y) return;
  anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReference();
  applied_ = {lp.x, lp.y};
  hasApplied_ = true;
}

// Sync and apply in one step against a parent rect the caller already has, which saves working it
// out from the parent chain twice.
void RectTransform::PlaceIn(const Rect& parentRect) {
  if (!gameObject()) return;
  if (hasApplied_) {
    Vector3 lp = transform().localPosition();
    if (lp.x != applied_.x || lp.y != applied_.y) {
      anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReferenceIn(parentRect);
      applied_ = {lp.x, lp.y};
    }
  }
  ApplyToTransformIn(parentRect);
}

// The origin is the pivot. With a parent width of 200, anchors 0 and 1, size delta -20 and pivot
// 0.5, the width is 180 and x is -90.
Rect RectTransform::RectIn(const Rect& pr) const {
  Vector2 s = Mul(anchorMax_ - anchorMin_, {pr.width, pr.height}) + sizeDelta_;
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void RectTransform::ApplyToTransform() {
  if (!gameObject()) return;
  ApplyToTransformIn(ParentRect());
}

void RectTransform::ApplyToTransformIn(const Rect& parentRect) {
  Vector2 p = AnchorReferenceIn(parentRect) + anchoredPosition_;
  Vector3 lp = transform().localPosition();
  // Writes only on a real change, and keeps z, which anchors do not control.
  if (lp.x != p.x || lp.y != p.y) transform().SetLocalPosition({p.x, p.y, lp.z});
  applied_ = p;
  hasApplied_ = true;
}

namespace {
// The lists of shapes being changed, kept between changes (a change may
// change another shape while it runs).
struct ShapeLists {
  SpareLists<RectTransform*> spare;
};
}  // namespace

template <typename F>
void RectTransform::ChangeShape(F&& change) {
  std::vector<RectTransform*> shapes = Services::Current().Get<ShapeLists>().spare.Take();
  CollectShapeSubtree(this, shapes);
  // Must run before the change: a direct move has to be measured against the old anchor reference,
  // or the new shape would distort the anchored position.
  for (auto* r : shapes) r->SyncFromTransform();
  change();
  // Descendants are placed again too, since a new size here shifts their anchor references.
  for (auto* r : shapes) r->ApplyToTransform();
  MarkLayout();
  Services::Current().Get<ShapeLists>().spare.Give(shapes);
}

void RectTransform::MarkLayout() {
  // Sizes set by a running rebuild are its result, not a reason for another one.
  if (!LayoutRebuilder::IsRebuilding()) LayoutRebuilder::MarkLayoutForRebuild(this);
}

void RectTransform::SetAnchorMin(Vector2 v) {
  if (v == anchorMin_) return;
  ChangeShape([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
  if (v == anchorMax_) return;
  ChangeShape([&] { anchorMax_ = v; });
}

// Sets both anchors in one change, so the subtree is synced and placed once and no half-changed
// state is applied.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  ChangeShape([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

void RectTransform::SetPivot(Vector2 v) {
  if (v == pivot_) return;
  ChangeShape([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
  if (v == sizeDelta_) return;
  ChangeShape([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}

// Bypasses ChangeShape: a move alters neither this size nor the children's references, so the
// subtree is not walked and the layout is not marked.
void RectTransform::SetAnchoredPosition(Vector2 v) {
  SyncFromTransform();
  anchoredPosition_ = v;
  ApplyToTransform();
}

// With anchored position 10, size delta 100 and pivot 0.5, offsetMin is -40 and offsetMax is 60.
Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Mul(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const { return anchoredPosition() + Mul(sizeDelta_, Vector2::one() - pivot_); }

// Moves one corner and keeps the other. From offsets -40 and 60 with pivot 0.5, setting -20 gives
// offset 20, size delta 80 and anchored position 20, so offsetMax is still 60.
void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 offset = v - offsetMin();
  ChangeShape([&] {
    sizeDelta_ -= offset;
    anchoredPosition_ += Mul(offset, Vector2::one() - pivot_);
  });
}

// The mirror case: the position moves by the pivot's share of the offset, which leaves offsetMin
// where it was.
void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 offset = v - offsetMax();
  ChangeShape([&] {
    sizeDelta_ += offset;
    anchoredPosition_ += Mul(offset, pivot_);
  });
}

Vector2 RectTransform::size() const {
  Rect pr = ParentRect();
  return Mul(anchorMax_ - anchorMin_, {pr.width, pr.height}) + sizeDelta_;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Corner order is bottom left, top left, top right, bottom right.
std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect();
  return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
          Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Needed before the matrix is read, because a new rect transform writes its first position here.
  SyncFromTransform();
  auto c = GetLocalCorners();
  Matrix4 m = transform().LocalToWorld();
  for (auto& p : c) p = m.MultiplyPoint(p);
  return c;
}

// Axis-aligned bounds, so a rotated rect gives a larger one: a square of side 10 turned by 45
// degrees gives about 14.1.
Rect RectTransform::WorldRect() const {
  auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  int a = static_cast<int>(axis);
  Rect pr = ParentRect();
  Vector2 psize{pr.width, pr.height};
  Vector2 sd = sizeDelta_;
  // Takes off the part the anchors already stretch: size 150 in a parent of 200 with anchors 0 and
  // 1 needs a delta of -50.
  SetAxisOf(sd, a, size - AxisOf(psize, a) * (AxisOf(anchorMax_, a) - AxisOf(anchorMin_, a)));
  SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  bool end = (edge == Edge::Top || edge == Edge::Right);
  float anchorValue = end ? 1.0f : 0.0f;
  Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
  SetAxisOf(amin, axis, anchorValue);
  SetAxisOf(amax, axis, anchorValue);
  SetAxisOf(sd, axis, size);
  // Sync under the old anchors before copying, as the other axis keeps its value from this copy.
  SyncFromTransform();
  Vector2 ap = anchoredPosition_;
  float p = AxisOf(pivot_, axis);
  // From the right edge with inset 10, size 50 and pivot 0.5 this gives -10 - 25 = -35; from the
  // left edge it gives 35.
  SetAxisOf(ap, axis, end ? -inset - size * (1.0f - p) : inset + size * p);
  // When only the position differs, the cheaper path avoids the subtree walk and a layout mark.
  if (amin == anchorMin_ && amax == anchorMax_ && sd == sizeDelta_) {
    SetAnchoredPosition(ap);
    return;
  }
  ChangeShape([&] {
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
  });
}

bool RectTransform::ScreenPointToWorldPoint(Vector2 screen, Vector3* world) const {
  SyncFromTransform();
  Matrix4 m = transform().LocalToWorld();
  Vector3 origin = m.MultiplyPoint({0, 0, 0});
  // The vector keeps the transform's scale, so the test below is relative to its length once that
  // exceeds 1. An edge-on rectangle fails and leaves the output unwritten.
  Vector3 n = m.MultiplyVector({0, 0, 1});
  // A ray along +z through the screen point meets the rectangle's plane.
  if (std::fabs(n.z) < 1e-6f * std::max(1.0f, n.Magnitude())) return false;
  // Solves n dot (p - origin) = 0 for z, with x and y taken from the screen point.
  float z = origin.z - (n.x * (screen.x - origin.x) + n.y * (screen.y - origin.y)) / n.z;
  *world = {screen.x, screen.y, z};
  return true;
}

bool RectTransform::ScreenPointToLocalPoint(Vector2 screen, Vector2* local) const {
  SyncFromTransform();
  Matrix4 m = transform().LocalToWorld();
  // These two elements say how far local x and y move a point in world z; both zero means constant
  // depth.
  if (m.m[2] == 0.0f && m.m[6] == 0.0f) {
    // The rectangle lies flat on the screen: invert its 2D part (works even
    // with a zero depth scale).
    float a = m.m[0], b = m.m[4], c = m.m[1], d = m.m[5];
    float det = a * d - b * c;
    // A determinant near zero means the rect collapses to a line or point on screen, so no single
    // local point matches.
    if (std::fabs(det) < 1e-12f) return false;
    float x = screen.x - m.m[12], y = screen.y - m.m[13];
    *local = {(d * x - b * y) / det, (a * y - c * x) / det};
    return true;
  }
  Vector3 w;
  if (!ScreenPointToWorldPoint(screen, &w)) return false;
  Vector3 l = m.InverseAffine().MultiplyPoint(w);
  *local = {l.x, l.y};
  return true;
}

Vector2 RectTransform::LocalPointToScreenPoint(Vector2 local) const {
  SyncFromTransform();
  Vector3 w = transform().TransformPoint({local.x, local.y, 0});
  return {w.x, w.y};
}

// A failed conversion counts as outside. The local point and rect() both have the pivot as origin,
// so they compare directly.
bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector2 l;
  return ScreenPointToLocalPoint(screen, &l) && rect().Contains(l);
}

}  // namespace engine::ui
