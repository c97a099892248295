#pragma once
// The burger kitchen's popups:
//  - PopupAdsBoosterBurger ("Popup Ads Booster Burger"): use an owned booster,
//    buy one with gems, watch an ad, or take the free welcome use;
//  - PopupExtendIngredient ("Popup Extend ingredient"): another ad trial of
//    an ingredient, or the ingredient shop;
//  - PopupPremiumIngredientPromote ("Popup Promote ingredient"): a premium
//    ingredient's trial, free once, later for an ad;
//  - PopupBurgerIngredientUnlock ("Popup Unlock Ingredient"): the
//    ingredients just unlocked;
//  - PopupOrderProfit ("Popup Order Profit") and PopupEndDaySumary ("Popup
//    End Day Summary"): an order's and a day's results with extra coins for
//    an ad;
//  - PopupBurgerRecipeUnlock: a plain panel (nothing opens it).
// Every callback handed in runs at most once.
#include <functional>
#include <string>
#include <vector>

#include "burger/BurgerEnums.h"
#include "burger/BurgerPopups.h"
#include "core/ui/UIBase.h"
#include "engine/Math.h"
#include "gameplay/hud/GameplayPopups.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
class AdsButton;

// A callback that clears itself before it runs, so it runs at most once.
class OnceAction {
 public:
  OnceAction() = default;
  explicit OnceAction(std::function<void()> fn) : fn_(std::move(fn)) {}
  void Run() {
    auto fn = std::move(fn_);
    fn_ = nullptr;
    if (fn) fn();
  }
  explicit operator bool() const { return static_cast<bool>(fn_); }

 private:
  std::function<void()> fn_;
};

class PopupAdsBoosterBurger : public UIBase, public IPopupAdsBooster {
 public:
  static constexpr int kBoosterCost = 20;

  engine::Ref<engine::ui::Text> txtTile, txtDesc, txtCount, txtPrice;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::GameObject> btnUse, btnBuy;
  engine::Ref<AdsButton> btnAds;
  EBooster boosterType = EBooster::FastCooking;
  int boosterCost = kBoosterCost;

  using UIBase::Show;
  void Show(EBooster boosterType) override;
  void OnClickUse();
  void OnClickBuy();
  void OnClickAds();

  // The welcome gift: no booster owned and the placement's free first use open.
  bool WelcomeGift() const { return welcomeGift_; }

 private:
  void OnClickFree();
  void UseBooster();
  bool welcomeGift_ = false;
};

class PopupExtendIngredient : public UIBase, public IPopupExtendIngredient {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txName, txtDesc;
  EBurgerIngredient ingredient = EBurgerIngredient::None;

  using UIBase::Show;
  void Show(EBurgerIngredient ingredient, UiAction actionOnClose) override;
  void OnClickAds();
  void OnClickBuy();
  void Hide() override;

 private:
  OnceAction actionOnClose_;
};

class PopupPremiumIngredientPromote : public UIBase, public IPopupPromoteIngredient {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txName, txtDesc;
  engine::Ref<engine::GameObject> btnFree, btnAds;
  EBurgerIngredient ingredient = EBurgerIngredient::None;
  bool actived = false;

  using UIBase::Show;
  void Show(EBurgerIngredient ingredient, UiAction onClose,
            std::function<void(EBurgerIngredient)> actionClaim) override;
  void OnClickClaim();
  void Hide() override;

 private:
  void Claim(bool free);
  bool skipRecorded_ = false;
  OnceAction onClose_;
  OnceAction actionClaim_;
};

namespace Quelt::BurgerMode {

class IngredientUnlockUIItem : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtIngredientName, txtIngredientDesc;

  void InitIngredient(EBurgerIngredient ingredient);
};

class PopupBurgerIngredientUnlock : public UIBase, public IPopupUnlockIngredient {
 public:
  std::string itemVisual;  // the row template
  engine::Ref<engine::GameObject> itemParent;
  engine::Ref<engine::ui::RectTransform> bgRect;
  float offsetY = 260.0f;
  float itemYSize = 180.0f;
  EBurgerIngredient ingredient = EBurgerIngredient::None;
  std::vector<engine::Ref<IngredientUnlockUIItem>> lstItems;

  using UIBase::Show;
  void Show(const std::vector<EBurgerIngredient>& ingredients, UiAction actionOnClose) override;

 protected:
  void OnDisable() override;

 private:
  std::vector<OnceAction> actionOnClose_;
};

// A plain panel; nothing opens it.
class PopupBurgerRecipeUnlock : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtTitle, txtDesc;
  std::function<void()> actionOnHide;

  void Hide();
};

}  // namespace Quelt::BurgerMode

// One result line.
class TextProfit : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtValue;
  void SetText(const std::string& text, engine::Color color);
};

namespace Quelt {

class PopupOrderProfit : public UIBase, public IPopupOrderProfit {
 public:
  engine::Color colorNegative = engine::Color::FromHex("#D8402F");
  engine::Color colorPositive = engine::Color::FromHex("#3C8D2F");
  engine::Ref<TextProfit> txtSuppliesUsed, txtPrice, txtRefund, txtTips, txtPatient, txtProfit;
  engine::Ref<engine::ui::Image> imgPatient;
  engine::Ref<engine::GameObject> disapointCheck, angryCheck, averageCheck, happyCheck;
  engine::Ref<engine::GameObject> btnExtraCoin;
  engine::Ref<engine::ui::Text> txtCoin, txtFame;
  int extraCoin = 0;
  int extraFame = 0;

  // The patience as shown: clamped to 0..1, in percent, halves to even.
  static int PatiencePercent(float patient);

  void AfterHideAction() override;
  using UIBase::Show;
  void Show(const OrderCompletionData& data, UiAction actionOnClose) override;
  virtual bool ShowInter() { return true; }
  void OnClickAds();

 protected:
  OnceAction actionClose;
};

}  // namespace Quelt

class PopupEndDaySumary : public Quelt::PopupOrderProfit {
 public:
  engine::Ref<engine::ui::Text> txtDay;

  // 50 below a day profit of 100, else half of it.
  static int DayExtraCoin(int profit) { return profit < 100 ? 50 : profit / 2; }

  using UIBase::Show;
  void Show(const OrderCompletionData& data, UiAction actionOnClose) override;
  bool ShowInter() override { return false; }
  void OnClickExtraCoin();
  void OnClickHome();
};

// Registers the templates of the burger popups and of the order preview.
namespace engine {
class Runtime;
}
void RegisterBurgerPopupTemplates(engine::Runtime& rt);
