/*
 * Keeps the object the tutorial wants used and puts the mask's window around it. Start publishes
 * the controller in a service slot that Current reads, and creates the link that forwards focus
 * requests to SetFocusObject. FocusLink dereferences that link, so it may be called only after
 * Start.
 */
#include "gameplay/tutorial/TutorialController.h"

#include "engine/Runtime.h"
#include "gameplay/GameplayManager.h"
#include "gameplay/tutorial/TutorialFocusMask.h"
#include "gameplay/touch/TouchController.h"
#include "engine/Services.h"

namespace Quelt {

namespace {
class TutorialFocusLink : public ITutorialFocus {
 public:
  explicit TutorialFocusLink(TutorialController* c) : controller_(c) {}
  void SetFocusObject(TouchObject* obj, ETutFocusAction action) override {
    if (controller_) controller_->SetFocusObject(obj, action);
  }

 private:
  // A handle, not a plain pointer: the link is shared and may outlive the controller, and a
  // request made then does nothing.
  engine::Ref<TutorialController> controller_;
};
struct CurrentController {
  engine::Ref<TutorialController> controller;
};
engine::Ref<TutorialController>& CurrentRef() {
  return engine::Services::Current().Get<CurrentController>().controller;
}
}  // namespace

TutorialController* TutorialController::Current() { return CurrentRef().Get(); }

void TutorialController::Start() {
  link_ = std::make_shared<TutorialFocusLink>(this);
  CurrentRef() = engine::Ref<TutorialController>(this);
}

void TutorialController::OnDestroy() {
  // Another controller may have started since and taken the slot, which must then be left to it.
  if (CurrentRef().Get() == this) CurrentRef().Reset();
  Singleton<TutorialController>::OnDestroy();
}

TutorialFocusMask* TutorialController::FocusMask() {
  if (!focusMask) {
    GameplayManager* gm = GameplayManager::Instance();
    TutorialFocusMask* mask = gm && gm->tutorialFocusMask ? gm->tutorialFocusMask.Get()
                                                          : engine::FindObjectOfType<TutorialFocusMask>();
    focusMask = engine::Ref<TutorialFocusMask>(mask);
  }
  return focusMask.Get();
}

void TutorialController::SetFocusObject(TouchObject* obj, ETutFocusAction /*focusAction*/) {
  // The running touch ends before the focus changes, so a carried object is released under the old
  // focus.
  if (TouchController* tc = TouchController::Instance()) tc->EndTouch();
  focusObject = engine::Ref<TouchObject>(obj);
  // The rectangle is read once, here, so the window does not follow an object that moves later.
  if (obj && obj->NeedFocusTut())
    if (TutorialFocusMask* mask = FocusMask()) mask->SetFocus(obj->GetInteractionRect());
}

}  // namespace Quelt
