/*
 * Opens popups by the template name each contract declares and passes the caller's arguments to
 * the popup's `Show`. All requests go through one helper, and a popup that can't be had makes the
 * request end silently.
 */
#include "burger/BurgerPopups.h"

#include "core/CoreHooks.h"
#include "core/ui/UIManager.h"

namespace {
template <typename I>
I* Open() {
  // Null without a popup manager, so callers test the result before calling `Show`.
  UIManager* m = UIManager::Instance();
  return m ? m->Open<I>(I::kTemplateName) : nullptr;
}
}  // namespace

void Popups::ShowPopupAdsBooster(EBooster boosterType) {
  if (!CoreHooks::GameState().IsGameplay()) return;
  if (auto* p = Open<IPopupAdsBooster>()) p->Show(boosterType);
}

void Popups::ShowPopupUnlockIngredient(const std::vector<EBurgerIngredient>& ingredients, UiAction actionOnClose) {
  // The callback is passed on only when a popup opened; otherwise it is dropped uncalled.
  if (auto* p = Open<IPopupUnlockIngredient>()) p->Show(ingredients, std::move(actionOnClose));
}

void Popups::ShowPopupPromoteIngredient(EBurgerIngredient ingredient, UiAction actionOnClose,
                                        std::function<void(EBurgerIngredient)> actionClaim) {
  if (auto* p = Open<IPopupPromoteIngredient>()) p->Show(ingredient, std::move(actionOnClose), std::move(actionClaim));
}

void Popups::ShowPopupExtendIngredient(EBurgerIngredient ingredient, UiAction actionOnClose) {
  if (auto* p = Open<IPopupExtendIngredient>()) p->Show(ingredient, std::move(actionOnClose));
}

void Popups::ShowPopupShop(EShopContent shopContent) {
  if (auto* p = Open<IPopupShop>()) p->Show(shopContent);
}
