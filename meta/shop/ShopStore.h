#pragma once
// The store ("Popup Shop Iap"): three tabs (currency, offers, boosters) whose
// cells set themselves up from the configuration: packs sold for real money
// (ShopIAPItem, with the promoted pack standing in for its regular one and
// the price before the sale struck), coins and boosters bought with gems or
// coins (ShopCoinItem, ShopBoosterItem) and the free cells behind rewarded
// ads (ShopFreeItem). "Popup Promote Resource" sends a player who lacks coins
// or gems to the right end of the currency tab.
#include <functional>
#include <string>
#include <vector>

#include "app/services/DataIAP.h"
#include "burger/BurgerEnums.h"
#include "core/CoreEnums.h"
#include "core/ui/PopupContracts.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "meta/MetaPopups.h"
#include "meta/shop/ShopData.h"

namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

class ShopTabButton : public engine::Component {
 public:
  EShopTab tabType = EShopTab::Currency;
  engine::Ref<engine::ui::Text> txtTitle1;
  engine::Ref<engine::ui::Text> txtTitle2;
  engine::Ref<engine::GameObject> selectedIcon;
  engine::Ref<engine::GameObject> notiObj;
  engine::Ref<engine::ui::Button> interactButton;
  std::function<void(EShopTab)> onTabClick;

  void InitTab(std::function<void(EShopTab)> action);
  void SetSelected(bool selected);
  void SetNoti(bool active);
  void OnClick();
};

class ShopIAPItem : public engine::Component {
 public:
  EIAPPackType packType = EIAPPackType::None;
  std::vector<engine::Ref<engine::ui::Text>> lstTxtItems;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtPrice;
  engine::Ref<engine::ui::Text> txtFakePrice;
  engine::Ref<engine::ui::Text> txtSale;
  engine::Ref<engine::ui::Image> packIcon;
  bool isPromotePack = false;

  void InitPack();
  void OnClickBuy();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventSubscription listener_;
};

class ShopCoinItem : public engine::Component {
 public:
  EShopCoin shopCoin = EShopCoin::ShopCoin1;
  engine::Ref<engine::ui::Text> txtValue;
  engine::Ref<engine::ui::Text> txtPrice;
  engine::Ref<engine::ui::Image> shopIcon;
  CommonShopItem shopItem;

  void InitItem();
  void OnClickBuy();

 protected:
  void Start() override { InitItem(); }
};

class ShopBoosterItem : public engine::Component {
 public:
  EBooster shopBooster = EBooster::FastCooking;
  int shopId = 0;
  engine::Ref<engine::ui::Text> txtValue;
  engine::Ref<engine::ui::Text> txtPrice;
  engine::Ref<engine::ui::Image> shopIcon;
  CommonShopItem shopItem;

  void InitItem();
  void OnClickBuy();

 protected:
  void Start() override { InitItem(); }
};

class ShopEnergyItem : public engine::Component {
 public:
  EShopEnergy shopEnergy = EShopEnergy::ShopEnergy1;
  engine::Ref<engine::ui::Text> txtValue;
  engine::Ref<engine::ui::Text> txtPrice;
  CommonShopItem shopItem;

  void InitItem();
  void OnClickBuy();
};

class PopupShopIap : public UIBase, public IPopupShopIap {
 public:
  static constexpr const char* kTemplateName = "Popup Shop Iap";

  engine::Ref<ShopTabButton> btnCurrency;
  engine::Ref<ShopTabButton> btnOffer;
  engine::Ref<ShopTabButton> btnBooster;
  engine::Ref<engine::GameObject> currencyPanel;
  engine::Ref<engine::GameObject> offerPanel;
  engine::Ref<engine::GameObject> boosterPanel;
  EShopTab currentSelectedTab = EShopTab::Currency;
  engine::Ref<engine::ui::ScrollRect> currencyScrollRect;

  void Show() override;
  void ShowShopCoin() override;
  void ShowShopGem() override;
  void OnClickTab(EShopTab tab);
  void ShowTab();

 private:
  void FirstRun();
  bool firstRun_ = false;
};

class PopupPromoteResource : public UIBase, public IPopupPromoteResource {
 public:
  ECommonResource commonResource = ECommonResource::Coin;
  engine::Ref<engine::ui::Text> txtDesc;

  using UIBase::Show;
  void Show(ECommonResource resource) override;
  void OnClickShop();
};
