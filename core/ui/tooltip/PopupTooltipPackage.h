#pragma once
// The package tooltip "Popup Tooltip Package": one reward cell per resource
// of a package (cells are added as needed and never removed; spare ones are
// hidden), the box sized to its cells, flipped and slid like the resource
// tooltip.
#include <string>
#include <vector>

#include "core/ui/ResourceVisual.h"
#include "core/ui/tooltip/TooltipBase.h"

class UiResourceItem;

class PopupTooltipPackage : public TooltipBase {
 public:
  engine::Ref<engine::ui::RectTransform> topOffset;
  engine::Ref<engine::ui::RectTransform> leftOffset;
  engine::Ref<engine::ui::RectTransform> rightOffset;
  // The reward cell template path.
  std::string itemPrefabs;
  engine::Ref<engine::ui::RectTransform> itemParent;
  std::vector<engine::Ref<UiResourceItem>> lstItems;

  using UIBase::Show;
  void Show(engine::Vector3 position, const ResourceVisualList& pack);
};
