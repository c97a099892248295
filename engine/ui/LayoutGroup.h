#pragma once
// Layout groups: place their active children (those not ignoring layout)
// inside their own rect, after padding, by child alignment. Horizontal and
// vertical groups put children in a row or column with spacing, optionally
// setting the children's sizes (control) and sharing spare room (expand).
#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/ui/LayoutElement.h"

namespace engine::ui {

using TextAnchor = TextAlign;

struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
 public:
  using KindClass = LayoutGroup;
  static constexpr uint16_t kKindBit = kLayoutGroupKind;
  LayoutGroup() { AddKind(kKindBit); }
  RectOffset padding() const { return padding_; }
  void SetPadding(RectOffset p);
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a);

  void CalculateLayoutInputHorizontal() override;
  float minWidth() const override { return totalMin_.x; }
  float preferredWidth() const override { return totalPreferred_.x; }
  float flexibleWidth() const override { return totalFlexible_.x; }
  float minHeight() const override { return totalMin_.y; }
  float preferredHeight() const override { return totalPreferred_.y; }
  float flexibleHeight() const override { return totalFlexible_.y; }

  // Internal: whether the laid-out children or the group's size changed
  // since the last rebuild; Remember() records the current state.
  bool ShapeChanged() const;
  void Remember();

 protected:
  RectTransform* rectTransform() const;
  // Valid between CalculateLayoutInputHorizontal and the end of the rebuild.
  const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const;
  float GetTotalPreferredSize(int axis) const;
  float GetTotalFlexibleSize(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Positions measured from the left or top edge of the group.
  void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  void SetDirty();

 private:
  // The children the group lays out: active, with a rect transform, not ignoring layout.
  template <typename F>
  void ForLaidOutChildren(F&& fn) const;
  std::vector<RectTransform*> CollectChildren() const;
  std::vector<uint64_t> ChildIds() const;

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> rectChildren_;
  Vector2 totalMin_, totalPreferred_, totalFlexible_;
  std::vector<uint64_t> lastChildren_;
  Vector2 lastSize_{-1, -1};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float v);
  bool childForceExpandWidth() const { return forceExpand_[0]; }
  bool childForceExpandHeight() const { return forceExpand_[1]; }
  void SetChildForceExpand(bool width, bool height);
  bool childControlWidth() const { return control_[0]; }
  bool childControlHeight() const { return control_[1]; }
  void SetChildControlSize(bool width, bool height);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float* min, float* preferred,
                     float* flexible) const;
  float spacing_ = 0;
  bool forceExpand_[2] = {true, true};
  bool control_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Children in a grid of equal cells, filled from a start corner along a
// start axis, optionally with a fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner : int { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class StartAxis : int { Horizontal = 0, Vertical = 1 };
  enum class Constraint : int { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize() const { return cellSize_; }
  void SetCellSize(Vector2 v);
  Vector2 spacing() const { return spacing_; }
  void SetSpacing(Vector2 v);
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner c);
  StartAxis startAxis() const { return startAxis_; }
  void SetStartAxis(StartAxis a);
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint c);
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int n);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  void SetCellsAlongAxis(int axis);
  Vector2 cellSize_{100, 100};
  Vector2 spacing_{0, 0};
  Corner startCorner_ = Corner::UpperLeft;
  StartAxis startAxis_ = StartAxis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

// Sizes its own rect transform to its min or preferred size per axis.
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode : int { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };
  FitMode horizontalFit() const { return fit_[0]; }
  FitMode verticalFit() const { return fit_[1]; }
  void SetHorizontalFit(FitMode m);
  void SetVerticalFit(FitMode m);
  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 protected:
  void OnEnable() override;

 private:
  void Fit(int axis);
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
