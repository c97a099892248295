/*
 * Opens the reward popup for a package, doing nothing without a UIManager or when Open returns
 * null.
 */
#include "app/wallet/RewardPopup.h"

#include "core/ui/UIManager.h"

void Popups::ShowPopupReward(const PackageResource& resource) {
  UIManager* m = UIManager::Instance();
  if (auto* p = m ? m->Open<IPopupShowReward>(IPopupShowReward::kTemplateName) : nullptr) p->Show(resource);
}
