/*
 * Gives buttons their click sound, caption, skin and action, and lets them be switched in groups.
 * Start connects a button to the state event and to two callback lists kept in the current
 * runtime's services, and OnDestroy takes it off the lists. Two independent switches act on the
 * engine button: the lists and SetupButton set whether it is interactable, while the state event
 * sets whether it is enabled.
 */
#include "core/ui/CommonButton.h"

#include "core/sound/AudioManager.h"
#include "core/ui/DataSprites.h"
#include "core/ui/UiHooks.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {
// The buttons' lists, in the current runtime's services.
struct ButtonLists {
  CallbackList disableAll;
  CallbackList enableAll;
};
}  // namespace

CallbackList& CommonButton::DisableAll() { return engine::Services::Current().Get<ButtonLists>().disableAll; }

CallbackList& CommonButton::EnableAll() { return engine::Services::Current().Get<ButtonLists>().enableAll; }

void CommonButton::Start() {
  // An assigned button is kept; the lookup on this object only fills an empty reference.
  if (!button) button = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  stateListener_ = engine::Events::Listen(EVENT_ON_BUTTON_STATE_CHANGE, [this] { OnButtonStateChange(); });
  AddClickSound();
  if (engine::GameObject* noti = notiObj.Get()) noti->SetActive(false);
  disableId_ = DisableAll().Add([this] { DisableButton(); });
  enableId_ = EnableAll().Add([this] { EnableButton(); });
}

// The list callbacks capture a raw this, so they must be removed before the object goes. Id 0
// means not registered, which covers a button destroyed before its Start ran.
void CommonButton::OnDestroy() {
  if (disableId_) DisableAll().Remove(disableId_);
  if (enableId_) EnableAll().Remove(enableId_);
  disableId_ = enableId_ = 0;
}

void CommonButton::AddClickSound() {
  if (engine::ui::Button* b = button.Get()) b->onClick.AddListener([this] { PlaySoundButton(); });
}

void CommonButton::PlaySoundButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::ButtonSfx);
}

void CommonButton::DisableButton() {
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(false);
}

void CommonButton::EnableButton() {
  if (engine::ui::Button* b = button.Get()) b->SetInteractable(true);
}

void CommonButton::OnButtonStateChange() {
  engine::ui::Button* b = button.Get();
  if (!b) return;
  IGameManagerState& gm = UiHooks::GameManager();
  // Both states must be true. If the button's own type is on but Common is off, it is disabled, so
  // Common acts as a master switch for all types.
  b->SetEnabled(gm.GetButtonState(buttonType) && gm.GetButtonState(EButtonType::Common));
}

engine::ui::Image* CommonButton::SkinImage() const {
  engine::ui::Button* b = button.Get();
  // Searched on the button's own object, which may be another one than this component's.
  return b ? b->gameObject()->GetComponent<engine::ui::Image>() : nullptr;
}

void CommonButton::SetupButton(EButtonColor color, const std::string& txt, bool canInteract,
                               std::function<void()> actionClick) {
  engine::ui::Button* b = button.Get();
  // A button that was not assigned is only found in Start, so a call made before that ends here
  // with nothing set up.
  if (!b) return;
  // This drops the click sound too, so it is added again right after. Clearing first keeps
  // repeated set-ups from stacking their actions.
  b->onClick.RemoveAllListeners();
  AddClickSound();
  if (actionClick) b->onClick.AddListener(std::move(actionClick));
  b->SetInteractable(canInteract);
  if (engine::ui::Text* t = txtVisual.Get()) t->SetText(txt);
  if (engine::ui::Text* t = _txtVisual.Get()) t->SetText(txt);
  if (engine::ui::Image* img = SkinImage()) img->SetSprite(UiData::Sprites().ButtonColor(color));
}

void SoundButton::OnEnable() {
  button_ = engine::Ref<engine::ui::Button>(GetComponent<engine::ui::Button>());
  if (engine::ui::Button* b = button_.Get()) b->onClick.AddListener([this] { PlaySoundButton(); });
}

void SoundButton::PlaySoundButton() {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::ButtonSfx);
}

void IconOnOff::SetOn(bool on) {
  // The icon shows when the flag equals activeIsOn. With activeIsOn false it is an "off" icon:
  // SetOn(false) shows it and SetOn(true) hides it.
  if (engine::GameObject* icon = activeIcon.Get()) icon->SetActive(on == activeIsOn);
}

void UIBaseGlow::Disable() { gameObject()->SetActive(false); }
