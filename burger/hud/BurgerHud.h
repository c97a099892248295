#pragma once
// The burger kitchen's heads-up display: the root UIGameplayBurger (the
// kitchen display of the gameplay core with the developer clock toggle and
// the order strip), the kitchen's coin counter, the day bar, the patience
// bar, one status item per booster, the collapsible booster panel, the
// order strip with its two dish panels, and the tutorial's text banner.
#include <string>
#include <vector>

#include "burger/BurgerEnums.h"
#include "engine/Events.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "gameplay/hud/HudWidgets.h"
#include "gameplay/hud/UiGameplay.h"

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui
class CommonFill;
class BurgerDish;
class BurgerOrder;

class BurgerOrderPreview;

class UIGameplayBurger : public UiGameplay {
 public:
  static constexpr const char* EVENT_ON_GAME_SETTING_CHANGE = "EVENT_ON_GAME_SETTING_CHANGE";

  engine::Ref<engine::GameObject> btnToggleClock;
  engine::Ref<BurgerOrderPreview> burgerOrderPreview;

  bool hideClock() const { return hideClock_; }
  void set_hideClock(bool v) { hideClock_ = v; }

  void OnChangeSceneDone(bool sceneOrderActive) override;
  // Developer tool: only in developer mode with the creative flag.
  void ToggleHideClock();

  // The burger display of the running kitchen, or none.
  static UIGameplayBurger* CurrentBurger();

 private:
  bool hideClock_ = false;
};

namespace Quelt::BurgerMode {

// The kitchen's coin counter: counts to each new value over 0.2 s of real
// time and squashes on an increase.
class BurgerCoinBar : public engine::Component {
 public:
  static constexpr float kCountTime = 0.2f;
  static constexpr float kSquashStep = 0.1f;

  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtCoin;
  int lastCoin = 0;
  engine::Tween coinTween;

  void OnCoinUpdate();
  void DoAnim();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine IEInit();
  void Write(int value);
  bool started_ = false;
  engine::EventSubscription coinListener_;
};

class BurgerBoosterUI : public engine::Component {
 public:
  static constexpr float kTweenTime = 0.5f;

  engine::Ref<engine::GameObject> btnCollapse, btnExpand;
  engine::Ref<engine::ui::RectTransform> collapseRect;
  bool isMinimized = false;
  float startX = 0.0f;

  void OnClickCollapse();
  void OnClickExpand();

 protected:
  void Awake() override;
};

// Empty display components.
class BurgerBar : public engine::Component {};
class BurgerCustomerBar : public engine::Component {};

// The text of the tutorial step the hand shows (and of the first step while
// the first cooking step is open), over the kitchen.
class BurgerTutorialBanner : public engine::Component {
 public:
  engine::Ref<engine::GameObject> box;
  engine::Ref<engine::ui::Text> txtTut;

  // The key of the step whose text shows, "" when none.
  const std::string& ShownKey() const { return shownKey_; }

 protected:
  void Update() override;

 private:
  std::string shownKey_;
};

}  // namespace Quelt::BurgerMode

// The day's progress bar at the counter.
class TimeBar : public HudTimeBar {
 public:
  engine::Ref<engine::ui::Text> txtDay;
  engine::Ref<engine::ui::RectTransform> imageFill;
  float fillSizeX = 0.0f;
  engine::Ref<engine::ui::Image> iconCurrentTime;
  std::string sprDay = "hud/icon_day";
  std::string sprNight = "hud/icon_night";

  void Show() override;
  void UpdateTime();

 protected:
  void OnEnable() override;

 private:
  bool listening_ = false;
  engine::EventSubscription nextOrder_;
};

namespace Quelt {

// The waiting customer's patience, every frame while the order timer runs.
class EmojiBar : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<CommonFill> fill;

  void OnClick();

 protected:
  void Update() override;
};

class BoosterStatusUiItem : public BoosterStatusItem {
 public:
  std::vector<engine::Ref<engine::GameObject>> lstActivedIcon;
  engine::Ref<engine::ui::Image> icon;
  engine::Ref<engine::ui::Text> txtCount;

  EBooster Booster() const { return static_cast<EBooster>(boosterType); }
  bool IsActive() const;
  void OnBoosterUpdate();
  void OnTick();
  void OnClick();

 protected:
  void OnEnable() override;

 private:
  bool started_ = false;
  engine::EventSubscription boosterListener_, tickListener_;
};

}  // namespace Quelt

// One dish of the order strip: a pair of images per layer, bottom to top,
// and the tick of a perfectly served dish.
class OrderPreviewPanel : public engine::Component {
 public:
  std::vector<engine::Ref<engine::ui::Image>> lstOverviewImgs, lstIngredientImgs;
  engine::Ref<engine::GameObject> checkObj;
  const BurgerDish* currentDish = nullptr;

  void PreviewDish(const BurgerDish* dish);
  void CheckPerfectDish();

 protected:
  void OnEnable() override;

 private:
  bool started_ = false;
  engine::EventSubscription perfectListener_;
};

// The order strip: the current order's dishes, one at a time.
class BurgerOrderPreview : public engine::Component {
 public:
  static constexpr float kSlideTime = 0.5f;

  engine::Ref<engine::ui::Button> btnInteract;
  engine::Ref<engine::GameObject> nextArrow, notiObj;
  engine::Ref<engine::ui::RectTransform> scroll;
  float scrollNext = 240.0f;
  engine::Ref<OrderPreviewPanel> currentPanel, nextPanel;
  engine::Ref<engine::ui::Text> txtOrder;
  int currentId = 0;

  // The burger kitchen's current order, none outside it.
  BurgerOrder* order() const;
  void InitOrder();
  void OnClickNextOrder();

 private:
  void Refresh();
};
