#pragma once
// The decoration page of the shop book (one restaurant spot at a time, rows
// that buy, equip, unequip or preview an item) and the preview popup ("Popup
// Decor Preview"): the restaurant's spots as the counter shows them, with the
// previewed item blinking in its spot, and the same buy and equip actions.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "burger/DataBurgerDecoration.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "meta/MetaPopups.h"

namespace engine::ui {
class Button;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui
class PurchaseButton;
class PopupShop;

// The bonus text a row shows, "" when it shows none (no kind, or 0.1 % and less).
std::string DecorationBonusText(const StatsBonus& bonus);

class ShopDecorationItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> btnEquip;
  engine::Ref<engine::GameObject> btnUnequip;
  engine::Ref<engine::GameObject> owned;
  engine::Ref<engine::ui::Text> txtBonus;
  engine::Ref<PurchaseButton> btnCoin;
  engine::Ref<engine::ui::Button> btnPreview;
  engine::Ref<engine::ui::Image> icon;
  std::optional<DecorationItemConfig> decorationItemConfig;

  void InitItem(const DecorationItemConfig* config);
  // Pays, then unlocks and equips; only an item not owned yet pays.
  void OnClickBuy();
  void OnClickEquip();
  void OnClickUnequip();
  void OnClickPreview();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void FetchVisual();
  engine::EventSubscription decorationListener_;
  engine::EventSubscription walletListener_;
};

class UiShopInterior : public engine::Component {
 public:
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<ShopDecorationItem>> lstItems;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  engine::Ref<engine::ui::Text> txtShopTitle;
  EDecorPosition currentPosition = EDecorPosition::Wall;
  std::vector<EDecorPosition> lstPositions;
  engine::Ref<PopupShop> popupShop;
  int currentId = 0;

  void Show(PopupShop* shop);
  void Hide();
  void SelectPosition(EDecorPosition position);
  void InitItem();
  void OnClickNextCategory();
  void OnClickPrevCategory();

 private:
  void FirstRun();
  bool firstRun_ = false;
  engine::EventSubscription listener_;
};

class PopupPreviewDecoration : public UIBase, public IPopupDecorPreview {
 public:
  engine::Ref<engine::GameObject> btnCoin;
  engine::Ref<engine::GameObject> btnGem;
  engine::Ref<engine::GameObject> btnEquip;
  engine::Ref<engine::GameObject> btnUnequip;
  engine::Ref<engine::ui::Text> txtCoin;
  engine::Ref<engine::ui::Text> txtGem;
  // One image per restaurant spot, each named after its EDecorPosition.
  std::vector<engine::Ref<engine::ui::Image>> lstPreviewImage;
  // Preview pixels per world unit of the restaurant (sprites are 100 px per
  // unit): the view shows the counter camera's 10.8 x 19.2 units.
  static constexpr float kUnitPixels = 1280.0f / 19.2f;
  DecorationItemConfig decorItemConfig;
  std::map<EDecorPosition, engine::Ref<engine::ui::Image>> dicPreviewImage;

  using UIBase::Show;
  void Show(const DecorationItemConfig& itemConfig) override;
  // Pays (a shortfall shows the wallet's notice), unlocks, equips and hides.
  void OnClickBuy();
  void OnClickEquip();
  void OnClickUnequip();

 private:
  bool built_ = false;
};
