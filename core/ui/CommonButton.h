#pragma once
// The common button and its small companions:
//  - CommonButton: click sound, caption and skin set-up, and the group switch
//    the game manager drives ("EVENT_ON_BUTTON_STATE_CHANGE"); every started
//    button joins the static DisableAll / EnableAll lists until destroyed;
//  - SoundButton: a click sound on a plain button;
//  - IconOnOff: an icon shown for one state of a flag;
//  - UIBaseGlow: a glow effect that can switch itself off.
#include <functional>
#include <string>

#include "core/CallbackList.h"
#include "core/CoreEnums.h"
#include "engine/Events.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class CommonButton : public engine::Component {
 public:
  static constexpr const char* EVENT_ON_BUTTON_STATE_CHANGE = "EVENT_ON_BUTTON_STATE_CHANGE";
  static CallbackList& DisableAll();
  static CallbackList& EnableAll();

  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> txtVisual;
  engine::Ref<engine::ui::Text> _txtVisual;
  engine::Ref<engine::GameObject> notiObj;
  EButtonType buttonType = EButtonType::Common;

  void SetupButton(EButtonColor color, const std::string& txt, bool canInteract, std::function<void()> actionClick);
  void DisableButton();
  void EnableButton();
  void PlaySoundButton();
  void OnButtonStateChange();

  // The image that shows the button's skin.
  engine::ui::Image* SkinImage() const;

 protected:
  // The start step; subclasses run it first.
  void Start() override;
  void OnDestroy() override;
  void AddClickSound();

 private:
  engine::EventSubscription stateListener_;
  CallbackList::Id disableId_ = 0;
  CallbackList::Id enableId_ = 0;
};

class SoundButton : public engine::Component {
 public:
  void PlaySoundButton();

 protected:
  void OnEnable() override;

 private:
  engine::Ref<engine::ui::Button> button_;
};

class IconOnOff : public engine::Component {
 public:
  engine::Ref<engine::GameObject> activeIcon;
  bool activeIsOn = true;
  void SetOn(bool on);
};

class UIBaseGlow : public engine::Component {
 public:
  void Disable();
};
