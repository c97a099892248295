#pragma once
// The pizza kitchen's heads-up display: the pizza count ("No.{0}"), the
// dough bar with its refill countdown, the customer counter, the kitchen's
// coins, the wallet's coins, the booster panel, the order preview, and two
// panels of its own: the booster offer and the unlock announcement. The
// counter switches it between its counter layout (dough bar, quest button)
// and its kitchen layout (preview button) as the kitchen slides.
//
// The counters wait for the kitchen loop's start-up, then listen to the
// pizza progress keeper's callback lists for the life of the scene.
#include <functional>
#include <string>
#include <vector>

#include "core/CallbackList.h"
#include "core/Singleton.h"
#include "core/ui/PopupContracts.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "pizza/PizzaEnums.h"

namespace engine::ui {
class Image;
class Text;
class Button;
}  // namespace engine::ui

namespace Quelt::PizzaMode {

struct BoosterConfig;

// The squash of a counter on an increase (x 0.8 / y 1.2, 1.1 / 0.9, 1).
void SquashCounter(engine::Transform& tr);

class DoughBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> btn;
  engine::Ref<engine::GameObject> plusIcon;
  engine::Ref<engine::ui::Text> txtDough;
  engine::Ref<engine::ui::Text> txtCooldown;
  int lastValidDough = 0;

  void OnDoughUpdate();
  void OnTick();
  void OnClick();

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine IESetup();
  CallbackList::Id listener_ = 0;
  float tick_ = 0.0f;
};

class CustomerCountBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtCount;
  int lastValidCount = 0;

  void OnUpdateCustomer();
  void OnClick();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine IESetup();
  CallbackList::Id listener_ = 0;
};

// The kitchen's coins, counting up over 0.2 s.
class LocalCoinBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtCoin;
  int lastCoin = 0;
  float countTime = 0.2f;

  void OnCoinUpdate();
  void OnClick() {}
  bool Counting() const { return coinTween_.IsActive(); }

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine IESetup();
  engine::Tween coinTween_;
  int shown_ = 0;
  CallbackList::Id listener_ = 0;
};

// The second coin counter: the wallet's coins, checked every second.
class GlobalCoinBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtCoin;
  int lastCoin = 0;

  void CheckCoinUpdate();
  void OnClick() {}

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  engine::Routine IESetup();
  engine::Tween coinTween_;
};

class BoosterStatus : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtTimer;
  engine::Ref<engine::GameObject> adsIcon;
  EPizzaBooster boosterType = EPizzaBooster::FastBake;

  void Init(EPizzaBooster booster);
  bool IsActive() const;
  void OnTick();
  void OnClick();
};

// The collapsible booster panel (starts minimized; its buttons show once
// boosters are open to the player).
class BoosterUI : public engine::Component {
 public:
  engine::Ref<engine::GameObject> boosterStatusParent;
  engine::Ref<engine::GameObject> btnCollapse;
  engine::Ref<engine::GameObject> btnExpand;
  engine::Ref<engine::GameObject> collapseRect;
  std::vector<engine::Ref<BoosterStatus>> lstBoosterStatus;
  bool isMinimized = false;
  float startX = 0.0f;

  void OnGameTick();
  void OnDoughUpdate();
  void OnBoosterUpdate();
  void OnClickCollapse();
  void OnClickExpand();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine IESetup();
  void SetWidth(float w);
  // Over 0.5 s, eased out-back; the buttons swap at the end.
  void TweenWidth(float to);
  CallbackList::Id doughListener_ = 0;
  CallbackList::Id boosterListener_ = 0;
};

// The booster offer (a plain panel; opened only through UIGameplay).
class PopupAdsBooster : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtTile;
  engine::Ref<engine::ui::Text> txtDesc;
  engine::Ref<engine::ui::Image> icon;
  EPizzaBooster boosterType = EPizzaBooster::FastBake;

  void ShowPopup(EPizzaBooster booster, std::function<void(std::vector<BoosterConfig>)> onUse,
                 std::function<void()> onClose);
  void OnClickAds();
  void Hide();

 private:
  std::function<void(EPizzaBooster)> actionOnUseBoostert;
  std::function<void()> actionOnClose;
};

// The announcement of a new ingredient or of the half-and-half recipe; it
// cannot be closed during its first 1.5 s.
class PopupUnlockIngredient : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtTitle;
  engine::Ref<engine::ui::Text> txtDesc;
  engine::Ref<engine::ui::Image> ingredientImage;  // the ingredient's picture
  engine::Ref<engine::ui::Image> halfHalfImage;
  bool canClose = false;
  float closeDelay = 1.5f;

  void ShowUnlockIngredient(EPizzaIngredient ingredient, std::function<void()> onHide);
  void ShowUnlockHalfHalfRecipe(std::function<void()> onHide);
  void OnClick();
  void Hide();

 private:
  void Open(std::function<void()> onHide);
  std::function<void()> actionOnHide;
};

// The current pizza order: toppings, slices and oven passes.
class PopupPreviewPizzaOrder : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> txtOrder;
  engine::Ref<engine::ui::Text> txtDetails;

  void Show();
  void Hide();
  bool IsOpen() const;
};

class UIGameplay : public Singleton<UIGameplay>, public IGameplayScreen {
 public:
  engine::Ref<engine::GameObject> coinBar;    // where flying coins land (the kitchen's coins)
  engine::Ref<engine::GameObject> walletBar;  // the wallet's coins
  engine::GameObject* CoinBarTarget() const override { return coinBar.Get(); }
  engine::GameObject* FameBarTarget() const override { return walletBar.Get(); }
  engine::Ref<engine::ui::Image> splash;
  engine::Ref<PopupUnlockIngredient> popupUnlockIngredient;
  engine::Ref<engine::GameObject> btnPreview;
  engine::Ref<engine::GameObject> btnHack;    // shown in developer mode only
  engine::Ref<engine::GameObject> hackPanel;  // its buttons
  engine::Ref<engine::GameObject> customerCountBar;
  engine::Ref<engine::GameObject> btnQuest;
  engine::Ref<DoughBar> doughBar;
  engine::Ref<engine::GameObject> emojiBar;  // hidden: the pizza kitchen has no patience to show
  engine::Ref<PopupAdsBooster> popupAdsBooster;
  engine::Ref<PopupPreviewPizzaOrder> popupPreviewOrder;
  engine::Ref<engine::ui::Text> txtPizzaCount;
  float splashHold = 2.0f;

  void OnPizzaUpdate();
  // The complete-order action: one dough, then the counter's completion.
  void CompleteOrder();
  void NewOrder();
  void ReTakeOrder();
  // Covers the screen, empties the pizza, uncovers.
  void ResetPizza();
  void ShowPopupAdsBooster(EPizzaBooster booster, std::function<void(std::vector<BoosterConfig>)> onUse,
                           std::function<void()> onClose);
  void OnClickPreview();
  void ShowWaitDough() {}
  void OnClickEndMode() {}
  void OnClickSetting() {}
  // Developer panel.
  void AddDough();
  void UnlockIngredient();
  void JumpToOder(const std::string& input);
  void HackCoin(const std::string& input);
  void ToggleHackPanel();

  // The counter's switches: the kitchen in front shows the preview button,
  // the counter the dough bar and the quest button.
  void ShowKitchenLayout(bool kitchenInFront);
  void HidePreviewOrder();
  void OnNewOrder();
  bool SplashShown() const;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine IESetup();
  void FadeSplash(float to, float time, std::function<void()> done);
  CallbackList::Id listener_ = 0;
};

// Builds the display under a screen canvas.
UIGameplay* BuildPizzaHud(engine::GameObject* canvas);

}  // namespace Quelt::PizzaMode
