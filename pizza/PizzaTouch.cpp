/*
 * Answers for the kitchen's touch objects whether a touch counts, and runs the booster button on
 * top of that. Both ValidTouch overrides ask TouchObject first and then their own
 * ValidInteraction, which combines the current pizza state with PizzaValidTut. The button follows
 * the booster state kept in the progress object: IEInit subscribes to its updates, OnDestroy
 * unsubscribes, and SetActive has to run before SetFocus.
 */
#include "pizza/PizzaTouch.h"

#include <algorithm>

#include "gameplay/GameplayHooks.h"
#include "gameplay/touch/TouchController.h"
#include "gameplay/tutorial/TutorialController.h"
#include "pizza/GameplayPizza.h"
#include "pizza/PizzaController.h"
#include "pizza/PizzaTutorialController.h"
#include "pizza/stations/StationSupport.h"

namespace Quelt::PizzaMode {

namespace {
bool Contains(const std::vector<EPizzaState>& states, EPizzaState s) {
  return std::find(states.begin(), states.end(), s) != states.end();
}
}  // namespace

// The fallback has an effect: without a kitchen, objects listed for Empty still pass the state
// test, and those for other states fail it.
EPizzaState CurrentPizzaState() {
  GameplayPizza* kitchen = GameplayPizza::Instance();
  return kitchen ? kitchen->PizzaState : EPizzaState::Empty;
}

bool PizzaValidTut(const TouchObject* object) {
  TutorialController* tc = TutorialController::Instance();
  const TouchObject* focus = tc ? tc->GetFocusObject() : nullptr;
  if (!focus || focus == object) return true;
  // Another object has the focus, so this one is blocked for as long as the mask is shown.
  return ShownFocusMask() == nullptr;
}

bool PizzaInteraction::ValidInteraction() const {
  if (CurrentPizzaState() != activeState) return false;
  if (!requirementObject) return true;
  TouchController* tc = TouchController::Instance();
  // With a required object, the touch controller must be holding exactly that object. A drop
  // target thus accepts the dragged piece but not a bare tap; without a controller the entry
  // fails.
  return tc && tc->GetInteractingObject() == requirementObject.Get();
}

// ---- PizzaTouchObject

bool PizzaTouchObject::ValidTouch(engine::Vector2 pos) { return TouchObject::ValidTouch(pos) && ValidInteraction(); }

void PizzaTouchObject::CheckInteractionEmotion(engine::Vector2 pos) {
  (void)TouchObject::ValidTouch(pos);
  (void)Contains(emotionStates, CurrentPizzaState());
  (void)ValidInteraction();
}

bool PizzaTouchObject::ValidInteraction() {
  const bool any =
      std::any_of(interactions.begin(), interactions.end(), [](const PizzaInteraction& i) { return i.ValidInteraction(); });
  return any && ValidTut();
}

bool PizzaTouchObject::ValidTut() { return PizzaValidTut(this); }

// ---- PizzaDragingObject

bool PizzaDragingObject::ValidTouch(engine::Vector2 pos) { return TouchObject::ValidTouch(pos) && ValidInteraction(); }

bool PizzaDragingObject::ValidPosition(engine::Vector2 pos) { return TouchObject::ValidPosition(pos) || Interacting(); }

void PizzaDragingObject::CheckInteractionEmotion(engine::Vector2 pos) {
  (void)TouchObject::ValidTouch(pos);
  (void)Contains(emotionStates, CurrentPizzaState());
  (void)ValidInteraction();
}

bool PizzaDragingObject::ValidInteraction() { return Contains(ePizzaStates, CurrentPizzaState()) && ValidTut(); }

bool PizzaDragingObject::ValidTut() { return PizzaValidTut(this); }

// ---- ButtonAdsBooster

void ButtonAdsBooster::Start() {
  PizzaTouchObject::Start();
  if (engine::SpriteRenderer* face = spriteRenderer.Get()) face->SetSprite(sprNormal);
}

engine::Routine ButtonAdsBooster::IEInit() {
  co_await PizzaTouchObject::IEInit();
  // An id of 0 means not subscribed, so a repeated init does not add a second listener.
  if (PizzaController* progress = Progress(); progress && !boosterListener_)
    boosterListener_ = progress->onBoosterUpdate.Add([this] { OnBoosterUpdate(); });
}

void ButtonAdsBooster::OnDestroy() {
  // The listener captures this and must be gone before the button is.
  if (PizzaController* progress = Progress(); progress && boosterListener_) progress->onBoosterUpdate.Remove(boosterListener_);
  boosterListener_ = 0;
}

void ButtonAdsBooster::SetActive(bool active) {
  PizzaController* progress = Progress();
  PizzaTutorialController* tutorial = Tutorial();
  // A missing progress object counts as no booster running, whereas a missing tutorial keeps the
  // button off.
  const bool enabled = active && !(progress && progress->IsBoosterActive(boosterType)) && tutorial &&
                       tutorial->ActiveBooster();
  PizzaTouchObject::SetActive(enabled);
  // Hidden even when the button is being enabled; a later SetFocus(true) brings the arrow back.
  if (engine::GameObject* arrow = focusArrow.Get()) arrow->SetActive(false);
  if (engine::GameObject* i = icon.Get()) i->SetActive(enabled);
  if (engine::SpriteRenderer* face = spriteRenderer.Get()) face->SetEnabled(enabled);
}

void ButtonAdsBooster::SetFocus(bool isFocus) {
  PizzaController* progress = Progress();
  const bool show = isFocus && IsActive() && !(progress && progress->IsBoosterActive(boosterType));
  if (engine::GameObject* arrow = focusArrow.Get()) arrow->SetActive(show);
}

// Only switches the button off, once its own booster runs. It returns with a later
// SetActive(true), for example when the kitchen has next slid in.
void ButtonAdsBooster::OnBoosterUpdate() {
  PizzaController* progress = Progress();
  if (IsActive() && progress && progress->IsBoosterActive(boosterType)) SetActive(false);
}

void ButtonAdsBooster::OnTouchDown(engine::Vector2) {
  if (engine::SpriteRenderer* face = spriteRenderer.Get()) face->SetSprite(sprPress);
  StationSfx(ESfx::ButtonSfx);
}

void ButtonAdsBooster::OnEndTouch(engine::Vector2) {
  if (!Interacting()) return;
  if (engine::SpriteRenderer* face = spriteRenderer.Get()) face->SetSprite(sprNormal);
  if (GameplayPizza* kitchen = Kitchen()) kitchen->ShowPopupAdsBooster(boosterType, nullptr);
  // The arrow goes after one press, whatever becomes of the offer.
  SetFocus(false);
}

}  // namespace Quelt::PizzaMode
