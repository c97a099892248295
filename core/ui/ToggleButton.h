#pragma once
// Toggles on the common button: ToggleButton shows its on or off sprite and,
// for tab toggles (deactivateButton), can only be clicked while off;
// ButtonToggleSetting shows one of the player's settings and flips it on
// click, in both directions.
#include <string>

#include "core/ui/CommonButton.h"

class ToggleButton : public CommonButton {
 public:
  bool deactivateButton = true;
  engine::Ref<engine::ui::Image> bgBtn;
  std::string sprOn;
  std::string sprOff;

  virtual void SetActive(bool isOn);
};

class ButtonToggleSetting : public ToggleButton {
 public:
  static constexpr const char* EVENT_ON_GAME_SETTING_CHANGE = "EVENT_ON_GAME_SETTING_CHANGE";
  EGameSetting gameSetting = EGameSetting::Music;

  void InitUI();
  void OnCick();
  // Shows the state; the toggle stays clickable either way.
  void SetActive(bool isOn) override;

 protected:
  void Start() override;

 private:
  engine::EventSubscription settingListener_;
};
