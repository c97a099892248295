/*
 * Draws toggle buttons from an on and an off sprite; the setting toggle redraws itself from the
 * stored setting when the change event arrives.
 */
#include "core/ui/ToggleButton.h"

#include "core/ui/DataSprites.h"
#include "core/ui/UiHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void ToggleButton::SetActive(bool isOn) {
  if (engine::ui::Image* bg = bgBtn.Get()) bg->SetSprite(isOn ? sprOn : sprOff);
  if (deactivateButton)
    if (engine::ui::Button* b = button.Get()) b->SetInteractable(!isOn);
}

void ButtonToggleSetting::Start() {
  ToggleButton::Start();
  const DataSprites& sprites = UiData::Sprites();
  // Both sprites must be set before InitUI below, which draws one of them.
  sprOn = sprites.SettingSprite(gameSetting, true);
  sprOff = sprites.SettingSprite(gameSetting, false);
  if (engine::ui::Button* b = button.Get()) b->onClick.AddListener([this] { OnCick(); });
  settingListener_ = engine::Events::Listen(EVENT_ON_GAME_SETTING_CHANGE, [this] { InitUI(); });
  InitUI();
}

void ButtonToggleSetting::InitUI() { SetActive(UiHooks::Settings().GetSetting(gameSetting)); }

// Changes only the stored setting; the picture is not touched here but through the listener made
// in Start.
void ButtonToggleSetting::OnCick() { UiHooks::Settings().ToggleSetting(gameSetting); }

void ButtonToggleSetting::SetActive(bool isOn) {
  if (engine::ui::Image* bg = bgBtn.Get()) bg->SetSprite(isOn ? sprOn : sprOff);
}
