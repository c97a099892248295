/*
 * Moves a content rectangle within a view: it follows the pointer during a drag and afterwards
 * glides, springs back or stops at an edge. The calculations share two cached boxes in the view's
 * local space, the view's and the content's, which UpdateBounds must refresh before an offset is
 * computed. Drag events set the position, while LateUpdate measures speed during the drag and
 * spends it after release. LateUpdate then compares boxes and position with those it last recorded
 * and notifies listeners of a difference.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
// Maps a pull past the edge to the smaller distance actually shown, levelling off towards
// viewSize. With a view of 100, a pull of 100 shows about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * sign;
}

// Critically damped spring towards `target`, as game engines smooth values.
float SmoothDamp(float current, float target, float* velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x). It stays between 0 and 1 for any non-negative step, so a long frame does
  // not make the spring blow up.
  float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (*velocity + omega * change) * dt;
  *velocity = (*velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // A step that would cross the target ends on it with zero speed. The division needs dt above
  // zero, which LateUpdate checks before calling.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    *velocity = (output - target) / dt;
  }
  return output;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return RectTransform::Of(gameObject());
}

void ScrollRect::EnsureLayout() const {
  if (auto* c = gameObject()->GetComponentInParent<Canvas>()) c->UpdateCanvas();
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  Rect vr = view->rect();
  viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  RectTransform* content = content_.Get();
  if (!content) {
    // With equal boxes there is no overrun and nothing to scroll.
    contentBounds_ = viewBounds_;
    return;
  }
  // The content's corners in the view's space.
  Matrix4 toView = view->transform().WorldToLocal();
  // Going through world space takes in any scale or rotation between content and view; the result
  // is the box around the four converted corners.
  auto corners = content->GetWorldCorners();
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{-lo.x, -lo.y};
  for (const auto& c : corners) {
    Vector3 p = toView.MultiplyPoint(c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, pinned at its pivot.
  Vector2 size = hi - lo, centre = (lo + hi) * 0.5f;
  Vector2 vsize = viewBounds_.size();
  Vector2 pivot = content->pivot();
  // Example: in a view from 0 to 100, content from 0 to 40 with pivot x 0 has its centre moved
  // from 20 to 50 and its width set to 100, so the left edge stays at 0.
  if (vsize.x - size.x > 0) {
    centre.x -= (vsize.x - size.x) * (pivot.x - 0.5f);
    size.x = vsize.x;
  }
  if (vsize.y - size.y > 0) {
    centre.y -= (vsize.y - size.y) * (pivot.y - 0.5f);
    size.y = vsize.y;
  }
  contentBounds_ = {centre - size * 0.5f, centre + size * 0.5f};
}

// Gives the correction that closes a gap between view edge and content edge after a move by
// `delta`. View 0 to 100, content 0 to 300, delta +20: the content starts at 20, so the offset is
// -20. Gaps up to 0.001 are ignored as rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
  if (horizontal) {
    float maxOffset = viewBounds_.max.x - max.x;
    float minOffset = viewBounds_.min.x - min.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    float maxOffset = viewBounds_.max.y - max.y;
    float minOffset = viewBounds_.min.y - min.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// A locked axis keeps its current position, and the cached boxes are refreshed so that later
// offsets match the move.
void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 cur = content->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (!(p == cur)) {
    content->SetAnchoredPosition(p);
    UpdateBounds();
  }
}

float ScrollRect::NormalizedOnAxis(int axis) const {
  UpdateBounds();
  float csize = AxisOf(contentBounds_.size(), axis), vsize = AxisOf(viewBounds_.size(), axis);
  float cmin = AxisOf(contentBounds_.min, axis), vmin = AxisOf(viewBounds_.min, axis);
  // Nothing is hidden, so the division below would be by zero or meaningless; the answer is just
  // one end or the other.
  if (csize <= vsize || mathf::Approximately(csize, vsize)) return vmin > cmin ? 1.0f : 0.0f;
  return (vmin - cmin) / (csize - vsize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
  SetNormalizedPosition(v.x, 0);
  SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content) return;
  EnsureLayout();
  UpdateBounds();
  float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
  // The inverse of NormalizedOnAxis: with the view starting at 0 and 200 hidden, value 0.25 puts
  // the content's start at -50.
  float contentMin = AxisOf(viewBounds_.min, axis) - value * hidden;
  Vector2 ap = content->anchoredPosition();
  float target = AxisOf(ap, axis) + contentMin - AxisOf(contentBounds_.min, axis);
  if (std::fabs(AxisOf(ap, axis) - target) > 0.01f) {
    SetAxisOf(ap, axis, target);
    content->SetAnchoredPosition(ap);
    // Otherwise leftover speed would carry the content away from the position just set.
    SetAxisOf(velocity_, axis, 0);
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* content = content_.Get();
  if (!content || !isActiveAndEnabled()) return;
  UpdateBounds();
  Vector2 local;
  if (!viewRect()->ScreenPointToLocalPoint(e.position, &local)) return;
  // Both starting points are kept so that OnDrag works from the total pointer movement and no
  // error builds up between events. The cursor is measured in the view's space because the content
  // itself moves.
  pointerStartLocalCursor_ = local;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !content || !isActiveAndEnabled()) return;
  Vector2 local;
  if (!viewRect()->ScreenPointToLocalPoint(e.position, &local)) return;
  UpdateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // First brings the content back to the edge, which is all Clamped needs; Elastic then gives back
  // the damped part of the pull.
  position += offset;
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
  }
  SetContentAnchoredPosition(position);
}

// Keeps the speed, which LateUpdate uses for the glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  EnsureLayout();
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
      Vector2 position = content->anchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float v = AxisOf(velocity_, axis);
        // Each axis chooses for itself, so one can spring back while the other still glides.
        if (movementType == MovementType::Elastic && AxisOf(offset, axis) != 0) {
          float p = AxisOf(content->anchoredPosition(), axis);
          SetAxisOf(position, axis, SmoothDamp(p, p + AxisOf(offset, axis), &v, elasticity, dt));
          if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
          // The power makes the decay independent of frame rate: at 0.135, a speed of 1000 falls
          // to 135 after one second, whether in one step or many. Decay alone would not reach
          // zero, hence the cut-off below 1.
          v *= std::pow(decelerationRate, dt);
          if (std::fabs(v) < 1) v = 0;
          SetAxisOf(position, axis, AxisOf(position, axis) + v * dt);
        } else {
          v = 0;
        }
        SetAxisOf(velocity_, axis, v);
      }
      if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
      // Relies on prevPosition_ still holding the last recorded position, so this must stay ahead
      // of the block that updates it. Blending evens out jitter: a frame of 0.02 s takes 20% of
      // the new speed.
      Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / dt;
      velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      !(content->anchoredPosition() == prevPosition_)) {
    // The first pass only records. Position is stored after the call, so a move made by a listener
    // is not reported again as a change next time.
    if (hasPrev_) onValueChanged.Invoke(normalizedPosition());
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = content->anchoredPosition();
    hasPrev_ = true;
  }
}

}  // namespace engine::ui
