#pragma once
// The plain tooltip "Popup Tooltip": a title and a description in a box at
// the pressed thing, flipped above or below it and pulled, arrows and all,
// inside the corner markers.
#include <string>

#include "core/ui/tooltip/TooltipBase.h"

namespace engine::ui {
class Text;
}

class PopupTooltip : public TooltipBase {
 public:
  engine::Ref<engine::ui::RectTransform> topRightOffset;
  engine::Ref<engine::ui::RectTransform> bottomLeftOffset;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDesc;

  using UIBase::Show;
  void Show(engine::Vector3 position, const std::string& title, const std::string& desc);
};
