/*
 * Writes a resource's name and description, then places and flips the frame. KeepInside has to
 * follow PlaceAt, which puts the box back at the frame's origin.
 */
#include "core/ui/tooltip/PopupTooltipResource.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void PopupTooltipResource::Show(engine::Vector3 position, const IResourceVisual& resource) {
  cachedPosition = position;
  if (engine::ui::Text* t = txtTitle.Get()) t->SetText(resource.GetName());
  if (engine::ui::Text* t = txtDesc.Get()) t->SetText(resource.GetDesc());
  PlaceAt(position);
  if (engine::ui::RectTransform* frame = bgAnim.Get()) Flip(topOffset.Get(), frame->rect().height);
  KeepInside(leftOffset.Get(), rightOffset.Get());
  UIBase::Show();
}
