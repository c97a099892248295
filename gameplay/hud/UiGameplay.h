#pragma once
// The root of a kitchen's heads-up display: it registers with the popup
// manager as the gameplay display, switches its widgets between the customer
// counter in front and the kitchen slid in, slides the bottom zone out of the
// way during slides (on real time), and carries the settings and order
// preview buttons. It also answers the kitchen loop's popup and display
// requests while it lives. The burger kitchen's display derives from it.
#include <map>
#include <memory>
#include <vector>

#include "core/ui/PopupContracts.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayHooks.h"
#include "gameplay/hud/HudWidgets.h"

class UiGameplay : public engine::Component, public IGameplayScreen {
 public:
  static constexpr float kBottomZoneTime = 0.3f;

  // Authored.
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::ui::Button> btnPreview;
  engine::Ref<engine::ui::Button> btnHack;
  engine::Ref<engine::GameObject> emojiBar;  // the customer's patience bar
  engine::Ref<HudTimeBar> timeBar;
  engine::Ref<engine::GameObject> coinBar;
  engine::Ref<engine::GameObject> fameBar;
  engine::Ref<engine::ui::RectTransform> bottomZone;
  engine::Ref<engine::GameObject> bottomZoneBlock;
  std::vector<engine::Ref<BoosterStatusItem>> lstBoosterStatus;

  // True: the counter is in front; false: the kitchen is.
  virtual void OnChangeSceneDone(bool sceneOrderActive);
  void ShowBottomZone();
  void HideBottomZone();
  void OnClickSetting();
  void OnClickPreview();
  void ToggleCanvasGroup();
  // The first status item of the booster (by number), or none.
  BoosterStatusItem* GetBoosterStatus(int boosterType) const;
  void CompleteOrder() {}

  float BottomZoneStartY() const { return bottomZoneStartY; }

  engine::GameObject* CoinBarTarget() const override { return coinBar.Get(); }
  engine::GameObject* FameBarTarget() const override { return fameBar.Get(); }

  // The display of the running kitchen, or none.
  static UiGameplay* Current();
  // The kitchen loop's way to it (GameplayServices::Ui).
  IGameplayUi& UiLink() { return *link_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::map<int, engine::Ref<BoosterStatusItem>> dicBoosterStatus;
  float bottomZoneStartY = 0.0f;
  std::shared_ptr<IGameplayUi> link_;
};
