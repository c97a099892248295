/*
 * Fills the texts, places and flips the frame, then clamps the frame itself to the corner markers
 * before the popup is shown.
 */
#include "core/ui/tooltip/PopupTooltip.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PopupTooltip::Show(engine::Vector3 position, const std::string& title, const std::string& desc) {
  cachedPosition = position;
  if (engine::ui::Text* t = txtTitle.Get()) t->SetText(title);
  if (engine::ui::Text* t = txtDesc.Get()) t->SetText(desc);
  PlaceAt(position);
  engine::ui::RectTransform* frame = bgAnim.Get();
  if (frame) {
    Flip(topRightOffset.Get(), frame->rect().height);
    engine::Vector2 pos = frame->anchoredPosition();
    // Markers and frame are compared by raw anchored position, without the pin. The lower left
    // limit is applied last, so it wins if the two conflict.
    if (engine::ui::RectTransform* tr = topRightOffset.Get()) {
      pos.x = std::min(pos.x, tr->anchoredPosition().x);
      pos.y = std::min(pos.y, tr->anchoredPosition().y);
    }
    if (engine::ui::RectTransform* bl = bottomLeftOffset.Get()) {
      pos.x = std::max(pos.x, bl->anchoredPosition().x);
      pos.y = std::max(pos.y, bl->anchoredPosition().y);
    }
    frame->SetAnchoredPosition(pos);
  }
  UIBase::Show();
}
