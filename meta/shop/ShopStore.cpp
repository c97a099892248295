/*
 * Runs the store popup with its three tabs, the cells for packs, coins, boosters and energy, and
 * the popup that sends a player short of currency to the store. Each priced cell copies its entry
 * from the shop asset, shows the first reward and the price, and buys through that copy. Pack
 * cells instead take their data from the purchase config and hand the purchase to its controller.
 * PopupShopIap wires its tabs once, and tab clicks as well as direct jumps to coins or gems end in
 * ShowTab, which sets buttons, panels and the badge together.
 */
#include "meta/shop/ShopStore.h"

#include <memory>

#include "app/data/IController.h"
#include "app/services/AdsController.h"
#include "app/services/IAPControllerLocal.h"
#include "app/services/IAPManager.h"
#include "app/startup/ConfigAsset.h"
#include "burger/BurgerHelper.h"
#include "core/Helper.h"
#include "core/ui/UIManager.h"
#include "engine/Enum.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// The inline text of the package's first reward, "" when it has none.
std::string FirstRewardText(CommonShopItem& item) {
  // Only the first reward is displayed, though buying grants the whole package. The item is not
  // const because GetRewards may fill its cache.
  PackageResource rewards = item.GetRewards();
  return rewards.lstResource.empty() || !rewards.lstResource[0] ? "" : rewards.lstResource[0]->GetInlineVisualText();
}

std::string PriceText(const CommonShopItem& item) {
  return std::to_string(item.costValue) + Helper::GetSpriteAssetText(item.costType);
}

}  // namespace

// ---- tabs

void ShopTabButton::InitTab(std::function<void(EShopTab)> action) {
  onTabClick = std::move(action);
  const std::string title = Helper::GetI2Translation(engine::EnumToString(tabType) + "_tab_name");
  if (engine::ui::Text* t = txtTitle1.Get()) t->SetText(title);
  if (engine::ui::Text* t = txtTitle2.Get()) t->SetText(title);
  // Starts unselected and without a badge; ShowTab sets the real state afterwards, so InitTab has
  // to run before it.
  SetSelected(false);
  SetActive(notiObj, false);
}

void ShopTabButton::SetSelected(bool selected) {
  SetActive(selectedIcon, selected);
  // The open tab cannot be clicked again.
  if (engine::ui::Button* b = interactButton.Get()) b->SetInteractable(!selected);
}

void ShopTabButton::SetNoti(bool active) {
  // The badge is suppressed on the open tab. This reads the selected icon's state, so SetSelected
  // must be called first.
  engine::GameObject* selected = selectedIcon.Get();
  SetActive(notiObj, active && !(selected && selected->activeSelf()));
}

void ShopTabButton::OnClick() {
  if (onTabClick) onTabClick(tabType);
}

// ---- pack cells

void ShopIAPItem::Start() {
  // Price, promotion or visibility may differ after a purchase event, so the whole cell is filled
  // again. The direct call below does the first fill.
  listener_ = engine::Events::Listen("EVENT_ON_IAP_CHANGE", [this] { InitPack(); });
  InitPack();
}

void ShopIAPItem::OnDestroy() { listener_ = {}; }

void ShopIAPItem::InitPack() {
  const DataIAP& data = ConfigAsset<DataIAP>::Get();
  const EIAPPackType promoted = IController<IAPControllerLocal>::Instance().promotePack;
  // A promotion cell appears only while its pack is the promoted one. An ordinary cell appears
  // only for packs the asset does not mark as promoted, so such a pack stays out of the normal
  // list.
  const bool visible = isPromotePack ? packType == promoted : !data.GetPromoted(packType);
  gameObject()->SetActive(visible);
  const IAPConfig* config = data.dicConfigs.TryGet(packType);
  if (engine::ui::Text* t = txtTitle.Get())
    t->SetText(Helper::GetI2Translation(engine::EnumToString(packType) + "_name"));
  std::string price;
  // The store's price wins whenever a manager exists. The config's price is only a fallback, and
  // with neither the text is empty.
  if (IAPManager* store = IAPManager::Instance()) price = store->GetPriceString(packType);
  else if (config) price = config->fakePrice;
  if (engine::ui::Text* t = txtPrice.Get()) t->SetText(price);
  if (engine::ui::Image* img = packIcon.Get()) {
    const std::string* icon = data.dicShopIAPIcon.TryGet(packType);
    if (icon) img->SetSprite(*icon);
  }
  // A pack without a config counts as 0% off and has no rewards. The struck price is worked out
  // from the price shown above.
  const int sale = config ? config->salePercent : 0;
  if (engine::ui::Text* t = txtFakePrice.Get()) t->SetText(Helper::GetFakePrice(price, sale));
  if (engine::ui::Text* t = txtSale.Get()) t->SetText(std::to_string(sale) + "%");
  PackageResource rewards = config ? config->GetReward() : PackageResource();
  // Runs over the cell's text slots, not the rewards: with 4 slots and 2 rewards, the last two are
  // blanked, while rewards beyond the slots are not shown.
  for (size_t i = 0; i < lstTxtItems.size(); ++i) {
    engine::ui::Text* t = lstTxtItems[i].Get();
    if (!t) continue;
    t->SetText(i < rewards.lstResource.size() && rewards.lstResource[i] ? rewards.lstResource[i]->GetInlineVisualText()
                                                                        : std::string());
  }
}

void ShopIAPItem::OnClickBuy() { IController<IAPControllerLocal>::Instance().PurchasePack(packType, "shop"); }

// ---- coin, booster and energy cells

void ShopCoinItem::InitItem() {
  const DataShop& data = ConfigAsset<DataShop>::Get();
  // A copy is needed because the asset is const and GetRewards is not. If the key is missing,
  // shopItem keeps its previous value.
  if (const CommonShopItem* item = data.dicShopCoin.TryGet(shopCoin)) shopItem = *item;
  if (engine::ui::Text* t = txtValue.Get()) t->SetText(FirstRewardText(shopItem));
  if (engine::ui::Text* t = txtPrice.Get()) t->SetText(PriceText(shopItem));
  if (engine::ui::Image* img = shopIcon.Get())
    if (const std::string* icon = data.dicShopCoinIcon.TryGet(shopCoin)) img->SetSprite(*icon);
}

// No callback is needed after payment; BuyItem tests for an empty one.
void ShopCoinItem::OnClickBuy() { shopItem.BuyItem({}, EResourceFrom::DailyShop); }

void ShopBoosterItem::InitItem() {
  const DataShop& data = ConfigAsset<DataShop>::Get();
  // shopId picks the cell within its booster's list. Items and icons are checked separately
  // because nothing here requires the two lists to be equally long.
  if (const auto* items = data.dicShopBooster.TryGet(shopBooster))
    if (shopId >= 0 && shopId < static_cast<int>(items->size())) shopItem = (*items)[shopId];
  if (engine::ui::Text* t = txtValue.Get()) t->SetText(FirstRewardText(shopItem));
  if (engine::ui::Text* t = txtPrice.Get()) t->SetText(PriceText(shopItem));
  if (engine::ui::Image* img = shopIcon.Get())
    if (const auto* icons = data.dicShopBoosterIcon.TryGet(shopBooster))
      if (shopId >= 0 && shopId < static_cast<int>(icons->size())) img->SetSprite((*icons)[shopId]);
}

void ShopBoosterItem::OnClickBuy() { shopItem.BuyItem({}, Helper::GetResourceFrom(shopBooster)); }

void ShopEnergyItem::InitItem() {
  if (const CommonShopItem* item = ConfigAsset<DataShop>::Get().dicShopEnergy.TryGet(shopEnergy)) shopItem = *item;
  PackageResource rewards = shopItem.GetRewards();
  // Energy shows the plain value and a price without the currency sprite, unlike the coin and
  // booster cells.
  if (engine::ui::Text* t = txtValue.Get())
    t->SetText(rewards.lstResource.empty() || !rewards.lstResource[0] ? "" : rewards.lstResource[0]->GetTextValue());
  if (engine::ui::Text* t = txtPrice.Get()) t->SetText(std::to_string(shopItem.costValue));
}

void ShopEnergyItem::OnClickBuy() { shopItem.BuyItem({}, EResourceFrom::DailyShop); }

// ---- the store

void PopupShopIap::FirstRun() {
  if (firstRun_) return;
  // Set before the tabs are wired so that each gets its callback once. The callback holds a Ref
  // and does nothing if the popup is gone.
  firstRun_ = true;
  engine::Ref<PopupShopIap> self(this);
  for (ShopTabButton* tab : {btnCurrency.Get(), btnOffer.Get(), btnBooster.Get()})
    if (tab) tab->InitTab([self](EShopTab t) {
        if (self) self->OnClickTab(t);
      });
}

void PopupShopIap::Show() {
  FirstRun();
  UIBase::Show();
  // Reopening keeps the tab that was selected last.
  ShowTab();
}

void PopupShopIap::OnClickTab(EShopTab tab) {
  currentSelectedTab = tab;
  ShowTab();
}

void PopupShopIap::ShowTab() {
  FirstRun();
  const EShopTab current = currentSelectedTab;
  if (ShopTabButton* t = btnCurrency.Get()) t->SetSelected(current == EShopTab::Currency);
  if (ShopTabButton* t = btnOffer.Get()) t->SetSelected(current == EShopTab::Offer);
  if (ShopTabButton* t = btnBooster.Get()) t->SetSelected(current == EShopTab::Booster);
  SetActive(currencyPanel, current == EShopTab::Currency);
  SetActive(offerPanel, current == EShopTab::Offer);
  SetActive(boosterPanel, current == EShopTab::Booster);
  auto& ads = IController<AdsController>::Instance();
  const bool free = ads.CanWatchAds(EAdsRewardPlacement::FreeCoin) || ads.CanWatchAds(EAdsRewardPlacement::FreeGem);
  // Comes after SetSelected, which SetNoti depends on. One available free coin or gem ad is
  // enough, but the badge shows only while another tab is open.
  if (ShopTabButton* t = btnCurrency.Get()) t->SetNoti(free);
}

void PopupShopIap::ShowShopCoin() {
  currentSelectedTab = EShopTab::Currency;
  ShowTab();
  // Both jumps share the currency tab and differ only in scroll target. The values -0.2 and 1.2
  // lie outside the normal 0 to 1 range, past opposite ends of the list.
  if (engine::ui::ScrollRect* s = currencyScrollRect.Get()) s->SetVerticalNormalizedPosition(-0.2f);
}

void PopupShopIap::ShowShopGem() {
  currentSelectedTab = EShopTab::Currency;
  ShowTab();
  if (engine::ui::ScrollRect* s = currencyScrollRect.Get()) s->SetVerticalNormalizedPosition(1.2f);
}

// ---- the missing-currency popup

void PopupPromoteResource::Show(ECommonResource resource) {
  commonResource = resource;
  if (engine::ui::Text* t = txtDesc.Get())
    t->SetText(Helper::GetI2Translation("desc_promote_" + engine::EnumToString(resource)));
  UIBase::Show();
}

void PopupPromoteResource::OnClickShop() {
  // Only gems and coins lead to the store; for other resources the button just closes this popup.
  // A missing UI manager or store is skipped in the same way.
  if (commonResource == ECommonResource::Gem || commonResource == ECommonResource::Coin) {
    UIManager* ui = UIManager::Instance();
    IPopupShopIap* store = ui ? ui->ShowPopupShopIAP() : nullptr;
    if (store) {
      if (commonResource == ECommonResource::Gem) store->ShowShopGem();
      else store->ShowShopCoin();
    }
  }
  if (IsOpen()) Hide();
}
