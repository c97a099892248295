#pragma once
// The show operations of the burger kitchen's popups and of the popups it
// opens that come with the meta game (the shop), with the contracts their
// classes implement. Each opens its template by name through the popup manager.
#include <functional>
#include <vector>

#include "burger/BurgerEnums.h"
#include "core/ui/PopupContracts.h"

// The pages of the shop popup.
enum class EShopContent : int {
  Menu = 0,
  Ingredient = 1,
  Upgrade = 2,
  Decoration = 3,
};

// "Popup Ads Booster Burger".
class IPopupAdsBooster {
 public:
  static constexpr const char* kTemplateName = "Popup Ads Booster Burger";
  virtual ~IPopupAdsBooster() = default;
  virtual void Show(EBooster boosterType) = 0;
};

// "Popup Unlock Ingredient".
class IPopupUnlockIngredient {
 public:
  static constexpr const char* kTemplateName = "Popup Unlock Ingredient";
  virtual ~IPopupUnlockIngredient() = default;
  virtual void Show(const std::vector<EBurgerIngredient>& ingredients, UiAction actionOnClose) = 0;
};

// "Popup Promote ingredient".
class IPopupPromoteIngredient {
 public:
  static constexpr const char* kTemplateName = "Popup Promote ingredient";
  virtual ~IPopupPromoteIngredient() = default;
  virtual void Show(EBurgerIngredient ingredient, UiAction onClose,
                    std::function<void(EBurgerIngredient)> actionClaim) = 0;
};

// "Popup Extend ingredient".
class IPopupExtendIngredient {
 public:
  static constexpr const char* kTemplateName = "Popup Extend ingredient";
  virtual ~IPopupExtendIngredient() = default;
  virtual void Show(EBurgerIngredient ingredient, UiAction actionOnClose) = 0;
};

// "Popup Shop" on one of its pages.
class IPopupShop {
 public:
  static constexpr const char* kTemplateName = "Popup Shop";
  virtual ~IPopupShop() = default;
  virtual void Show(EShopContent content) = 0;
};

namespace Popups {
// Only while the game state is Gameplay.
void ShowPopupAdsBooster(EBooster boosterType);
void ShowPopupUnlockIngredient(const std::vector<EBurgerIngredient>& ingredients, UiAction actionOnClose);
void ShowPopupPromoteIngredient(EBurgerIngredient ingredient, UiAction actionOnClose,
                                std::function<void(EBurgerIngredient)> actionClaim);
void ShowPopupExtendIngredient(EBurgerIngredient ingredient, UiAction actionOnClose);
void ShowPopupShop(EShopContent shopContent = EShopContent::Menu);
}  // namespace Popups
