/*
 * Sizes and places the children of layout groups, and fits an object to its own content. Each axis
 * takes two steps: a calculate step stores the group's totals, then a set step writes to the
 * children. The horizontal calculate step must come first, since it collects the child list that
 * the other steps reuse. Setters mark the object for rebuild instead of moving anything
 * themselves. Rows and columns share one algorithm, told apart by axis and direction, while the
 * grid places its cells in the vertical set step.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// ---- LayoutGroup --------------------------------------------------------------

RectTransform* LayoutGroup::rectTransform() const { return RectTransform::Of(gameObject()); }

void LayoutGroup::SetDirty() {
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::SetPadding(RectOffset p) {
  if (p == padding_) return;
  padding_ = p;
  SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
  if (a == childAlignment_) return;
  childAlignment_ = a;
  SetDirty();
}

// The one filter for which children count, shared by collecting, comparing and remembering so that
// all three see the same set in the same order. One live ignorer that says so is enough to drop a
// child; disabled ignorers have no say.
template <typename F>
void LayoutGroup::ForLaidOutChildren(F&& fn) const {
  for (const auto& ch : gameObject()->children()) {
    if (ch->IsDestroyed() || !ch->activeInHierarchy()) continue;
    auto* rt = ch->GetComponent<RectTransform>();
    if (!rt) continue;
    bool ignore = false;
    ch->ForEachComponent<ILayoutIgnorer>([&ignore](ILayoutIgnorer* ig) {
      if (IsLive(ig) && ig->ignoreLayout()) ignore = true;
    });
    if (!ignore) fn(rt);
  }
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
  std::vector<RectTransform*> out;
  ForLaidOutChildren([&out](RectTransform* rt) { out.push_back(rt); });
  return out;
}

std::vector<uint64_t> LayoutGroup::ChildIds() const {
  std::vector<uint64_t> ids;
  ForLaidOutChildren([&ids](RectTransform* rt) { ids.push_back(rt->gameObject()->InstanceId()); });
  return ids;
}

// Checked every frame: compares in place (no list is made).
bool LayoutGroup::ShapeChanged() const {
  if (!(rectTransform()->size() == lastSize_)) return true;
  // k counts the children compared. An unequal id ends the comparison, so a reorder is a change
  // too, and the final count catches removals at the end: remembered 1, 2, 3 against 1, 2 matches
  // throughout but leaves k at 2, not 3.
  size_t k = 0;
  bool same = true;
  ForLaidOutChildren([&](RectTransform* rt) {
    if (!same) return;
    same = k < lastChildren_.size() && lastChildren_[k] == rt->gameObject()->InstanceId();
    ++k;
  });
  return !same || k != lastChildren_.size();
}

// Takes the snapshot that ShapeChanged() compares with; until it runs again, a group that stays
// changed keeps reporting it.
void LayoutGroup::Remember() {
  lastChildren_.clear();  // its storage kept
  ForLaidOutChildren([this](RectTransform* rt) { lastChildren_.push_back(rt->gameObject()->InstanceId()); });
  lastSize_ = rectTransform()->size();
}

// Overrides call this first: the list it stores holds raw pointers that the later steps walk
// without filtering again.
void LayoutGroup::CalculateLayoutInputHorizontal() { rectChildren_ = CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  SetAxisOf(totalMin_, axis, totalMin);
  SetAxisOf(totalPreferred_, axis, totalPreferred);
  SetAxisOf(totalFlexible_, axis, totalFlexible);
}

float LayoutGroup::GetTotalMinSize(int axis) const { return AxisOf(totalMin_, axis); }
float LayoutGroup::GetTotalPreferredSize(int axis) const { return AxisOf(totalPreferred_, axis); }
float LayoutGroup::GetTotalFlexibleSize(int axis) const { return AxisOf(totalFlexible_, axis); }

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  // Reads the anchor as three values per row: 5 gives 5 % 3 = 2, so 1.0 across, and 5 / 3 = 1, so
  // 0.5 down.
  int a = static_cast<int>(childAlignment_);
  return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float requiredSpace = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  float availableSpace = AxisOf(rectTransform()->size(), axis);
  // Alignment shares out the surplus: size 200, padding 10 on both sides and content 100 leave 80,
  // so centred content starts at 10 + 40 = 50. A negative surplus pulls centred content into the
  // leading padding.
  float surplusSpace = availableSpace - requiredSpace;
  return (axis == 0 ? padding_.left : padding_.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, AxisOf(child->sizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? Edge::Left : Edge::Top, pos, size);
}

// ---- HorizontalOrVerticalLayoutGroup -----------------------------------------------

void HorizontalOrVerticalLayoutGroup::SetSpacing(float v) {
  if (v == spacing_) return;
  spacing_ = v;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildForceExpand(bool width, bool height) {
  if (forceExpand_[0] == width && forceExpand_[1] == height) return;
  forceExpand_[0] = width;
  forceExpand_[1] = height;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::SetChildControlSize(bool width, bool height) {
  if (control_[0] == width && control_[1] == height) return;
  control_[0] = width;
  control_[1] = height;
  SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float* min, float* preferred,
                                                    float* flexible) const {
  // An uncontrolled child keeps its own size: minimum and preferred are equal, so squeezing the
  // group does not shrink its cell.
  if (!controlSize) {
    *min = AxisOf(child->sizeDelta(), axis);
    *preferred = *min;
    *flexible = 0;
  } else {
    *min = LayoutUtility::GetMinSize(child, axis);
    *preferred = LayoutUtility::GetPreferredSize(child, axis);
    *flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Raises smaller values to 1, so children without flexibility of their own split the surplus
  // evenly; a larger value stays.
  if (forceExpand) *flexible = std::max(*flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  bool controlSize = control_[axis];
  bool forceExpand = forceExpand_[axis];
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True for the cross axis: a column (isVertical) on axis 0, or a row on axis 1. There the
  // largest child decides the total; along the main axis the children add up.
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (auto* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, &min, &preferred, &flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop added a spacing after each child, one more than there are gaps: three children at
  // spacing 10 have two gaps, 20 rather than 30. With no children none was added, so none is taken
  // off.
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Also keeps the divisor in SetChildrenAlongAxis() positive whenever the two totals differ.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  float size = AxisOf(rectTransform()->size(), axis);
  bool controlSize = control_[axis];
  bool forceExpand = forceExpand_[axis];
  float alignmentOnAxis = GetAlignmentOnAxis(axis);
  bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  if (alongOtherAxis) {
    float innerSize = size - (axis == 0 ? padding().horizontal() : padding().vertical());
    for (auto* child : children) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, &min, &preferred, &flexible);
      // With 100 inside the padding, a child with min 20 and preferred 60 gets 60, a flexible one
      // fills the 100, and one with min 120 gets 120 and overflows. The upper bound is raised to
      // min because std::clamp needs ordered bounds.
      float requiredSpace = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
      float startOffset = GetStartOffset(axis, requiredSpace);
      if (controlSize) {
        SetChildAlongAxis(child, axis, startOffset, requiredSpace);
      } else {
        // Force-expand can make the cell larger than the child, which then keeps its size and is
        // aligned within the cell.
        float offsetInCell = (requiredSpace - AxisOf(child->sizeDelta(), axis)) * alignmentOnAxis;
        SetChildAlongAxis(child, axis, startOffset + offsetInCell);
      }
    }
    return;
  }
  float pos = axis == 0 ? padding().left : padding().top;
  float itemFlexibleMultiplier = 0;
  // Space beyond the preferred total goes to flexible children: size 300, preferred 200 and total
  // flexibility 2 add 50 per unit. With no flexibility the block is aligned as a whole;
  // GetStartOffset() adds the padding itself, so it is taken off first to count once.
  float surplusSpace = size - GetTotalPreferredSize(axis);
  if (surplusSpace > 0) {
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - (axis == 0 ? padding().horizontal() : padding().vertical()));
    else if (GetTotalFlexibleSize(axis) > 0)
      itemFlexibleMultiplier = surplusSpace / GetTotalFlexibleSize(axis);
  }
  // Between the two totals the children shrink together: min 100, preferred 200 and size 150 give
  // 0.5, so each ends halfway between its own min and preferred. Below the minimum the factor
  // stays 0 and the children overflow. Equal totals would divide by zero, so they skip this.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (auto* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, &min, &preferred, &flexible);
    float childSize = mathf::Lerp(min, preferred, minMaxLerp);
    childSize += flexible * itemFlexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignmentOnAxis;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    pos += childSize + spacing_;
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

// ---- GridLayoutGroup --------------------------------------------------------------

void GridLayoutGroup::SetCellSize(Vector2 v) {
  if (v == cellSize_) return;
  cellSize_ = v;
  SetDirty();
}
void GridLayoutGroup::SetSpacing(Vector2 v) {
  if (v == spacing_) return;
  spacing_ = v;
  SetDirty();
}
void GridLayoutGroup::SetStartCorner(Corner c) {
  if (c == startCorner_) return;
  startCorner_ = c;
  SetDirty();
}
void GridLayoutGroup::SetStartAxis(StartAxis a) {
  if (a == startAxis_) return;
  startAxis_ = a;
  SetDirty();
}
void GridLayoutGroup::SetConstraint(Constraint c) {
  if (c == constraint_) return;
  constraint_ = c;
  SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
  // At least one, since placing the cells can divide by this count.
  n = std::max(1, n);
  if (n == constraintCount_) return;
  constraintCount_ = n;
  SetDirty();
}

namespace {
// Rounds up so that a part-filled row counts: 7 children in rows of 3 give 9 / 3 = 3.
int CeilDiv(int n, int d) { return d > 0 ? (n + d - 1) / d : 0; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  const int count = static_cast<int>(rectChildren().size());
  int minColumns, preferredColumns;
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  } else {
    // Without a constraint the grid can shrink to one column but prefers a near-square shape: 7
    // children give ceil(2.65) = 3.
    minColumns = 1;
    preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  }
  float ph = padding().horizontal();
  // n cells have n - 1 gaps, so one spacing comes off: 3 cells of 100 at spacing 10 take 320 plus
  // padding. The flexible total of -1 states no opinion.
  SetLayoutInputForAxis(ph + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                        ph + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  const int count = static_cast<int>(rectChildren().size());
  int minRows;
  if (constraint_ == Constraint::FixedColumnCount) {
    minRows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    minRows = constraintCount_;
  } else {
    // The number of rows depends on the width, so the horizontal layout must be set before this
    // runs.
    float width = rectTransform()->size().x;
    // Adding one spacing lets n cells count as n full steps: 320 inside the padding, cells of 100
    // and spacing 10 give 330 / 110 = 3. The 0.001 keeps a rounding error from losing a column
    // that just fits.
    int cellCountX = std::max(
        1, static_cast<int>(std::floor((width - padding().horizontal() + spacing_.x + 0.001f) / (cellSize_.x + spacing_.x))));
    minRows = CeilDiv(count, cellCountX);
  }
  float minSpace = padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
  SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
  const auto& children = rectChildren();
  const int count = static_cast<int>(children.size());
  if (axis == 0) {
    // Cells anchored to the upper-left corner and sized; placed on the second pass.
    for (auto* child : children) {
      child->SetAnchors({0, 1}, {0, 1});
      child->SetSizeDelta(cellSize_);
    }
    return;
  }
  Vector2 size = rectTransform()->size();
  int cellCountX = 1, cellCountY = 1;
  if (constraint_ == Constraint::FixedColumnCount) {
    cellCountX = constraintCount_;
    if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
  } else if (constraint_ == Constraint::FixedRowCount) {
    cellCountY = constraintCount_;
    if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
  } else {
    cellCountX = cellSize_.x + spacing_.x <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.x - padding().horizontal() + spacing_.x + 0.001f) /
                                                               (cellSize_.x + spacing_.x))));
    cellCountY = cellSize_.y + spacing_.y <= 0
                     ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((size.y - padding().vertical() + spacing_.y + 0.001f) /
                                                               (cellSize_.y + spacing_.y))));
  }
  // The low bit of the start corner mirrors columns and the next one rows, so value 3 fills from
  // the corner opposite to value 0.
  int cornerX = static_cast<int>(startCorner_) % 2;
  int cornerY = static_cast<int>(startCorner_) / 2;
  int cellsPerMainAxis, actualCellCountX, actualCellCountY;
  if (startAxis_ == StartAxis::Horizontal) {
    cellsPerMainAxis = cellCountX;
    // Trims the grid to the cells in use, so that alignment works on the real block: room for 5
    // columns but only 2 children gives 2.
    actualCellCountX = std::clamp(cellCountX, 1, std::max(1, count));
    actualCellCountY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
  } else {
    cellsPerMainAxis = cellCountY;
    actualCellCountY = std::clamp(cellCountY, 1, std::max(1, count));
    actualCellCountX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
  }
  Vector2 required{static_cast<float>(actualCellCountX) * cellSize_.x + static_cast<float>(actualCellCountX - 1) * spacing_.x,
                   static_cast<float>(actualCellCountY) * cellSize_.y + static_cast<float>(actualCellCountY - 1) * spacing_.y};
  Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis_ == StartAxis::Horizontal) {
      px = i % cellsPerMainAxis;
      py = i / cellsPerMainAxis;
    } else {
      px = i / cellsPerMainAxis;
      py = i % cellsPerMainAxis;
    }
    // Mirrors within the trimmed counts: of 3 columns, column 0 becomes 2 and column 1 stays.
    if (cornerX == 1) px = actualCellCountX - 1 - px;
    if (cornerY == 1) py = actualCellCountY - 1 - py;
    // Both axes are placed in the vertical step, because a child's column can depend on how many
    // rows fit.
    SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
    SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
  }
}

// ---- ContentSizeFitter ------------------------------------------------------------

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(gameObject())); }

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
  if (m == fit_[0]) return;
  fit_[0] = m;
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(gameObject()));
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
  if (m == fit_[1]) return;
  fit_[1] = m;
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(RectTransform::Of(gameObject()));
}

// Reads the sizes reported by the layout elements on the same object, so these must be up to date
// before it runs. An unconstrained axis keeps its size.
void ContentSizeFitter::Fit(int axis) {
  if (fit_[axis] == FitMode::Unconstrained) return;
  RectTransform* rt = RectTransform::Of(gameObject());
  float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? Axis::Horizontal : Axis::Vertical, size);
}

}  // namespace engine::ui
