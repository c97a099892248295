/*
 * Shows a package as a row of reusable cells, then fits the tooltip around them. Cells are filled
 * first, the popup is shown, and the box is laid out before its size is copied to the frame and
 * its height drives the flip. The side markers come last, because they shift the box from the
 * origin set just before.
 */
#include "core/ui/tooltip/PopupTooltipPackage.h"

#include "core/ui/UiResourceItem.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

void PopupTooltipPackage::Show(engine::Vector3 position, const ResourceVisualList& pack) {
  cachedPosition = position;
  // Dropping dead references here lets the fill loop below use each entry without a null check.
  std::erase_if(lstItems, [](const engine::Ref<UiResourceItem>& r) { return !r.Get(); });
  engine::ui::RectTransform* parent = itemParent.Get();
  // With 2 cells kept and 5 resources, 3 are cloned; a failed clone ends the loop and the popup
  // shows the cells it has.
  while (parent && lstItems.size() < pack.size()) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPrefabs, parent->gameObject());
    UiResourceItem* cell = go ? go->GetComponent<UiResourceItem>() : nullptr;
    if (!cell) {
      engine::Log::Error("PopupTooltipPackage: reward cell template '" + itemPrefabs + "' builds no cell");
      if (go) engine::DestroyImmediate(go);
      break;
    }
    lstItems.emplace_back(cell);
  }
  for (size_t i = 0; i < lstItems.size(); ++i) {
    UiResourceItem* cell = lstItems[i].Get();
    if (i < pack.size()) cell->InitResouce(pack[i], false, true);
    else cell->gameObject()->SetActive(false);
  }
  UIBase::Show();
  if (parent) {
    parent->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
  }
  engine::ui::RectTransform* box = bg.Get();
  if (box) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
  engine::Vector2 anchor = GetAnchorLocal(position);
  if (engine::ui::RectTransform* frame = bgAnim.Get()) {
    frame->SetAnchoredPosition(anchor);
    if (box) frame->SetSizeDelta(box->size());
  }
  if (box) {
    box->SetAnchoredPosition({0, 0});
    Flip(topOffset.Get(), box->rect().height);
  }
  KeepInside(leftOffset.Get(), rightOffset.Get());
}
