#pragma once
// Shop components that templates may carry but that no screen sets up: the
// ingredient, upgrade and decoration tabs, the ingredient list panel, the
// store's home panel with its pages and toggles, and the promotion row.
#include <functional>
#include <string>
#include <vector>

#include "app/services/DataIAP.h"
#include "burger/DataBurgerDecoration.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerUpgrade.h"
#include "core/ui/ToggleButton.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "meta/home/HomeButtons.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class ShopIngredientItem;
class ShopCoinItem;
class ShopEnergyItem;
class UiResourceItem;

// A tab for one value of E: its translated title, a notice dot and a
// selected look; a click passes its value on.
template <typename E>
class ShopToggleTab : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::GameObject> selectedIcon;
  engine::Ref<engine::GameObject> notiObj;
  std::function<void(E)> onClickCallback;

  void SetSelected(bool selected);
  void OnClick();
  void RefreshNoti();

 protected:
  void Setup(const std::string& title, std::function<void(E)> onClick);
  virtual E Value() const = 0;
  virtual bool Noti() const = 0;
  std::vector<engine::EventSubscription> listeners_;
};

class ShopIngredientCookingTypeToggleButton : public ShopToggleTab<EBurgerCookingType> {
 public:
  EBurgerCookingType cookingType = EBurgerCookingType::All;
  // Title "{0}_cooking_type_name"; follows the ingredient badges.
  void InitButton(EBurgerCookingType type, std::function<void(EBurgerCookingType)> onClick);

 protected:
  EBurgerCookingType Value() const override { return cookingType; }
  bool Noti() const override;
};

class ShopIngredientTypeToggleButton : public ShopToggleTab<EBurgerIngredientType> {
 public:
  EBurgerIngredientType ingredientType = EBurgerIngredientType::BaseBun;
  // Title "{0}_name"; its dot never shows.
  void InitButton(EBurgerIngredientType type, std::function<void(EBurgerIngredientType)> onClick);

 protected:
  EBurgerIngredientType Value() const override { return ingredientType; }
  bool Noti() const override { return false; }
};

class ShopUpgradeToggleButton : public ShopToggleTab<EBurgerUpgradeType> {
 public:
  EBurgerUpgradeType upgradeType = EBurgerUpgradeType::Kitchen;
  // Title "{0}_upgrade_name"; follows the upgrade badges and the wallet.
  void InitButton(EBurgerUpgradeType type, std::function<void(EBurgerUpgradeType)> onClick);

 protected:
  EBurgerUpgradeType Value() const override { return upgradeType; }
  bool Noti() const override;
};

class ShopDecorationToggleButton : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::GameObject> selectedIcon;
  EDecorPosition decorPosition = EDecorPosition::Wall;
  std::function<void(EDecorPosition)> onClickCallback;

  void InitButton(EDecorPosition position, std::function<void(EDecorPosition)> callback);
  void OnSelectPosition(EDecorPosition selected);
  void OnClick();
};

// Every ingredient but the bun halves: owned first, then buyable, then
// locked, each by ascending fame requirement.
class ShopIngredientPanel : public engine::Component {
 public:
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<ShopIngredientItem>> lstItems;

  void ShowPanel();
  void HidePanel();
};

class ShopUpgradePanel : public engine::Component {};
class RecipeUnlockUIItem : public engine::Component {};

class ShopToggleButton : public ToggleButton {
 public:
  ShopToggleButton() { deactivateButton = true; }
  void OnClick() {}
};

class HomeShopPanel : public HomePanel {
 public:
  std::vector<engine::Ref<ShopToggleButton>> lstToggleButtons;
  std::vector<engine::Ref<HomePanel>> lstShopPages;
  engine::Ref<ShopToggleButton> currentSelected;

  void InitFirstTime() override;
  void SetActive(bool active) override;
  void OnSelectButton(ShopToggleButton* selected);
};

class PromotionUIShopItem : public engine::Component {
 public:
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<UiResourceItem>> lstItems;
  engine::Ref<engine::ui::Text> txtName;
  engine::Ref<engine::ui::Text> txtCost;
  IAPConfig iapConfig;

  void Init(EIAPPackType pack);
  void OnClickBuy();
};

class ShopPagePromote : public HomePanel {
 public:
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<PromotionUIShopItem>> lstItems;

  void InitFirstTime() override;
  void InitPack() {}

 private:
  engine::EventSubscription listener_;
};

class ShopPageRecharge : public HomePanel {
 public:
  std::vector<engine::Ref<ShopCoinItem>> lstCoinItems;
  std::vector<engine::Ref<ShopEnergyItem>> lstEnergyItems;

  void InitFirstTime() override;
};
