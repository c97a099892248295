/*
 * Shows the decorations of one restaurant spot as a list of rows and lets the player buy, equip,
 * remove or preview them. The page picks a spot, reuses or creates enough rows and hands each one
 * its config; a row or the preview popup then asks the decoration controller what is unlocked and
 * equipped to choose its buttons. Purchases in both go through Pay, and the unlock happens only in
 * its paid callback. Rows and page redraw on the decoration update event, so click handlers do not
 * refresh the view themselves.
 */
#include "meta/shop/ShopInterior.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/data/IController.h"
#include "app/startup/ConfigAsset.h"
#include "app/wallet/PackageResource.h"
#include "burger/BurgerDecorationController.h"
#include "burger/BurgerText.h"
#include "core/Helper.h"
#include "core/sound/AudioManager.h"
#include "core/ui/PurchaseButton.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMetrics.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "meta/shop/ShopBook.h"

namespace {

const DataBurgerDecoration& Data() { return ConfigAsset<DataBurgerDecoration>::Get(); }
BurgerDecorationController& Decorations() { return IController<BurgerDecorationController>::Instance(); }

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

bool IsDefaultPosition(EDecorPosition position) {
  // A spot missing from the asset counts as not default, so its equipped item can be removed.
  const DecorationPositionConfig* c = Data().dicDecorPosition.TryGet(position);
  return c && c->isDefault;
}

std::string FloatText(float v) {
  char buf[32];
  // %g drops trailing zeros: 5.0 prints as "5" and 2.5 as "2.5", where std::to_string would give
  // "5.000000".
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

// Spends the item's price; true when it was paid.
void Pay(const DecorationItemConfig& item, std::function<void()> onPaid, std::function<void()> onShort) {
  // The price enters the package as a negative amount, so an item costing 300 adds -300. An empty
  // onShort leaves a shortfall without a callback of our own.
  PackageResource cost;
  cost.AddResource(std::make_shared<CommonResource>(item.costType, -item.costValue));
  cost.ReceiveResource(EResourceFrom::UnlockDecoration, std::move(onPaid), std::move(onShort));
}

}  // namespace

std::string DecorationBonusText(const StatsBonus& bonus) {
  // Written as a negated comparison so that NaN is hidden as well. A value of exactly 0.1f gives
  // no text; 5 gives the translated bonus name with "5" filled in.
  if (bonus.statsBonusType == EStatsBonus::None || !(bonus.valueBonus > 0.1f)) return "";
  return burger_text::FillFirst(
      Helper::GetI2Translation(engine::EnumToString(bonus.statsBonusType) + "_bonus_name"),
      FloatText(bonus.valueBonus));
}

// ---- one row

void ShopDecorationItem::Start() {
  // Both the decoration state and the player's wallet can change while the row is visible, so
  // either event redraws it from the stored config.
  decorationListener_ = engine::Events::Listen("ON_BURGER_DECORATION_UPDATE", [this] { FetchVisual(); });
  walletListener_ = engine::Events::Listen("ON_PLAYER_HEARTH_UPDATE", [this] { FetchVisual(); });
}

void ShopDecorationItem::OnDestroy() {
  // The listeners capture a raw this, so they must be dropped before the row is gone.
  decorationListener_ = {};
  walletListener_ = {};
}

void ShopDecorationItem::FetchVisual() {
  // Does nothing until the row has been given its first config. The pointer passed here is to the
  // row's own member, which InitItem has to allow for.
  if (decorationItemConfig) InitItem(&*decorationItemConfig);
}

void ShopDecorationItem::InitItem(const DecorationItemConfig* config) {
  if (!config) {
    engine::Log::Error("DecorationItemConfig is null in " + gameObject()->name());
    return;
  }
  // Copied before the member is assigned, because config may point into decorationItemConfig
  // itself. The rest of the method reads this local copy.
  const DecorationItemConfig item = *config;
  decorationItemConfig = item;
  if (engine::ui::Image* img = icon.Get()) img->SetSprite(Data().GetDecorIcon(item.position, item.id));
  // These two flags decide the buttons. Locked shows the price button; unlocked but not equipped
  // shows equip; equipped shows the owned mark, plus unequip unless the spot is a default one,
  // which must not be left empty from here.
  const bool unlocked = Decorations().IsDecorationUnlocked(item.position, item.id);
  const bool equipped = Decorations().IsDecorationEquipped(item.position, item.id);
  if (engine::ui::Button* b = btnPreview.Get()) b->SetInteractable(item.position != EDecorPosition::BoxChat);
  if (PurchaseButton* b = btnCoin.Get()) {
    b->gameObject()->SetActive(!unlocked);
    // The button keeps this callback, so it holds a Ref and tests it on click instead of trusting
    // a raw this.
    engine::Ref<ShopDecorationItem> self(this);
    b->SetupButton(item.costType, item.costValue, [self] {
      if (self) self->OnClickBuy();
    });
  }
  SetActive(btnEquip, unlocked && !equipped);
  SetActive(owned, equipped);
  SetActive(btnUnequip, equipped && !IsDefaultPosition(item.position));
  if (engine::ui::Text* t = txtBonus.Get()) {
    const std::string text = DecorationBonusText(item.statsBonus);
    // The text object is switched off when there is no bonus, since rows are reused and may still
    // show the previous item's text.
    t->gameObject()->SetActive(!text.empty());
    t->SetText(text);
  }
}

void ShopDecorationItem::OnClickBuy() {
  if (!decorationItemConfig) return;
  // The callbacks carry their own copy, so they unlock the item that was clicked even if the row
  // has been given another config by then.
  const DecorationItemConfig item = *decorationItemConfig;
  if (Decorations().IsDecorationUnlocked(item.position, item.id)) return;
  const ECommonResource type = item.costType;
  Pay(
      item,
      [item] {
        Decorations().UnlockDecoration(item.position, item.id);
        if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::RewardedSfx);
      },
      [type] { Popups::ShowPopupPromoteResource(type); });
}

void ShopDecorationItem::OnClickEquip() {
  // An item that is not unlocked is ignored here even if the button is somehow pressed.
  if (decorationItemConfig && Decorations().IsDecorationUnlocked(decorationItemConfig->position, decorationItemConfig->id))
    Decorations().EquipDecoration(decorationItemConfig->position, decorationItemConfig->id);
}

void ShopDecorationItem::OnClickUnequip() {
  if (decorationItemConfig) Decorations().UnEquipDecoration(decorationItemConfig->position);
}

void ShopDecorationItem::OnClickPreview() {
  // Repeats the rule that disables the preview button in InitItem: BoxChat items have no preview.
  if (decorationItemConfig && decorationItemConfig->position != EDecorPosition::BoxChat)
    Popups::ShowPopupDecorationPreview(*decorationItemConfig);
}

// ---- the decoration page

void UiShopInterior::FirstRun() {
  // Show, SelectPosition and both paging handlers call this, since any of them may come first. The
  // guard keeps a repeated call from subscribing again. The asset's order of spots becomes the
  // paging order.
  if (firstRun_) return;
  firstRun_ = true;
  lstPositions.clear();
  for (const auto& [position, config] : Data().dicDecorPosition) lstPositions.push_back(position);
  listener_ = engine::Events::Listen("ON_BURGER_DECORATION_UPDATE", [this] { InitItem(); });
}

void UiShopInterior::Show(PopupShop* shop) {
  popupShop = engine::Ref<PopupShop>(shop);
  gameObject()->SetActive(true);
  FirstRun();
  // Opening the page starts at the wall, whatever spot was shown last.
  SelectPosition(EDecorPosition::Wall);
}

void UiShopInterior::Hide() { gameObject()->SetActive(false); }

void UiShopInterior::SelectPosition(EDecorPosition position) {
  FirstRun();
  if (engine::ui::Text* t = txtShopTitle.Get())
    t->SetText(Helper::GetI2Translation(engine::EnumToString(position) + "_decor_position_name"));
  // Must be set before InitItem, which looks up its list by currentPosition.
  currentPosition = position;
  InitItem();
}

void UiShopInterior::InitItem() {
  // Gives the reference below something lasting to bind to when the spot has no items; every row
  // is then hidden.
  static const std::vector<DecorationItemConfig> kNone;
  const std::vector<DecorationItemConfig>* found = Data().dicDecorItem.TryGet(currentPosition);
  const std::vector<DecorationItemConfig>& items = found ? *found : kNone;
  engine::GameObject* parent = itemParent.Get() ? itemParent.Get() : gameObject();
  // Rows are created only when the list is longer than before and are never removed. With 5 rows
  // and 3 items, rows 0 to 2 are filled and rows 3 and 4 are hidden.
  while (lstItems.size() < items.size()) {
    engine::GameObject* go = engine::Runtime::Current().Instantiate(itemPrefab, parent);
    ShopDecorationItem* row = go ? go->GetComponent<ShopDecorationItem>() : nullptr;
    if (!row) {
      engine::Log::Error("Shop rows: the template '" + itemPrefab + "' has no ShopDecorationItem");
      // Leaving the loop is required: lstItems did not grow, so the condition would stay true
      // forever.
      break;
    }
    lstItems.emplace_back(row);
  }
  for (size_t i = 0; i < lstItems.size(); ++i) {
    ShopDecorationItem* row = lstItems[i].Get();
    if (!row) continue;
    if (i < items.size()) {
      row->gameObject()->SetActive(true);
      row->InitItem(&items[i]);
    } else {
      row->gameObject()->SetActive(false);
    }
  }
  // Applies to each refill, so a redraw from the update event also resets the scroll position.
  if (engine::ui::ScrollRect* s = scrollRect.Get()) s->SetVerticalNormalizedPosition(1.0f);
}

void UiShopInterior::OnClickNextCategory() {
  FirstRun();
  if (lstPositions.empty()) return;
  auto it = std::find(lstPositions.begin(), lstPositions.end(), currentPosition);
  // An unknown spot gives -1, so that next lands on index 0.
  const int index = it == lstPositions.end() ? -1 : static_cast<int>(it - lstPositions.begin());
  const int n = static_cast<int>(lstPositions.size());
  // Wraps from the last spot to the first: with 5 spots, index 4 gives 5 % 5 = 0.
  currentId = ((index + 1) % n + n) % n;
  engine::Ref<UiShopInterior> self(this);
  // The shop receives this as a callback for its page turn, so the page and the index are checked
  // again when it runs. Without a shop the switch happens at once.
  auto show = [self] {
    if (self && self->currentId < static_cast<int>(self->lstPositions.size()))
      self->SelectPosition(self->lstPositions[self->currentId]);
  };
  if (PopupShop* shop = popupShop.Get()) shop->PlayNextPage(show);
  else show();
}

void UiShopInterior::OnClickPrevCategory() {
  FirstRun();
  if (lstPositions.empty()) return;
  auto it = std::find(lstPositions.begin(), lstPositions.end(), currentPosition);
  const int index = it == lstPositions.end() ? 0 : static_cast<int>(it - lstPositions.begin());
  const int n = static_cast<int>(lstPositions.size());
  // Adding n is needed because % keeps the sign in C++: with 5 spots, index 0 gives -1 % 5 = -1,
  // then (-1 + 5) % 5 = 4, the last spot.
  currentId = ((index - 1) % n + n) % n;
  engine::Ref<UiShopInterior> self(this);
  auto show = [self] {
    if (self && self->currentId < static_cast<int>(self->lstPositions.size()))
      self->SelectPosition(self->lstPositions[self->currentId]);
  };
  if (PopupShop* shop = popupShop.Get()) shop->PlayPrevPage(show);
  else show();
}

// ---- the preview

void PopupPreviewDecoration::Show(const DecorationItemConfig& itemConfig) {
  UIBase::Show();
  decorItemConfig = itemConfig;
  // The map from spot to image is built on the first Show only. An image whose name is no
  // EDecorPosition is logged, hidden and left out of the map, so the loop below never turns it on
  // again.
  if (!built_) {
    built_ = true;
    for (const engine::Ref<engine::ui::Image>& ref : lstPreviewImage) {
      engine::ui::Image* image = ref.Get();
      if (!image) continue;
      const std::string& name = image->gameObject()->name();
      std::optional<EDecorPosition> position = engine::EnumFromName<EDecorPosition>(name);
      if (position) {
        dicPreviewImage[*position] = ref;
      } else {
        engine::Log::Error("Invalid decor position name: " + name + " in " + gameObject()->name());
        image->gameObject()->SetActive(false);
      }
    }
  }
  // Prefers the asset's entry for this spot and id; the caller's copy stays when there is none.
  if (const DecorationItemConfig* fresh = Data().GetDecorationItem(itemConfig.position, itemConfig.id))
    decorItemConfig = *fresh;
  const DecorationItemConfig& item = decorItemConfig;
  const bool unlocked = Decorations().IsDecorationUnlocked(item.position, item.id);
  const bool equipped = Decorations().IsDecorationEquipped(item.position, item.id);
  // The price button follows the currency. An item priced in anything but coins or gems shows
  // neither.
  SetActive(btnCoin, !unlocked && item.costType == ECommonResource::Coin);
  SetActive(btnGem, !unlocked && item.costType == ECommonResource::Gem);
  SetActive(btnEquip, unlocked && !equipped);
  SetActive(btnUnequip, equipped && !IsDefaultPosition(item.position));
  if (engine::ui::Text* t = txtCoin.Get())
    t->SetText(std::to_string(item.costValue) + Helper::GetSpriteAssetText(ECommonResource::Coin));
  if (engine::ui::Text* t = txtGem.Get())
    t->SetText(std::to_string(item.costValue) + Helper::GetSpriteAssetText(ECommonResource::Gem));

  for (auto& [position, ref] : dicPreviewImage) {
    engine::ui::Image* image = ref.Get();
    if (!image) continue;
    // An earlier Show may have left an endless fade on this image. It is stopped before the colour
    // is reset, or it would go on changing the alpha.
    engine::Tweens::Kill(image);
    image->SetColor({1, 1, 1, 1});
    // Other spots show what is equipped, and a negative index means nothing is. The previewed spot
    // uses the item's id instead, equipped or not.
    int index = Decorations().GetDecorationEquipped(position);
    if (position == item.position) {
      index = item.id;
      // Fades to half alpha in one second and back, without end. The image is set as the target so
      // that Kill can find the tween next time.
      engine::ui::UiTweens::Fade(*image, 0.5f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true).SetTarget(image);
    }
    if (index < 0) {
      image->gameObject()->SetActive(false);
    } else {
      image->gameObject()->SetActive(true);
      const std::string sprite = Data().GetDecorationVisual(position, index);
      image->SetSprite(sprite);
      // kUnitPixels / 100 is 1280 / 19.2 / 100, about 0.667, so a 300 x 150 sprite is drawn at 200
      // x 100. An unknown size leaves the rect as it was.
      if (std::optional<engine::Vector2> size = engine::ui::UiMetrics::SpriteSize(sprite))
        engine::ui::RectTransform::Of(image->gameObject())->SetSizeDelta(*size * (kUnitPixels / 100.0f));
    }
  }
}

void PopupPreviewDecoration::OnClickBuy() {
  const DecorationItemConfig item = decorItemConfig;
  if (Decorations().IsDecorationUnlocked(item.position, item.id)) return;
  engine::Ref<PopupPreviewDecoration> self(this);
  // The unlock does not depend on the popup: if it was closed or destroyed meanwhile, the item is
  // still granted and only Hide is skipped.
  Pay(item, [self, item] {
    Decorations().UnlockDecoration(item.position, item.id);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::RewardedSfx);
    if (self && self->IsOpen()) self->Hide();
  }, {});
}

void PopupPreviewDecoration::OnClickEquip() {
  if (Decorations().IsDecorationUnlocked(decorItemConfig.position, decorItemConfig.id))
    Decorations().EquipDecoration(decorItemConfig.position, decorItemConfig.id);
  // Closes the popup even when the item was locked and nothing was equipped.
  if (IsOpen()) Hide();
}

void PopupPreviewDecoration::OnClickUnequip() {
  // Clears the spot by position alone, so the item's id plays no part.
  Decorations().UnEquipDecoration(decorItemConfig.position);
  if (IsOpen()) Hide();
}
