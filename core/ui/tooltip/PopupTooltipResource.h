#pragma once
// The resource tooltip "Popup Tooltip Resource": one resource's name and
// description; the arrow stays at the target and only the box slides inside
// the side markers.
#include "core/ui/ResourceVisual.h"
#include "core/ui/tooltip/TooltipBase.h"

namespace engine::ui {
class Text;
}

class PopupTooltipResource : public TooltipBase {
 public:
  engine::Ref<engine::ui::RectTransform> topOffset;
  engine::Ref<engine::ui::RectTransform> leftOffset;
  engine::Ref<engine::ui::RectTransform> rightOffset;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDesc;

  using UIBase::Show;
  void Show(engine::Vector3 position, const IResourceVisual& resource);
};
