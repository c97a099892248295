#pragma once
// The rectangle of a UI object in canvas pixels: anchors inside the parent's
// rectangle, a pivot, an anchored position (pivot relative to the anchors) and
// a size delta (size beyond the anchors' span). It places the object's
// transform (local x and y); whatever moves the transform directly (a local
// move tween, SetParent keeping the world position) moves the anchored
// position with it. On a screen-space canvas world space is screen pixels.
#include <array>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine::ui {

enum class Axis : int { Horizontal = 0, Vertical = 1 };
enum class Edge : int { Left = 0, Right = 1, Top = 2, Bottom = 3 };

inline float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxisOf(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

class RectTransform : public Component {
 public:
  using KindClass = RectTransform;
  static constexpr uint16_t kKindBit = kRectTransformKind;
  RectTransform() { AddKind(kKindBit); }
  // The rect transform of `go`, added when it has none.
  static RectTransform* Of(GameObject* go);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  // Keeps the anchored position, so the rectangle moves around its pivot.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 v);
  // Lower-left and upper-right corners relative to the anchors' corners.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 v);

  // The rectangle in local space (the pivot is the origin).
  Rect rect() const;
  Vector2 size() const;
  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;

  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors the rectangle to one parent edge, `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Screen point (pixels, y up) to the rectangle's local space, through its
  // plane; false when the plane is edge-on.
  bool ScreenPointToLocalPoint(Vector2 screen, Vector2* local) const;
  bool ScreenPointToWorldPoint(Vector2 screen, Vector3* world) const;
  Vector2 LocalPointToScreenPoint(Vector2 local) const;
  bool ContainsScreenPoint(Vector2 screen) const;

  RectTransform* parentRectTransform() const;
  // The parent's rectangle, or an empty one at the parent's origin.
  Rect ParentRect() const;

  // Internal: reads the anchored position back from a transform moved from
  // outside, and places the transform from the anchored position.
  void SyncFromTransform() const;
  void ApplyToTransform();
  // The same for walks that know the parent's rectangle (ParentRect()):
  // SyncFromTransform then ApplyToTransform, and rect().
  void PlaceIn(const Rect& parentRect);
  Rect RectIn(const Rect& parentRect) const;
  bool layoutRootDirty = false;

 private:
  Vector2 AnchorReference() const;
  Vector2 AnchorReferenceIn(const Rect& parentRect) const;
  void ApplyToTransformIn(const Rect& parentRect);
  template <typename F>
  void ChangeShape(F&& change);
  void MarkLayout();

  Vector2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  mutable Vector2 anchoredPosition_{};
  mutable Vector2 applied_{};
  mutable bool hasApplied_ = false;
};

// A new object with a rect transform (centred, 100 x 100).
GameObject* CreateUiObject(const std::string& name, GameObject* parent = nullptr);

}  // namespace engine::ui
