/*
 * Opens the unlock popup by its template name and hands over the rows; without a manager or popup
 * it does nothing.
 */
#include "burger/UnlockItemPopup.h"

#include "core/ui/UIManager.h"

void Popups::ShowPopupUnlockItem(EUnlockItemType unlockItemType, const std::vector<UnlockItemData>& lstData,
                                 UiAction actionOnClose) {
  UIManager* manager = UIManager::Instance();
  if (!manager) return;
  if (auto* p = manager->Open<IPopupUnlockItems>(IPopupUnlockItems::kTemplateName))
    p->Show(unlockItemType, lstData, std::move(actionOnClose));
}
