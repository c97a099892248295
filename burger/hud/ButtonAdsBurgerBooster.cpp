/*
 * Runs a booster sign in the kitchen. Start-up and each new order ask for it to be switched on,
 * and SetActive grants this when the tutorial offers boosters and the booster is idle. A booster
 * update switches it off once its booster runs. Press and release swap the sprite, and the release
 * opens the offer popup.
 */
#include "burger/hud/ButtonAdsBurgerBooster.h"

#include "app/data/IController.h"
#include "burger/BoosterController.h"
#include "burger/BurgerTutorialController.h"
#include "core/sound/AudioManager.h"
#include "engine/SpriteRenderer.h"
#include "gameplay/GameplayManager.h"

namespace Quelt::BurgerMode {

namespace {
bool BoostersOffered() {
  // Without a tutorial controller no boosters are offered.
  BurgerTutorialController* t = BurgerTutorialController::_Instance();
  return t && t->ActiveBooster();
}
EBurgerTutorial IntroStep(EBooster booster) {
  switch (booster) {
    case EBooster::ChillCustomer:
      return EBurgerTutorial::BoosterChillCustomer;
    case EBooster::ExtraTips:
      return EBurgerTutorial::BoosterExtraTips;
    default:
      // FastCooking lands here: its introduction is the general booster step.
      return EBurgerTutorial::ActiveBooster;
  }
}
bool Running(EBooster booster) { return IController<BoosterController>::Instance().IsBoosterActive(booster); }
}  // namespace

void ButtonAdsBurgerBooster::Awake() {
  BurgerTouchObject::Awake();
  ShowSprite(sprNormal);
}

void ButtonAdsBurgerBooster::Update() {
  BurgerTutorialController* t = BurgerTutorialController::_Instance();
  const int open = t && !t->GetTutComplete(IntroStep(boosterType)) ? 1 : 0;
  // Acts on changes alone. The starting value of -1 matches neither state, so the first frame
  // always applies one.
  if (open == introOpen_) return;
  introOpen_ = open;
  SetFocus(open == 1);
}

void ButtonAdsBurgerBooster::ShowSprite(const std::string& sprite) {
  if (spriteRenderer) spriteRenderer->SetSprite(sprite);
}

engine::Routine ButtonAdsBurgerBooster::IEInit() {
  co_await BurgerTouchObject::IEInit();
  boosterListener_ = engine::Events::Listen(GameplayManager::ON_BURGER_BOOSTER_UPDATE, [this] { OnBoosterUpdate(); });
  orderListener_ = engine::Events::Listen(GameplayManager::ON_BURGER_NEXT_ORDER, [this] { SetActive(true); });
  SetActive(true);
}

void ButtonAdsBurgerBooster::SetActive(bool active) {
  // A request to switch on can be refused; a request to switch off cannot.
  const bool usable = active && !Running(boosterType) && BoostersOffered();
  BurgerTouchObject::SetActive(usable);
  // Any change hides the arrow first; SetFocus is what shows it.
  if (focusArrow) focusArrow->SetActive(false);
  if (icon) icon->SetActive(usable);
  if (spriteRenderer) spriteRenderer->SetEnabled(usable);
}

void ButtonAdsBurgerBooster::OnBoosterUpdate() {
  // Switches off only. When the booster ends, the sign waits for the next order.
  if (isActive && Running(boosterType)) SetActive(false);
}

void ButtonAdsBurgerBooster::SetFocus(bool isFocus) {
  if (focusArrow) focusArrow->SetActive(isFocus && isActive && !Running(boosterType));
}

bool ButtonAdsBurgerBooster::ArrowShown() const { return focusArrow && focusArrow->activeSelf(); }

void ButtonAdsBurgerBooster::OnTouchDown(engine::Vector2) {
  ShowSprite(sprPress);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySfx(ESfx::ButtonSfx);
}

void ButtonAdsBurgerBooster::OnEndTouch(engine::Vector2) {
  if (!Interacting()) return;
  ShowSprite(sprNormal);
  if (GameplayManager* gm = GameplayManager::Instance()) gm->ShowPopupAdsBooster(static_cast<int>(boosterType));
  // The arrow has done its work once the offer was asked for.
  SetFocus(false);
}

}  // namespace Quelt::BurgerMode
