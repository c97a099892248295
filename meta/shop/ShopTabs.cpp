/*
 * Runs the shop's tabs, a sorted ingredient list, a panel that shows one page at a time and a
 * promotion row. The toggle tabs share a template base: the concrete class stores its value,
 * subscribes to events and calls Setup, and the base then asks it for Value and Noti. The list and
 * the promotion row create their child objects from a named template on first need and keep them
 * for reuse. Click callbacks come from the owner of a tab and receive that tab's value.
 */
#include "meta/shop/ShopTabs.h"

#include <algorithm>

#include "app/data/IController.h"
#include "app/services/IAPControllerLocal.h"
#include "app/startup/ConfigAsset.h"
#include "burger/BurgerIngredientController.h"
#include "burger/BurgerUpgradeController.h"
#include "core/Helper.h"
#include "core/ui/UiResourceItem.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/shop/ShopBook.h"
#include "meta/shop/ShopStore.h"

// ---- tabs

template <typename E>
void ShopToggleTab<E>::Setup(const std::string& title, std::function<void(E)> onClick) {
  onClickCallback = std::move(onClick);
  if (engine::ui::Text* t = txtTitle.Get()) t->SetText(title);
  RefreshNoti();
}

// The icon is switched before RefreshNoti, because the dot's visibility is read from the icon's
// state. A selected tab can't be clicked again.
template <typename E>
void ShopToggleTab<E>::SetSelected(bool selected) {
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(!selected);
  if (engine::GameObject* icon = selectedIcon.Get()) icon->SetActive(selected);
  RefreshNoti();
}

// The dot shows just when there is a notice and the tab isn't selected. With Noti() true, an
// active icon hides the dot and deselecting the tab brings it back. Without an icon, Noti() alone
// decides.
template <typename E>
void ShopToggleTab<E>::RefreshNoti() {
  engine::GameObject* dot = notiObj.Get();
  if (!dot) return;
  engine::GameObject* icon = selectedIcon.Get();
  dot->SetActive(Noti() && !(icon && icon->activeSelf()));
}

template <typename E>
void ShopToggleTab<E>::OnClick() {
  if (onClickCallback) onClickCallback(Value());
}

// The template bodies live in this source file, so each value type needs an explicit instantiation
// here. A tab for a new enum fails to link without its own line.
template class ShopToggleTab<EBurgerCookingType>;
template class ShopToggleTab<EBurgerIngredientType>;
template class ShopToggleTab<EBurgerUpgradeType>;

void ShopIngredientCookingTypeToggleButton::InitButton(EBurgerCookingType type,
                                                       std::function<void(EBurgerCookingType)> onClick) {
  // The type is stored before Setup, which ends in RefreshNoti and so already calls Noti() with
  // it.
  cookingType = type;
  // Calling InitButton again changes the type but must not subscribe twice. The handler reads
  // cookingType when the event fires, so it follows the new type.
  if (listeners_.empty())
    listeners_.push_back(engine::Events::Listen("ON_BURGER_INGREDIENT_UPDATE", [this] { RefreshNoti(); }));
  Setup(Helper::GetI2Translation(engine::EnumToString(type) + "_cooking_type_name"), std::move(onClick));
}

bool ShopIngredientCookingTypeToggleButton::Noti() const {
  return IController<BurgerIngredientController>::Instance().NotiByCookingType(cookingType);
}

void ShopIngredientTypeToggleButton::InitButton(EBurgerIngredientType type,
                                                std::function<void(EBurgerIngredientType)> onClick) {
  ingredientType = type;
  Setup(Helper::GetI2Translation(engine::EnumToString(type) + "_name"), std::move(onClick));
}

void ShopUpgradeToggleButton::InitButton(EBurgerUpgradeType type, std::function<void(EBurgerUpgradeType)> onClick) {
  upgradeType = type;
  if (listeners_.empty()) {
    listeners_.push_back(engine::Events::Listen("ON_BURGER_UPGRADE_UPDATE", [this] { RefreshNoti(); }));
    listeners_.push_back(engine::Events::Listen("ON_PLAYER_HEARTH_UPDATE", [this] { RefreshNoti(); }));
  }
  Setup(Helper::GetI2Translation(engine::EnumToString(type) + "_upgrade_name"), std::move(onClick));
}

bool ShopUpgradeToggleButton::Noti() const {
  return IController<BurgerUpgradeController>::Instance().NotiUpgradeByType(upgradeType);
}

void ShopDecorationToggleButton::InitButton(EDecorPosition position, std::function<void(EDecorPosition)> callback) {
  decorPosition = position;
  onClickCallback = std::move(callback);
  if (engine::ui::Text* t = txtTitle.Get())
    t->SetText(Helper::GetI2Translation(engine::EnumToString(position) + "_decor_position_name"));
}

// Meant to be called on every position tab with the same value: the matching one lights up and
// locks, the others are released.
void ShopDecorationToggleButton::OnSelectPosition(EDecorPosition selected) {
  const bool own = selected == decorPosition;
  if (engine::GameObject* icon = selectedIcon.Get()) icon->SetActive(own);
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(!own);
}

void ShopDecorationToggleButton::OnClick() {
  if (onClickCallback) onClickCallback(decorPosition);
}

// ---- the ingredient list panel

void ShopIngredientPanel::ShowPanel() {
  gameObject()->SetActive(true);
  engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : gameObject();
  // Rows are created on the first call only; later calls reuse them and just sort again.
  if (lstItems.empty()) {
    for (const auto& [ingredient, config] : ConfigAsset<DataBurgerIngredient>::Get().dicBurgerIngredientConfig) {
      if (ingredient == EBurgerIngredient::BurgerBunTop || ingredient == EBurgerIngredient::BurgerBunBottom ||
          ingredient == EBurgerIngredient::BlackBurgerBunTop || ingredient == EBurgerIngredient::BlackBurgerBunBottom)
        continue;
      engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPrefab, parent);
      ShopIngredientItem* row = go ? go->GetComponent<ShopIngredientItem>() : nullptr;
      if (!row) {
        engine::Log::Error("Shop rows: the template '" + itemPrefab + "' has no ShopIngredientItem");
        return;
      }
      row->InitItem(ingredient);
      lstItems.emplace_back(row);
    }
  }
  std::vector<ShopIngredientItem*> rows;
  for (const auto& r : lstItems)
    if (r) rows.push_back(r.Get());
  // Sorts into the reverse of the screen order, since the loop below moves each row to the front.
  // Rows with state and fame 0/5, 0/2 and 1/9 sort in that order and end up as 1/9, 0/2, 0/5.
  std::stable_sort(rows.begin(), rows.end(), [](ShopIngredientItem* a, ShopIngredientItem* b) {
    if (a->GetRewardState() != b->GetRewardState()) return a->GetRewardState() < b->GetRewardState();
    return a->GetFameUnlock() > b->GetFameUnlock();
  });
  // Each moved to the front: the last in this order ends up first.
  for (ShopIngredientItem* row : rows) row->gameObject()->SetSiblingIndex(0);
}

void ShopIngredientPanel::HidePanel() { gameObject()->SetActive(false); }

// ---- the store's home panel

void HomeShopPanel::InitFirstTime() {
  for (const auto& page : lstShopPages)
    if (page) page->InitFirstTime();
  if (!lstToggleButtons.empty() && lstToggleButtons[0]) lstToggleButtons[0]->OnClick();
}

// Hiding switches off the toggles and pages but keeps currentSelected, so the next showing
// restores the same page.
void HomeShopPanel::SetActive(bool active) {
  HomePanel::SetActive(active);
  if (active) {
    if (ShopToggleButton* selected = currentSelected.Get()) OnSelectButton(selected);
    return;
  }
  for (const auto& toggle : lstToggleButtons)
    if (toggle) toggle->SetActive(false);
  for (const auto& page : lstShopPages)
    if (page) page->SetActive(false);
}

// Toggles and pages are paired by index: selecting toggle 1 shows page 1 and hides the others, so
// both lists must keep the same order. A toggle beyond the last page has no page to show.
void HomeShopPanel::OnSelectButton(ShopToggleButton* selected) {
  if (selected) currentSelected = engine::Ref<ShopToggleButton>(selected);
  for (size_t i = 0; i < lstToggleButtons.size(); ++i) {
    const bool on = lstToggleButtons[i].Get() == selected;
    if (lstToggleButtons[i]) lstToggleButtons[i]->SetActive(on);
    if (i < lstShopPages.size() && lstShopPages[i]) lstShopPages[i]->SetActive(on);
  }
}

void ShopPagePromote::InitFirstTime() {
  listener_ = engine::Events::Listen("EVENT_ON_IAP_CHANGE", [this] { InitPack(); });
}

// ShopEnergyItem declares no Start of its own, unlike ShopCoinItem, so its cells depend on this
// call to be filled.
void ShopPageRecharge::InitFirstTime() {
  for (const auto& cell : lstCoinItems)
    if (cell) cell->InitItem();
  for (const auto& cell : lstEnergyItems)
    if (cell) cell->InitItem();
}

void PromotionUIShopItem::Init(EIAPPackType pack) {
  gameObject()->SetActive(true);
  const IAPConfig* config = ConfigAsset<DataIAP>::Get().dicConfigs.TryGet(pack);
  iapConfig = config ? *config : IAPConfig{};
  // Set after the copy, so that OnClickBuy still names the right pack when the configuration has
  // no entry for it.
  iapConfig.packType = pack;
  if (engine::ui::Text* t = txtName.Get()) t->SetText(Helper::GetI2Translation(engine::EnumToString(pack) + "_name"));
  if (engine::ui::Text* t = txtCost.Get()) t->SetText(iapConfig.fakePrice);
  PackageResource rewards = iapConfig.GetReward();
  engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : gameObject();
  // The cells form a pool that grows but never shrinks. After a pack with four rewards, one with
  // two creates nothing and the loop below hides cells 2 and 3. The break keeps a template without
  // UiResourceItem from looping forever.
  while (lstItems.size() < rewards.lstResource.size()) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPrefab, parent);
    UiResourceItem* cell = go ? go->GetComponent<UiResourceItem>() : nullptr;
    if (!cell) break;
    lstItems.emplace_back(cell);
  }
  for (size_t i = 0; i < lstItems.size(); ++i) {
    UiResourceItem* cell = lstItems[i].Get();
    if (!cell) continue;
    if (i < rewards.lstResource.size() && rewards.lstResource[i]) {
      cell->gameObject()->SetActive(true);
      cell->InitResouce(rewards.lstResource[i], false, true);
    } else {
      cell->gameObject()->SetActive(false);
    }
  }
}

// Buys whichever pack Init was last given, so Init has to come before a click.
void PromotionUIShopItem::OnClickBuy() {
  IController<IAPControllerLocal>::Instance().PurchasePack(iapConfig.packType, "shop");
}
