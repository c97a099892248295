/*
 * Connects small UI widgets to the player, shop and ad controllers. The language bar and the
 * translated labels draw in Start and again on each language update event, while a language button
 * hands its language to PlayerInfoController when tapped and picks its sprite when that event
 * arrives. The unlock popup keeps a pool of rows and a list of close actions that it runs when it
 * is disabled. A store cell reads its reward amount from ShopController and pays it out either
 * directly or through a rewarded ad.
 */
#include "meta/popups/MetaWidgets.h"
#include "meta/shop/ShopData.h"

#include "app/data/IController.h"
#include "app/player/PlayerInfoController.h"
#include "app/services/AdsController.h"
#include "app/startup/GameManager.h"
#include "app/wallet/PackageResource.h"
#include "core/Helper.h"
#include "core/ui/DataSprites.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/hud/GameplayPopups.h"
#include "meta/MetaPopups.h"

namespace {
// The translation key is the enum name plus a suffix, so ELanguage::English looks up
// "English_language".
std::string LanguageTitle(ELanguage language) {
  return Helper::GetI2Translation(engine::EnumToString(language) + "_language");
}
}  // namespace

// ---- language controls

void LanguageBar::Start() {
  languageListener_ = engine::Events::Listen(GameManager::EVENT_ON_LANGUAGE_UPDATE, [this] { Refresh(); });
  Refresh();
}

void LanguageBar::Refresh() {
  if (txtTitle) txtTitle->SetText(LanguageTitle(IController<PlayerInfoController>::Instance().GetLanguage()));
}

void LanguageBar::OnClick() { Popups::ShowPopupLanguage(); }

void ButtonLanguage::Start() {
  if (txtTitle) txtTitle->SetText(LanguageTitle(language));
  languageListener_ = engine::Events::Listen(GameManager::EVENT_ON_LANGUAGE_UPDATE, [this] { OnLanguageUpdate(); });
}

void ButtonLanguage::OnLanguageUpdate() {
  const bool selected = IController<PlayerInfoController>::Instance().GetLanguage() == language;
  if (engine::ui::Image* img = btnImage.Get()) img->SetSprite(selected ? spriteSelected : spriteUnselected);
}

void ButtonLanguage::OnClick() { IController<PlayerInfoController>::Instance().SetLanguage(language); }

// ---- unlock list

void UnlockUIItem::InitItem(const UnlockItemData& data) {
  if (icon) icon->SetSprite(data.icon);
  if (txtName) txtName->SetText(data.name);
}

void PopupUnlockItems::Show(EUnlockItemType type, const std::vector<UnlockItemData>& lstData, UiAction onClose) {
  // Appended rather than assigned, so a second Show before the popup closes keeps the first
  // caller's action too.
  actionClose.push_back(std::move(onClose));
  if (txtTitle)
    txtTitle->SetText(
        Helper::GetI2Translation(type == EUnlockItemType::Purchase ? "txt_item_purchase" : "txt_item_available"));
  engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : gameObject();
  // Rows are pooled and reused. With 5 rows from an earlier showing and 3 entries now, none is
  // made, rows 0 to 2 are filled, and rows 3 and 4 are switched off below.
  while (lstItems.size() < lstData.size()) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPrefab, parent);
    UnlockUIItem* row = go ? go->GetComponent<UnlockUIItem>() : nullptr;
    if (!row) {
      engine::Log::Error("PopupUnlockItems: the row template '" + itemPrefab + "' has no UnlockUIItem");
      // Without this exit a bad template would loop forever, since the list would never grow.
      // Entries beyond the rows already made are then not shown.
      break;
    }
    lstItems.emplace_back(row);
  }
  for (size_t i = 0; i < lstItems.size(); ++i) {
    UnlockUIItem* row = lstItems[i].Get();
    if (!row) continue;
    row->gameObject()->SetActive(i < lstData.size());
    if (i < lstData.size()) row->InitItem(lstData[i]);
  }
  UIBase::Show();
}

void PopupUnlockItems::OnDisable() {
  UIBase::OnDisable();
  std::vector<UiAction> actions;
  // The list is emptied before the actions run, so one that shows this popup again adds to a fresh
  // list instead of the one being walked.
  actions.swap(actionClose);
  for (auto& action : actions)
    if (action) action();
}

// ---- the store's free cells

void ShopFreeItem::InitItem() {
  if (icon) {
    const auto& visuals = UiData::Sprites().dicAdsVisual;
    auto it = visuals.find(engine::EnumToString(adsPlacement));
    // A placement with no entry in the table leaves the icon as it was.
    if (it != visuals.end()) icon->SetSprite(it->second);
  }
  if (!txtValue) return;
  switch (adsPlacement) {
    case EAdsRewardPlacement::FreeSpin: txtValue->SetText("Free Spin"); break;
    case EAdsRewardPlacement::FreeGem:
      txtValue->SetText(Helper::GetSpriteAssetText(ECommonResource::Gem) + "x" +
                        std::to_string(IController<ShopController>::Instance().FreeGemValue()));
      break;
    case EAdsRewardPlacement::FreeCoin:
      txtValue->SetText(Helper::GetSpriteAssetText(ECommonResource::Coin) + "x" +
                        std::to_string(IController<ShopController>::Instance().FreeCoinValue()));
      break;
    default: break;
  }
}

void ShopFreeItem::OnClickClaim() {
  const EAdsRewardPlacement placement = adsPlacement;
  if (placement == EAdsRewardPlacement::FreeSpin) {
    Popups::ShowPopupLuckyWheel(true);
    return;
  }
  if (placement != EAdsRewardPlacement::FreeGem && placement != EAdsRewardPlacement::FreeCoin) return;
  const bool gem = placement == EAdsRewardPlacement::FreeGem;
  const ECommonResource type = gem ? ECommonResource::Gem : ECommonResource::Coin;
  auto& shop = IController<ShopController>::Instance();
  const int value = gem ? shop.FreeGemValue() : shop.FreeCoinValue();
  const EResourceFrom from = gem ? EResourceFrom::FreeGem : EResourceFrom::FreeCoin;
  // Captures plain values and not the cell, so the reward can be paid after an ad even if the cell
  // is gone by then, in the amount read at the tap.
  auto grant = [type, value, from] {
    PackageResource pack;
    pack.AddResource(std::make_shared<CommonResource>(type, value));
    pack.ReceiveAndShow(from);
  };
  auto& ads = IController<AdsController>::Instance();
  // A free claim pays at once and then reports the placement as watched. Otherwise the grant is
  // handed to GameManager, and without one the tap does nothing.
  if (ads.CanFreeAds(placement)) {
    grant();
    ads.OnWatchAds(placement);
    return;
  }
  if (GameManager* gm = GameManager::Instance()) gm->ShowAdsReward(grant, placement, value, gem ? "gem" : "coin");
}

// ---- translated labels

void LocalizedLabel::Start() {
  if (!text) text = engine::Ref<engine::ui::Text>(GetComponent<engine::ui::Text>());
  languageListener_ = engine::Events::Listen(GameManager::EVENT_ON_LANGUAGE_UPDATE, [this] { Refresh(); });
  Refresh();
}

void LocalizedLabel::Refresh() {
  engine::ui::Text* t = text.Get();
  if (!t) return;
  t->SetText(Helper::GetI2Translation(key));
  if (fitFontSize <= 0) return;
  t->SetWrap(false);
  // Starts again from the full size on each refresh, so a short translation that follows a long
  // one gets its larger font back.
  t->SetFontSize(fitFontSize);
  const float width = engine::ui::RectTransform::Of(t->gameObject())->size().x;
  // Drops one unit at a time, for example 24, 23, 22, until the text fits. A whole-number start
  // stops at 10 even if the text is still too wide, and a start of 10 or less is never shrunk.
  for (float size = fitFontSize; size > 10 && t->preferredWidth() > width;) t->SetFontSize(--size);
}
