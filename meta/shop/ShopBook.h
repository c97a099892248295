#pragma once
// The kitchen shop drawn as a book ("Popup Shop"): a menu page with three
// entries (ingredients, kitchen upgrades, decorations), each with its
// progress count and notice dot, and the three pages behind them. Every
// cover and page movement runs on real time and is killed when the popup
// hides. The ingredient page lists one shop category at a time, the upgrade
// page one upgrade type; a row pays first, all or nothing, and only then
// hands the item to its controller.
#include <string>
#include <vector>

#include "app/quests/QuestConfig.h"
#include "burger/BurgerPopups.h"
#include "burger/DataBurgerIngredient.h"
#include "burger/DataBurgerUpgrade.h"
#include "core/ui/UIBase.h"
#include "engine/Events.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui
class PurchaseButton;
class PopupShop;
class UiShopInterior;

class BookAnimation : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> bookCoverRight;
  engine::Ref<engine::ui::RectTransform> bookCoverLeft;
  engine::Ref<engine::ui::RectTransform> bookPageRight;
  engine::Ref<engine::ui::RectTransform> bookPageLeft;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  float timeAnim = 0.8f;
  bool isOpen = false;

  // The closed book: its right cover shows.
  void StartBook();
  void OpenBook(UiAction callback);
  void CloseBook(UiAction callback);
  void FlipBookNext(UiAction callback);
  void FlipBookPrev(UiAction callback);
  // Stops every movement of the book.
  void KillTweens();
};

class ShopIngredientItem : public engine::Component {
 public:
  engine::Ref<engine::GameObject> owned;
  engine::Ref<engine::GameObject> require;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtUnlock;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<PurchaseButton> btnCoin;
  BurgerIngredientConfig ingredientConfig;
  ERewardState rewardState = ERewardState::Progress;

  void InitItem(EBurgerIngredient ingredient);
  // Pays, then unlocks; only a buyable row pays (a stale click does nothing).
  void OnClickBuy();
  ERewardState GetRewardState() const { return rewardState; }
  int GetFameUnlock() const { return ingredientConfig.fameUnlock; }
};

class UIShopIngredient : public engine::Component {
 public:
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<ShopIngredientItem>> lstItems;
  engine::Ref<engine::ui::ScrollRect> scrollRect;
  std::vector<EBurgerIngredient> lstIngredient;
  engine::Ref<engine::ui::Text> txtShopTitle;
  std::vector<EBurgerShopCategory> lstCategory;
  EBurgerShopCategory categoryType = EBurgerShopCategory::All;
  engine::Ref<PopupShop> popupShop;
  int currentId = 0;

  void Show(PopupShop* shop);
  void Hide();
  void OnSelectCookingType(EBurgerShopCategory type);
  void InitShopItem();
  void OnClickNext();
  void OnClickPrev();

 private:
  void FirstRun();
  bool firstRun_ = false;
  engine::EventSubscription listener_;
};

class ShopUpgradeItem : public engine::Component {
 public:
  engine::Ref<engine::ui::RectTransform> rectTransform;
  engine::Ref<engine::GameObject> owned;
  engine::Ref<engine::GameObject> require;
  engine::Ref<PurchaseButton> btnCoin;
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtRequire;
  engine::Ref<engine::ui::Image> icon;
  BurgerUpgradeConfig upgradeConfig;
  ERewardState rewardState = ERewardState::Progress;
  bool showTut = true;

  void InitItem(EBurgerUpgrade upgrade);
  void OnClickBuy();
  // The upgrade's tooltip.
  void OnClick();
};

class UiShopUpgrade : public engine::Component {
 public:
  std::string itemPrefab;
  engine::Ref<engine::GameObject> itemParent;
  std::vector<engine::Ref<ShopUpgradeItem>> lstItems;
  EBurgerUpgradeType upgradeType = EBurgerUpgradeType::Kitchen;
  engine::Ref<engine::ui::Text> txtShopTitle;
  std::vector<EBurgerUpgradeType> lstUpgradeType;
  engine::Ref<PopupShop> popupShop;
  int currentId = 0;

  void Show(PopupShop* shop);
  void Hide();
  void OnSelectUpgradeType(EBurgerUpgradeType type);
  void InitItem();
  void OnClickNext();
  void OnClickPrev();

 private:
  void FirstRun();
  bool firstRun_ = false;
  engine::EventSubscription listener_;
};

class PopupShop : public UIBase, public IPopupShop {
 public:
  engine::Ref<engine::ui::Text> txtIngrdientProgress;
  engine::Ref<engine::ui::Text> txtUpgradeProgress;
  engine::Ref<engine::ui::Text> txtDecorationProgress;
  engine::Ref<engine::GameObject> notiIngredient;
  engine::Ref<engine::GameObject> notiUpgrade;
  engine::Ref<engine::GameObject> notiDecoration;
  engine::Ref<engine::GameObject> btnBack;
  engine::Ref<engine::ui::Button> upgradeShopButton;
  engine::Ref<engine::GameObject> menuContent;
  engine::Ref<UIShopIngredient> ingredientContent;
  engine::Ref<UiShopUpgrade> upgradeContent;
  engine::Ref<UiShopInterior> interiorContent;
  engine::Ref<BookAnimation> bookAnimation;

  using UIBase::Show;
  // An out-of-range page opens the menu and logs an error.
  void Show(EShopContent content) override;
  void Hide() override;
  void OnClickIngredient();
  void OnClickUpgrade();
  void OnClickDecoration();
  void OnClickBack();
  void PlayNextPage(UiAction callback);
  void PlayPrevPage(UiAction callback);
  void ShowMenuContent();

  void RefreshIngredientProgress();
  void RefreshUpgradeProgress();
  void RefreshDecorationProgress();

 protected:
  void OnDestroy() override;

 private:
  void ShowPage(EShopContent content);
  void Block(bool on);
  bool listening_ = false;
  engine::EventSubscription ingredientListener_;
  engine::EventSubscription upgradeListener_;
  engine::EventSubscription decorationListener_;
};
