#pragma once
// The show operations of the popups that the higher layers build (rewards,
// confirmations, the shop, the kitchen's popups...). A popup template's root
// carries a UIBase that also implements the matching interface; the popup
// manager finds it by template name and calls it. The argument types belong
// to the higher layers and are only named here.
#include <functional>
#include <string>
#include <vector>

#include "core/SharedEnums.h"

namespace engine {
class GameObject;
}

class PackageResource;
class Convensation;
class OrderCompletionData;
struct DecorationItemConfig;
struct UnlockItemData;
enum class EBurgerIngredient : int;

using UiAction = std::function<void()>;

class IPopupShowReward {
 public:
  virtual ~IPopupShowReward() = default;
  virtual void Show(const PackageResource& resource) = 0;
};

class IPopupConfirmAction {
 public:
  virtual ~IPopupConfirmAction() = default;
  virtual void ShowConfirmAction(UiAction actionOk, UiAction actionNo, const std::string& txtDesc,
                                 const std::string& txtTile, EButtonColor okColor, const std::string& txtBtnOk,
                                 EButtonColor noColor, const std::string& txtBtnNo) = 0;
  virtual void ShowWarning(UiAction actionClose, const std::string& txtDesc, const std::string& txtTile,
                           EButtonColor okColor, const std::string& txtBtnOk) = 0;
};

class IPopupLuckyWheel {
 public:
  virtual ~IPopupLuckyWheel() = default;
  virtual void Show(bool spin) = 0;
};

class IPopupBaner {
 public:
  virtual ~IPopupBaner() = default;
  virtual void ShowBaner(const std::string& text, bool anim, bool tapToHide, EBanerPosition position,
                         float timeAutoHide, UiAction actionOnHide) = 0;
};

class IPopupBoxChat {
 public:
  virtual ~IPopupBoxChat() = default;
  virtual void ShowBoxChat(const Convensation& orderText, UiAction actionClose) = 0;
};

// "Popup Order Profit" and "Popup End Day Summary".
class IPopupOrderProfit {
 public:
  virtual ~IPopupOrderProfit() = default;
  virtual void Show(const OrderCompletionData& data, UiAction actionOnClose) = 0;
};

class IPopupAdsBooster {
 public:
  virtual ~IPopupAdsBooster() = default;
  virtual void Show(EBooster boosterType) = 0;
};

class IPopupUnlockIngredient {
 public:
  virtual ~IPopupUnlockIngredient() = default;
  virtual void Show(const std::vector<EBurgerIngredient>& ingredients, UiAction actionOnClose) = 0;
};

class IPopupDecorPreview {
 public:
  virtual ~IPopupDecorPreview() = default;
  virtual void Show(const DecorationItemConfig& itemConfig) = 0;
};

class IPopupShop {
 public:
  virtual ~IPopupShop() = default;
  virtual void Show(EShopContent content) = 0;
};

class IPopupShopIap {
 public:
  virtual ~IPopupShopIap() = default;
  virtual void ShowShopCoin() = 0;
  virtual void ShowShopGem() = 0;
};

class IPopupUnlockItems {
 public:
  virtual ~IPopupUnlockItems() = default;
  virtual void Show(EUnlockItemType type, const std::vector<UnlockItemData>& lstData, UiAction actionClose) = 0;
};

class IPopupPromoteResource {
 public:
  virtual ~IPopupPromoteResource() = default;
  virtual void Show(ECommonResource commonResource) = 0;
};

class IPopupPromoteIngredient {
 public:
  virtual ~IPopupPromoteIngredient() = default;
  virtual void Show(EBurgerIngredient ingredient, UiAction onClose,
                    std::function<void(EBurgerIngredient)> actionClaim) = 0;
};

class IPopupExtendIngredient {
 public:
  virtual ~IPopupExtendIngredient() = default;
  virtual void Show(EBurgerIngredient ingredient, UiAction actionOnClose) = 0;
};

// The home screen and the kitchen's heads-up display as the popup manager
// sees them: the bars flying icons go to, and the home screen's per-visit set-up.
class IHomeScreen {
 public:
  virtual ~IHomeScreen() = default;
  virtual engine::GameObject* CoinBarTarget() const = 0;
  virtual engine::GameObject* GemBarTarget() const = 0;
  virtual void InitHome() = 0;
  // Shows the home screen's developer object (developer mode).
  virtual void ShowHackObject() {}
};

class IGameplayScreen {
 public:
  virtual ~IGameplayScreen() = default;
  virtual engine::GameObject* CoinBarTarget() const = 0;
  virtual engine::GameObject* FameBarTarget() const = 0;
};
